// The outcomes of a fight: the win and its victory boxes and offer, the losses by level, the
// wrath of God and the damnation.
#include "tests/fight/FightFixture.h"

#include "engine/Encode.h"
#include "resources/data/ShippedLists.h"

namespace wm::test {
namespace {

// Builds the instruction text a loss leaves: the two fixed challenge sentences around the spirit's
// name, then the level's message. With an empty message, as the ultra-rare loss test passes, only
// the sentences and the name remain.
QString lossText(const QString& name, const QString& message)
{
    return QStringLiteral("You were not wise in challenging the spirit ") + name
           + QStringLiteral(". It has broken the circle and now you shall feel its wrath...") + message;
}

// Collects the titles of the recorded message boxes in the order they were shown, so one equality
// checks the whole sequence; an empty list means no box appeared.
QStringList boxTitles(const ScriptedSeam& script)
{
    QStringList titles;
    for (const auto& box : script.messageBoxes())
        titles.append(box.title);
    return titles;
}

// Reads the loss labels in order 1 to 4, so a comparison also checks which label each taken
// spirit's name landed in.
QStringList lossLabels(frmFight& dialog)
{
    return {dialog.lblLoss1->text(), dialog.lblLoss2->text(), dialog.lblLoss3->text(), dialog.lblLoss4->text()};
}

// ---------------------------------------------------------------------------------------
// Losses by level

struct LossCase {
    // Points at one of the fixture's level values; the fight is set up with the value it points
    // to.
    const QString* level;
    // How many spirits a loss at this level takes. It also sets how many uniform draws are queued
    // and how many labels are expected to carry a name.
    int removals;
    // Expected end of the instruction text for this level.
    QString message;
};

class LossByLevel : public FightTest, public ::testing::WithParamInterface<LossCase> {
protected:
    // A lost fight with each removal taking the first entry (r = 0), so the names are known.
    // The roll is scripted first: a removal drawn before it would turn the loss into a win.
    void loseAgainst(const QString& level, int removals)
    {
        // The name keeps its trailing space, and the expected loss text repeats it unchanged.
        meet(level, QStringLiteral("Bone Hound "));
        // A roll of 10 out of 10 is the losing roll in these tests, as fightWithRoll(1) is the
        // winning one.
        script.queueDraw(10, 10);
        // One uniform draw of 0 per removal, so each removal takes the list's current first entry:
        // "Spirit 1", then "Spirit 2", and so on.
        for (int i = 0; i < removals; ++i)
            script.queueUniform(0.0f);
        dialog().cmdFight_Click();
        // A fight that drew fewer removals than the level's number would leave draws pending and
        // fail here.
        EXPECT_EQ(script.pendingUniforms(), 0u);
    }
};

TEST_P(LossByLevel, TakesTheLevelsNumberOfSpiritsAndNamesThem)
{
    const LossCase c = GetParam();
    // Five entries, so even the four removals of the Godlike level leave one behind.
    writeSummonList(numberedEntries(5));
    loseAgainst(*c.level, c.removals);

    QStringList names;
    // Names the first c.removals labels and leaves the rest empty. For level two this gives
    // "Spirit 1 ", "Spirit 2 ", "", "".
    for (int i = 1; i <= 4; ++i)
        names.append(i <= c.removals ? QStringLiteral("Spirit %1 ").arg(i) : QString());
    EXPECT_EQ(lossLabels(dialog()), names);
    // Label1 being visible is the sign that the loss took named spirits; the ultra-rare losses
    // expect it hidden.
    EXPECT_TRUE(dialog().Label1->isVisibleTo(&dialog()));
    EXPECT_EQ(dialog().lblInstruct->text(), lossText(QStringLiteral("Bone Hound "), c.message));
    // The list keeps the entries after the taken ones: with two removals, mid(2) leaves entries 3
    // to 5.
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(5).mid(c.removals)));
}

