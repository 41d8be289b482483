// The summon dialog: the list and its records from one read of the summon list, the choice,
// the summon hand-over and the dialog's life cycle.
#include "tests/summon/DialogFixture.h"

#include "engine/ListFiles.h"
#include "platform/forms/Label.h"
#include "platform/files/DataError.h"
#include "tests/gui_support/CaptionCheck.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace wm::test {
namespace {

// Writes the summon list into the test's own program folder and then shows the dialog. The list
// and the Summon button are driven with real clicks, so the dialog's own selection handling runs.
class SummonDialog : public DialogTest {
protected:
    void open(const QStringList& summonList)
    {
        // The file must exist before show(), since the list is read when a dialog that is not
        // loaded gets loaded.
        programFolder.writeLines(summonListName, summonList);
        frmSummon::show();
    }
    frmSummon& dialog() { return frmSummon::get(); }
    // Reads the row texts back from the widget, in row order, for comparison with the expected
    // names.
    QStringList items()
    {
        QStringList texts;
        for (int row = 0; row < dialog().lstSummonable->count(); ++row)
            texts.append(dialog().lstSummonable->item(row)->text());
        return texts;
    }
    void choose(int row)
    {
        QListWidget* list = dialog().lstSummonable;
        // Clicks the centre of the row's rectangle in the viewport, as a user would, instead of
        // setting the selection in code.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void summon() { QTest::mouseClick(dialog().cmdSummon, Qt::LeftButton); }
};

// "Grey Lady ! A sad ghost" lists as "Grey Lady ", the text before the bang with its trailing
// blank, and summons " A sad ghost". A line without a bang gives itself as both name and
// description. "A!B!C" lists "A" but hands over "C". Leading blanks are dropped from the name
// only.
TEST_F(SummonDialog, ListsNamesAndSummonsTheRecordOfTheChosenPosition)
{
    const struct {
        const char* what;
        QStringList file;
        QStringList items;
        int row;
        QString name;
        QString description;
    } cases[] = {
        {"an entry as the program writes it", {QStringLiteral("Grey Lady ! A sad ghost"), listEnd},
         {QStringLiteral("Grey Lady ")}, 0, QStringLiteral("Grey Lady "), QStringLiteral(" A sad ghost")},
        {"an entry without a bang", {QStringLiteral("Poltergeist"), listEnd}, {QStringLiteral("Poltergeist")}, 0,
         QStringLiteral("Poltergeist"), QStringLiteral("Poltergeist")},
        {"an empty line before the at", {QStringLiteral("Imp ! Small"), QString(), listEnd},
         {QStringLiteral("Imp "), QString()}, 1, QString(), QString()},
        {"leading blanks", {QStringLiteral("   QZX ! 13/12/2026 EVIL"), listEnd}, {QStringLiteral("QZX ")}, 0,
         QStringLiteral("QZX "), QStringLiteral(" 13/12/2026 EVIL")},
        {"two entries of the same name",
         {QStringLiteral("Twin ! the first"), QStringLiteral("Twin ! the second"), listEnd},
         {QStringLiteral("Twin "), QStringLiteral("Twin ")}, 1, QStringLiteral("Twin "),
         QStringLiteral(" the second")},
        {"several bangs", {QStringLiteral("A!B!C"), listEnd}, {QStringLiteral("A")}, 0, QStringLiteral("A"),
         QStringLiteral("C")},
        {"lines after the at are not read",
         {QStringLiteral("Wisp ! Pale"), listEnd, QString(), QStringLiteral("Ghoul ! Hungry")},
         {QStringLiteral("Wisp ")}, 0, QStringLiteral("Wisp "), QStringLiteral(" Pale")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unloading first makes each case read its own file; a loaded, hidden dialog would keep
        // the previous list.
        frmSummon::unload();
        // Starting from a spirit with a kind shows that the summon replaces the name and
        // description but keeps the kind.
        spirit = {QStringLiteral("Old One "), QStringLiteral(" old"), QStringLiteral("EVIL")};
        spiritSummoned = false;
        open(c.file);
        ASSERT_EQ(items(), c.items);
        // There is one record per listed row plus the closing listEnd record: one entry gives two
        // records.
        EXPECT_EQ(summonRecords.size(), c.items.size() + 1);
        EXPECT_EQ(summonRecords.last(), listEnd);
        // Nothing is chosen on opening, so Summon starts disabled.
        EXPECT_FALSE(dialog().cmdSummon->isEnabled());

        choose(c.row);
        EXPECT_TRUE(dialog().cmdSummon->isEnabled());
        EXPECT_EQ(selectedSummonName, c.name);
        summon();

        // Summon hides the dialog but keeps it loaded, with its list and choice.
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_TRUE(frmSummon::isLoaded());
        EXPECT_TRUE(spiritSummoned);
        EXPECT_EQ(spirit.name, c.name);
        EXPECT_EQ(spirit.description, c.description);
        EXPECT_EQ(spirit.kind, QStringLiteral("EVIL"));
    }
}

// A fight dialog loaded by the summon stays hidden, shows the spirit set before the summon and has
// Fight disabled, while spirit already holds the summoned one.
TEST_F(SummonDialog, AFightDialogLoadedByTheSummonShowsTheSpiritOfBefore)
{
    spirit = {QStringLiteral("Grey Lady "), QStringLiteral(" A sad ghost"), QString()};
    open({QStringLiteral("Imp ! Small"), listEnd});
    ASSERT_FALSE(frmFight::isLoaded());
    choose(0);
    summon();

    ASSERT_TRUE(frmFight::isLoaded());
    EXPECT_FALSE(frmFight::get().isVisible());
    EXPECT_EQ(frmFight::get().lblFightName->text(), QStringLiteral("Grey Lady "));
    EXPECT_FALSE(frmFight::get().cmdFight->isEnabled());
    EXPECT_EQ(spirit.name, QStringLiteral("Imp "));
}

// A fight dialog that is already showing stays visible with its label unchanged; only its Fight
// button is disabled.
TEST_F(SummonDialog, ALoadedFightDialogOnlyLosesItsFightButton)
{
    spirit = {QStringLiteral("Grey Lady "), QStringLiteral(" A sad ghost"), QString()};
    frmFight::show();
    open({QStringLiteral("Imp ! Small"), listEnd});
    choose(0);
    summon();

    EXPECT_TRUE(frmFight::get().isVisible());
    EXPECT_EQ(frmFight::get().lblFightName->text(), QStringLiteral("Grey Lady "));
    EXPECT_FALSE(frmFight::get().cmdFight->isEnabled());
}

// Every caption must show whole; Summon may get there with a smaller font.
TEST_F(SummonDialog, CaptionsShowWholeAtAReadableSize)
{
    open({listEnd});
    for (QWidget* captioned : std::initializer_list<QWidget*>{dialog().lblSummonable, dialog().cmdSummon,
                                                               dialog().cmdCancel})
        EXPECT_TRUE(showsCaptionWhole(captioned));
    // "Summon Spirit" is drawn smaller than "Cancel" only when, at a quarter point more, it
    // would fit neither on one line nor wrapped on two: how small depends on the face the
    // system gives the toolkit's default font.
    QPushButton* summon = dialog().cmdSummon;
    const QFont fitted = summon->font();
    // This only applies if Summon was shrunk: a quarter point larger must no longer fit, which
    // shows the shrink went no further than needed.
    if (fitted.pointSizeF() < dialog().cmdCancel->font().pointSizeF()) {
        QFont larger = fitted;
        larger.setPointSizeF(fitted.pointSizeF() + 0.25);
        summon->setFont(larger);
        EXPECT_GT(summon->sizeHint().width(), summon->width());
        EXPECT_FALSE(showsCaptionWhole(summon));
        // Puts back the fitted font so the dialog is left as it was shown.
        summon->setFont(fitted);
    }
}

// A file holding only the end marker gives no rows and a single record.
TEST_F(SummonDialog, AnEmptyListLeavesOnlyCancel)
{
    open({listEnd});
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(summonRecords, QStringList{listEnd});
    EXPECT_FALSE(dialog().cmdSummon->isEnabled());
    EXPECT_TRUE(dialog().cmdCancel->isEnabled());
}

TEST_F(SummonDialog, KeyboardChoosesButFocusAloneDoesNot)
{
    open({QStringLiteral("Imp ! Small"), QStringLiteral("Elf ! Tall"), listEnd});
    // The list has focus but no current row, so the first Down makes row 0 current and the second
    // moves to row 1, "Elf ".
    EXPECT_EQ(dialog().focusWidget(), dialog().lstSummonable);
    EXPECT_FALSE(dialog().cmdSummon->isEnabled());
    // Nor is a row marked current, which the style draws much like a chosen one.
    EXPECT_FALSE(dialog().lstSummonable->currentIndex().isValid());

    QTest::keyClick(dialog().lstSummonable, Qt::Key_Down);
    QTest::keyClick(dialog().lstSummonable, Qt::Key_Down);
    EXPECT_TRUE(dialog().cmdSummon->isEnabled());
    EXPECT_EQ(selectedSummonName, QStringLiteral("Elf "));
}

// Clicks that a list could treat as clearing or toggling the selection must leave the chosen row 1
// in place.
TEST_F(SummonDialog, TheChoiceStaysUntilAnotherItemIsChosen)
{
    const struct {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        bool onTheChosenItem; // else on the empty part of the list, below the items
    } clicks[] = {
        {"a plain click below the items", Qt::NoModifier, false},
        {"a Ctrl+click below the items", Qt::ControlModifier, false},
        {"a Ctrl+click on the chosen item", Qt::ControlModifier, true},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        frmSummon::unload();
        // The unloaded dialog's deletion is deferred; posting it now makes the next open build a
        // fresh dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open({QStringLiteral("Imp ! Small"), QStringLiteral("Elf ! Tall"), listEnd});
        choose(1);
        QListWidget* list = dialog().lstSummonable;
        const QRect chosenItem = list->visualItemRect(list->item(1));
        // The point below the items is five pixels above the viewport's bottom. The ASSERT after
        // it confirms whether the point really hits an item, so a case never tests the wrong spot.
        const QPoint where =
            c.onTheChosenItem ? chosenItem.center() : QPoint(chosenItem.center().x(), list->viewport()->height() - 5);
        ASSERT_EQ(list->itemAt(where) != nullptr, c.onTheChosenItem);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, c.modifiers, where);

        // Exactly one item stays selected, and it is still row 1.
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first(), list->item(1));
        EXPECT_TRUE(dialog().cmdSummon->isEnabled());
        EXPECT_EQ(selectedSummonName, QStringLiteral("Elf "));
        summon();
        EXPECT_EQ(spirit.name, QStringLiteral("Elf "));
        EXPECT_EQ(spirit.description, QStringLiteral(" Tall"));
    }
}

// A click on empty space chooses nothing. Calling cmdSummon_Click directly then shows that summon
// does nothing without a choice.
TEST_F(SummonDialog, AClickBelowTheItemsChoosesNothing)
{
    open({QStringLiteral("Imp ! Small"), listEnd});
    QListWidget* list = dialog().lstSummonable;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(dialog().cmdSummon->isEnabled());
    // Summon without a choice (the button pressed by other means) does nothing.
    dialog().cmdSummon_Click();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(spiritSummoned);
}

TEST_F(SummonDialog, AHiddenDialogKeepsItsListAndChoiceUntilUnloaded)
{
    open({QStringLiteral("Imp ! Small"), QStringLiteral("Elf ! Tall"), listEnd});
    choose(1);
    summon();

    // A fight rewrites the list while the dialog is hidden: the dialog does not read it again.
    programFolder.writeLines(summonListName, {QStringLiteral("Ghoul ! Hungry"), listEnd, QString()});
    // Clearing spirit means the next summon's values can only come from the records the dialog
    // kept.
    spirit = {};
    frmSummon::show();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Imp "), QStringLiteral("Elf ")}));
    // The kept choice is still the current row, so Summon stays enabled without a new click.
    EXPECT_EQ(dialog().lstSummonable->currentRow(), 1);
    EXPECT_TRUE(dialog().cmdSummon->isEnabled());
    summon();
    EXPECT_EQ(spirit.name, QStringLiteral("Elf "));
    EXPECT_EQ(spirit.description, QStringLiteral(" Tall"));

    // Cancel unloads; the next showing reads the new list and pairs it afresh.
    frmSummon::show();
    QTest::mouseClick(dialog().cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(frmSummon::isLoaded());
    // Processes the deferred deletion of the cancelled dialog, so the next show builds and reads
    // anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmSummon::show();
    EXPECT_EQ(items(), QStringList{QStringLiteral("Ghoul ")});
    EXPECT_FALSE(dialog().cmdSummon->isEnabled());
    choose(0);
    summon();
    // " Hungry" comes only from the new file, so the records were paired again with the new rows.
    EXPECT_EQ(spirit.description, QStringLiteral(" Hungry"));
}

TEST_F(SummonDialog, CloseBoxUnloads)
{
    open({QStringLiteral("Imp ! Small"), listEnd});
    choose(0);
    dialog().close();
    EXPECT_FALSE(frmSummon::isLoaded());
}

// With noSpirit set, show still loads the dialog and fills the list, but the dialog hides itself.
TEST_F(SummonDialog, WithNoSpiritTheDialogReadsTheListAndHidesItself)
{
    noSpirit = true;
    open({QStringLiteral("Imp ! Small"), listEnd});
    EXPECT_TRUE(frmSummon::isLoaded());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(items(), QStringList{QStringLiteral("Imp ")});
}

// A missing file, or one without its end marker, makes show throw a DataError that names the
// failure and the file's data path, and the dialog must not stay on screen.
TEST_F(SummonDialog, ABrokenSummonListEndsTheLoadBeforeTheWindowShows)
{
    const struct {
        const char* what;
        bool writeFile;
        QByteArray bytes;
        DataError::Failure failure;
    } cases[] = {
        {"missing", false, {}, DataError::Failure::FileNotFound},
        {"without its at", true, TempProgramFolder::crlfLines({QStringLiteral("Imp ! Small")}),
         DataError::Failure::InputPastEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first keeps each case from reading the file left by the case before.
        programFolder.remove(summonListName);
        if (c.writeFile)
            programFolder.write(summonListName, c.bytes);
        try {
            frmSummon::show();
            // Reaching this line means show returned without throwing.
            ADD_FAILURE() << "the dialog loaded a broken summon list";
        } catch (const DataError& error) {
            EXPECT_EQ(error.failure(), c.failure);
            EXPECT_EQ(error.path(), programFolder.dataPath(summonListName));
        }
        // The dialog may be loaded after the throw, but it must not be visible.
        EXPECT_FALSE(frmSummon::isLoaded() && dialog().isVisible());
        frmSummon::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// 10500 entries, each split at its bang into two fields, give more than ten thousand fields, and
// all of them must be read, down to the last row.
TEST_F(SummonDialog, ListsLongerThanTenThousandFieldsAreReadWhole)
{
    QStringList file;
    for (int i = 1; i <= 10500; ++i)
        file.append(QStringLiteral("Spirit %1 ! number %1").arg(i));
    file.append(listEnd);
    open(file);
    ASSERT_EQ(dialog().lstSummonable->count(), 10500);
    // Sets the current row in code, since the last row lies far outside the viewport, where a
    // click would not reach it.
    dialog().lstSummonable->setCurrentRow(10499);
    summon();
    EXPECT_EQ(spirit.name, QStringLiteral("Spirit 10500 "));
    EXPECT_EQ(spirit.description, QStringLiteral(" number 10500"));
}

} // namespace
} // namespace wm::test
