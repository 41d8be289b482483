// The list files a fight rewrites: the exact bytes of each rewrite, the lists that cannot be
// read, rewrites that fail midway, and lists longer than the program's old tables.
#include "tests/fight/FightFixture.h"

#include "dialogs/frmFight_ListEdits.h"
#include "engine/Encode.h"
#include "engine/ListFiles.h"
#include "platform/files/DataError.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <functional>
#include <unistd.h>
#include <vector>

namespace wm::test {
namespace {

using Failure = DataError::Failure;

const QString tierListName = QStringLiteral("Level Two Spirit List.txt");
const QString tierListPath = QStringLiteral("\\Wraithmoor Spirit Lists\\Level Two Spirit List.txt");

class ListEdits : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        meet(levelTwo, QStringLiteral("Grey Lady "), QStringLiteral(" A sad ghost"));
    }
    // A win, with the roll scripted.
    void win() { fightWithRoll(1); }
};

// A win rewrites the summon list with every field read before the "@" as a line of its own,
// the new entry, "@" and one empty line: a comma splits a line, blanks before a field and
// quotes are lost, and whatever followed the old "@" is dropped.
TEST_F(ListEdits, WinRewritesTheSummonListFieldByField)
{
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"@\r\n", "Grey Lady  !  A sad ghost\r\n@\r\n\r\n"},
        {"Imp ! small, quick\r\n   Wisp ! light\r\n\"Bat, ! night\"\r\n@\r\nleft over\r\n\r\n",
         "Imp ! small\r\nquick\r\nWisp ! light\r\nBat, ! night\r\nGrey Lady  !  A sad ghost\r\n@\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        programFolder.write(summonListName, c.before);
        frmFight::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        win();
        EXPECT_EQ(summonList(), c.after);
    }
}

// The same spirit won twice is on the list twice.
TEST_F(ListEdits, WinningTheSameSpiritAgainAddsItAgain)
{
    writeSummonList({QStringLiteral("Grey Lady  !  A sad ghost")});
    win();
    EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Grey Lady  !  A sad ghost"),
                                             QStringLiteral("Grey Lady  !  A sad ghost")}));
}

TEST_F(ListEdits, EraseSpiritOnAnEmptyListStillDrawsAndRewritesTheEnding)
{
    programFolder.write(summonListName, "@\r\nold tail\r\n\r\n\r\n");
    script.queueUniform(0.5f);
    EXPECT_EQ(dialog().eraseSpirit(), QString());
    EXPECT_EQ(script.pendingUniforms(), 0u);
    EXPECT_EQ(summonList(), QByteArray("@\r\n\r\n"));
    EXPECT_EQ(dialog().lstSummon->count(), 0);
}

// The draw picks the entry by its place among the entries before the "@" (never the "@"),
// and the name keeps its blanks.
TEST_F(ListEdits, EraseSpiritRemovesTheDrawnEntryAndReturnsItsName)
{
    const QStringList entries = {QStringLiteral("Grey Lady  !  A sad ghost"), QStringLiteral("Imp ! small"),
                                 QStringLiteral("Imp ! small")};
    struct Case {
        float r;
        QString name;
        QStringList left;
    };
    const Case cases[] = {
        {0.0f, QStringLiteral("Grey Lady  "), entries.mid(1)},
        {0.5f, QStringLiteral("Imp "), {entries[0], entries[2]}},
        {0.999f, QStringLiteral("Imp "), entries.mid(0, 2)},
    };
    for (const Case& c : cases) {
        writeSummonList(entries);
        script.queueUniform(c.r);
        EXPECT_EQ(dialog().eraseSpirit(), c.name) << c.r;
        EXPECT_EQ(summonList(), summonListBytes(c.left)) << c.r;
    }
}

