// The about box: its captions and version, the link's colour flash and the link itself.
#include "shell/frmAbout.h"

#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "tests/support/ScriptedSeam.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

// Stands in for the desktop's URL opener and records what it was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each URL handed to the handler, in order, so the tests can count clicks.
    QList<QUrl> opened;
public slots:
    // A slot, because QDesktopServices calls the handler's method by its name, "open".
    void open(const QUrl& url) { opened.append(url); }
};

class AboutBox : public ::testing::Test {
protected:
    // Sends https links to the recorder, so clicking the link opens nothing on the desktop.
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open"); }
    void TearDown() override
    {
        // The handler is removed before the fixture and its recorder are destroyed, so it does not
        // point at a recorder that is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        frmAbout::unload();
        // Runs the deferred deletion now, so the next test loads a new about box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmAbout& about() { return frmAbout::get(); }
    QColor linkColour() { return about().lblDisclaimer->palette().color(QPalette::WindowText); }

    // Supplies the draws the timer asks for; queueDraw sets them up in advance.
    ScriptedSeam script;
    UrlRecorder recorder;
};

TEST_F(AboutBox, LoadingSetsTheCaptionsAndTheVersion)
{
    frmAbout::show();
    EXPECT_EQ(about().windowTitle(), QStringLiteral("About Wraithmoor Screensaver"));
    EXPECT_EQ(about().lblTitle->text(), QStringLiteral("WRAITHMOOR SCREENSAVER"));
    EXPECT_EQ(about().lblVersion->text(), QStringLiteral("Version 1.0.0"));
    EXPECT_EQ(about().Label1->text(), QStringLiteral("^ Link to https://wraithmoor.example/ ^"));
    EXPECT_EQ(about().picIcon->toolTip(), QStringLiteral("Boo!"));
}

TEST_F(AboutBox, TheLinkIsBlackUntilTheFirstTickThenTakesADrawnPaletteColour)
{
    frmAbout::show();
    // The link starts black and changes only when the 100 ms timer ticks.
    EXPECT_EQ(linkColour(), vbColor(0x000000));
    EXPECT_TRUE(about().tmrAbout->isActive());
    EXPECT_EQ(about().tmrAbout->interval(), 100);

    // Draws of 1, 15, 15 and 7: the same colour twice in a row is allowed.
    for (int n : {1, 15, 15, 7}) {
        script.queueDraw(n, 15);
        // Calls the tick handler directly, so each queued draw produces exactly one colour change.
        about().tmrAbout_Timer();
        EXPECT_EQ(linkColour(), qbColor(n)) << "draw " << n;
    }
    // No reseeding and no unused queued draws: each tick used exactly one draw.
    EXPECT_EQ(script.reseedCount(), 0) << "the about box never reseeds";
    EXPECT_EQ(script.pendingUniforms(), 0u);
}

TEST_F(AboutBox, EachClickOnTheLinkOpensTheAddressOnce)
{
    frmAbout::show();
    // Each click opens the address exactly once and leaves the about box open.
    QTest::mouseClick(about().lblDisclaimer, Qt::LeftButton);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first(), QUrl(QStringLiteral("https://wraithmoor.example/")));
    QTest::mouseClick(about().lblDisclaimer, Qt::LeftButton);
    EXPECT_EQ(recorder.opened.size(), 2);
    EXPECT_TRUE(about().isVisible());
}

} // namespace
} // namespace wm::test

#include "AboutTest.moc"
