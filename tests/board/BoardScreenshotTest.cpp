// What the board shows after a scripted run of ticks, pixel for pixel: the picture on the
// screen (the window's backing store, painted tick by tick over the changed parts) and a
// fresh rendering of the whole window, both against reference screenshots at 96 dpi; at a
// device pixel ratio of 2, the screen against the fresh rendering.
#include "tests/board/BoardFixture.h"

#include "engine/Answers.h"
#include "tests/gui_support/PixelDifference.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace wm::test {
namespace {

struct Scene {
    const char* name;
    // Runs the ticks of the scene on the shown board.
    void (*play)(class BoardScreenshot& test);
};

void PrintTo(const Scene& s, std::ostream* os)
{
    *os << s.name;
}

class BoardScreenshot : public BoardTest, public ::testing::WithParamInterface<Scene> {
public:
    // Ticks with the cursor walking one way (1 right, 2 left, 3 down, 4 up) and the name
    // taking the colours of the palette in turn; the event loop runs between ticks.
    void walk(int ticks, int direction)
    {
        for (int t = 0; t < ticks; ++t) {
            script.queueDraw(nextColour, 15);
            nextColour = nextColour % 15 + 1;
            if (!messageShown)
                script.queueDraw(direction, 4);
            board().Timer1_Timer();
            QCoreApplication::processEvents();
        }
    }
    void ask(const QString& question, const QString& kind, const QString& answer)
    {
        board().lblDisplayTheQuestion->setText(question);
        answerPending(kind, answer);
    }
    void summon(const QString& name)
    {
        spirit.name = name;
        spiritSummoned = true;
    }
    void hideCursor() { board().floatingCursor_Click(); }

protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        loadBoard(levelOne, {aligned, aligned, aligned, aligned});
        pointerSpeed = 20;
        ScreensaverBk::show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
        QCoreApplication::processEvents();
    }

    static QImage reference(const QString& name)
    {
        return QImage(QStringLiteral(WM_BOARD_REFERENCE_DIR "/") + name + QStringLiteral(".png"));
    }
    // Compares, and on a difference leaves what was seen in the build folder to look at.
    static void expectLooksLike(const QImage& seen, const QString& name, const char* how)
    {
        const QImage expected = reference(name).convertToFormat(QImage::Format_ARGB32);
        const QImage actual = seen.convertToFormat(QImage::Format_ARGB32);
        const bool same = !expected.isNull() && expected.size() == actual.size() &&
                          largestChannelDifference(expected, actual) <= rasterTolerance;
        if (!same) {
            const QString saved = QDir(QStringLiteral(WM_BOARD_SCREENSHOT_DIR))
                                      .filePath(name + u'-' + QString::fromLatin1(how) + QStringLiteral(".png"));
            actual.save(saved);
            ADD_FAILURE() << how << " differs from the reference " << name.toStdString() << "; seen: "
                          << saved.toStdString();
        }
    }

private:
    int nextColour = 1;
};

const Scene scenes[] = {
    {"CursorOverTheAirRune", [](BoardScreenshot& t) { t.walk(20, 3); }},
    {"CursorUnderTheName", [](BoardScreenshot& t) { t.walk(32, 3); }},
    {"AnswerTracedUnderTheQuestion",
     [](BoardScreenshot& t) {
         t.walk(5, 1);
         t.ask(QStringLiteral("Will it rain?"), answerKindYesNo, QStringLiteral("YES"));
         t.walk(3, 1);
     }},
    {"ASummonRenamesAndShowsTheHiddenCursor",
     [](BoardScreenshot& t) {
         t.walk(4, 2);
         t.hideCursor();
         t.summon(QStringLiteral("Banshee of the Long Moor Road "));
         t.walk(7, 4);
     }},
};

TEST_P(BoardScreenshot, LooksAsItDid)
{
    const Scene& scene = GetParam();
    scene.play(*this);
    if (board().devicePixelRatio() != 1) {
        // The reference screenshots are at 96 dpi, one device pixel per pixel.
        EXPECT_TRUE(screenShowsTheBoard(board())) << "the screen differs from a fresh rendering";
        return;
    }
    const QString name = QString::fromLatin1(scene.name);
    QWindow* window = board().windowHandle();
    expectLooksLike(window->screen()->grabWindow(window->winId()).toImage(), name, "screen");
    expectLooksLike(board().grab().toImage(), name, "rendered");
}

INSTANTIATE_TEST_SUITE_P(Scenes, BoardScreenshot, ::testing::ValuesIn(scenes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wm::test
