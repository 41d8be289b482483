// The journal window: the journal's lines in the box, the menu's restyling and flashing, the
// clear command, and a fresh start on every load.
#include "dialogs/frmTomeOfKnowledge.h"

#include "dialogs/TextBoxFill.h"
#include "platform/files/DataError.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "tests/gui_support/CaptionCheck.h"
#include "tests/support/ExpectDataError.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/WatchedFifo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

// The journal's file name inside the data folder that TempProgramFolder keeps.
const QString journalName = QStringLiteral("Tome of Knowledge.txt");

class JournalTest : public ::testing::Test {
protected:
    // The journal as it is shipped: empty.
    JournalTest() { programFolder.write(journalName, {}); }
    // Unloading after each test keeps one test's window out of the next.
    void TearDown() override { unload(); }

    static void unload()
    {
        frmTomeOfKnowledge::unload();
        // Delivering the deferred deletes destroys the window now, so the next get() builds a
        // fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // show() loads the window before get() hands it back.
    frmTomeOfKnowledge& open()
    {
        frmTomeOfKnowledge::show();
        return frmTomeOfKnowledge::get();
    }
    frmTomeOfKnowledge& reopen()
    {
        // Closing the window and delivering the deferred deletes drops it, so open() loads it
        // again and reads the file anew.
        frmTomeOfKnowledge::get().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return open();
    }
    // These helpers read what the window shows straight from its controls.
    QString boxText() { return frmTomeOfKnowledge::get().txtTheText->toPlainText(); }
    QColor boxColour() { return frmTomeOfKnowledge::get().txtTheText->palette().color(QPalette::Text); }
    double boxPoints() { return frmTomeOfKnowledge::get().txtTheText->font().pointSizeF(); }
    QColor headingColour() { return frmTomeOfKnowledge::get().lblKnowledge->palette().color(QPalette::WindowText); }

    TempProgramFolder programFolder;
    ScriptedSeam script;
};

struct JournalCase {
    const char* label;
    QByteArray file;
    QString box; // every line of the file after one empty line
    int lines;   // as the box shows them
};

class JournalLines : public JournalTest, public ::testing::WithParamInterface<JournalCase> {};

TEST_P(JournalLines, BoxShowsAnEmptyLineThenTheFilesLines)
{
    // Overwrites the empty journal the fixture wrote.
    programFolder.write(journalName, GetParam().file);
    frmTomeOfKnowledge& window = open();
    EXPECT_EQ(boxText(), GetParam().box);
    // blockCount counts the box's paragraphs, and even an empty box has one.
    EXPECT_EQ(window.txtTheText->blockCount(), GetParam().lines);
}

// Zero bytes give an empty box, while "\r\n" gives the leading empty line plus one empty line. A
// trailing line end adds no paragraph, but empty lines inside the file are kept. Each line is
// decoded on its own, so UTF-8 and one-byte lines can sit in one file. 300000 characters on one
// line still make a single paragraph.
INSTANTIATE_TEST_SUITE_P(
    Files, JournalLines,
    ::testing::Values(
        JournalCase{"ZeroBytes", QByteArray(), QString(), 1},
        JournalCase{"OneEmptyLine", QByteArray("\r\n"), QStringLiteral("\n"), 2},
        JournalCase{"Cleared", QByteArray(" \r\n"), QStringLiteral("\n "), 2},
        JournalCase{"RecordedAnswers",
                    QByteArray("Wendigo  Will it rain?  ZQX\r\nWendigo  Is it near? YES\r\n"),
                    QStringLiteral("\nWendigo  Will it rain?  ZQX\nWendigo  Is it near? YES"), 3},
        JournalCase{"QuestionWithALineBreak", QByteArray("Wendigo  Is it\r\nnear? NO\r\n"),
                    QStringLiteral("\nWendigo  Is it\nnear? NO"), 3},
        JournalCase{"LastLineWithoutItsEnd", QByteArray("one\r\ntwo"), QStringLiteral("\none\ntwo"), 3},
        JournalCase{"EmptyLinesKept", QByteArray("one\r\n\r\n\r\n"), QStringLiteral("\none\n\n"), 4},
        JournalCase{"LinesEndedByAnEditor", QByteArray("one\ntwo\n"), QStringLiteral("\none\ntwo"), 3},
        JournalCase{"OlderOneByteText", QByteArray("caf\xe9 YES\r\n"), QStringLiteral("\ncaf\u00e9 YES"), 2},
        JournalCase{"Utf8Text", QByteArray("caf\xc3\xa9 NO\r\n"), QStringLiteral("\ncaf\u00e9 NO"), 2},
        JournalCase{"EachLineInItsOwnEncoding", QByteArray("caf\xc3\xa9 NO\r\nO\x92" "Brien YES\r\n\xef\xbf\xbd 5\r\n"),
                    QStringLiteral("\ncaf\u00e9 NO\nO\u2019Brien YES\n\ufffd 5"), 4},
        JournalCase{"PastedLineWithoutABlank", QByteArray(300000, 'q') + "\r\n",
                    QLatin1Char('\n') + QString(300000, QLatin1Char('q')), 2}),
    [](const ::testing::TestParamInfo<JournalCase>& info) { return std::string(info.param.label); });

// showsCaptionWhole checks that the heading's caption fits, and wordWrap must be off so it stays
// on one line.
TEST_F(JournalTest, TheHeadingShowsWholeOnOneLine)
{
    programFolder.write(journalName, {});
    const Label* heading = open().lblKnowledge;
    EXPECT_TRUE(showsCaptionWhole(heading));
    EXPECT_FALSE(heading->wordWrap());
}

// Every thousandth line ends in LF alone and the 500th of each thousand in CR alone, and each
// still counts as its own line in the box.
TEST_F(JournalTest, LongJournalShowsItsFirstLinesAtOnceThenAllOfItForGood)
{
    // More lines than the box takes in at once, a few of them ended as an editor may have
    // left them; these fall so that a part of the text would end between a CR and its LF.
    QByteArray file;
    QString box;
    for (int i = 0; i < 20000; ++i) {
        const QString line = QStringLiteral("Spirit %1  Will it rain? YES").arg(i);
        file += line.toUtf8() + (i % 1000 == 999 ? "\n" : i % 1000 == 499 ? "\r" : "\r\n");
        box += QLatin1Char('\n') + line;
    }
    programFolder.write(journalName, file);

    frmTomeOfKnowledge& window = open();
    // Right after open, before the fill is done, the box already begins with the first lines.
    EXPECT_TRUE(boxText().startsWith(QStringLiteral("\nSpirit 0  Will it rain? YES\nSpirit 1  ")));
    // Waits up to 20 s for journalFill to add the rest of the lines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.journalFill->isDone(); }, 20000));
    EXPECT_EQ(boxText(), box);
    // That is 20000 lines plus the leading empty line.
    EXPECT_EQ(window.txtTheText->blockCount(), 20001);
    // The box's undo holds nothing that would take the journal's lines out again.
    EXPECT_TRUE(window.txtTheText->isUndoRedoEnabled());
    // Undo stays on, yet the fill has left nothing to undo.
    EXPECT_FALSE(window.txtTheText->document()->isUndoAvailable());
}

struct OverlongLineCase {
    const char* label;
    QString line;
    QList<qsizetype> paragraphs; // the lengths of the paragraphs the box holds it in
};

void PrintTo(const OverlongLineCase& c, std::ostream* out) { *out << c.label; }

class OverlongLine : public JournalTest, public ::testing::WithParamInterface<OverlongLineCase> {};

TEST_P(OverlongLine, GoesIntoTheBoxAsParagraphsOfBoundedLengthLosingNothing)
{
    const OverlongLineCase& c = GetParam();
    programFolder.write(journalName, c.line.toUtf8() + "\r\nWendigo  Is it near? YES\r\n");
    frmTomeOfKnowledge& window = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.journalFill->isDone(); }, 20000));

    QStringList paragraphs = boxText().split(QLatin1Char('\n'));
    // The two extra paragraphs are the leading empty one and the question line after the long one.
    ASSERT_EQ(paragraphs.size(), c.paragraphs.size() + 2);
    EXPECT_EQ(paragraphs.takeFirst(), QString());
    EXPECT_EQ(paragraphs.takeLast(), QStringLiteral("Wendigo  Is it near? YES"));
    QList<qsizetype> lengths;
    for (const QString& paragraph : paragraphs)
        lengths.append(paragraph.size());
    EXPECT_EQ(lengths, c.paragraphs);
    // Joining the pieces with nothing between them gives back the line, so the cuts neither add
    // nor drop a character.
    EXPECT_TRUE(paragraphs.join(QString()) == c.line);
}

