// Creating and summoning spirits on the real program: typing and clicks in the create dialog
// reach the chosen tier list, and a summoned spirit is the one the journal records.
#include "tests/e2e/EndToEnd.h"

#include <QHash>
#include <QPoint>

namespace wm::e2e {
namespace {

// Places on the screen, in pixels: the board fills it from the top-left corner.
const QPoint summonArea(672, 520);       // over the right red button
const QPoint createSpiritArea(664, 568); // the text "Create Spirit"
const QPoint questionArea(484, 564);     // over the right cyan button
const QPoint banishArea(140, 516);
// Points that the dialogs cover when they are shown: the summon and create dialogs open
// centred on the screen, the question dialog at its own place.
const QPoint centreOfScreen(960, 540);
const QPoint questionDialogInside(400, 260);

// In the dialogs' client areas.
const QPoint firstSummonable(76, 50);
const QPoint summonButton(80, 384);
const QPoint nameBox(156, 92);
const QPoint descriptionBox(156, 165);
const QPoint thirdTierOption(190, 249);
const QPoint createButton(72, 344);
const QPoint questionBox(152, 124);
const QPoint askButton(80, 224);

const QString tierThree = QStringLiteral("Level Three Spirit List.txt");
const QString rejectionTitle = QStringLiteral("PLEASE RE-ENTER THE TEXT WITHOUT THE OFFENDING CHARACTER");

QStringList crlfLines(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

// Whether scrambled can be the tier lists' scrambling of plain, as far as it shows without
// the table: every other character in place, each letter and digit swapped for another of
// its own class, and equal characters swapped alike both ways.
bool scramblesTo(const QString& plain, const QString& scrambled)
{
    if (plain.size() != scrambled.size())
        return false;
    QHash<QChar, QChar> partner;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar p = plain[i];
        const QChar s = scrambled[i];
        const bool scrambles = p.isDigit() || (p.unicode() < 128 && p.isLetter());
        if (!scrambles) {
            if (s != p)
                return false;
            continue;
        }
        const bool sameClass = (p.isDigit() && s.isDigit()) || (p.isUpper() && s.isUpper())
                               || (p.isLower() && s.isLower());
        if (s == p || !sameClass || partner.value(p, s) != s || partner.value(s, p) != p)
            return false;
        partner.insert(p, s);
        partner.insert(s, p);
    }
    return true;
}

class SummonEndToEnd : public EndToEndTest {
protected:
    SummonEndToEnd()
    {
        // The fastest cursor, so that an answer is traced in moments.
        writeDataFile(QStringLiteral("Speed.txt"), " 20 \r\n");
    }

    QString startBoard(ProgramRun& run)
    {
        const std::optional<QString> board = waitForWindow(boardTitle);
        if (!board) {
            ADD_FAILURE() << "no board; the program said: " << run.errorOutput().toStdString();
            return {};
        }
        return *board;
    }

    // The window under a point of the screen, when it is not the board.
    std::optional<QString> dialogAt(const QPoint& point, const QString& board) const
    {
        // Without --sync: a move to where the pointer already is would wait for ever.
        const QString shell = runOnDisplay(QStringLiteral("xdotool"),
                                           {QStringLiteral("mousemove"), QString::number(point.x()),
                                            QString::number(point.y()), QStringLiteral("getmouselocation"),
                                            QStringLiteral("--shell")});
        const QString window = shell.section(QStringLiteral("WINDOW="), 1).section(u'\n', 0, 0).trimmed();
        if (window.isEmpty() || window.toULongLong() == board.toULongLong())
            return std::nullopt;
        return window;
    }

    // Clicks a board area and returns the dialog that then covers the point, if one stays.
    // A second click covers the case of the floating cursor wandering over the area: the
    // first click then only hides the cursor.
    std::optional<QString> openFromBoard(const QPoint& area, const QPoint& covered, const QString& board)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            click(area.x(), area.y());
            // A dialog that hides itself at its activation is only a flash.
            std::optional<QString> dialog;
            if (waitUntil([&] { return (dialog = dialogAt(covered, board)).has_value(); }, 2s)
                && staysShownOnceActive(*dialog))
                return dialog;
        }
        return std::nullopt;
    }

    void clickIn(const QString& dialog, const QPoint& point) const
    {
        const QPoint client = windowInfo(dialog).geometry.topLeft();
        click(client.x() + point.x(), client.y() + point.y());
    }