// A loss that takes more than the list holds empties it; the calls past its end give empty
// names, and the message still names the level's full number.
TEST_P(LossByLevel, RunningOutOfSpiritsLeavesTheLaterLabelsEmpty)
{
    // With one entry and four removals, as at the Godlike level, the first removal takes "Spirit
    // 1" and the other three find the list already empty.
    const LossCase c = GetParam();
    writeSummonList(numberedEntries(1));
    loseAgainst(*c.level, c.removals);

    EXPECT_EQ(lossLabels(dialog()),
              (QStringList{QStringLiteral("Spirit 1 "), QString(), QString(), QString()}));
    EXPECT_TRUE(dialog().Label1->isVisibleTo(&dialog()));
    // Only the ending is compared; the message still states the level's full number even though
    // fewer spirits were there.
    EXPECT_TRUE(dialog().lblInstruct->text().endsWith(c.message));
    EXPECT_EQ(summonList(), summonListBytes({}));
}

// The unique level takes two spirits, like level two, but has its own message.
INSTANTIATE_TEST_SUITE_P(
    Levels, LossByLevel,
    ::testing::Values(
        LossCase{&levelOne, 1,
                 QStringLiteral("You were defeated by a first tier spirit. One of your spirits has been taken from you.")},
        LossCase{&levelTwo, 2,
                 QStringLiteral("You were defeated by a second tier spirit. Two of you spirits have been taken from you.")},
        LossCase{&levelThree, 3,
                 QStringLiteral("You were defeated by a third tier spirit. Three of your spirits have been taken from you.")},
        LossCase{&levelFour, 4,
                 QStringLiteral("You were defeated by a Godlike spirit. Four of your spirits have been taken from you.")},
        LossCase{&levelUnique, 2,
                 QStringLiteral("You were defeated by a powerful unique spirit. Two of your spirits have been taken from you.")}));

// ---------------------------------------------------------------------------------------
// Ultra-rare spirits

const QString godPrompt = QStringLiteral(
    "YOU HAVE DEFEATED GOD! You have taken a set of keys from The Supreme Benevolent Creator of the universe. "
    "The keys read 'The Ten Great Secrets of the Universe'! To use these keys, return to the main screen, click "
    "the QUESTION button, and type the sentence 'PALE OMEN SIGIL #1' in the question box. Then click QUESTION THE "
    "SPIRIT. To reveal all of the Great Truths, repeat the procedure, changing only the #1 at the end of the first "
    "question to the number of the next key. For example, type: 'Pale Moon Sigil #2' for the next secret, and so "
    "on down to #10.");
const QString devilPrompt = QStringLiteral(
    "YOU HAVE DEFEATED THE DEVIL! You have taken a set of keys from The Dark Prince! The keys read 'The Ten "
    "Secrets of the Damned!' To use these keys, return to the main screen, click the QUESTION button, and type "
    "the sentence 'VOICES FROM BURIED MARKS #1' in the question box. Then click QUESTION THE SPIRIT. To reveal all "
    "of the Secrets of the Damned, repeat the procedure, changing only the #1 at the end of the first question to "
    "the number of the next key. For example, type: 'Voices From Buried Marks #2' for the next secret, and so on "
    "down to #10.");
// These titles are both the expected box titles and, through the case lists, what marks a case as
// a wrath or a damnation loss.
const QString godTitle = QStringLiteral("GOD HAS BEEN DEFEATED!");
const QString devilTitle = QStringLiteral("YOU HAVE DEFEATED THE DARK PRINCE!");
const QString wrathTitle = QStringLiteral("THE WRATH OF GOD");
const QString damnationTitle = QStringLiteral("ETERNAL DAMNATION!");

// An empty title list means the fight must show no box.
struct UltraRareCase {
    QString name;
    QStringList winBoxes;  // titles after a win
    QStringList lossBoxes; // titles after a loss
};

class UltraRare : public FightTest, public ::testing::WithParamInterface<UltraRareCase> {
protected:
    // Meets an ultra-rare spirit with the case's name and an empty summon list. Each level list
    // then gets one encoded entry before its "@", so the loss test can tell whether the wrath
    // replaced it.
    void SetUp() override
    {
        FightTest::SetUp();
        meet(levelUltraRare, GetParam().name);
        writeSummonList({});
        for (const QString& name : levelListNames)
            programFolder.writeLines(name, {encodeText(QStringLiteral("Made By Me ! A spirit of mine")), QStringLiteral("@")});
    }
};

