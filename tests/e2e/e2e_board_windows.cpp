// The centred windows the board opens from its click areas, under the window managers where
// showing them over a full-screen window takes the most: each shows active, with the keyboard,
// in front of the board and centred with the manager's frame, and the board stays full
// screen. The question dialog and the options window are seen so under every manager in
// e2e_question.cpp and e2e_shell.cpp.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/WindowManager.h"

#include <QPoint>

namespace wm::e2e {
namespace {

struct BoardWindow {
    const char* name;
    QPoint area;       // the middle of its click area, from the board's top-left corner
    bool needsASpirit; // hides at its activation in a run without a spirit
};

const BoardWindow centredWindows[] = {
    {"fight", {356, 564}, true},    // the area over the left cyan button: 4560, 8160 twips, 1575 x 615
    {"summon", {672, 520}, true},   // over the right red button: 9240, 7440, 1695 x 735
    {"create", {664, 568}, false},  // the text "Create Spirit": 9000, 8400, 1935 x 255
    {"journal", {769, 569}, false}, // the tome: 11160, 8160, 750 x 750
};

class BoardWindowsUnderWindowManager : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
protected:
    BoardWindowsUnderWindowManager()
    {
        // A spirit to summon, so that the summon dialog lists one.
        writeDataFile(QStringLiteral("Summon List.txt"), "Marsh Hag ! Green teeth\r\n@\r\n\r\n");
    }

    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(BoardWindowsUnderWindowManager, EachShowsActiveAndCentredInFrontOfTheFullScreenBoard)
{
    for (const BoardWindow& shown : centredWindows) {
        SCOPED_TRACE(shown.name);
        const std::optional<OpenedFromBoard> opened = openFromBoard(shown.area, shown.needsASpirit ? 20 : 1);
        if (!opened)
            continue;
        const QString& window = opened->window;
        const QString& board = opened->board;
        EXPECT_TRUE(waitUntil([&] { return showsActiveInFrontOf(window, board) && keyboardFocus() == window; }, 5s))
            << "viewable " << windowInfo(window).viewable << ", active " << activeWindow().toStdString()
            << ", keyboard " << keyboardFocus().toStdString() << ", stacking " << stacking().join(u' ').toStdString();
        expectCentredInItsFrame(window);
        EXPECT_TRUE(netWmState(board).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")))
            << netWmState(board).join(u' ').toStdString();
        EXPECT_EQ(windowInfo(board).geometry, QRect(0, 0, 1920, 1080));
        opened->run->end();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardWindowsUnderWindowManager,
                         ::testing::Values("i3", "kwin_x11", "openbox", "dwm", "cwm", "fvwm3", "jwm"),
                         WindowManagerName());

} // namespace
} // namespace wm::e2e
