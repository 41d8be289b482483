// The keyboard goes back where the user was. A message box belongs to the window that shows
// it, the star to the fight dialog, and each dialog to the board: when a box is answered, the
// star has gone or a dialog is closed, the window under it is active again with the keyboard,
// and what the user types lands in the control that had the focus. Under every window manager
// the tests know, and in a sway session.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/WaylandSession.h"
#include "tests/e2e/WindowManager.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace wm::e2e {
namespace {

// Board areas, from the board's top-left corner.
const QPoint createArea(664, 568);   // the text "Create Spirit"
const QPoint questionArea(484, 564); // over the right cyan button
const QPoint fightArea(356, 564);    // over the left cyan button

const QString rejectionTitle = QStringLiteral("PLEASE RE-ENTER THE TEXT WITHOUT THE OFFENDING CHARACTER");
const QString keyPhrase = QStringLiteral("Who made this program?");
const QString keyPhraseTitle = QStringLiteral("Programmer!");
const QString offerTitle = QStringLiteral("Decide the Spirit's Fate");
const QString tierOne = QStringLiteral("Level One Spirit List.txt");

// What comes over the window the user is in, and goes again. The user works the dialogs with
// the keyboard alone: what lands where shows that the keyboard is back. (In a sway session the
// X server's own stacking, which sway leaves as it is, would send a click in a dialog to the
// board.)
enum class Interruption {
    RejectionBox, // the create dialog's box for a comma typed into the name box
    KeyPhraseBox, // the question dialog's box for a key phrase; the dialog then hides itself
    Star,         // the star over the screen at a fight, until the fourth mouse move
    CloseBox,     // none: the create dialog is closed with its close box, over the board
};

struct Case {
    const char* name;
    Interruption interruption;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case cases[] = {
    {"rejectionBox", Interruption::RejectionBox},
    {"keyPhraseBox", Interruption::KeyPhraseBox},
    {"star", Interruption::Star},
    {"closeBox", Interruption::CloseBox},
};

class KeyboardComesBack : public EndToEndTest {
protected:
    // The fastest cursor: the answer after a key phrase is traced on the board, whose clicks
    // wait until it is shown.
    KeyboardComesBack() { writeDataFile(QStringLiteral("Speed.txt"), " 20 \r\n"); }