    void type(const QString& text) const
    {
        runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                 QStringLiteral("30"), text});
    }
};

TEST_F(SummonEndToEnd, ACreatedSpiritStandsScrambledBeforeTheAtOfItsTier)
{
    const QStringList before = crlfLines(readDataFile(tierThree));
    ProgramRun& run = start({QStringLiteral("/s")});
    const QString board = startBoard(run);
    ASSERT_FALSE(board.isEmpty());
    const std::optional<QString> dialog = openFromBoard(createSpiritArea, centreOfScreen, board);
    ASSERT_TRUE(dialog) << "the create dialog did not open";

    // A comma is refused with a message, and the box is left holding a blank.
    clickIn(*dialog, nameBox);
    type(QStringLiteral("Imp,"));
    const std::optional<QString> refusal = waitForWindow(rejectionTitle);
    ASSERT_TRUE(refusal) << "no message for the comma";
    pressKey(*refusal, QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(rejectionTitle).isEmpty(); }, 5s));

    // Not the very point of the first click: a move to where the pointer is never ends.
    clickIn(*dialog, nameBox + QPoint(20, 0));
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    type(QStringLiteral("Marrow Wight 7"));
    clickIn(*dialog, descriptionBox);
    type(QStringLiteral("It gnaws old bones"));
    clickIn(*dialog, thirdTierOption);
    clickIn(*dialog, createButton);

    QStringList after;
    ASSERT_TRUE(waitUntil([&] { return (after = crlfLines(readDataFile(tierThree))) != before; }, 10s))
        << run.errorOutput().toStdString();
    // The old entries, the new one, "@" and one empty line.
    const QStringList oldEntries = before.mid(0, before.indexOf(QStringLiteral("@")));
    ASSERT_EQ(after.size(), oldEntries.size() + 4) << after.join(u'|').toStdString();
    EXPECT_EQ(after.mid(0, oldEntries.size()), oldEntries);
    const QString created = after[oldEntries.size()];
    EXPECT_TRUE(scramblesTo(QStringLiteral("Marrow Wight 7 ! It gnaws old bones"), created)) << created.toStdString();
    EXPECT_EQ(after.mid(oldEntries.size() + 1), (QStringList{QStringLiteral("@"), QString(), QString()}));
    EXPECT_TRUE(run.isRunning());
}

TEST_F(SummonEndToEnd, TheSummonedSpiritIsTheNameOfTheNextJournalLine)
{
    writeDataFile(QStringLiteral("Summon List.txt"),
                  "Wandering Lantern ! A light on the moor\r\nMarsh Hag ! Green teeth\r\n@\r\n\r\n");
    const QString question = QStringLiteral("Will the lantern guide me home");

    // About a third of the runs has no spirit, and then the summon dialog hides itself.
    ProgramRun* run = nullptr;
    QString board;
    std::optional<QString> dialog;
    for (int attempt = 0; attempt < 10 && !dialog; ++attempt) {
        run = &start({QStringLiteral("/s")});
        board = startBoard(*run);
        ASSERT_FALSE(board.isEmpty());
        dialog = openFromBoard(summonArea, centreOfScreen, board);
        if (!dialog) {
            click(banishArea.x(), banishArea.y());
            ASSERT_TRUE(run->waitForExit(5s)) << "the Banish area did not end the program";
        }
    }
    ASSERT_TRUE(dialog) << "ten runs without a spirit";

    // The second spirit of the list: a click on the first item, then one down.
    clickIn(*dialog, firstSummonable);
    pressKey(*dialog, QStringLiteral("Down"));
    clickIn(*dialog, summonButton);
    ASSERT_TRUE(waitUntil([&] { return !dialogAt(centreOfScreen, board); }, 5s)) << "the summon dialog stayed";

    const std::optional<QString> asking = openFromBoard(questionArea, questionDialogInside, board);
    ASSERT_TRUE(asking) << "the question dialog did not open";
    clickIn(*asking, questionBox);
    type(question);
    // "Record answer" is ticked when the dialog loads.
    clickIn(*asking, askButton);

    const QString journal = QStringLiteral("Tome of Knowledge.txt");
    ASSERT_TRUE(waitUntil([&] { return readDataFile(journal).contains("\r\n"); }, 30s))
        << run->errorOutput().toStdString();
    const QString line = crlfLines(readDataFile(journal)).first();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Marsh Hag  ") + question + u' ')) << line.toStdString();
}

} // namespace
} // namespace wm::e2e
