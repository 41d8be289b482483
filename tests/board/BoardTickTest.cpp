// The main loop: the name's sway and colour, the walk, the traces of answers, the journal.
#include "tests/board/BoardFixture.h"

#include "engine/Answers.h"
#include "platform/files/DataError.h"
#include "tests/support/ExpectDataError.h"
#include "tests/support/WatchedFifo.h"

#include <QFile>

namespace wm::test {
namespace {

using Position = std::pair<float, float>;

// Every case starts from the default board (level one, all runes unaligned), with the records
// emptied so that start-up's draws and pauses are not counted.
class BoardTick : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        loadBoard();
        // At speed 20 every trace pause is a count of 10; other speeds give other counts, as the
        // cases below show.
        pointerSpeed = 20;
        // Empties start-up's log, so pauses() and cursorAtPauses hold only what this case's ticks
        // produce.
        script.clearRecords();
        script.cursorAtPauses.clear();
    }
    Position cursor() { return {board().floatingCursorLeft(), board().floatingCursorTop()}; }
};

TEST_F(BoardTick, NameSwaysRightTwentyStepsLeftNineteenThenRests)
{
    const float design = board().spiritNameLeft();
    const int designPixels = board().lblSpiritName->x();
    std::vector<float> lefts;
    for (int t = 1; t <= 41; ++t) {
        tick();
        lefts.push_back(board().spiritNameLeft());
    }
    // The name moves 50 twips per tick. Tick 20 is 20 × 50 = 1000 to the right; 19 steps back
    // bring it to +50 at tick 39. Tick 40 rests, and tick 41 begins again with one step, reaching
    // +100.
    EXPECT_EQ(lefts[0], design + 50);    // tick 1
    EXPECT_EQ(lefts[19], design + 1000); // tick 20
    EXPECT_EQ(lefts[38], design + 50);   // tick 39
    EXPECT_EQ(lefts[39], design + 50);   // tick 40: no move
    EXPECT_EQ(lefts[40], design + 100);  // tick 41 starts the next cycle at 2
    EXPECT_EQ(nameSwayTick, 2);
    // At 15 twips per pixel, 100 twips is 6.67 pixels, which rounds to 7.
    EXPECT_EQ(board().lblSpiritName->x(), designPixels + 7); // 100 twips on the nearest pixel
}

TEST_F(BoardTick, NameTakesAPaletteColourEveryTick)
{
    // The colour draw is taken first in a tick and the walk draw second. Colour 12 of the 15-entry
    // palette is pure red.
    script.queueDraw(12, 15);
    script.queueDraw(1, 4);
    board().Timer1_Timer();
    EXPECT_EQ(board().lblSpiritName->foreColor(), QColor(0xFF, 0, 0));
}

TEST_F(BoardTick, TheWalkStepsOneHundredTwipsWhileNoAnswerShows)
{
    const Position start = cursor();
    // Right, down, left and up, each 100 twips, walk a square that ends back at the start.
    const std::vector<std::pair<int, Position>> steps{
        {1, {start.first + 100, start.second}},
        {3, {start.first + 100, start.second + 100}},
        {2, {start.first, start.second + 100}},
        {4, start},
    };
    for (const auto& [walk, expected] : steps) {
        tick(walk);
        EXPECT_EQ(cursor(), expected) << "walk " << walk;
    }
}

TEST_F(BoardTick, TheWalkMovesAHiddenCursorToo)
{
    // Clicking hides the cursor; the walk still moves it and leaves it hidden.
    board().floatingCursor_Click();
    ASSERT_TRUE(board().floatingCursor->isHidden());
    const Position start = cursor();
    tick(1);
    EXPECT_EQ(cursor().first, start.first + 100);
    EXPECT_TRUE(board().floatingCursor->isHidden());
}

TEST_F(BoardTick, TheWalkStaysWithinTheRangeOfABoardPosition)
{
    // 400 left steps of 100 twips is 40 000 twips, more than the walk range. The cursor stops at
    // cursorWalkMin, and the next right step moves it 100 off that bound.
    for (int t = 0; t < 400; ++t)
        tick(2);
    EXPECT_EQ(board().floatingCursorLeft(), ScreensaverBk::cursorWalkMin);
    tick(1);
    EXPECT_EQ(board().floatingCursorLeft(), ScreensaverBk::cursorWalkMin + 100);
}

