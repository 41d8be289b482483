// The windows the board opens keep their places on a scaled desktop, where the board is drawn
// at 125 % to 200 %: the question dialog and the information pop-up with their client areas at
// their places in twips counted in the board's pixels, also when the dialog is shown again;
// the journal and the about box centred with the window manager's frame, the about box at its
// whole size. On a bare server and under window managers, with and without a panel.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/HighDensityScreen.h"
#include "tests/e2e/TwoMonitors.h"
#include "tests/e2e/WindowManager.h"
#include "tests/e2e/X11HostWindow.h"

#include <QPointF>
#include <QSizeF>

#include <cmath>
#include <memory>
#include <ostream>

namespace wm::e2e {
namespace {

// How the desktop says its scale.
enum class ScaleBy {
    XftDpi,        // Xft.dpi in the server's resources, as GNOME, KDE and Xfce say it
    QtScaleFactor, // QT_SCALE_FACTOR in the program's environment
};

struct ScaledDesktop {
    const char* manager; // empty: no window manager
    double scale;
    bool panel = false; // a panel along the bottom of the screen, which reserves its place
    ScaleBy by = ScaleBy::XftDpi;
};

std::string nameOf(const ScaledDesktop& desktop)
{
    std::string name = *desktop.manager ? desktop.manager : "bare";
    if (desktop.panel)
        name += "WithPanel";
    name += "At" + std::to_string(static_cast<int>(std::lround(desktop.scale * 100)));
    if (desktop.by == ScaleBy::QtScaleFactor)
        name += "ByQtScaleFactor";
    return name;
}

void PrintTo(const ScaledDesktop& desktop, std::ostream* out)
{
    *out << nameOf(desktop);
}

struct DesktopName {
    std::string operator()(const ::testing::TestParamInfo<ScaledDesktop>& info) const { return nameOf(info.param); }
};

// A place on the board in its own pixels (twips / 15) at 100 %.
constexpr QPoint questionArea{484, 564}; // over the right cyan button: 7267, 8467 twips
constexpr QPoint tome{769, 569};         // 11535, 8535 twips
// The right end of the spirit's name (1800, 4920 twips, 7575 x 735), which the question
// dialog leaves free however far the name sways.
constexpr QPoint spiritName{600, 352};

const QString infoBoxTitle = QStringLiteral("Spirit Information");
const QString aboutTitle = QStringLiteral("About Wraithmoor Screensaver");

// A screen as large as a 1920 x 1080 one at the desktop's scale, so that the whole board
// shows on it.
QSize screenAtScale(const ScaledDesktop& desktop)
{
    return (QSizeF(1920, 1080) * desktop.scale).toSize();
}

class PlacesAtScale : public EndToEndTest, public ::testing::WithParamInterface<ScaledDesktop> {
protected:
    PlacesAtScale() : EndToEndTest(screenAtScale(GetParam())) { setUpDesktop(); }
    explicit PlacesAtScale(const Monitors& monitors) : EndToEndTest(monitors) { setUpDesktop(); }

    void setUpDesktop()
    {
        if (desktop().by == ScaleBy::XftDpi)
            setDesktopDpi(static_cast<int>(std::lround(96 * desktop().scale)), programFolder.path(), environment());
        if (*desktop().manager)
            windowManager = std::make_unique<WindowManager>(QString::fromLatin1(desktop().manager), environment());
        if (desktop().panel)
            panel = std::make_unique<X11HostWindow>(environment(), QStringList{QStringLiteral("panel"),
                                                                               QStringLiteral("30")});
    }

    static const ScaledDesktop& desktop() { return GetParam(); }

    QProcessEnvironment environment() const override
    {
        QProcessEnvironment scaled = EndToEndTest::environment();
        if (desktop().by == ScaleBy::QtScaleFactor)
            scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(desktop().scale));
        return scaled;
    }

    // A place on the board at 100 % in the screen's pixels.
    static QPoint scaled(QPoint onBoard)
    {
        return (QPointF(onBoard) * desktop().scale).toPoint();
    }

    // Whether a window's client area has its top-left corner at the place in twips from the
    // board's corner, counted in the board's pixels: within the half pixel that the scale may
    // leave over.
    bool atTwipsPlace(const QRect& client, int left, int top) const
    {
        const QPoint onBoard = client.topLeft() - display.primaryMonitor().topLeft();
        return std::abs(onBoard.x() - left * desktop().scale / 15) <= 0.5
               && std::abs(onBoard.y() - top * desktop().scale / 15) <= 0.5;
    }

    void expectAtTwipsPlace(const QString& window, int left, int top) const
    {
        EXPECT_TRUE(waitUntil([&] { return atTwipsPlace(windowInfo(window).geometry, left, top); }, 3s))
            << "client area at " << windowInfo(window).geometry.x() << ", " << windowInfo(window).geometry.y()
            << " on the desktop, for " << left * desktop().scale / 15 << ", " << top * desktop().scale / 15
            << " on the board";
    }