// The tier list gets the scrambled entry before its "@" and ends with the "@" line itself.
TEST_F(ListEdits, PermanentAddWritesTheScrambledEntryBeforeTheEnd)
{
    const QByteArray added = encodeText(QStringLiteral("Grey Lady  !  A sad ghost")).toUtf8();
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"@\r\n", added + "\r\n@\r\n"},
        {"Abc ! d, e\r\n@\r\n\r\nafter the end\r\n", "Abc ! d\r\ne\r\n" + added + "\r\n@\r\n"},
    };
    for (const Case& c : cases) {
        programFolder.write(tierListName, c.before);
        dialog().permanentAdd(tierListPath);
        EXPECT_EQ(programFolder.read(tierListName), c.after) << c.before.toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// An edit changes only the entry it edits: every other entry keeps its bytes, however the
// list mixes Windows-1252 (one byte per character) and UTF-8 lines, and a byte-order mark
// stays first. The new entry is Windows-1252 only when all the list's other lines beyond
// ASCII are and the code page holds the name; else it is UTF-8, and the list's lines read
// back right either way, each in its own encoding.

// Accented entries in either encoding.
const QByteArray geist1252 = "Geist \xFCn\xEF ! Der Geist";
const QByteArray geistUtf8 = "Geist \xC3\xBCn\xC3\xAF ! Der Geist";
const QByteArray obrien1252 = "O\x92" "Brien ! Ein \x93" "Gespenst\x94";
const QByteArray obrienUtf8 = "O\xE2\x80\x99" "Brien ! Ein \xE2\x80\x9C" "Gespenst\xE2\x80\x9D";
const QByteArray bom = "\xEF\xBB\xBF";

QByteArray lines(const QByteArray& first, std::initializer_list<QByteArray> rest)
{
    QByteArray bytes = first;
    for (const QByteArray& line : rest)
        bytes += line + "\r\n";
    return bytes;
}

TEST_F(ListEdits, AnEditKeepsEveryOtherEntrysBytesAndTheNewOneReadsBack)
{
    struct List {
        const char* what;
        QByteArray bom, geist, obrien;
        bool oneByte; // new lines are Windows-1252
    };
    const List lists[] = {
        {"Windows-1252", "", geist1252, obrien1252, true},
        {"UTF-8", "", geistUtf8, obrienUtf8, false},
        {"UTF-8 with a byte-order mark", bom, geistUtf8, obrienUtf8, false},
        {"UTF-8 and one Windows-1252 line", "", geistUtf8, obrien1252, false},
        {"Windows-1252 and one UTF-8 line", "", geist1252, obrienUtf8, false},
        {"a byte-order mark, then Windows-1252", bom, geist1252, obrienUtf8, false},
    };
    // A name of ASCII letters around one character, which the code page may hold.
    struct Name {
        QString text;
        QByteArray head, oneByte, utf8, tail;
    };
    const Name names[] = {
        {QStringLiteral(u"Zo\u00EB"), "Zo", "\xEB", "\xC3\xAB", ""},
        {QStringLiteral(u"\u0141ucja"), "", "", "\xC5\x81", "ucja"},
    };
    const QByteArray description = "  !  A sad ghost";
    for (const List& list : lists) {
        for (const Name& name : names) {
            const QByteArray middle = list.oneByte && !name.oneByte.isEmpty() ? name.oneByte : name.utf8;
            const QByteArray plain = name.head + middle + name.tail + description;
            const QByteArray scrambled = encodeText(QString::fromLatin1(name.head)).toLatin1() + middle
                                         + encodeText(QString::fromLatin1(name.tail + description)).toLatin1();
            struct Case {
                const char* edit;
                QString file;
                QByteArray before, after;
                std::function<void()> run;
            };
            const Case cases[] = {
                {"loss", summonListName, lines(list.bom, {list.geist, list.obrien, "@", ""}),
                 lines(list.bom, {list.obrien, "@", ""}), [this] { script.queueUniform(0.0f); dialog().eraseSpirit(); }},
                {"keep", tierListName, lines(list.bom, {list.geist, list.obrien, "@"}),
                 lines(list.bom, {list.geist, list.obrien, scrambled, "@"}),
                 [this] { dialog().permanentAdd(tierListPath); }},
                {"win", summonListName, lines(list.bom, {list.geist, list.obrien, "@", ""}),
                 lines(list.bom, {list.geist, list.obrien, plain, "@", ""}), [this] { win(); }},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(list.what) + ", " + name.text.toStdString() + ", " + c.edit);
                meet(levelTwo, name.text + u' ', QStringLiteral(" A sad ghost"));
                programFolder.write(c.file, c.before);
                c.run();
                EXPECT_EQ(programFolder.read(c.file), c.after);
                frmFight::unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // The won spirit reads back as itself, beside the entries that were there.
            EXPECT_EQ(readListEntries(QStringLiteral("\\Wraithmoor Spirit Lists\\Summon List.txt")).mid(1),
                      QStringList({QStringLiteral(u"O\u2019Brien ! Ein \u201CGespenst\u201D"),
                                   name.text + QString::fromLatin1(description)}));
        }
    }
}

// Removals from one reading of the list (the damnation's) each take the entry that their draw
// names among those still left, wherever the entries taken before stand; the names read as
// their lines do, whatever their encoding, and the lines left keep their bytes.
TEST_F(ListEdits, RemovalsFromOneReadingTakeTheDrawnEntriesOfThoseLeft)
{
    const QByteArrayList stored = {"Imp ! small", obrien1252, "Wisp ! pale", geistUtf8, "Ogre ! big", "Elf ! tall"};
    const QStringList names = {QStringLiteral("Imp "), QStringLiteral(u"O\u2019Brien "), QStringLiteral("Wisp "),
                               QStringLiteral(u"Geist \u00FCn\u00EF "), QStringLiteral("Ogre "),
                               QStringLiteral("Elf ")};
    struct Case {
        const char* what;
        QList<float> draws;
        QList<int> taken; // the entries taken, by their place in the file; -1 for none
    };
    const Case cases[] = {
        {"here and there", {0.5f, 0.0f, 0.99f, 0.4f}, {3, 0, 5, 2}},
        {"each before those taken", {0.99f, 0.99f, 0.99f}, {5, 4, 3}},
        {"each among those taken", {0.2f, 0.2f, 0.2f, 0.5f}, {1, 2, 0, 4}},
        {"more removals than entries", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0, 1, 2, 3, 4, 5, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        programFolder.write(summonListName, lines("", {stored[0], stored[1], stored[2], stored[3], stored[4], stored[5],
                                                       "@", "after the end"}));
        for (float r : c.draws)
            script.queueUniform(r);

        QStringList expectedNames;
        QByteArray expectedList;
        for (int taken : c.taken)
            expectedNames.append(taken < 0 ? QString() : names[taken]);
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (!c.taken.contains(i))
                expectedList += stored[i] + "\r\n";
        }
        EXPECT_EQ(eraseSpirits(static_cast<int>(c.draws.size())), expectedNames);
        EXPECT_EQ(script.pendingUniforms(), 0u);
        EXPECT_EQ(summonList(), expectedList + "@\r\n\r\n");
    }
}

// ---------------------------------------------------------------------------------------
// Lists that cannot be read: the failure is named and the file stays as it was.

struct Edit {
    const char* name;
    QString file;
    int draws; // made after the list is read, before it is rewritten
    std::function<void(frmFight&)> run;
};

const Edit edits[] = {
    {"win", summonListName, 0, [](frmFight& f) { f.goodGuyWins(); }},
    {"eraseSpirit", summonListName, 1, [](frmFight& f) { f.eraseSpirit(); }},
    {"permanentAdd", tierListName, 0, [](frmFight& f) { f.permanentAdd(tierListPath); }},
};

TEST_F(ListEdits, AListWithoutItsEndOrMissingIsNamedAndLeftAlone)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> content; // none: the file is missing
        Failure failure;
    };
    const Case cases[] = {
        {"no @", QByteArray("Imp ! small\r\nWisp ! light\r\n"), Failure::InputPastEndOfFile},
        {"empty", QByteArray(), Failure::InputPastEndOfFile},
        {"missing", std::nullopt, Failure::FileNotFound},
    };
    for (const Edit& edit : edits) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(edit.name) + ", " + c.what);
            if (c.content)
                programFolder.write(edit.file, *c.content);
            else if (programFolder.exists(edit.file))
                programFolder.remove(edit.file);
            try {
                edit.run(dialog());
                ADD_FAILURE() << "no failure reported";
            } catch (const DataError& error) {
                EXPECT_EQ(error.failure(), c.failure);
                EXPECT_EQ(error.path(), programFolder.dataPath(edit.file));
            }
            if (c.content)
                EXPECT_EQ(programFolder.read(edit.file), *c.content);
            else
                EXPECT_FALSE(programFolder.exists(edit.file));
        }
    }
}

