// The lists a fight edits while another program holds them: a user who gives the edit up
// keeps the list byte for byte and reads a result that says so; a user who waits on gets the
// edit once the list is free.
#include "tests/fight/FightFixture.h"

#include "engine/Encode.h"
#include "platform/files/BusyListWait.h"
#include "resources/data/ShippedLists.h"
#include "tests/support/HeldList.h"

#include <QDir>

#include <memory>

namespace wm::test {
namespace {

const QString name = QStringLiteral("Bone Hound ");
const QByteArray myTierList =
    TempProgramFolder::crlfLines({encodeText(QStringLiteral("Made By Me ! A spirit of mine")), QStringLiteral("@")});

QString congratulation(const QString& rest)
{
    return QStringLiteral("Congratulations! You have defeated the spirit ") + name + rest;
}

QString lossText(const QString& rest)
{
    return QStringLiteral("You were not wise in challenging the spirit ") + name
           + QStringLiteral(". It has broken the circle and now you shall feel its wrath...") + rest;
}

class BusyListFight : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        writeSummonList(numberedEntries(3));
        for (const QString& list : levelListNames)
            programFolder.write(list, myTierList);
    }

    // Another program holds the list (a file of the data folder) from now on.
    void hold(const QString& list) { held = std::make_unique<HeldList>(programFolder.dataPath(list)); }
    // The holder lets go in the given wait.
    void letGoInWait(int letGo)
    {
        script.setWaitAction([this, letGo](int wait) {
            if (wait == letGo)
                held->letGo();
        });
    }

    // The boxes that asked whether to wait for the list.
    std::vector<ScriptedSeam::MessageBoxCall> questionsFor(const QString& list) const
    {
        const QString path = programFolder.dataPath(list);
        std::vector<ScriptedSeam::MessageBoxCall> questions;
        for (const auto& box : script.messageBoxes()) {
            if (box.title == busyListTitle(path)) {
                EXPECT_EQ(box.prompt, path + QStringLiteral(" is being changed by ") + HeldList::holderWords()
                                          + QStringLiteral(". Wait for it? No leaves the list as it is."));
                EXPECT_EQ(box.code, vbYesNo);
                questions.push_back(box);
            }
        }
        return questions;
    }

    void expectNoTemporaryLeft() const
    {
        const QStringList files = QDir(programFolder.dataFolder()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(files.filter(QStringLiteral(".wraithmoor-new-")).isEmpty()) << files.join(u' ').toStdString();
    }

    std::unique_ptr<HeldList> held;
};

TEST_F(BusyListFight, AWinGivenUpAddsNothingAndSaysSo)
{
    meet(levelTwo, name, QStringLiteral(" A hound"));
    hold(summonListName);
    script.queueMessageBoxAnswer(vbNo);
    fightWithRoll(1);

    EXPECT_EQ(questionsFor(summonListName).size(), 1u);
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3)));
    EXPECT_EQ(dialog().lblInstruct->text(),
              congratulation(QStringLiteral(". Summon List.txt was busy and has been left as it was: the spirit has not "
                                            "been added to it.")));
    EXPECT_FALSE(dialog().cmdFight->isEnabled());
    expectNoTemporaryLeft();
}

// The victory over a unique spirit stands with a busy summon list: the offer still comes.
// A tier list that is busy in turn, given up, keeps its spirits, and the box says so in the
// place of the confirmation.
TEST_F(BusyListFight, AKeptSpiritGivenUpJoinsNoTierList)
{
    spiritLevel = levelUnique;
    isUniqueSpirit = true;
    uniqueSpirit = {QStringLiteral(" ZORVAK"), QStringLiteral("13/12/2026 Demon"), QStringLiteral("Demon")};
    spirit = uniqueSpirit;
    hold(levelListNames[0]);
    script.queueDraw(1, 10);
    script.queueMessageBoxAnswer(vbYes); // keep it
    script.queueDraw(1, 100);            // the First Tier
    script.queueMessageBoxAnswer(vbNo);  // do not wait for its list

    dialog().cmdFight_Click();

    EXPECT_EQ(questionsFor(levelListNames[0]).size(), 1u);
    ASSERT_EQ(script.messageBoxes().size(), 3u);
    EXPECT_EQ(script.messageBoxes()[2].prompt, QStringLiteral("Level One Spirit List.txt was busy and has been left as "
                                                              "it was:  ZORVAK has not been added to it."));
    EXPECT_EQ(script.messageBoxes()[2].code, vbOKOnly);
    for (const QString& list : levelListNames)
        EXPECT_EQ(programFolder.read(list), myTierList) << list.toStdString();
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3) + QStringList{QStringLiteral(" ZORVAK ! 13/12/2026 Demon")}));
}