    // Whether the window shows in front of the board; whether the board covers the screen.
    virtual bool showsOverTheBoard(const QString& window, const QString& board) const
    {
        return windowInfo(window).viewable && stacksInFrontOf(window, board);
    }
    virtual bool isFullScreen(const QString& board) const
    {
        return netWmState(board).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
    }
    // Whether the user is in the window: it is the active window, where the manager states
    // one (twm and xmonad's default configuration state none), and has the keyboard.
    virtual bool isTheUsersWindow(const QString& window) const
    {
        return (!statesTheActiveWindow() || activeWindow() == window) && keyboardFocus() == window;
    }
    bool statesTheActiveWindow() const
    {
        if (!activeWindowStated)
            activeWindowStated = runOnDisplay(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")})
                                     .contains(QStringLiteral("_NET_ACTIVE_WINDOW"));
        return *activeWindowStated;
    }

    void check(Interruption interruption);

private:
    // A window and its title, by which it is looked for among the shown ones.
    struct Shown {
        QString id;
        QString title;
    };

    std::optional<Shown> interrupt(Interruption interruption, const QString& dialog, const QString& board);
    void dismiss(Interruption interruption, const Shown& over, const QString& board);
    void expectKeysToLand(Interruption interruption, const QString& dialog);

    mutable std::optional<bool> activeWindowStated;

    bool shows(const Shown& window) const { return visibleWindows(window.title).contains(window.id); }
    std::optional<QString> reopen(QPoint area);
    void answerTheOfferIfAsked();
    void expectCreatedWithName(const QString& name);

    // Where things stand, for a failure's message.
    std::string where() const
    {
        return ("active " + activeWindow() + ", keyboard " + keyboardFocus() + ", stacking " + stacking().join(u' '))
            .toStdString();
    }
};

void KeyboardComesBack::check(Interruption interruption)
{
    const QPoint area = interruption == Interruption::KeyPhraseBox ? questionArea
                        : interruption == Interruption::Star       ? fightArea
                                                                   : createArea;
    // In a run without a spirit the question and fight dialogs hide at their activation.
    const bool needsASpirit = interruption == Interruption::KeyPhraseBox || interruption == Interruption::Star;
    const std::optional<OpenedFromBoard> opened = openFromBoard(area, needsASpirit ? 20 : 3);
    ASSERT_TRUE(opened);
    const QString& dialog = opened->window;
    const QString& board = opened->board;
    ASSERT_TRUE(waitUntil([&] { return isTheUsersWindow(dialog); }, 5s)) << where();

    const std::optional<Shown> over = interrupt(interruption, dialog, board);
    ASSERT_TRUE(over) << opened->run->errorOutput().toStdString();
    // The star covers the screen in the board's place.
    const bool overAFullScreenBoard = interruption != Interruption::Star;
    EXPECT_TRUE(waitUntil(
        [&] {
            return showsOverTheBoard(over->id, board) && (!overAFullScreenBoard || isFullScreen(board))
                   && keyboardFocus() == over->id;
        },
        5s))
        << "over the board: " << over->id.toStdString() << "; " << where() << ", board "
        << netWmState(board).join(u' ').toStdString();

    dismiss(interruption, *over, board);
    ASSERT_TRUE(waitUntil([&] { return !shows(*over); }, 5s)) << over->id.toStdString() << " stays; " << where();

    // The question dialog hides itself once its box is answered.
    const bool backToTheBoard =
        interruption == Interruption::KeyPhraseBox || interruption == Interruption::CloseBox;
    const QString& back = backToTheBoard ? board : dialog;
    EXPECT_TRUE(waitUntil([&] { return isTheUsersWindow(back); }, 5s))
        << "back in " << back.toStdString() << "? " << where() << "; the program said: "
        << opened->run->errorOutput().toStdString();
    expectKeysToLand(interruption, dialog);
}

std::optional<KeyboardComesBack::Shown> KeyboardComesBack::interrupt(Interruption interruption, const QString& dialog,
                                                                     const QString& board)
{
    switch (interruption) {
    case Interruption::RejectionBox:
        // Create has the focus in a new dialog: two tabs lead to the name box.
        pressKey(QStringLiteral("Tab"));
        pressKey(QStringLiteral("Tab"));
        type(QStringLiteral("ab,"));
        if (const std::optional<QString> box = waitForWindow(rejectionTitle))
            return Shown{*box, rejectionTitle};
        return std::nullopt;
    case Interruption::KeyPhraseBox:
        // The question box has the focus in a new dialog; a tab leads to Ask.
        type(keyPhrase);
        pressKey(QStringLiteral("Tab"));
        pressKey(QStringLiteral("space"));
        if (const std::optional<QString> box = waitForWindow(keyPhraseTitle))
            return Shown{*box, keyPhraseTitle};
        return std::nullopt;
    case Interruption::Star: {
        pressKey(QStringLiteral("space")); // Fight has the focus in a new dialog
        // The star: an untitled window of the program over the whole screen, beside the board
        // (inside the border that xmonad draws round every window).
        QString star;
        const QRect screen = display.primaryMonitor();
        waitUntil(
            [&] {
                for (const QString& id : visibleWindows(QString())) {
                    if (id != dialog && id != board && screen.adjusted(-1, -1, 1, 1).contains(windowInfo(id).geometry)
                        && windowInfo(id).geometry.width() >= screen.width() - 2)
                        star = id;
                }
                return !star.isEmpty();
            },
            5s);
        if (star.isEmpty())
            return std::nullopt;
        // The program answers once the fight is over or while its first box shows: a slow
        // write of the summon list delays the offer past any fixed wait, and the moves over
        // the star would come while the offer holds them back.
        waitForProgramToCatchUp(board);
        answerTheOfferIfAsked();
        return Shown{star, QString()};
    }
    case Interruption::CloseBox:
        return Shown{dialog, QString()};
    }
    return std::nullopt;
}

void KeyboardComesBack::dismiss(Interruption interruption, const Shown& over, const QString& board)
{
    switch (interruption) {
    case Interruption::RejectionBox:
    case Interruption::KeyPhraseBox:
        pressKey(QStringLiteral("Return"));
        break;
    case Interruption::Star:
        // Each move handled by the program before the next comes: Qt merges moves that wait.
        for (int move = 1; move <= 4; ++move) {
            moveMouse(600 + 100 * move, 300);
            waitForProgramToCatchUp(board);
        }
        break;
    case Interruption::CloseBox:
        runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("close"), over.id});
        break;
    }
}

void KeyboardComesBack::expectKeysToLand(Interruption interruption, const QString& dialog)
{
    switch (interruption) {
    case Interruption::RejectionBox:
        // The rejection left a blank in the name box, with the cursor after it.
        type(QStringLiteral("#-#"));
        expectCreatedWithName(QStringLiteral(" #-#"));
        break;
    case Interruption::Star:
        // Flee has the focus once Fight is disabled.
        pressKey(QStringLiteral("space"));
        EXPECT_TRUE(waitUntil([&] { return !shows({dialog, QString()}); }, 5s)) << "Flee was not pressed";
        break;
    case Interruption::KeyPhraseBox:
    case Interruption::CloseBox: {
        // The next dialog the user opens has the keyboard.
        const std::optional<QString> again = reopen(createArea);
        ASSERT_TRUE(again);
        ASSERT_TRUE(waitUntil([&] { return isTheUsersWindow(*again); }, 5s)) << where();
        // Create has the focus in a new dialog: two tabs lead to the name box.
        pressKey(QStringLiteral("Tab"));
        pressKey(QStringLiteral("Tab"));
        type(QStringLiteral("#-#"));
        expectCreatedWithName(QStringLiteral("#-#"));
        break;
    }
    }
}

// Clicks a board area and returns the untitled window that then shows. A second click covers
// the floating cursor wandering over the area: the first click then only hides the cursor.
std::optional<QString> KeyboardComesBack::reopen(QPoint area)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        clickOnBoard(area.x(), area.y());
        QStringList shown;
        if (waitUntil([&] { return !(shown = visibleWindows(QString())).isEmpty(); }, 6s))
            return shown.first();
    }
    ADD_FAILURE() << "no window opened";
    return std::nullopt;
}