TEST_F(BoardTick, TraceAttemptsBeforeAnyQuestionOnlyRestartTheCount)
{
    for (int t = 1; t <= 24; ++t) {
        tick();
        // Every tick tries a trace. messageTick counts 1 to 11 and returns to 0 on every 12th
        // tick.
        EXPECT_EQ(messageTick, t % 12) << "tick " << t;
    }
    EXPECT_TRUE(script.pauses().empty());
    EXPECT_FALSE(messageShown);
    EXPECT_TRUE(board().lblMessage->isHidden());
    // With no question asked, no trace happens: there are no pauses, the message stays hidden, and
    // the walk carries on 24 right steps from 5400.
    EXPECT_EQ(board().floatingCursorLeft(), 5400 + 24 * 100);
}

TEST_F(BoardTick, AWholeWordTakesFourJumpsAndThreePauses)
{
    answerPending(answerKindYesNo, QStringLiteral("YES"));
    tick(1);
    const float walked = 5500;
    // The tick first walks right to 5500. Each trace then jumps to (walked x, half the target's
    // y), then to (walked x, target y), then to (target x ÷ 1.333, target y), pausing after each
    // of those three jumps. The fourth jump reaches the target: for YES the target (3000, 3720)
    // gives 1860 and 2250.5627.
    EXPECT_EQ(script.cursorAtPauses,
              (std::vector<Position>{{walked, 1860}, {walked, 3720}, {2250.5627f, 3720}}));
    EXPECT_EQ(cursor(), (Position{3000, 3720}));
    EXPECT_EQ(script.pauses(), (std::vector<double>{10, 10, 10}));
    EXPECT_TRUE(messageShown);
    EXPECT_FALSE(board().lblMessage->isHidden());
    // The trace sets messageTick back to 0.
    EXPECT_EQ(messageTick, 0);
}

TEST_F(BoardTick, ANumberIsTracedDigitByDigit)
{
    pointerSpeed = 7;
    answerPending(answerKindNumber, QStringLiteral("7"));
    tick(1);
    // At speed 7 the pauses are 1 000 000 each. The target (6600, 600) gives 300 and 6600 ÷ 1.333
    // = 4951.2378.
    EXPECT_EQ(script.cursorAtPauses, (std::vector<Position>{{5500, 300}, {5500, 600}, {4951.2378f, 600}}));
    EXPECT_EQ(cursor(), (Position{6600, 600}));
    EXPECT_EQ(script.pauses(), (std::vector<double>{1'000'000, 1'000'000, 1'000'000}));
}

TEST_F(BoardTick, APhraseStartsAtTheLastTargetAndRepeatsItForBlanks)
{
    answerPending(answerKindPhrase, QStringLiteral(" AB"));
    tick(1);
    // The blank: no key, so the four jumps go to the first trace's target, the corner (0, 0).
    const std::vector<Position> expected{
        {5500, 0}, {5500, 0}, {0, 0},
        {0, 840}, {0, 1680}, {450.11252f, 1680}, // 600 ÷ 1.333 in double, rounded to single
        {600, 840}, {600, 1680}, {1080.27f, 1680},
    };
    EXPECT_EQ(script.cursorAtPauses, expected);
    EXPECT_EQ(cursor(), (Position{1440, 1680}));
    EXPECT_EQ(script.pauses().size(), 9u);
}

