// The fight itself: the roll against the power of the aligned elements, the standstill, the
// one fight per load, and the star window that a fight flashes over the screen.
#include "tests/fight/FightFixture.h"

#include <QScreen>
#include <QMouseEvent>
#include <QTest>

namespace wm::test {
namespace {

const QString winPrefix = QStringLiteral("Congratulations! You have defeated the spirit ");
const QString lossPrefix = QStringLiteral("You were not wise in challenging the spirit ");
const QString standstillEnd = QStringLiteral(
    " has fought you to a standstill. It seems that your powers were equally matched.");

enum class Outcome { Win, Standstill, Loss };

struct RollCase {
    int aligned;
    int roll;
    Outcome outcome;
};

class FightRoll : public FightTest, public ::testing::WithParamInterface<RollCase> {};

// Won on a roll below the power, a standstill on the power, lost above it: the power is 5
// plus one per aligned element, so each edge is tested at 0 and at 4 elements.
TEST_P(FightRoll, PowerAgainstTheRollDecidesTheOutcome)
{
    const RollCase c = GetParam();
    meet(levelOne, QStringLiteral("Grey Lady "));
    alignElements(c.aligned);
    writeSummonList({QStringLiteral("Will o the Wisp  !  A pale light")});
    if (c.outcome == Outcome::Loss)
        fightWithRoll(c.roll, {0.0f}); // the one removal of a first-tier loss
    else
        fightWithRoll(c.roll);

    EXPECT_FALSE(dialog().cmdFight->isEnabled());
    EXPECT_TRUE(frmStar::get().isVisible());
    EXPECT_EQ(script.pendingUniforms(), 0u);
    const QString result = dialog().lblInstruct->text();
    switch (c.outcome) {
    case Outcome::Win:
        EXPECT_TRUE(result.startsWith(winPrefix)) << result.toStdString();
        EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Will o the Wisp  !  A pale light"),
                                                 QStringLiteral("Grey Lady  !  A spirit")}));
        break;
    case Outcome::Standstill:
        EXPECT_EQ(result, QStringLiteral("The spirit Grey Lady ") + standstillEnd);
        EXPECT_EQ(summonList(), summonListBytes({QStringLiteral("Will o the Wisp  !  A pale light")}));
        EXPECT_FALSE(dialog().Label1->isVisibleTo(&dialog()));
        break;
    case Outcome::Loss:
        EXPECT_TRUE(result.startsWith(lossPrefix)) << result.toStdString();
        EXPECT_EQ(summonList(), summonListBytes({}));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EdgesOfThePower, FightRoll,
                         ::testing::Values(RollCase{0, 4, Outcome::Win}, RollCase{0, 5, Outcome::Standstill},
                                           RollCase{0, 6, Outcome::Loss}, RollCase{4, 8, Outcome::Win},
                                           RollCase{4, 9, Outcome::Standstill}, RollCase{4, 10, Outcome::Loss}));

// The flags give the power, not the rune images: a dialog loaded before the runes were
// drawn shows none, yet fights with all four.
TEST_F(FightTest, PowerComesFromTheFlagsNotTheRuneImages)
{
    meet(levelOne, QStringLiteral("Grey Lady "));
    dialog();
    alignElements(4);
    ASSERT_FALSE(dialog().imgFightAir->isVisibleTo(&dialog()));
    writeSummonList({});
    fightWithRoll(9);
    EXPECT_TRUE(dialog().lblInstruct->text().endsWith(standstillEnd));
}

// One load, one fight: the button disables itself, stays disabled through Flee and a new
// showing, and a click on it then draws nothing and changes nothing.
TEST_F(FightTest, OneFightPerLoadOfTheDialog)
{
    meet(levelOne, QStringLiteral("Grey Lady "));
    writeSummonList({});
    frmFight::show();
    script.queueDraw(5, 10);
    QTest::mouseClick(dialog().cmdFight, Qt::LeftButton);
    const QString result = dialog().lblInstruct->text();
    ASSERT_TRUE(result.endsWith(standstillEnd));

    QTest::mouseClick(dialog().cmdCancel, Qt::LeftButton);
    frmFight::show();
    QTest::mouseClick(dialog().cmdFight, Qt::LeftButton);
    EXPECT_FALSE(dialog().cmdFight->isEnabled());
    EXPECT_EQ(dialog().lblInstruct->text(), result);
    EXPECT_EQ(summonList(), summonListBytes({}));
}

class StarWindow : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        meet(levelOne, QStringLiteral("Grey Lady "));
        writeSummonList({});
    }
    void moveMouseOverStar(int moves)
    {
        for (int i = 0; i < moves; ++i) {
            const QPointF at(100 + 10 * i, 100);
            QMouseEvent move(QEvent::MouseMove, at, frmStar::get().mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&frmStar::get(), &move);
        }
    }
};

TEST_F(StarWindow, CoversTheScreenWithoutFrameOrTaskbarEntry)
{
    fightWithRoll(5);
    frmStar& star = frmStar::get();
    EXPECT_TRUE(star.isVisible());
    EXPECT_TRUE(star.isFullScreen());
    EXPECT_TRUE(star.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(star.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(star.geometry(), star.screen()->geometry());
}

// Three moves leave the star up, the fourth hides it, and the next fight starts from 0;
// clicks do not count.
TEST_F(StarWindow, HidesOnTheFourthMouseMoveOfEachShowing)
{
    fightWithRoll(5);
    QTest::mouseClick(&frmStar::get(), Qt::LeftButton);
    moveMouseOverStar(3);
    EXPECT_TRUE(frmStar::get().isVisible());
    moveMouseOverStar(1);
    EXPECT_FALSE(frmStar::get().isVisible());
    EXPECT_EQ(frmStar::get().moveCount, 0);

    frmFight::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fightWithRoll(5);
    moveMouseOverStar(3);
    EXPECT_TRUE(frmStar::get().isVisible());
    moveMouseOverStar(1);
    EXPECT_FALSE(frmStar::get().isVisible());
}

} // namespace
} // namespace wm::test