    // Centred with the manager's frame once it has settled, on a bare server by itself.
    void expectCentred(const QString& window) const
    {
        if (*desktop().manager) {
            expectCentredInItsFrame(window);
            return;
        }
        EXPECT_TRUE(waitUntil([&] { return frameIsCentred(window); }, 3s))
            << "at " << windowInfo(window).geometry.x() << ", " << windowInfo(window).geometry.y();
    }

    void expectTheQuestionDialogAndTheInformationPopUpAtTheirTwipsPlaces();
    void expectTheJournalAndTheAboutBoxCentred();

    std::unique_ptr<WindowManager> windowManager;
    std::unique_ptr<X11HostWindow> panel;
};

void PlacesAtScale::expectTheQuestionDialogAndTheInformationPopUpAtTheirTwipsPlaces()
{
    const std::optional<OpenedFromBoard> opened = openFromBoard(scaled(questionArea), 20);
    ASSERT_TRUE(opened);
    const QString& dialog = opened->window;
    expectAtTwipsPlace(dialog, 3780, 2130);
    // Hidden by Cancel (the middle of its button: 2880, 3120 twips, 1215 x 495) and shown
    // again, it comes back there.
    const QPoint cancel = windowInfo(dialog).geometry.topLeft() + scaled(QPoint(232, 224));
    click(cancel.x(), cancel.y());
    ASSERT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 3s));
    clickOnBoard(scaled(questionArea).x(), scaled(questionArea).y());
    ASSERT_TRUE(waitUntil([&] { return windowInfo(dialog).viewable; }, 3s));
    expectAtTwipsPlace(dialog, 3780, 2130);

    clickOnBoard(scaled(spiritName).x(), scaled(spiritName).y());
    const std::optional<QString> infoBox = waitForWindow(infoBoxTitle, 5s);
    ASSERT_TRUE(infoBox);
    expectAtTwipsPlace(*infoBox, 1260, 1680);
}

void PlacesAtScale::expectTheJournalAndTheAboutBoxCentred()
{
    const std::optional<OpenedFromBoard> journal = openFromBoard(scaled(tome), 1);
    ASSERT_TRUE(journal);
    expectCentred(journal->window);
    journal->run->end();

    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    expectCentred(*about);
    // Its whole size, 5670 x 4290 twips: at 150 % an odd number of device pixels, which a
    // manager that keeps to the window's size steps (kwin_x11, metacity) might round.
    const QSize shown = windowInfo(*about).geometry.size();
    EXPECT_EQ(shown, (QSizeF(378, 286) * desktop().scale).toSize()) << shown.width() << " x " << shown.height();
}

TEST_P(PlacesAtScale, TheQuestionDialogAndTheInformationPopUpShowAtTheirTwipsPlaces)
{
    expectTheQuestionDialogAndTheInformationPopUpAtTheirTwipsPlaces();
}

TEST_P(PlacesAtScale, TheJournalAndTheAboutBoxShowCentred)
{
    expectTheJournalAndTheAboutBoxCentred();
}

// Every scale on a bare server and under openbox; the common ones, 150 % and 200 %, under
// the other managers and with a panel.
INSTANTIATE_TEST_SUITE_P(Desktops, PlacesAtScale,
                         ::testing::Values(ScaledDesktop{"", 1.25}, ScaledDesktop{"", 1.5}, ScaledDesktop{"", 1.75},
                                           ScaledDesktop{"", 2}, ScaledDesktop{"openbox", 1.25},
                                           ScaledDesktop{"openbox", 1.5}, ScaledDesktop{"openbox", 1.75},
                                           ScaledDesktop{"openbox", 2}, ScaledDesktop{"openbox", 1.5, true},
                                           ScaledDesktop{"openbox", 2, true}, ScaledDesktop{"metacity", 1.5},
                                           ScaledDesktop{"metacity", 2},
                                           ScaledDesktop{"metacity", 1.5, false, ScaleBy::QtScaleFactor},
                                           ScaledDesktop{"kwin_x11", 1.5}, ScaledDesktop{"kwin_x11", 2},
                                           ScaledDesktop{"i3", 1.5}, ScaledDesktop{"i3", 2}),
                         DesktopName());

// On two monitors, the primary one on the right, whose corner the board's places count from.
using PlacesAtScaleOnTwoMonitors = OnTwoMonitors<PlacesAtScale>;

TEST_P(PlacesAtScaleOnTwoMonitors, TheQuestionDialogAndTheInformationPopUpShowAtTheirTwipsPlaces)
{
    expectTheQuestionDialogAndTheInformationPopUpAtTheirTwipsPlaces();
}

TEST_P(PlacesAtScaleOnTwoMonitors, TheJournalAndTheAboutBoxShowCentred)
{
    expectTheJournalAndTheAboutBoxCentred();
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlacesAtScaleOnTwoMonitors,
                         ::testing::Values(ScaledDesktop{"", 1.5}, ScaledDesktop{"openbox", 1.5}), DesktopName());

} // namespace
} // namespace wm::e2e
