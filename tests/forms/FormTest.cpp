// The window conventions every window of the program relies on.
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "platform/seam/DesktopSeam.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace wm {
namespace {

struct Counters {
    int loads = 0;
    int activations = 0;
};

class frmFirst : public Form<frmFirst> {
public:
    static inline Counters counters;
    int state = 0;
    void Form_Load() override
    {
        ++counters.loads;
        setClientTwips(3000, 1500);
    }
    void Form_Activate() override { ++counters.activations; }
};

class frmSecond : public Form<frmSecond> {
public:
    static inline Counters counters;
    void Form_Load() override { ++counters.loads; }
    void Form_Activate() override { ++counters.activations; }
};

// A window placed by coordinates, one centred, and one over the whole screen.
class frmPlaced : public Form<frmPlaced> {
public:
    void Form_Load() override
    {
        setClientTwips(3000, 1500);
        placeAtTwips(1500, 750);
    }
};

class frmCentred : public Form<frmCentred> {
public:
    void Form_Load() override
    {
        setClientTwips(3000, 1500);
        centreOnScreen();
    }
};

class frmCovering : public Form<frmCovering> {
public:
    void Form_Load() override
    {
        setFrame(Frame::None);
        coverScreen();
    }
};

class FormLifeCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        frmFirst::counters = {};
        frmSecond::counters = {};
    }
    void TearDown() override
    {
        frmFirst::unload();
        frmSecond::unload();
        frmPlaced::unload();
        frmCentred::unload();
        frmCovering::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormLifeCycle, FirstReferenceLoadsOnceAndHidden)
{
    EXPECT_FALSE(frmFirst::isLoaded());
    frmFirst& form = frmFirst::get();
    EXPECT_TRUE(frmFirst::isLoaded());
    EXPECT_EQ(&form, &frmFirst::get());
    EXPECT_EQ(frmFirst::counters.loads, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(frmFirst::counters.activations, 0);
    EXPECT_EQ(form.size(), QSize(200, 100));
}

TEST_F(FormLifeCycle, ShowActivatesOncePerActivation)
{
    frmFirst::show();
    EXPECT_TRUE(frmFirst::get().isVisible());
    EXPECT_EQ(frmFirst::counters.activations, 1);

    frmFirst::show(); // already the active window: no new activation
    EXPECT_EQ(frmFirst::counters.activations, 1);

    frmSecond::show();
    EXPECT_EQ(frmSecond::counters.activations, 1);
    frmFirst::show(); // back from another window of the program
    EXPECT_EQ(frmFirst::counters.activations, 2);

    frmFirst::get().hide();
    frmFirst::show();
    EXPECT_EQ(frmFirst::counters.activations, 3);
    EXPECT_EQ(frmFirst::counters.loads, 1);
}

TEST_F(FormLifeCycle, HidingKeepsTheInstanceAndItsState)
{
    frmFirst::show();
    frmFirst::get().state = 7;
    frmFirst::get().hide();
    frmFirst::show();
    EXPECT_EQ(frmFirst::get().state, 7);
    EXPECT_EQ(frmFirst::counters.loads, 1);
}

TEST_F(FormLifeCycle, CloseBoxUnloadsAndTheNextReferenceLoadsAfresh)
{
    frmFirst::show();
    frmFirst::get().state = 7;
    frmFirst::get().close();
    EXPECT_FALSE(frmFirst::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(frmFirst::get().state, 0);
    EXPECT_EQ(frmFirst::counters.loads, 2);
    EXPECT_FALSE(frmFirst::get().isVisible());
}

// A wait for another program (a busy list) runs the windows: their timers tick, under a busy
// pointer. A close box does nothing while it lasts, for the handler that waits runs in one of the windows, which
// unloading would destroy under it; once the wait is over the close box unloads again.
TEST_F(FormLifeCycle, AWaitForAnotherProgramRunsTheWindowsButKeepsThemLoaded)
{
    frmFirst::show();
    frmFirst& form = frmFirst::get();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QTimer::singleShot(20, &form, [&form] { form.close(); });
    std::optional<Qt::CursorShape> pointer;
    QTimer::singleShot(30, [&pointer] {
        if (const QCursor* cursor = QApplication::overrideCursor())
            pointer = cursor->shape();
    });

    DesktopSeam().waitForOtherProgram(200);
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(frmFirst::isLoaded());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(pointer, Qt::BusyCursor);
    EXPECT_FALSE(QApplication::overrideCursor());

    form.close();
    EXPECT_FALSE(frmFirst::isLoaded());
}

// Every place is on the primary screen, the one the board covers; on a desktop of two
// screens (the same cases .onTwoScreens) it is the right one, at 1920, 0.
QRect primaryScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// A window manager moves hidden windows, drops the full-screen state of hidden windows and
// minimises windows: every showing undoes that, and the window comes back where it was.
TEST_F(FormLifeCycle, EveryShowingPutsTheWindowBackInItsPlace)
{
    const QPoint origin = primaryScreen().topLeft();
    frmPlaced::show();
    EXPECT_EQ(frmPlaced::get().geometry(), QRect(origin + QPoint(100, 50), QSize(200, 100)));
    frmPlaced::get().hide();
    frmPlaced::get().move(origin + QPoint(100, 13));
    frmPlaced::show();
    EXPECT_EQ(frmPlaced::get().geometry(), QRect(origin + QPoint(100, 50), QSize(200, 100)));
    // Where the user moved it, it stays.
    frmPlaced::get().move(origin + QPoint(300, 200));
    frmPlaced::get().hide();
    frmPlaced::show();
    EXPECT_EQ(frmPlaced::get().pos(), origin + QPoint(300, 200));

    frmCentred::show();
    EXPECT_EQ(frmCentred::get().geometry().center(), primaryScreen().center());

    frmCovering::show();
    EXPECT_TRUE(frmCovering::get().windowState() & Qt::WindowFullScreen);
    frmCovering::get().hide();
    frmCovering::get().setWindowState(Qt::WindowNoState);
    frmCovering::show();
    EXPECT_TRUE(frmCovering::get().windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(frmCovering::get().geometry(), primaryScreen());

    frmFirst::show();
    frmFirst::get().setWindowState(Qt::WindowMinimized);
    frmFirst::show();
    EXPECT_FALSE(frmFirst::get().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(frmFirst::get().isVisible());
}

// Only a hidden window takes its place: one on the screen stays where the user moved it.
TEST_F(FormLifeCycle, ShownAgainWhileShownAWindowStaysWhereTheUserMovedIt)
{
    const QPoint moved = primaryScreen().topLeft() + QPoint(300, 200);
    frmPlaced::show();
    frmPlaced::get().move(moved);
    frmPlaced::show();
    EXPECT_EQ(frmPlaced::get().pos(), moved);

    frmCentred::show();
    frmCentred::get().move(moved);
    frmCentred::show();
    EXPECT_EQ(frmCentred::get().pos(), moved);
}

TEST(LabelControl, ClickIsPressAndReleaseOverAVisibleLabel)
{
    QWidget window;
    window.resize(300, 200);
    Label label(&window, QStringLiteral("lblTest"));
    label.setGeometry(10, 10, 100, 40);
    window.show();
    QSignalSpy clicks(&label, &Label::clicked);

    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);

    label.hide();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Palette, SixteenColoursByIndex)
{
    const struct {
        int index;
        QColor colour;
    } cases[] = {
        {0, QColor(0, 0, 0)},       {1, QColor(0, 0, 0x80)},    {2, QColor(0, 0x80, 0)},
        {3, QColor(0, 0x80, 0x80)}, {4, QColor(0x80, 0, 0)},    {5, QColor(0x80, 0, 0x80)},
        {6, QColor(0x80, 0x80, 0)}, {7, QColor(0xC0, 0xC0, 0xC0)}, {8, QColor(0x80, 0x80, 0x80)},
        {9, QColor(0, 0, 0xFF)},    {10, QColor(0, 0xFF, 0)},   {11, QColor(0, 0xFF, 0xFF)},
        {12, QColor(0xFF, 0, 0)},   {13, QColor(0xFF, 0, 0xFF)}, {14, QColor(0xFF, 0xFF, 0)},
        {15, QColor(0xFF, 0xFF, 0xFF)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qbColor(c.index), c.colour) << "index " << c.index;
    EXPECT_EQ(vbColor(0x00004000), QColor(0, 0x40, 0));
    EXPECT_EQ(vbColor(0x000000FF), QColor(0xFF, 0, 0));
}

TEST(Twips, FifteenToThePixel)
{
    EXPECT_EQ(twipsToPixels(11970), 798);
    EXPECT_EQ(twipsRect(1320, 7440, 1575, 615), QRect(88, 496, 105, 41));
}

} // namespace
} // namespace wm