constexpr qsizetype longest = TextBoxFill::longestParagraph;

// The first line is 1100000 characters, and the third paragraph takes what the first two leave. In
// the second line a ghost emoji takes two UTF-16 units from position longest − 1 on, so a cut at
// longest would split the pair. The cut comes before it, leaving longest − 1 and 2 + 1000 = 1002.
INSTANTIATE_TEST_SUITE_P(
    Journals, OverlongLine,
    ::testing::Values(
        // 2^19 characters end 8 into "Rain soon ": each cut is after the blank of "Rain ".
        OverlongLineCase{"WordsCutAfterABlank", QStringLiteral("Rain soon ").repeated(110000),
                         {longest - 3, longest - 3, 1100000 - 2 * (longest - 3)}},
        OverlongLineCase{"NoBlankNorHalfASurrogatePair",
                         QString(longest - 1, QLatin1Char('q')) + QStringLiteral(u"\U0001F47B")
                             + QString(1000, QLatin1Char('q')),
                         {longest - 1, 1002}}),
    [](const ::testing::TestParamInfo<OverlongLineCase>& info) { return std::string(info.param.label); });

TEST_F(JournalTest, AMissingJournalOrDataFolderIsNamed)
{
    programFolder.remove(journalName);
    // Without the journal, loading the window throws FileNotFound with the file's full path.
    expectDataError([] { frmTomeOfKnowledge::get(); }, DataError::Failure::FileNotFound,
                    programFolder.dataPath(journalName));
    // A failed load leaves no journal file behind.
    EXPECT_FALSE(programFolder.exists(journalName)); // opening it writes nothing
    unload();

    // Without the data folder the failure is PathNotFound instead.
    programFolder.removeDataFolder();
    expectDataError([] { frmTomeOfKnowledge::get(); }, DataError::Failure::PathNotFound,
                    programFolder.dataPath(journalName));
}

