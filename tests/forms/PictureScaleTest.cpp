// Pictures made for 1x on the screen the test runs on: drawn pixel for pixel at a scale
// factor of 1, and smoothly scaled, not pixel-doubled, above it. The same tests run on a
// 1x and on a 2x screen. A window's background picture is scaled by Form; an image
// control's by QLabel itself.
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace wm {
namespace {

// One-pixel black and white columns: pixel-doubling keeps them black and white, smooth
// scaling puts greys between them.
QPixmap stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return QPixmap::fromImage(image);
}

bool isBlackOrWhite(QRgb pixel)
{
    return pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255);
}

class frmPictures : public Form<frmPictures> {
public:
    Label* Image1 = nullptr;
    frmPictures()
    {
        setFrame(Frame::None);
        setBackColor(Qt::red);
        setPicture(stripes(40, 40));
        Image1 = new Label(this, QStringLiteral("Image1"), Label::Align::Left);
        Image1->setPixmap(stripes(20, 20));
        Image1->setGeometry(60, 0, 20, 20);
        resize(100, 50);
    }
};

class PictureScale : public ::testing::Test {
protected:
    void TearDown() override { frmPictures::unload(); }
};

// The device pixels of a window's logical rectangle, as the screen shows them.
QImage shown(QWidget& window, const QRect& logical)
{
    const QImage whole = window.grab().toImage();
    const qreal ratio = whole.devicePixelRatio();
    return whole.copy(QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize()));
}

TEST_F(PictureScale, BackgroundAndImagePicturesAreExactAt1xAndSmoothAbove)
{
    frmPictures& form = frmPictures::get();
    form.show();
    const qreal ratio = form.devicePixelRatioF();
    struct Case {
        const char* picture;
        QRect logical;
    };
    for (const Case& c : {Case{"background", QRect(0, 0, 40, 40)}, Case{"Image1", QRect(60, 0, 20, 20)}}) {
        SCOPED_TRACE(c.picture);
        const QImage pixels = shown(form, c.logical);
        ASSERT_EQ(pixels.size(), (QSizeF(c.logical.size()) * ratio).toSize());
        int greys = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                greys += isBlackOrWhite(pixels.pixel(x, y)) ? 0 : 1;
        }
        if (ratio == 1.0) {
            EXPECT_EQ(pixels.convertToFormat(QImage::Format_RGB32), stripes(c.logical.width(), c.logical.height()).toImage());
        } else {
            EXPECT_GT(greys, pixels.width() * pixels.height() / 4) << "pixel-doubled at a ratio of " << ratio;
        }
    }
    // Beside the background picture, the back colour.
    EXPECT_EQ(shown(form, QRect(45, 10, 1, 1)).pixel(0, 0), QColor(Qt::red).rgb());
}

} // namespace
} // namespace wm