// A win tests "God" and "The Devil" in full, a loss only the first letter; both exactly.
TEST_P(UltraRare, WinShowsTheVictoryBoxOfAFullPrefix)
{
    // The winning roll; whether a box shows depends only on the name.
    fightWithRoll(1);
    // A win needs the full name as a case-sensitive prefix: "God of the Seas" and "The Devil " get
    // a box, while "Go", "god" and "The Devi" get none.
    EXPECT_EQ(boxTitles(script), GetParam().winBoxes);
    for (const auto& box : script.messageBoxes()) {
        EXPECT_EQ(box.code, vbInformation);
        // Each box's prompt is matched to the kind its title names.
        EXPECT_EQ(box.prompt, box.title == godTitle ? godPrompt : devilPrompt);
    }
}

TEST_P(UltraRare, LossTestsOnlyTheFirstLetter)
{
    const QStringList boxes = GetParam().lossBoxes;
    // The losing roll. With an empty summon list, a loss can only show up as a box, a marker file
    // or rewritten level lists.
    script.queueDraw(10, 10);
    // Damnation always makes 1000 removals, even from this empty list, so exactly that many draws
    // are queued. The other cases queue none.
    if (boxes.contains(damnationTitle)) {
        for (int i = 0; i < 1000; ++i)
            script.queueUniform(0.0f);
    }
    dialog().cmdFight_Click();
    EXPECT_EQ(boxTitles(script), boxes);
    for (const auto& box : script.messageBoxes())
        EXPECT_EQ(box.code, vbCritical);
    // The damned marker file exists exactly when the case expects the damnation box.
    EXPECT_EQ(programFolder.exists(damnedMarkerName), boxes.contains(damnationTitle));
    const bool wrath = boxes.contains(wrathTitle);
    // After the wrath every level list equals its shipped form. In any other case it still holds
    // the entry written in SetUp.
    for (const QString& name : levelListNames) {
        const QByteArray expected =
            wrath ? *shippedTierList(name)
                  : TempProgramFolder::crlfLines({encodeText(QStringLiteral("Made By Me ! A spirit of mine")),
                                                  QStringLiteral("@")});
        EXPECT_EQ(programFolder.read(name), expected) << name.toStdString();
    }
    // Neither the wrath nor the damnation takes a named spirit or shows "LOST SPIRITS".
    EXPECT_FALSE(dialog().Label1->isVisibleTo(&dialog()));
    EXPECT_EQ(lossLabels(dialog()), (QStringList{QString(), QString(), QString(), QString()}));
    // No level message is appended, so the text ends right after the fixed sentences.
    EXPECT_EQ(dialog().lblInstruct->text(), lossText(GetParam().name, QString()));
}

// A loss tests only the first letter, case-sensitively. "Gabriel", "Go" and "G" bring the wrath;
// "THE DEVIL" and "The Devi" bring the damnation. "god", "the Devil", "Xaphan" and the empty name
// bring neither.
INSTANTIATE_TEST_SUITE_P(
    Names, UltraRare,
    ::testing::Values(UltraRareCase{QStringLiteral("God"), {godTitle}, {wrathTitle}},
                      UltraRareCase{QStringLiteral("God of the Seas"), {godTitle}, {wrathTitle}},
                      UltraRareCase{QStringLiteral("Gabriel"), {}, {wrathTitle}},
                      UltraRareCase{QStringLiteral("Go"), {}, {wrathTitle}},
                      UltraRareCase{QStringLiteral("G"), {}, {wrathTitle}},
                      UltraRareCase{QStringLiteral("god"), {}, {}},
                      UltraRareCase{QStringLiteral("The Devil"), {devilTitle}, {damnationTitle}},
                      UltraRareCase{QStringLiteral("The Devil "), {devilTitle}, {damnationTitle}},
                      UltraRareCase{QStringLiteral("The Devi"), {}, {damnationTitle}},
                      UltraRareCase{QStringLiteral("THE DEVIL"), {}, {damnationTitle}},
                      UltraRareCase{QStringLiteral("the Devil"), {}, {}},
                      UltraRareCase{QStringLiteral("Xaphan"), {}, {}},
                      UltraRareCase{QString(), {}, {}}));