TEST_F(ListEdits, AMissingDataFolderIsNamed)
{
    programFolder.removeDataFolder();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        try {
            edit.run(dialog());
            ADD_FAILURE() << "no failure reported";
        } catch (const DataError& error) {
            EXPECT_EQ(error.failure(), Failure::PathNotFound);
        }
    }
}

// ---------------------------------------------------------------------------------------
// A rewrite that fails midway leaves the old file byte for byte.

TEST_F(ListEdits, ARewriteThatFailsMidwayLeavesTheOldList)
{
    const QByteArray summon = "Imp ! small\r\nWisp ! light\r\n@\r\n\r\n";
    const QByteArray tier = "Abc ! d\r\n@\r\n";
    for (AtomicStep step : {AtomicStep::TemporaryCreated, AtomicStep::HalfWritten, AtomicStep::Flushed}) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.name) + " at step " + std::to_string(static_cast<int>(step)));
            programFolder.write(summonListName, summon);
            programFolder.write(tierListName, tier);
            setAtomicFaultHook([step](AtomicStep reached) { return reached == step; });
            for (int i = 0; i < edit.draws; ++i)
                script.queueUniform(0.0f);
            EXPECT_THROW(edit.run(dialog()), DataError);
            setAtomicFaultHook({});
            EXPECT_EQ(programFolder.read(summonListName), summon);
            EXPECT_EQ(programFolder.read(tierListName), tier);
        }
    }
    EXPECT_EQ(QDir(programFolder.dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// An edit killed at any step of its rewrite (a child program ends itself there) leaves the
// list as it was or as the edit makes it, never anything else, once the next start's sweep has
// run, and that sweep leaves no temporary. Both ways of rewriting: a new file renamed over the
// list, and, for a list with a second name (a hard link) that a rename would part from it, a
// rewrite in place behind a copy of the old bytes.
TEST_F(ListEdits, AnEditKilledAtAnyStepLeavesTheOldOrTheNewList)
{
    const QByteArray summon = "Imp ! small\r\nWisp ! light\r\n@\r\n\r\n";
    const QByteArray tier = "Abc ! d\r\n@\r\n";
    const QString secondName = QStringLiteral("Second Name.txt");
    const std::vector<AtomicStep> renamed = {AtomicStep::TemporaryNamed, AtomicStep::TemporaryCreated,
                                             AtomicStep::HalfWritten,    AtomicStep::Written,
                                             AtomicStep::Flushed,        AtomicStep::Renamed};
    std::vector<AtomicStep> inPlace(renamed.begin(), renamed.end() - 1);
    inPlace.insert(inPlace.end(), {AtomicStep::CopyKept, AtomicStep::HalfRewritten, AtomicStep::Rewritten,
                                   AtomicStep::RewriteFlushed, AtomicStep::CopyRemoved});
    programFolder.write(summonListName, summon);
    programFolder.write(tierListName, tier);
    for (bool withSecondName : {false, true}) {
        for (const Edit& edit : edits) {
            const QByteArray before = edit.file == summonListName ? summon : tier;
            programFolder.write(edit.file, before);
            for (int i = 0; i < edit.draws; ++i)
                script.queueUniform(0.0f);
            edit.run(dialog());
            const QByteArray after = programFolder.read(edit.file);
            for (AtomicStep step : withSecondName ? inPlace : renamed) {
                SCOPED_TRACE(std::string(edit.name) + (withSecondName ? " in place" : "") + " killed at step "
                             + std::to_string(static_cast<int>(step)));
                programFolder.write(edit.file, before);
                if (withSecondName) {
                    programFolder.remove(secondName);
                    ASSERT_TRUE(::link(QFile::encodeName(programFolder.dataPath(edit.file)).constData(),
                                       QFile::encodeName(programFolder.dataPath(secondName)).constData())
                                == 0);
                }
                ChildProcess killed([&] {
                    setAtomicFaultHook([step](AtomicStep reached) {
                        if (reached == step)
                            ::_exit(0);
                        return false;
                    });
                    for (int i = 0; i < edit.draws; ++i)
                        script.queueUniform(0.0f);
                    edit.run(dialog());
                    ::_exit(2); // the step was never reached
                });
                ASSERT_EQ(killed.wait(), 0);
                const bool done = step == AtomicStep::Renamed || step == AtomicStep::CopyRemoved;
                if (!withSecondName) {
                    EXPECT_EQ(programFolder.read(edit.file), done ? after : before);
                }
                removeLeftOverTemporaries(programFolder.dataFolder());
                EXPECT_EQ(programFolder.read(edit.file), done ? after : before);
                EXPECT_EQ(QDir(programFolder.dataFolder()).entryList(QDir::Files | QDir::Hidden).size(),
                          withSecondName ? 3 : 2);
            }
            programFolder.remove(secondName);
        }
    }
}

// The damnation is whole or nothing: when its marker cannot be written, or the rewrite of the
// summon list fails, every spirit stays, no marker appears and no temporary is left.
struct FailedDamnation {
    const char* what;
    std::function<void(const QString& marker)> prepare;
    int faultAtHalfWritten; // the how-many-th half-written file fails: 1 the marker, 2 the list
};

void PrintTo(const FailedDamnation& c, std::ostream* out)
{
    *out << c.what;
}

class FailedDamnations : public ListEdits, public ::testing::WithParamInterface<FailedDamnation> {};

TEST_P(FailedDamnations, KeepEverySpiritAndWriteNoMarker)
{
    const QString marker = programFolder.dataPath(damnedMarkerName);
    meet(levelUltraRare, QStringLiteral("The Devil"));
    writeSummonList(numberedEntries(3));
    GetParam().prepare(marker);
    int halfWritten = 0;
    setAtomicFaultHook([&](AtomicStep reached) {
        return reached == AtomicStep::HalfWritten && ++halfWritten == GetParam().faultAtHalfWritten;
    });
    script.queueDraw(10, 10);
    for (int i = 0; i < 1000; ++i)
        script.queueUniform(0.0f);

    EXPECT_THROW(dialog().cmdFight_Click(), DataError);

    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3)));
    EXPECT_FALSE(QFileInfo(marker).isFile());
    const QStringList hidden = QDir(programFolder.dataFolder()).entryList(QDir::Hidden | QDir::Files);
    EXPECT_TRUE(hidden.filter(QStringLiteral(".wraithmoor-new-")).isEmpty()) << hidden.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedDamnations,
    ::testing::Values(
        FailedDamnation{"a folder in the marker's place", [](const QString& marker) { QDir().mkdir(marker); }, 0},
        FailedDamnation{"the marker a link into a missing folder",
                        [](const QString& marker) {
                            QFile::link(QFileInfo(marker).absolutePath() + QStringLiteral("/gone/DAMNED.txt"), marker);
                        },
                        0},
        FailedDamnation{"the marker's write failing", [](const QString&) {}, 1},
        FailedDamnation{"the summon list's rewrite failing", [](const QString&) {}, 2}));