TEST_F(JournalTest, AJournalThatIsAPipeIsNamedAtOnce)
{
    programFolder.remove(journalName);
    // endsWithoutWaiting checks that loading gives DeviceIoError at once, without blocking on a
    // pipe that has no writer.
    const WatchedFifo pipe(programFolder.dataPath(journalName));
    EXPECT_TRUE(pipe.endsWithoutWaiting([this] {
        expectDataError([] { frmTomeOfKnowledge::get(); }, DataError::Failure::DeviceIoError,
                        programFolder.dataPath(journalName));
    }));
}

TEST_F(JournalTest, ShowingItAgainDoesNotRereadTheFile)
{
    programFolder.write(journalName, "old\r\n");
    open();
    programFolder.write(journalName, "old\r\nnew\r\n");
    // Showing the open window again keeps its box, so the new line does not appear.
    frmTomeOfKnowledge::show();
    EXPECT_EQ(boxText(), QStringLiteral("\nold"));
    // Only a fresh load reads the file again.
    reopen();
    EXPECT_EQ(boxText(), QStringLiteral("\nold\nnew"));
}

class ClearJournal : public JournalTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(ClearJournal, LeavesExactlyOneBlankLineAndTheBoxAsItWas)
{
    programFolder.write(journalName, GetParam());
    frmTomeOfKnowledge& window = open();
    // Stands for text typed into the box, which clearing must not touch.
    window.txtTheText->appendPlainText(QStringLiteral("typed by the user"));
    const QString shown = boxText();