// The victory boxes need the level too: the damned state's Devil of another level gets none.
TEST_F(FightTest, TheDevilOfAnotherLevelShowsNoVictoryBox)
{
    // A level-four spirit with the Devil's name and a description; its win is an ordinary one.
    meet(levelFour, QStringLiteral("The Devil"), QStringLiteral("The Dark Prince. Lucifer or Satan."));
    writeSummonList({});
    fightWithRoll(1);
    EXPECT_TRUE(script.messageBoxes().empty());
    // An ordinary win appends the spirit as "name ! description" to the summon list.
    EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("The Devil ! The Dark Prince. Lucifer or Satan.")}));
}

// The wrath puts the four level lists back as shipped (each still closed by its "@") and
// leaves the other lists alone.
TEST_F(FightTest, WrathOfGodRestoresTheShippedLevelLists)
{
    meet(levelUltraRare, QStringLiteral("God"));
    writeSummonList(numberedEntries(2));
    const QByteArray mine = TempProgramFolder::crlfLines({encodeText(QStringLiteral("Mine ! Kept")), QStringLiteral("@")});
    // The same content goes into the four level lists and two other lists. The two other lists
    // should come through unchanged.
    for (const QString& name : levelListNames + QStringList{QStringLiteral("Nothing.txt"), QStringLiteral("Ultra Rare Spirit List.txt")})
        programFolder.write(name, mine);
    // With the third level list deleted beforehand, the wrath has to recreate it, not only
    // overwrite it.
    programFolder.remove(levelListNames[2]);

    // A loss against "God": the first letter G brings the wrath.
    fightWithRoll(10);

    for (const QString& name : levelListNames) {
        const QByteArray shipped = programFolder.read(name);
        EXPECT_EQ(shipped, *shippedTierList(name)) << name.toStdString();
        EXPECT_TRUE(shipped.endsWith("@\r\n")) << name.toStdString();
    }
    EXPECT_EQ(programFolder.read(QStringLiteral("Nothing.txt")), mine);
    EXPECT_EQ(programFolder.read(QStringLiteral("Ultra Rare Spirit List.txt")), mine);
    // The wrath takes no spirit from the summon list.
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(2)));
}

// ---------------------------------------------------------------------------------------
// The damnation

struct DamnationCase {
    // Number of numbered entries written before the fight.
    int entries;
    // Entries expected to remain after the thousand removals.
    QStringList left;
};

class Damnation : public FightTest, public ::testing::WithParamInterface<DamnationCase> {};

// Exactly 1000 removals, not "until empty": 1000 entries go whole, the 1001st stays. The
// marker is written anew even when it was there before.
TEST_P(Damnation, TakesAThousandSpiritsAndDamnsTheProgram)
{
    meet(levelUltraRare, QStringLiteral("The Devil"));
    writeSummonList(numberedEntries(GetParam().entries));
    // A longer existing marker must end up as exactly the new line, so the file is rewritten, not
    // appended to.
    programFolder.write(damnedMarkerName, "an older, longer marker\r\n\r\n");
    script.queueDraw(10, 10);
    for (int i = 0; i < 1000; ++i)
        script.queueUniform(0.0f);

    dialog().cmdFight_Click();

    // The 1000 draws are all consumed even when the list has 0 entries.
    EXPECT_EQ(script.pendingUniforms(), 0u);
    EXPECT_EQ(script.log().indexOf(QStringLiteral("box ") + damnationTitle), 1); // after the roll, before the removals
    // With 1001 entries, 1000 draws at 0 take "Spirit 1" to "Spirit 1000" from the front, leaving
    // only entry 1001.
    EXPECT_EQ(summonList(), summonListBytes(GetParam().left));
    EXPECT_EQ(programFolder.read(damnedMarkerName), QByteArray("YOUR PROGRAM HAS BEEN ETERNALLY DAMNED\r\n"));
    EXPECT_EQ(script.messageBoxes()[0].prompt,
              QStringLiteral("You have challanged the Dark Prince of the universe, and lost. The Devil has freed all of "
                             "the spirits you previously commanded, and your program has been ETERNALLY DAMNED!"));
}