TEST_F(BoardTick, ASpeedOutsideTheTableMakesEveryJumpWithEmptyPauses)
{
    pointerSpeed = 21;
    answerPending(answerKindMessage, QStringLiteral("GOODBYE"));
    tick(1);
    // A speed of 21 finds no entry in the pause table, so the pauses are 0. The jumps still run,
    // and the cursor ends on the target for GOODBYE.
    EXPECT_EQ(script.pauses(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(cursor(), (Position{5880, 7560}));
}

TEST_F(BoardTick, AnAnswerOnDisplayStopsTheWalkAndTheTraces)
{
    answerPending(answerKindYesNo, QStringLiteral("NO"));
    tick(1);
    const Position shown = cursor();
    script.clearRecords();
    // Once messageShown is set, tick() queues no walk draw. Thirty more ticks then neither walk
    // nor trace.
    for (int t = 0; t < 30; ++t)
        tick();
    EXPECT_EQ(cursor(), shown);
    EXPECT_TRUE(script.pauses().empty());
}

TEST_F(BoardTick, TheQuestionAndGeneratedAnswerAreShownAndRecordedInOneTick)
{
    board().lblDisplayTheQuestion->setText(QStringLiteral("Will it rain?"));
    questionText = QStringLiteral("Will it rain?");
    questionAsked = true;
    answerRequested = true;
    recordAnswer = true;
    script.queueDraw(1, 4); // the answer kind: a yes or no
    script.queueDraw(1, 2); // "YES"
    tick(1);
    // The answer kind and the answer are drawn, traced and shown in this same tick.
    EXPECT_EQ(board().lblMessage->text(), QStringLiteral("YES"));
    EXPECT_FALSE(board().lblMessage->isHidden());
    EXPECT_FALSE(board().lblDisplayTheQuestion->isHidden());
    // recordAnswer is cleared, so the line is written only once.
    EXPECT_FALSE(recordAnswer);
    // A journal line is the spirit name, a blank, the question, a blank, the answer and CRLF.
    // Since the name "Wendigo " ends in a blank, two blanks follow it.
    EXPECT_EQ(programFolder.read(journalName), QByteArray("Wendigo  Will it rain? YES\r\n"));
}

TEST_F(BoardTick, AnEmptyQuestionLeavesTheQuestionLabelAndTwoBlanksInTheJournal)
{
    questionText = QString();
    recordAnswer = true;
    answerPending(answerKindYesNo, QStringLiteral("NO"));
    tick(1);
    EXPECT_TRUE(board().lblDisplayTheQuestion->isHidden());
    // With an empty question the same layout gives "Wendigo " followed by two more blanks, three
    // in all before the answer.
    EXPECT_EQ(programFolder.read(journalName), QByteArray("Wendigo   NO\r\n"));
}

// Lines enough to fill the part of a journal's end that an append judges its encoding by.
QByteArray manyLines(const QByteArray& line)
{
    // Copies of the line adding up to just over 70 000 bytes. An 8-byte line such as "Imp OK\r\n"
    // repeats 8751 times, making 70 008 bytes.
    return line.repeated(70000 / line.size() + 1);
}

// A line is appended as it stands, after the journal's lines, which keep their bytes: in
// Windows-1252 when the journal's other lines are and the line fits the code page, else in
// UTF-8, which the journal's reader tells apart line by line. A long journal is judged by its
// byte-order mark and its last lines, and a last line without its end is ended first.
TEST_F(BoardTick, JournalLinesAreAppendedAsTheyAreInTheJournalsEncoding)
{
    struct Case {
        const char* what;
        QByteArray before;
        QString question;
        QByteArray after;
    };
    // 0x92 is a Windows-1252 byte that cannot stand alone in UTF-8, so these lines read as
    // Windows-1252.
    const QByteArray oneByteLines = manyLines("Imp O\x92" "Brien\r\n");
    const QByteArray utf8Lines = manyLines("Imp \xE2\x82\xAC\xE2\x82\xAC\r\n");
    const QByteArray asciiLines = manyLines("Imp OK\r\n");
    // 30 000 three-byte euro signs make 90 002 bytes ending in CRLF, long enough that the part
    // judged begins inside a character.
    const QByteArray euros = QByteArray("\xE2\x82\xAC").repeated(30000) + "\r\n";
    // The part judged begins with bytes that would be UTF-16's mark at the journal's start.
    const QByteArray markLikeEnd = "Caf\xE9\r\n\xFF\xFEx" + QByteArray("Imp O\x92" "Brien\r\n").repeated(5041);
    const Case cases[] = {
        {"line breaks and blanks kept", "Older line\r\n", QStringLiteral("Two\nlines"),
         "Older line\r\nWendigo  Two\nlines  OK\r\n"},
        {"a UTF-8 journal", "Caf\xC3\xA9\r\n", QStringLiteral(u"Où?"), "Caf\xC3\xA9\r\nWendigo  O\xC3\xB9?  OK\r\n"},
        {"a byte-order mark stays first and alone", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\n", QStringLiteral(u"Où?"),
         "\xEF\xBB\xBF" "Caf\xC3\xA9\r\nWendigo  O\xC3\xB9?  OK\r\n"},
        {"a UTF-16 journal stays UTF-16", QByteArray("\xFF\xFE" "C\0\xE9\0\r\0\n\0", 10), QStringLiteral(u"Où?"),
         QByteArray("\xFF\xFE" "C\0\xE9\0\r\0\n\0W\0e\0n\0d\0i\0g\0o\0 \0 \0O\0\xF9\0?\0 \0 \0O\0K\0\r\0\n\0", 46)},
        {"a Windows-1252 journal", "Caf\xE9 O\x92" "Brien\r\n", QStringLiteral(u"Où?"),
         "Caf\xE9 O\x92" "Brien\r\nWendigo  O\xF9?  OK\r\n"},
        {"a character Windows-1252 cannot hold", "Caf\xE9 O\x92" "Brien\r\n", QStringLiteral(u"Łódź?"),
         "Caf\xE9 O\x92" "Brien\r\nWendigo  \xC5\x81\xC3\xB3" "d\xC5\xBA?  OK\r\n"},
        {"a journal of both encodings", "Caf\xC3\xA9\r\nO\x92" "Brien\r\n", QStringLiteral(u"Où?"),
         "Caf\xC3\xA9\r\nO\x92" "Brien\r\nWendigo  O\xC3\xB9?  OK\r\n"},
        {"a new journal", {}, QStringLiteral(u"Où?"), "Wendigo  O\xC3\xB9?  OK\r\n"},
        {"a Windows-1252 last line without its end in a UTF-8 journal", "Caf\xC3\xA9\r\nabc\xE9",
         QStringLiteral(u"ÉTÉ?"), "Caf\xC3\xA9\r\nabc\xE9\r\nWendigo  \xC3\x89T\xC3\x89?  OK\r\n"},
        {"a last line without its end in its journal's encoding", "Caf\xE9", QStringLiteral(u"Où?"),
         "Caf\xE9\r\nWendigo  O\xF9?  OK\r\n"},
        {"a UTF-16 last line without its end", QByteArray("\xFF\xFE" "C\0\xE9\0", 6), QStringLiteral(u"Où?"),
         QByteArray("\xFF\xFE" "C\0\xE9\0\r\0\n\0W\0e\0n\0d\0i\0g\0o\0 \0 \0O\0\xF9\0?\0 \0 \0O\0K\0\r\0\n\0", 46)},
        {"a UTF-16 journal of its mark alone", QByteArray("\xFF\xFE", 2), QStringLiteral("Ja?"),
         QByteArray("\xFF\xFE" "W\0e\0n\0d\0i\0g\0o\0 \0 \0J\0a\0?\0 \0 \0O\0K\0\r\0\n\0", 38)},
        {"a last line ended by a lone LF", "Caf\xC3\xA9\n", QStringLiteral(u"Où?"),
         "Caf\xC3\xA9\nWendigo  O\xC3\xB9?  OK\r\n"},
        {"a long journal whose last lines are Windows-1252", "Caf\xC3\xA9\r\n" + oneByteLines,
         QStringLiteral(u"Où?"), "Caf\xC3\xA9\r\n" + oneByteLines + "Wendigo  O\xF9?  OK\r\n"},
        {"a long journal whose last lines are UTF-8", oneByteLines + utf8Lines, QStringLiteral(u"Où?"),
         oneByteLines + utf8Lines + "Wendigo  O\xC3\xB9?  OK\r\n"},
        {"a long journal's last line cut inside a character", "x" + euros, QStringLiteral(u"Où?"),
         "x" + euros + "Wendigo  O\xC3\xB9?  OK\r\n"},
        {"a long journal's last lines beginning like a byte-order mark", markLikeEnd, QStringLiteral(u"Où?"),
         markLikeEnd + "Wendigo  O\xF9?  OK\r\n"},
        {"a long journal's byte-order mark", "\xEF\xBB\xBF" + oneByteLines, QStringLiteral(u"Où?"),
         "\xEF\xBB\xBF" + oneByteLines + "Wendigo  O\xC3\xB9?  OK\r\n"},
        {"a long journal whose last lines are plain ASCII", "Caf\xE9\r\n" + asciiLines, QStringLiteral(u"Où?"),
         "Caf\xE9\r\n" + asciiLines + "Wendigo  O\xC3\xB9?  OK\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null array means there is no journal, so the append must create one. "" is not null,
        // so the other cases write their bytes first.
        if (c.before.isNull())
            programFolder.remove(journalName);
        else
            programFolder.write(journalName, c.before);
        questionText = c.question;
        recordAnswer = true;
        // The answer " OK" supplies its own leading blank, so every appended line ends with two
        // blanks before OK.
        answerPending(answerKindPhrase, QStringLiteral(" OK"));
        tick(1);
        // The whole file is compared, so the bytes already in the journal must be left unchanged.
        EXPECT_EQ(programFolder.read(journalName), c.after);
    }
}

// A line that does not reach the journal ends the run with the failure, as every failed
// write does, rather than being lost in silence.
TEST_F(BoardTick, AJournalLineThatCannotBeWrittenEndsTheTick)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        DataError::Failure failure;
    };
    // Writes to /dev/full fail on Linux, which must give DeviceIoError. Without the data folder
    // the failure is PathNotFound. Both must name the journal's path.
    const Case cases[] = {
        {"a device in its place",
         [this] { QFile::link(QStringLiteral("/dev/full"), programFolder.dataPath(journalName)); },
         DataError::Failure::DeviceIoError},
        {"no data folder", [this] { programFolder.removeDataFolder(); }, DataError::Failure::PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run in turn on the same folder: the link is made first, then removing the
        // folder removes it with everything else.
        c.arrange();
        recordAnswer = true;
        answerPending(answerKindYesNo, QStringLiteral("YES"));
        expectDataError([this] { tick(1); }, c.failure, programFolder.dataPath(journalName));
    }
}

TEST_F(BoardTick, AJournalThatIsAPipeEndsTheTickAtOnce)
{
    // A FIFO with no reader stands where the journal should be, so opening it to write could
    // block.
    const WatchedFifo pipe(programFolder.dataPath(journalName));
    recordAnswer = true;
    answerPending(answerKindYesNo, QStringLiteral("YES"));
    // Passes only if the tick fails with DeviceIoError without waiting on the pipe.
    EXPECT_TRUE(pipe.endsWithoutWaiting([this] {
        expectDataError([this] { tick(1); }, DataError::Failure::DeviceIoError, programFolder.dataPath(journalName));
    }));
}

TEST_F(BoardTick, ASummonWhileAnAnswerShowsRenamesAndShowsTheCursorWithoutWalking)
{
    answerPending(answerKindYesNo, QStringLiteral("YES"));
    tick(1);
    // Hides the cursor while the answer shows.
    board().floatingCursor_Click();
    const Position shown = cursor();

    spirit.name = QStringLiteral("Banshee ");
    spiritSummoned = true;
    // The tick uses up the summon: it renames the label and shows the cursor again, but does not
    // walk, because an answer is on display.
    tick();
    EXPECT_FALSE(spiritSummoned);
    EXPECT_EQ(board().lblSpiritName->text(), QStringLiteral("Banshee "));
    EXPECT_FALSE(board().floatingCursor->isHidden());
    EXPECT_EQ(cursor(), shown);

    questionText = QStringLiteral("Who?");
    recordAnswer = true;
    answerPending(answerKindYesNo, QStringLiteral("NO"));
    tick(1);
    // The next journal line carries the new name.
    EXPECT_EQ(programFolder.read(journalName), QByteArray("Banshee  Who? NO\r\n"));
}

TEST_F(BoardTick, MessageTickWrapsWhileAnAnswerShowsAndTheNextAskStillTraces)
{
    answerPending(answerKindYesNo, QStringLiteral("YES"));
    tick(1);
    // messageTick still counts while the answer shows. It wraps as a 16-bit value: 32767 plus one
    // gives -32768.
    messageTick = 32767;
    tick();
    EXPECT_EQ(messageTick, -32768);

    answerPending(answerKindYesNo, QStringLiteral("NO"));
    tick(1);
    EXPECT_TRUE(messageShown);
    EXPECT_EQ(messageTick, 0);
    // A new answer still traces after the wrap, resets the count to 0, and leaves the cursor on
    // the target for NO.
    EXPECT_EQ(cursor(), (Position{9000, 3600}));
}

// No SetUp of its own, so each case loads the board at the level it needs.
class NothingRunTick : public BoardTest {};

TEST_F(NothingRunTick, NoJournalLineIsEverWritten)
{
    loadBoard(levelNothing);
    questionText = QStringLiteral("Anyone there?");
    recordAnswer = true;
    answerPending(answerKindYesNo, QStringLiteral("YES"));
    tick(1);
    // In a run where no spirit heeded the summons, the request is cleared, yet the journal is
    // never created.
    EXPECT_FALSE(recordAnswer);
    EXPECT_FALSE(programFolder.exists(journalName));
}

} // namespace
} // namespace wm::test