    window.clearAllText->trigger();

    // Whatever the file held, it becomes one blank and a CRLF.
    EXPECT_EQ(programFolder.read(journalName), QByteArray(" \r\n"));
    // The box keeps what it showed, typed text included.
    EXPECT_EQ(boxText(), shown);
    // Hidden files are listed too, so a temporary with a dot name would be caught.
    EXPECT_EQ(QDir(programFolder.dataFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{journalName}); // no temporary left behind
}

INSTANTIATE_TEST_SUITE_P(Contents, ClearJournal,
                         ::testing::Values(QByteArray(), QByteArray(" \r\n"),
                                           QByteArray("Wendigo  Why? NO\r\nWendigo  When?  5\r\n"),
                                           QByteArray("Wendigo  Why?  QX\r\n").repeated(5000)));

TEST_F(JournalTest, ClearRecreatesAJournalRemovedMeanwhile)
{
    programFolder.write(journalName, "a\r\n");
    frmTomeOfKnowledge& window = open();
    // The journal is removed while the window is open; clearing writes it anew.
    programFolder.remove(journalName);
    window.clearAllText->trigger();
    EXPECT_EQ(programFolder.read(journalName), QByteArray(" \r\n"));
}

TEST_F(JournalTest, ClearWithoutTheDataFolderNamesTheFault)
{
    programFolder.write(journalName, "a\r\n");
    frmTomeOfKnowledge& window = open();
    programFolder.removeDataFolder();
    // clearAllText_Click is called directly so its DataError reaches expectDataError.
    expectDataError([&] { window.clearAllText_Click(); }, DataError::Failure::PathNotFound,
                    programFolder.dataPath(journalName));
}

TEST_F(JournalTest, AfterAClearTheNextLoadShowsTheBlankLine)
{
    programFolder.write(journalName, "a\r\nb\r\n");
    open().clearAllText->trigger();
    reopen();
    // The reload shows the leading empty line and then the single blank the clear wrote.
    EXPECT_EQ(boxText(), QStringLiteral("\n "));
}

TEST_F(JournalTest, MenuHoldsElevenItemsInOrder)
{
    const frmTomeOfKnowledge& window = open();
    EXPECT_EQ(window.Options->title(), QStringLiteral("Options"));
    QStringList names;
    QStringList captions;
    // actions() gives the items in menu order, so both lists check order as well as names.
    for (const QAction* item : window.Options->actions()) {
        names << item->objectName();
        captions << item->text();
    }
    EXPECT_EQ(names, QStringList({"StopFlashingText", "StartFlashingText", "Red", "Green", "Orange", "Blue",
                                  "Eight", "Ten", "Twelve", "Sixteen", "clearAllText"}));
    EXPECT_EQ(captions, QStringList({"Stop Flashing Text", "Start Flashing Text", "Red Book Text",
                                     "Green Book Text", "Orange Book Text", "Blue Book Text", "Font Size 8",
                                     "Font Size 10", "Font Size 12 (Standard)", "Font Size 16",
                                     "CLEAR ALL TEXT FROM THE TOME OF KNOWLEDGE"}));
}

TEST_F(JournalTest, ColourAndSizeItemsRestyleTheWholeBox)
{
    programFolder.write(journalName, "a\r\n");
    frmTomeOfKnowledge& window = open();
    // vbColor takes a value with blue in its high byte, so 0xFF0000 is the blue the box starts in
    // and 0x0000FF is red.
    EXPECT_EQ(boxColour(), vbColor(0xFF0000));
    EXPECT_EQ(boxPoints(), 12.0);

    const std::vector<std::pair<QAction*, std::uint32_t>> colours{
        {window.Red, 0x0000FF}, {window.Green, 0x00FF00}, {window.Orange, 0x0080FF}, {window.Blue, 0xFF0000}};
    for (const auto& [item, bgr] : colours) {
        item->trigger();
        EXPECT_EQ(boxColour(), vbColor(bgr)) << item->objectName().toStdString();
    }
    const std::vector<std::pair<QAction*, double>> sizes{
        {window.Eight, 8}, {window.Ten, 10}, {window.Sixteen, 16}, {window.Twelve, 12}};
    for (const auto& [item, points] : sizes) {
        item->trigger();
        EXPECT_EQ(boxPoints(), points) << item->objectName().toStdString();
    }
    // Restyling only changes the box; the file keeps its bytes.
    EXPECT_EQ(programFolder.read(journalName), QByteArray("a\r\n")); // nothing of it is saved
}

TEST_F(JournalTest, HeadingFlashesBlueAndBlackOnlyWhileStarted)
{
    frmTomeOfKnowledge& window = open();
    // Flashing is off at load, with the heading black.
    EXPECT_FALSE(window.tmrKnowledge->isActive());
    EXPECT_EQ(headingColour(), vbColor(0x000000));

    window.StartFlashingText->trigger();
    EXPECT_TRUE(window.tmrKnowledge->isActive());
    EXPECT_EQ(window.tmrKnowledge->interval(), 400);
    // One second allows two ticks of 400 ms, enough to reach blue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return headingColour() == vbColor(0xFF0000); }, 1000));

    window.StopFlashingText->trigger();
    EXPECT_FALSE(window.tmrKnowledge->isActive());
    // Waiting longer than one interval shows that a stopped timer no longer changes the colour.
    QTest::qWait(500);
    EXPECT_EQ(headingColour(), vbColor(0xFF0000)); // frozen in its last colour

    window.tmrKnowledge_Timer(); // the phase carries on: black after blue
    EXPECT_EQ(headingColour(), vbColor(0x000000));
    window.tmrKnowledge_Timer();
    EXPECT_EQ(headingColour(), vbColor(0xFF0000));
}

TEST_F(JournalTest, ReloadForgetsStyleAndFlashing)
{
    frmTomeOfKnowledge& window = open();
    window.Sixteen->trigger();
    window.Red->trigger();
    window.StartFlashingText->trigger();
    window.tmrKnowledge_Timer(); // blue, phase 1

    frmTomeOfKnowledge& fresh = reopen();
    // A reload brings back the blue, the 12-point size and the stopped timer, whatever was chosen
    // before.
    EXPECT_EQ(boxColour(), vbColor(0xFF0000));
    EXPECT_EQ(boxPoints(), 12.0);
    EXPECT_FALSE(fresh.tmrKnowledge->isActive());
    EXPECT_EQ(headingColour(), vbColor(0x000000));
    fresh.tmrKnowledge_Timer(); // a fresh phase starts blue
    EXPECT_EQ(headingColour(), vbColor(0xFF0000));
}

TEST_F(JournalTest, ClientAreaLiesUnderTheMenuBarAndTheHeadingShowsWhole)
{
    frmTomeOfKnowledge& window = open();
    const Label* heading = window.lblKnowledge;
    EXPECT_LE(QFontMetricsF(heading->font()).horizontalAdvance(heading->text()), heading->width());
    EXPECT_FALSE(heading->wordWrap());
    const int menuHeight = window.menuBar->height();
    EXPECT_GT(menuHeight, 0);
    // The client area is 514 by 395, and the menu bar's height is added on top of it.
    EXPECT_EQ(window.size(), QSize(514, 395 + menuHeight));
    // The box sits at (24, 72) in the client area, moved down by the menu bar.
    EXPECT_EQ(window.txtTheText->mapTo(&window, QPoint(0, 0)), QPoint(24, 72 + menuHeight));
    // The window has no title.
    EXPECT_EQ(window.windowTitle(), QString());
}

} // namespace
} // namespace wm::test
