// The board picture against the board position table, judged from pixels alone: with the
// floating cursor's tip on a key's position, the user must see that key's ink beside the tip.
#include "tests/pictures/BoardPictureCheck.h"

#include "engine/BoardPositions.h"
#include "resources/Resources.h"
#include "tools/artwork/BoardColours.h"
#include "tools/artwork/BoardPicture.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace wm;
using namespace wm::artwork;
using wm::test::inkBesideTip;
using wm::test::inkSeenAtKey;

namespace {

// QImage built from a path is null when the resource is missing; the tests that use this board
// assert against that before reading pixels.
QImage committedBoard() { return QImage(QString::fromLatin1(resource::boardPicture)); }
QImage floatingCursor() { return QImage(QString::fromLatin1(resource::floatingCursor32)); }

// inkOf gives an optional. A key that no ink holds yields colour 0 here instead of failing, and
// EveryKeyOfTheTableHasExactlyOneInk is the test that reports such a key.
QRgb inkOfKey(const char* key) { return inkOf(QString::fromLatin1(key)).value_or(0); }

} // namespace

TEST(BoardInks, EveryKeyOfTheTableHasExactlyOneInk)
{
    for (const BoardKey& key : boardPositionTable()) {
        // Each ink lists its keys in one space-separated string. QStringList::contains matches
        // whole entries, so for "A B C" the key "A" matches but "AB" does not. A count of 0 means
        // the key has no ink; 2 means two inks claim it.
        const auto holders = std::count_if(std::begin(boardInks), std::end(boardInks),
                                           [&](const BoardInk& ink) {
                                               return QString::fromLatin1(ink.keys)
                                                   .split(QLatin1Char(' '))
                                                   .contains(QLatin1String(key.key));
                                           });
        EXPECT_EQ(holders, 1) << key.key;
    }
}

TEST(BoardPicture, TheCursorOnEachKeyPointsIntoThatKeysInk)
{
    const QImage board = committedBoard();
    const QImage cursor = floatingCursor();
    ASSERT_FALSE(board.isNull());
    ASSERT_FALSE(cursor.isNull());
    // Key positions are kept in twips, and toPixels turns each into the point where the cursor's
    // tip is drawn. At least inkSeenAtKey pixels of the key's own ink must show in the square
    // beside that tip.
    for (const BoardKey& key : boardPositionTable()) {
        EXPECT_GE(inkBesideTip(board, cursor, toPixels(key.at), inkOfKey(key.key)), inkSeenAtKey)
            << "key " << key.key << " at " << key.at.x << ", " << key.at.y << " twips";
    }
}

// A key painted one place away from its position, on a board painted from a changed table.
struct MisplacedKey {
    const char* key;
    int dx; // twips
    int dy;
};

void PrintTo(const MisplacedKey& misplaced, std::ostream* out)
{
    *out << misplaced.key << " moved by " << misplaced.dx << ", " << misplaced.dy << " twips";
}

class MisplacedKeyTest : public ::testing::TestWithParam<MisplacedKey> {};

TEST_P(MisplacedKeyTest, IsCaughtAtItsPosition)
{
    const MisplacedKey misplaced = GetParam();
    // The table is copied so one key can be moved without touching the table the other tests read.
    std::vector<BoardKey> keys(boardPositionTable().begin(), boardPositionTable().end());
    const auto moved = std::find_if(keys.begin(), keys.end(), [&](const BoardKey& key) {
        return qstrcmp(key.key, misplaced.key) == 0;
    });
    ASSERT_NE(moved, keys.end());
    // The old position is kept before the move; afterwards, moved->at holds only the new one.
    const BoardPosition position = moved->at;
    moved->at.x = static_cast<std::int16_t>(moved->at.x + misplaced.dx);
    moved->at.y = static_cast<std::int16_t>(moved->at.y + misplaced.dy);

    // The board is repainted from the changed table instead of loading the committed picture, so
    // the check judges a board whose table really disagrees with its painting.
    const QImage board = paintBoardPicture(keys);
    const QImage cursor = floatingCursor();
    const QRgb ink = inkOfKey(misplaced.key);
    // The old position must now show fewer than inkSeenAtKey ink pixels. The second expectation
    // rules out the repaint simply losing the key, since that would also pass this one.
    EXPECT_LT(inkBesideTip(board, cursor, toPixels(position), ink), inkSeenAtKey);
    EXPECT_GE(inkBesideTip(board, cursor, toPixels(moved->at), ink), inkSeenAtKey)
        << "the key itself is still found where it was painted";
}