// A won unique spirit asks whether to keep it, over the star, then confirms: Yes, then OK.
void KeyboardComesBack::answerTheOfferIfAsked()
{
    const std::optional<QString> offer = waitForWindow(offerTitle, 1500ms);
    if (!offer)
        return;
    for (const Shown& box : {Shown{*offer, offerTitle}, Shown{QString(), programTitle}}) {
        const QString id = box.id.isEmpty() ? waitForWindow(box.title).value_or(QString()) : box.id;
        ASSERT_FALSE(id.isEmpty()) << "no " << box.title.toStdString();
        EXPECT_TRUE(waitUntil([&] { return keyboardFocus() == id; }, 5s)) << where();
        pressKey(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return !shows({id, box.title}); }, 5s));
    }
}

// From the name box, fills in the rest of the create dialog and creates the spirit: its entry
// in the first tier's list holds the name as typed. Nothing in it is scrambled.
void KeyboardComesBack::expectCreatedWithName(const QString& name)
{
    pressKey(QStringLiteral("Tab")); // the description box
    type(QStringLiteral("%"));
    pressKey(QStringLiteral("Tab")); // the first tier
    pressKey(QStringLiteral("space"));
    // Back past the description and name boxes and Cancel to Create.
    for (int control = 1; control <= 4; ++control)
        pressKey(QStringLiteral("shift+Tab"));
    pressKey(QStringLiteral("space"));
    const QString entry = name + QStringLiteral(" ! %");
    EXPECT_TRUE(waitUntil([&] { return QString::fromUtf8(readDataFile(tierOne)).contains(u'\n' + entry + u'\r'); },
                          10s))
        << "no entry " << entry.toStdString() << " in: " << readDataFile(tierOne).toStdString();
}

// Every manager but herbstluftwm, which in its stock configuration keeps the full-screen board
// above the dialogs and gives them no keyboard, and Window Maker, which now and then gives a
// dialog it has just shown no keyboard at all.
std::vector<const char*> managersThatGiveTheKeyboard()
{
    std::vector<const char*> managers = everyWindowManager();
    std::erase_if(managers, [](const char* name) {
        return std::string_view(name) == "herbstluftwm" || std::string_view(name) == "wmaker";
    });
    return managers;
}

class KeyboardComesBackUnderWindowManager : public KeyboardComesBack,
                                            public ::testing::WithParamInterface<std::tuple<const char*, Case>> {
protected:
    WindowManager windowManager{QString::fromLatin1(std::get<0>(GetParam())), environment()};
};

TEST_P(KeyboardComesBackUnderWindowManager, ToTheWindowTheUserWasIn)
{
    check(std::get<1>(GetParam()).interruption);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, KeyboardComesBackUnderWindowManager,
                         ::testing::Combine(::testing::ValuesIn(managersThatGiveTheKeyboard()), ::testing::ValuesIn(cases)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Case>>& info) {
                             return std::string(std::get<0>(info.param)) + '_' + std::get<1>(info.param).name;
                         });

// sway stacks and focuses the program's X11 windows itself. It states no active window for a
// focus that the program moves among its own windows: there the keyboard alone says where the
// user is.
class KeyboardComesBackInSwaySession : public InWaylandSession<KeyboardComesBack>,
                                       public ::testing::WithParamInterface<Case> {
protected:
    KeyboardComesBackInSwaySession() : InWaylandSession<KeyboardComesBack>(QStringLiteral("sway")) {}

    bool showsOverTheBoard(const QString& window, const QString&) const override { return shownBySway(window); }
    bool isFullScreen(const QString& board) const override
    {
        return swayNode(board).value(QStringLiteral("fullscreen_mode")).toInt() == 1;
    }
    bool isTheUsersWindow(const QString& window) const override { return keyboardFocus() == window; }
};

TEST_P(KeyboardComesBackInSwaySession, ToTheWindowTheUserWasIn)
{
    check(GetParam().interruption);
}

INSTANTIATE_TEST_SUITE_P(Sway, KeyboardComesBackInSwaySession, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace wm::e2e