// A loss's removals are one edit: given up, no spirit is drawn or taken and none is named.
TEST_F(BusyListFight, ALossGivenUpTakesNoSpiritAndSaysSo)
{
    meet(levelFour, name);
    hold(summonListName);
    script.queueDraw(10, 10);
    script.queueMessageBoxAnswer(vbNo);
    dialog().cmdFight_Click();

    EXPECT_EQ(questionsFor(summonListName).size(), 1u);
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3)));
    EXPECT_FALSE(dialog().Label1->isVisibleTo(&dialog()));
    for (const Label* label : {dialog().lblLoss1, dialog().lblLoss2, dialog().lblLoss3, dialog().lblLoss4})
        EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(dialog().lblInstruct->text(),
              lossText(QStringLiteral(" Summon List.txt was busy and has been left as it was: none of your spirits has "
                                      "been taken.")));
}

// The damnation is whole or nothing: a summon list given up leaves every spirit and no marker.
TEST_F(BusyListFight, ADamnationGivenUpLeavesEverySpiritAndNoMarker)
{
    meet(levelUltraRare, QStringLiteral("The Devil"));
    hold(summonListName);
    script.queueDraw(10, 10);
    script.queueMessageBoxAnswer(vbOK); // its critical box
    script.queueMessageBoxAnswer(vbNo);
    dialog().cmdFight_Click();

    EXPECT_EQ(questionsFor(summonListName).size(), 1u);
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3)));
    EXPECT_FALSE(programFolder.exists(damnedMarkerName));
    expectNoTemporaryLeft();
    EXPECT_TRUE(dialog().lblInstruct->text().endsWith(
        QStringLiteral("wrath... Summon List.txt was busy and has been left as it was: none of your spirits has been "
                       "taken, and your program is not damned.")))
        << dialog().lblInstruct->text().toStdString();
}

// The wrath erases the level lists it can; one that is busy and given up keeps its spirits.
TEST_F(BusyListFight, TheWrathKeepsABusyLevelListGivenUp)
{
    meet(levelUltraRare, QStringLiteral("God"));
    hold(levelListNames[1]);
    script.queueDraw(10, 10);
    script.queueMessageBoxAnswer(vbOK); // its critical box
    script.queueMessageBoxAnswer(vbNo);
    dialog().cmdFight_Click();

    EXPECT_EQ(questionsFor(levelListNames[1]).size(), 1u);
    for (const QString& list : levelListNames)
        EXPECT_EQ(programFolder.read(list), list == levelListNames[1] ? myTierList : *shippedTierList(list))
            << list.toStdString();
    EXPECT_EQ(dialog().lblInstruct->text(),
              QStringLiteral("You were not wise in challenging the spirit God. It has broken the circle and now you "
                             "shall feel its wrath... Level Two Spirit List.txt was busy and has been left as it was."));
}

// Waiting on: a list let go within the first turns is edited without a question; one let go
// after the user chose to wait, once it is free.
TEST_F(BusyListFight, AnEditWaitedForIsMadeOnceTheListIsFree)
{
    meet(levelOne, name, QStringLiteral(" A hound"));
    hold(summonListName);
    letGoInWait(5);
    script.queueDraw(10, 10);
    script.queueUniform(0.0f);
    dialog().cmdFight_Click();

    EXPECT_TRUE(questionsFor(summonListName).empty());
    EXPECT_EQ(script.waitCount(), 5);
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3).mid(1)));
    EXPECT_EQ(dialog().lblLoss1->text(), QStringLiteral("Spirit 1 "));

    frmFight::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    script.clearRecords();
    hold(summonListName);
    letGoInWait(40);
    script.queueMessageBoxAnswer(vbYes);
    fightWithRoll(1);

    EXPECT_EQ(questionsFor(summonListName).size(), 1u);
    EXPECT_EQ(script.waitCount(), 40);
    EXPECT_EQ(summonList(), summonListBytes(numberedEntries(3).mid(1) + QStringList{QStringLiteral("Bone Hound  !  A hound")}));
    EXPECT_EQ(dialog().lblInstruct->text(),
              congratulation(QStringLiteral(". The spirit has succumbed to your power, and will now be yours to summon "
                                            "whenever you wish...")));
}

} // namespace
} // namespace wm::test