// Letters and digits move to a neighbour's place, the narrowest gaps included; words and
// orbs by the 600 twips that part Warning from Friend.
INSTANTIATE_TEST_SUITE_P(
    OneGapAway, MisplacedKeyTest,
    ::testing::Values(MisplacedKey{"A", 840, 0}, MisplacedKey{"I", 600, 0},
                      MisplacedKey{"J", -600, 0}, MisplacedKey{"N", -1080, 0},
                      MisplacedKey{"O", 840, 0}, MisplacedKey{"Z", -720, 0},
                      MisplacedKey{"2", 360, 0}, MisplacedKey{"6", -360, 0},
                      MisplacedKey{"0", -480, 0}, MisplacedKey{"YES", 0, 600},
                      MisplacedKey{"NO", 0, -600}, MisplacedKey{"WARNING", 0, -600},
                      MisplacedKey{"ENEMY", 0, -600}, MisplacedKey{"GOODBYE", 0, 600},
                      MisplacedKey{"SUN", 0, 600}, MisplacedKey{"MOON", 0, -600}),
    [](const ::testing::TestParamInfo<MisplacedKey>& info) {
        const QString key = QString::fromLatin1(info.param.key);
        // A digit key such as "2" is named "Digit2", and a word key such as "YES" keeps its own
        // name; every key in the list appears once, so the names stay distinct.
        return (key.at(0).isDigit() ? QStringLiteral("Digit") + key : key).toStdString();
    });

TEST(BoardPicture, TheLowerThirdIsCloudsClearlyUnlikeAnyInk)
{
    // Converted to RGB32 so that only the colour channels count against the inks.
    const QImage board = committedBoard().convertToFormat(QImage::Format_RGB32);
    double closest = 1e9;
    for (int y = cloudsOnlyFrom; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            for (const BoardInk& ink : boardInks)
                closest = std::min(closest, colourDistance(board.pixel(x, y), ink.colour));
        }
    }
    // Every clouds pixel must be farther from every ink than one and a half times inkTolerance.
    // That margin keeps a small change of the clouds or an ink from bringing them within
    // tolerance.
    EXPECT_GT(closest, 1.5 * inkTolerance);
}

TEST(BoardPicture, TheCursorIsUnlikeAnyInk)
{
    for (const char* path : {resource::floatingCursor32, resource::floatingCursor16}) {
        const QImage cursor = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < cursor.height(); ++y) {
            for (int x = 0; x < cursor.width(); ++x) {
                const QRgb pixel = cursor.pixel(x, y);
                // A fully transparent pixel shows the board beneath, so only pixels the cursor
                // actually paints are compared. ASSERT stops the test at the first clash.
                if (qAlpha(pixel) == 0)
                    continue;
                for (const BoardInk& ink : boardInks)
                    ASSERT_FALSE(isInk(pixel, ink.colour)) << path << " at " << x << ", " << y;
            }
        }
    }
}

TEST(BoardPicture, TheClickAreasLieOverThePaintedButtons)
{
    const QImage board = committedBoard();
    for (const PaintedButton& button : boardButtons) {
        const QRect area = toPixels(button.twips);
        // Across the middle of the area, from a quarter to three quarters of its width.
        for (const double across : {0.25, 0.5, 0.75}) {
            // Three points along the middle row of the area. For an area at left 100 with width
            // 80, they are x = 120, 140 and 160; the cast truncates a fractional offset.
            const QPoint at(area.left() + static_cast<int>(across * area.width()),
                            area.top() + area.height() / 2);
            EXPECT_LE(colourDistance(board.pixel(at), button.colour), inkTolerance)
                << button.clickArea << " at " << at.x() << ", " << at.y();
        }
    }
}