INSTANTIATE_TEST_SUITE_P(ListLengths, Damnation,
                         ::testing::Values(DamnationCase{0, {}}, DamnationCase{1000, {}},
                                           DamnationCase{1001, {QStringLiteral("Spirit 1001 ! Bound 1001")}}));

TEST_F(FightTest, WrathOfGodBoxTellsOfTheErasure)
{
    // "Gabriel" loses with the wrath because it starts with G, though it gets no win box.
    meet(levelUltraRare, QStringLiteral("Gabriel"));
    writeSummonList({});
    fightWithRoll(10);
    // Exactly one box is required before its prompt is read through index 0.
    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].prompt,
              QStringLiteral("You have challanged the benevolent ruler of the universe, and failed. In so doing, have "
                             "UNLEASHED THE WRATH OF GOD! Your spirit files will be erased and your copy of this "
                             "program has been effectively annihilated!"));
}

// ---------------------------------------------------------------------------------------
// A won unique spirit

const QString offerTitle = QStringLiteral("Decide the Spirit's Fate");

class UniqueWin : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        // Sets the fixture state of a unique run. The board spirit equals the generated unique
        // spirit, so both carry the leading-space name.
        spiritLevel = levelUnique;
        isUniqueSpirit = true;
        uniqueSpirit = {QStringLiteral(" ZORVAK"), QStringLiteral("13/12/2026 Demon"), QStringLiteral("Demon")};
        spirit = uniqueSpirit;
        // An existing entry with doubled spaces around its "!", which must survive the win exactly
        // as written.
        writeSummonList({QStringLiteral("Grey Lady  !  A sad ghost")});
        // Each level list holds only "@", so a spirit added to a tier shows up as the one line
        // before it.
        for (const QString& name : levelListNames)
            programFolder.writeLines(name, {QStringLiteral("@")});
    }
    // The offer names the spirit three times, each with its spaces kept.
    QString offerPrompt(const QString& N) const
    {
        return QStringLiteral("You have defeated the powerful Unique Spirit ") + N
               + QStringLiteral(". In your hand you hold the key to its power. Do you wish to add ") + N
               + QStringLiteral(" to your spirit list? Doing so will give ") + N
               + QStringLiteral(" a permanent spot on your spirit list, where it will materialize occasionaly at its "
                                "own volition.");
    }
};

struct TierCase {
    // The tier draw, out of 100, made only after a Yes.
    int tierRoll;
    // Which list the draw's band should select.
    int list; // index into levelListNames
    // Words the confirmation uses for that tier.
    QString tierWords;
};

class UniqueOffer : public UniqueWin, public ::testing::WithParamInterface<TierCase> {};

// Yes: the tier roll's band names the list the spirit joins, scrambled, before the "@".
TEST_P(UniqueOffer, YesAddsTheSpiritToTheTierOfItsRoll)
{
    // The script follows the fight's order of calls: the winning roll, then the answer to the
    // offer box, then the tier roll.
    const TierCase c = GetParam();
    script.queueDraw(1, 10);
    script.queueMessageBoxAnswer(vbYes);
    script.queueDraw(c.tierRoll, 100);
    dialog().cmdFight_Click();

    ASSERT_EQ(script.messageBoxes().size(), 2u);
    EXPECT_EQ(script.messageBoxes()[0].prompt, offerPrompt(QStringLiteral(" ZORVAK")));
    EXPECT_EQ(script.messageBoxes()[0].code, vbYesNo);
    EXPECT_EQ(script.messageBoxes()[0].title, offerTitle);
    // The double space comes from the name's own leading space.
    EXPECT_EQ(script.messageBoxes()[1].prompt, QStringLiteral("The spirit  ZORVAK has been permanently added to the list of ")
                                                   + c.tierWords + QStringLiteral(" spirits."));
    EXPECT_EQ(script.messageBoxes()[1].code, vbOKOnly);
    EXPECT_TRUE(script.messageBoxes()[1].title.isEmpty());
    // Only the list of the band gets the encoded entry before its "@"; the other three stay "@"
    // alone.
    for (int i = 0; i < levelListNames.size(); ++i) {
        const QStringList lines = i == c.list
                                      ? QStringList{encodeText(QStringLiteral(" ZORVAK ! 13/12/2026 Demon")), QStringLiteral("@")}
                                      : QStringList{QStringLiteral("@")};
        EXPECT_EQ(programFolder.read(levelListNames[i]), TempProgramFolder::crlfLines(lines)) << levelListNames[i].toStdString();
    }
    // The summon list gains the unique spirit after the existing entry; the No test shows this
    // happens whatever the answer.
    EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Grey Lady  !  A sad ghost"),
                                             QStringLiteral(" ZORVAK ! 13/12/2026 Demon")}));
}

