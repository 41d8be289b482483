// The pictures compiled into the program: present at their sizes, and exactly what the
// generator paints, so the committed files never drift from the code that draws them.
#include "resources/Resources.h"
#include "tests/gui_support/PixelDifference.h"
#include "tools/artwork/Artwork.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

using namespace wm;
using wm::test::largestChannelDifference;
using wm::test::rasterTolerance;

namespace {

// A path that is not compiled in gives a null QImage.
QImage picture(const char* path) { return QImage(QString::fromLatin1(path)); }

struct PictureSize {
    const char* path;
    int width;
    int height;
    // Checked against QImage::hasAlphaChannel, so false means the stored format has no alpha at
    // all, not merely that every pixel is opaque.
    bool transparent; // has an alpha channel
};

const PictureSize pictureSizes[] = {
    {resource::boardPicture, 864, 864, false},
    {resource::starPicture, 864, 864, false},
    {resource::dialogBackground, 720, 720, false},
    {resource::tomeBackground, 720, 720, false},
    {resource::dedicationPicture, 327, 432, false},
    {resource::fireRune, 50, 50, false},
    {resource::waterRune, 50, 50, false},
    {resource::airRune, 50, 50, false},
    {resource::earthRune, 50, 50, false},
    {resource::tomePicture, 50, 50, false},
    {resource::floatingCursor32, 32, 32, true},
    {resource::floatingCursor16, 16, 16, true},
    {resource::programIcon32, 32, 32, true},
    {resource::programIcon48, 48, 48, true},
    {resource::blankIcon32, 32, 32, true},
};

} // namespace

TEST(ProgramPictures, EachIsCompiledInAtItsSize)
{
    for (const PictureSize& expected : pictureSizes) {
        const QImage image = picture(expected.path);
        // ASSERT ends the test at the first missing picture, before its size is read.
        ASSERT_FALSE(image.isNull()) << expected.path;
        EXPECT_EQ(image.size(), QSize(expected.width, expected.height)) << expected.path;
        EXPECT_EQ(image.hasAlphaChannel(), expected.transparent) << expected.path;
    }
}

TEST(ProgramPictures, AreWhatTheGeneratorPaints)
{
    for (const artwork::Picture& painted : artwork::programPictures()) {
        // The committed file is looked up in the resources under its generator file name.
        const QString path = QStringLiteral(":/pictures/") + painted.fileName;
        const QImage committed = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // Through the same encoder, so a JPEG compares with its own compression.
        const QImage fresh =
            QImage::fromData(artwork::encodePicture(painted.paint(), painted.fileName))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(committed.isNull()) << qPrintable(path) << " is not compiled in";
        // largestChannelDifference reads the second image at the first one's coordinates, so the
        // sizes must match before it runs.
        ASSERT_EQ(committed.size(), fresh.size()) << qPrintable(path);
        // Up to rasterTolerance, which is 4, covers the differences in rounding between
        // processors; a larger difference means the committed file is stale.
        EXPECT_LE(largestChannelDifference(committed, fresh), rasterTolerance)
            << qPrintable(path) << " differs from what tools/artwork paints: regenerate it";
    }
}

TEST(FloatingCursor, PointsWithItsTopLeftPixelAndIsTransparentAroundTheArrow)
{
    for (const char* path : {resource::floatingCursor32, resource::floatingCursor16}) {
        const QImage cursor = picture(path);
        // For the 32 pixel cursor, last is 31: the three corners other than the tip, (31,0),
        // (0,31) and (31,31), must be fully transparent.
        const int last = cursor.width() - 1;
        EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 255) << path << ": the tip";
        EXPECT_EQ(qAlpha(cursor.pixel(last, 0)), 0) << path;
        EXPECT_EQ(qAlpha(cursor.pixel(0, last)), 0) << path;
        EXPECT_EQ(qAlpha(cursor.pixel(last, last)), 0) << path;
        // Beside the tip, to the right along the top row, the board shows through.
        EXPECT_EQ(qAlpha(cursor.pixel(cursor.width() / 4, 0)), 0) << path;
    }
}

TEST(ProgramIcons, TheProgramIconHasBothSizesAndTheBlankIconIsFullyTransparent)
{
    // Both sizes must be present in the one icon for it to offer a 32 and a 48 pixel picture.
    const QList<QSize> sizes = programIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));

    // Converted to ARGB32 so the alpha of every pixel is read the same way whatever format the
    // file decodes to.
    const QImage blank = picture(resource::blankIcon32).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0) << x << ", " << y;
    }
    EXPECT_FALSE(blankIcon().isNull());
}