// ---------------------------------------------------------------------------------------
// Two programs on one data folder: each edit starts from the list as the other's last edit
// left it, and none is lost.

TEST_F(ListEdits, TwoProgramsEditingTheSummonListAtOnceLoseNoEdit)
{
    constexpr int edits = 150;
    const QStringList kept = numberedEntries(edits + 10);
    writeSummonList(kept);
    QStringList won;
    for (int i = 1; i <= edits; ++i)
        won.append(QStringLiteral("Won %1  !  A sad ghost").arg(i));

    {
        ChildProcess winner([this] {
            script.waitOnOtherProgramsForReal(edits);
            for (int i = 1; i <= edits; ++i) {
                spirit.name = QStringLiteral("Won %1 ").arg(i);
                dialog().goodGuyWins();
            }
        });
        ChildProcess eraser([this] {
            script.waitOnOtherProgramsForReal(edits);
            for (int i = 1; i <= edits; ++i) {
                script.queueUniform(0.0f); // the first entry: one of the spirits held before
                EXPECT_EQ(dialog().eraseSpirit(), QStringLiteral("Spirit %1 ").arg(i));
            }
        });
        EXPECT_EQ(winner.wait(), 0);
        EXPECT_EQ(eraser.wait(), 0);
    }
    EXPECT_EQ(summonList(), summonListBytes(kept.mid(edits) + won));
}

// ---------------------------------------------------------------------------------------
// Lists longer than the 9999 entries the old tables held are read and rewritten whole.

TEST_F(ListEdits, ListsLongerThanTheOldTablesAreEditedWhole)
{
    const QStringList many = numberedEntries(12000);
    writeSummonList(many);
    win();
    EXPECT_EQ(summonList(), summonListBytes(many + QStringList{QStringLiteral("Grey Lady  !  A sad ghost")}));

    script.queueUniform(0.99999f);
    EXPECT_EQ(dialog().eraseSpirit(), QStringLiteral("Grey Lady  "));
    EXPECT_EQ(summonList(), summonListBytes(many));

    programFolder.writeLines(tierListName, many + QStringList{QStringLiteral("@")});
    dialog().permanentAdd(tierListPath);
    EXPECT_EQ(programFolder.read(tierListName),
              TempProgramFolder::crlfLines(many + QStringList{encodeText(QStringLiteral("Grey Lady  !  A sad ghost")),
                                                              QStringLiteral("@")}));
}

} // namespace
} // namespace wm::test