// Each band is tested at both edges: 1–40 first tier, 41–75 second, 76–95 third, 96–100 Godlike.
INSTANTIATE_TEST_SUITE_P(BandEdges, UniqueOffer,
                         ::testing::Values(TierCase{1, 0, QStringLiteral("First Tier")},
                                           TierCase{40, 0, QStringLiteral("First Tier")},
                                           TierCase{41, 1, QStringLiteral("Second Tier")},
                                           TierCase{75, 1, QStringLiteral("Second Tier")},
                                           TierCase{76, 2, QStringLiteral("Third Tier")},
                                           TierCase{95, 2, QStringLiteral("Third Tier")},
                                           TierCase{96, 3, QStringLiteral("Godlike")},
                                           TierCase{100, 3, QStringLiteral("Godlike")}));

TEST_F(UniqueWin, NoKeepsTheTierListsAndDrawsNoTier)
{
    // No tier roll is queued, since the No answer means no tier is drawn.
    script.queueDraw(1, 10);
    script.queueMessageBoxAnswer(vbNo);
    dialog().cmdFight_Click();

    ASSERT_EQ(script.messageBoxes().size(), 2u);
    EXPECT_EQ(script.messageBoxes()[1].prompt,
              QStringLiteral("You have made your choice:  ZORVAK will NOT be added to your permanent Spirit List."));
    EXPECT_EQ(script.messageBoxes()[1].code, vbOKOnly);
    for (const QString& name : levelListNames)
        EXPECT_EQ(programFolder.read(name), QByteArray("@\r\n"));
    // Even after a No, the unique spirit is still added to the summon list.
    EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Grey Lady  !  A sad ghost"),
                                             QStringLiteral(" ZORVAK ! 13/12/2026 Demon")}));
}

// In a unique run where another spirit was summoned: the summon list gets the generated
// unique spirit, while the offer and the tier list get the spirit on the board.
TEST_F(UniqueWin, ASummonedSpiritIsOfferedWhileTheUniqueSpiritIsBound)
{
    // The board spirit differs from the generated unique spirit: the win message and the offer use
    // the board's name.
    spirit = {QStringLiteral("Grey Lady "), QStringLiteral(" A sad ghost"), QString()};
    script.queueDraw(1, 10);
    script.queueMessageBoxAnswer(vbYes);
    // A roll of 96 falls in the Godlike band, list index 3.
    script.queueDraw(96, 100);
    dialog().cmdFight_Click();

    EXPECT_EQ(dialog().lblInstruct->text(),
              QStringLiteral("Congratulations! You have defeated the spirit Grey Lady . The spirit has succumbed to your "
                             "power, and will now be yours to summon whenever you wish..."));
    EXPECT_EQ(script.messageBoxes()[0].prompt, offerPrompt(QStringLiteral("Grey Lady ")));
    // The summon list's new entry is the generated unique spirit, not the board spirit.
    EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Grey Lady  !  A sad ghost"),
                                             QStringLiteral(" ZORVAK ! 13/12/2026 Demon")}));
    // The Godlike list gets the board spirit's entry, encoded, built from its name and
    // description.
    EXPECT_EQ(programFolder.read(levelListNames[3]),
              TempProgramFolder::crlfLines({encodeText(QStringLiteral("Grey Lady  !  A sad ghost")), QStringLiteral("@")}));
}

} // namespace
} // namespace wm::test
