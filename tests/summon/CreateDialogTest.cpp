// The create dialog: the character check of its two boxes and the tier-list rewrite of Create.
#include "tests/summon/DialogFixture.h"

#include "dialogs/frmFight.h"
#include "engine/Encode.h"
#include "engine/ListFiles.h"
#include "platform/files/DataError.h"
#include "platform/forms/Label.h"
#include "tests/gui_support/CaptionCheck.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeldList.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace wm::test {
namespace {

// expectOneRejection compares the message box's prompt and title to these texts exactly.
const QString rejectionPrompt = QStringLiteral(
    "Please do not use the (!) EXCLAMATION POINT, the (,) COMMA, or the (@) Symbol in this textbox.");
const QString rejectionTitle = QStringLiteral("PLEASE RE-ENTER THE TEXT WITHOUT THE OFFENDING CHARACTER");

// Tier n uses tierFiles[n - 1].
const QString tierFiles[] = {
    QStringLiteral("Level One Spirit List.txt"),
    QStringLiteral("Level Two Spirit List.txt"),
    QStringLiteral("Level Three Spirit List.txt"),
    QStringLiteral("Level Four Spirit List.txt"),
};

// The contrast ratio of two colours as the accessibility guidelines reckon it: 1 for equal
// colours, 21 for black on white; graphics need 3 to be told apart from their surroundings.
double contrastRatio(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Converts a 0 to 1 channel to linear light. At or below 0.03928 it divides by 12.92;
        // above that it uses the 2.4 power curve.
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        // The green channel weighs most, so pure green is far brighter than pure blue at the same
        // channel value.
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // Adding 0.05 to both luminances keeps the ratio finite for pure black. White on black gives
    // 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

// The share of an option button's circle that stands out from the background around it: the
// pixels inside the circle that contrast at least 3 to 1 with the corner of the circle's square.
double circleShowing(QRadioButton* option)
{
    // The widget is rendered into an image whose pixels share the widget's coordinates with the
    // indicator rectangle below.
    const QImage image = option->grab().toImage();
    QStyleOptionButton style;
    style.initFrom(option);
    // The indicator rectangle comes from the widget's current style, so the measure follows
    // whatever style lays the button out.
    const QRect circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    // The square's top-left corner lies outside the circle, so it stands in for the background.
    const QColor background = image.pixelColor(circle.topLeft());
    const QPointF centre = QRectF(circle).center();
    // The radius is one pixel less than half the square. For example, a 13-pixel square gives 5.5.
    const double radius = circle.width() / 2.0 - 1;
    int inside = 0;
    int showing = 0;
    for (int y = circle.top(); y <= circle.bottom(); ++y) {
        for (int x = circle.left(); x <= circle.right(); ++x) {
            // Each pixel is measured from its centre, (x + 0.5, y + 0.5), to the circle's centre.
            // Pixels farther than the radius are not counted.
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius)
                continue;
            ++inside;
            if (contrastRatio(image.pixelColor(x, y), background) >= 3)
                ++showing;
        }
    }
    // An empty rectangle gives 0 instead of dividing by zero.
    return inside == 0 ? 0 : double(showing) / inside;
}

// The line Create writes for a typed name and description.
QString createdLine(const QString& name, const QString& description)
{
    // The name and the description are encoded separately, while the " ! " between them is left as
    // is.
    return encodeText(name) + QStringLiteral(" ! ") + encodeText(description);
}

class CreateDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Every tier list starts with one encoded entry followed by listEnd, so the expected files
        // below can name their old contents.
        for (const QString& file : tierFiles)
            programFolder.writeLines(file, {encodeText(QStringLiteral("Grey Lady ! A sad ghost")), listEnd});
        frmCreate::show();
    }

    frmCreate& dialog() { return frmCreate::get(); }
    // Tier must be 1 to 4.
    QRadioButton* option(int tier)
    {
        QRadioButton* options[] = {dialog().Option1, dialog().Option2, dialog().Option3, dialog().Option4};
        return options[tier - 1];
    }
    // A tier of 0 clicks no option, which leaves the tier choice as the dialog's state left it.
    void create(const QString& name, const QString& description, int tier)
    {
        dialog().txtName->setText(name);
        dialog().txtDescription->setText(description);
        if (tier > 0)
            QTest::mouseClick(option(tier), Qt::LeftButton);
        QTest::mouseClick(dialog().cmdCreate, Qt::LeftButton);
    }
    void expectOneRejection()
    {
        // The assertion stops the test before [0] is read from an empty record.
        ASSERT_EQ(script.messageBoxes().size(), 1u);
        EXPECT_EQ(script.messageBoxes()[0].prompt, rejectionPrompt);
        EXPECT_EQ(script.messageBoxes()[0].code, vbInformation);
        EXPECT_EQ(script.messageBoxes()[0].title, rejectionTitle);
    }
};

TEST_F(CreateDialog, OpensInTheDesignState)
{
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(dialog().txtName->text().isEmpty());
    EXPECT_TRUE(dialog().txtDescription->text().isEmpty());
    for (int tier = 1; tier <= 4; ++tier)
        EXPECT_FALSE(option(tier)->isChecked()) << "tier " << tier;
    EXPECT_TRUE(dialog().cmdCreate->isEnabled());
    EXPECT_FALSE(dialog().lstCreate->isVisible());
    EXPECT_EQ(dialog().focusWidget(), dialog().cmdCreate);
}

TEST_F(CreateDialog, CaptionsShowWholeAtAReadableSize)
{
    for (QWidget* captioned : std::initializer_list<QWidget*>{
             dialog().Label1, dialog().lblName, dialog().lblDescription, dialog().Label2, dialog().Option1,
             dialog().Option2, dialog().Option3, dialog().Option4, dialog().cmdCreate, dialog().cmdCancelCreate})
        EXPECT_TRUE(showsCaptionWhole(captioned));
}

TEST_F(CreateDialog, TypingAListCharacterBlanksThatBoxWithOneMessage)
{
    for (const char* box : {"txtName", "txtDescription"}) {
        for (const char* typed : {"Gho!st", "Gho,st", "Gho@st"}) {
            SCOPED_TRACE(std::string(box) + " typed " + typed);
            script.clearRecords();
            // Both boxes hold text first, so the test can show that only the typed box is blanked.
            dialog().txtName->setText(QStringLiteral("Wisp"));
            dialog().txtDescription->setText(QStringLiteral("Pale"));
            QLineEdit* target = dialog().findChild<QLineEdit*>(QString::fromLatin1(box));
            QLineEdit* other = target == dialog().txtName ? dialog().txtDescription : dialog().txtName;
            const QString untouched = other->text();
            target->clear();

            // For "Gho!st", the '!' blanks the whole box to " ", and the "st" typed afterwards
            // follows it, giving " st".
            QTest::keyClicks(target, QString::fromLatin1(typed));

            expectOneRejection();
            // The blank stays; what is typed after the rejection follows it.
            EXPECT_EQ(target->text(), QStringLiteral(" st"));
            EXPECT_EQ(other->text(), untouched);
        }
    }
}

TEST_F(CreateDialog, PastingSeveralListCharactersGivesOneMessageAndOneBlank)
{
    // The four forbidden characters in one paste give a single message, and the box, which already
    // held "Pale ", becomes one blank.
    QApplication::clipboard()->setText(QStringLiteral("A!B,C@D!"));
    dialog().txtDescription->setText(QStringLiteral("Pale "));
    dialog().txtDescription->end(false);

    QTest::keyClick(dialog().txtDescription, Qt::Key_V, Qt::ControlModifier);

    expectOneRejection();
    EXPECT_EQ(dialog().txtDescription->text(), QStringLiteral(" "));
}

TEST_F(CreateDialog, OtherCharactersAreAccepted)
{
    // Quotes, semicolons, digits, '#', '$' and '?' all pass the check.
    QTest::keyClicks(dialog().txtName, QStringLiteral("\"Old\" Tom; 3 # $ ?"));
    EXPECT_TRUE(script.messageBoxes().empty());
    EXPECT_EQ(dialog().txtName->text(), QStringLiteral("\"Old\" Tom; 3 # $ ?"));
}

TEST_F(CreateDialog, WritesTheEntryBeforeTheAtOfTheChosenTierAndOneEmptyLine)
{
    for (int tier = 1; tier <= 4; ++tier) {
        SCOPED_TRACE(tier);
        const QString file = tierFiles[tier - 1];
        // Whatever followed the old "@" is dropped, however many empty lines there were.
        programFolder.writeLines(file, {QStringLiteral("Uryy"), QStringLiteral("Tubhy ! Obb"), listEnd,
                                        QString(), QString(), QString(), QStringLiteral("junk")});
        // Reloading re-enables Create, which the previous tier's creation disabled.
        frmCreate::unload();
        frmCreate::show();

        create(QStringLiteral("Marrow Wight"), QStringLiteral("It gnaws 3 bones"), tier);

        const QString line = createdLine(QStringLiteral("Marrow Wight"), QStringLiteral("It gnaws 3 bones"));
        EXPECT_EQ(programFolder.read(file),
                  TempProgramFolder::crlfLines(
                      {QStringLiteral("Uryy"), QStringLiteral("Tubhy ! Obb"), line, listEnd, QString()}));
        // The tier draw reads it back and unscrambles it to the plain entry.
        const QStringList entries = readListEntries(QStringLiteral("\\Wraithmoor Spirit Lists\\") + file);
        // The three entries are the two old lines and the new one. listEnd and the lines after it
        // are not entries.
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(encodeText(entries.last()), QStringLiteral("Marrow Wight ! It gnaws 3 bones"));
        EXPECT_TRUE(script.messageBoxes().empty());
        // After a creation, Create is disabled while the dialog stays open.
        EXPECT_FALSE(dialog().cmdCreate->isEnabled());
        EXPECT_TRUE(dialog().isVisible());

        // The other tiers are not touched.
        for (int other = 1; other <= 4; ++other) {
            if (other == tier)
                continue;
            EXPECT_EQ(programFolder.read(tierFiles[other - 1]),
                      TempProgramFolder::crlfLines({encodeText(QStringLiteral("Grey Lady ! A sad ghost")), listEnd}));
        }
        // Restoring the file keeps the untouched-tier check right in later rounds.
        programFolder.writeLines(file, {encodeText(QStringLiteral("Grey Lady ! A sad ghost")), listEnd});
    }
}

TEST_F(CreateDialog, EntriesAreWrittenBackFieldByField)
{
    // A line holding a comma reads as two fields and comes back as two lines; leading blanks
    // and enclosing quotes are lost, as with every list rewrite of the program.
    programFolder.writeLines(tierFiles[0], {QStringLiteral("  Uryy, Obb"), QStringLiteral("\"Jvfc\""), listEnd});

    // The expected result shows "  Uryy, Obb" coming back as "Uryy" and "Obb" on two lines, and
    // "\"Jvfc\"" coming back without its quotes.
    create(QStringLiteral("Imp"), QStringLiteral("Small"), 1);

    EXPECT_EQ(programFolder.read(tierFiles[0]),
              TempProgramFolder::crlfLines({QStringLiteral("Uryy"), QStringLiteral("Obb"), QStringLiteral("Jvfc"),
                                            createdLine(QStringLiteral("Imp"), QStringLiteral("Small")), listEnd,
                                            QString()}));
}

// Every entry Create does not add keeps its bytes, whatever mix of encodings the list holds.
// The new entry is Windows-1252 only in a list whose lines beyond ASCII all are, when the code
// page holds it; else UTF-8.
TEST_F(CreateDialog, KeepsTheBytesOfEveryOtherEntryAndTheListsEncoding)
{
    // "Zoë" created as "Flüstert", scrambled: only ASCII letters change.
    const auto created = [](const QByteArray& e, const QByteArray& u) {
        // The ASCII parts go through encodeText, while the case's own bytes for the non-ASCII
        // letters are inserted unchanged.
        return encodeText("Zo").toLatin1() + e + " ! " + encodeText("Fl").toLatin1() + u + encodeText("stert").toLatin1();
    };
    const auto utf16 = [](const QString& text) {
        // Builds little-endian UTF-16 bytes that begin with a byte-order mark.
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    struct Case {
        const char* what;
        QString name;
        QByteArray before, after;
    };
    // In every case the old lines keep their bytes, and the new line goes before the final "@",
    // followed by one empty line. The encoding of the new line depends on the case, as its label
    // names.
    const Case cases[] = {
        {"Windows-1252", QStringLiteral(u"Zo\u00EB"), "Geist \xFCn\xEF ! O\x92" "Brien\r\n@\r\n",
         "Geist \xFCn\xEF ! O\x92" "Brien\r\n" + created("\xEB", "\xFC") + "\r\n@\r\n\r\n"},
        {"UTF-8", QStringLiteral(u"Zo\u00EB"), "Geist \xC3\xBCn\xC3\xAF ! O\xE2\x80\x99" "Brien\r\n@\r\n",
         "Geist \xC3\xBCn\xC3\xAF ! O\xE2\x80\x99" "Brien\r\n" + created("\xC3\xAB", "\xC3\xBC") + "\r\n@\r\n\r\n"},
        {"Windows-1252 and a name it cannot hold", QStringLiteral(u"Zo\u0151"), "Geist \xFCn\xEF ! O\x92" "Brien\r\n@\r\n",
         "Geist \xFCn\xEF ! O\x92" "Brien\r\n" + created("\xC5\x91", "\xC3\xBC") + "\r\n@\r\n\r\n"},
        {"UTF-8 and one Windows-1252 line", QStringLiteral(u"Zo\u00EB"),
         "Geist \xC3\xBCn\xC3\xAF\r\nO\x92" "Brien\r\n@\r\n",
         "Geist \xC3\xBCn\xC3\xAF\r\nO\x92" "Brien\r\n" + created("\xC3\xAB", "\xC3\xBC") + "\r\n@\r\n\r\n"},
        {"one Windows-1252 line and a name it cannot hold", QStringLiteral(u"Zo\u0151"),
         "Geist \xC3\xBCn\xC3\xAF\r\nO\x92" "Brien\r\n@\r\n",
         "Geist \xC3\xBCn\xC3\xAF\r\nO\x92" "Brien\r\n" + created("\xC5\x91", "\xC3\xBC") + "\r\n@\r\n\r\n"},
        {"a byte-order mark before a Windows-1252 line", QStringLiteral(u"Zo\u00EB"),
         "\xEF\xBB\xBF" "Geist \xFCn\xEF\r\n@\r\n",
         "\xEF\xBB\xBF" "Geist \xFCn\xEF\r\n" + created("\xC3\xAB", "\xC3\xBC") + "\r\n@\r\n\r\n"},
        {"UTF-16 stays UTF-16", QStringLiteral(u"Zo\u00EB"), utf16(QStringLiteral(u"Geist \u00FCn ! O\u2019Brien\r\n@\r\n")),
         utf16(QStringLiteral(u"Geist \u00FCn ! O\u2019Brien\r\n") + encodeText(QStringLiteral(u"Zo\u00EB ! Fl\u00FCstert"))
               + QStringLiteral("\r\n@\r\n\r\n"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raw bytes are written instead of lines, so each case controls the encoding exactly.
        programFolder.write(tierFiles[2], c.before);
        frmCreate::unload();
        frmCreate::show();

        // Tier 3 is tierFiles[2].
        create(c.name, QStringLiteral(u"Fl\u00FCstert"), 3);

        EXPECT_EQ(programFolder.read(tierFiles[2]), c.after);
    }
}

TEST_F(CreateDialog, TextsAreWrittenAsTheyStandEmptyBlankOrLong)
{
    const struct {
        QString name;
        QString description;
        QString plainEntry;
    } cases[] = {
        {QString(), QStringLiteral("Nameless"), QStringLiteral(" ! Nameless")},
        {QStringLiteral("Mute"), QString(), QStringLiteral("Mute ! ")},
        {QString(), QString(), QStringLiteral(" ! ")},
        {QStringLiteral(" "), QStringLiteral(" Wails "), QStringLiteral("  !  Wails ")},
        // The boxes set no length limit.
        {QString(40000, u'W'), QStringLiteral("Long"), QString(40000, u'W') + QStringLiteral(" ! Long")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainEntry.left(20).toStdString());
        // The list holds only listEnd, so the new entry is the first line.
        programFolder.writeLines(tierFiles[1], {listEnd});
        frmCreate::unload();
        frmCreate::show();

        create(c.name, c.description, 2);

        EXPECT_EQ(programFolder.read(tierFiles[1]),
                  TempProgramFolder::crlfLines({encodeText(c.plainEntry), listEnd, QString()}));
    }
}

TEST_F(CreateDialog, WritesTheSameLineAsKeepingTheSpiritAfterAFight)
{
    // This is the same backslash form the tests pass to readListEntries and pickSpiritEntry.
    const QString keptList = QStringLiteral("\\Wraithmoor Spirit Lists\\Level Two Spirit List.txt");
    const struct {
        QString name;
        QString description;
        QString readBack; // what the start-up draws and unscrambles
    } cases[] = {
        {QStringLiteral("Marrow Wight"), QStringLiteral("It gnaws 3 bones"),
         QStringLiteral("Marrow Wight ! It gnaws 3 bones")},
        // Reading skips the blanks that begin a line: a kept unique spirit's name begins with
        // one, and so does the entry of a spirit without a name.
        {QStringLiteral(" QZX WUB"), QStringLiteral("13/12/2026 EVIL"), QStringLiteral("QZX WUB ! 13/12/2026 EVIL")},
        {QString(), QStringLiteral("Nameless"), QStringLiteral("! Nameless")},
        {QStringLiteral("Tom \"Old\" Hob"), QStringLiteral("Érebe zéro 0"),
         QStringLiteral("Tom \"Old\" Hob ! Érebe zéro 0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readBack.toStdString());
        programFolder.writeLines(tierFiles[0], {listEnd});
        programFolder.writeLines(tierFiles[1], {listEnd});
        frmCreate::unload();
        frmCreate::show();

        // The same texts go through Create on tier 1 and, through the global spirit, through
        // permanentAdd on tier 2.
        create(c.name, c.description, 1);
        spirit = {c.name, c.description, QString()};
        frmFight::get().permanentAdd(keptList);

        const QByteArray created = programFolder.read(tierFiles[0]);
        const QByteArray kept = programFolder.read(tierFiles[1]);
        // Each list held only listEnd before, so the text up to the first CRLF is the single new
        // line.
        EXPECT_EQ(created.left(created.indexOf("\r\n")), kept.left(kept.indexOf("\r\n")));
        for (const QString& file : {tierFiles[0], tierFiles[1]}) {
            // One random value is queued for each draw. Each list holds one entry, and the draw is
            // expected to return it.
            script.queueUniform(0.0f);
            EXPECT_EQ(encodeText(pickSpiritEntry(QStringLiteral("\\Wraithmoor Spirit Lists\\") + file)), c.readBack)
                << file.toStdString();
        }
    }
}

TEST_F(CreateDialog, OneCreationPerLoad)
{
    create(QStringLiteral("Imp"), QStringLiteral("Small"), 3);
    ASSERT_FALSE(dialog().cmdCreate->isEnabled());

    // Cancel only hides: the texts, the option and the disabled Create stay.
    QTest::mouseClick(dialog().cmdCancelCreate, Qt::LeftButton);
    EXPECT_FALSE(dialog().isVisible());
    frmCreate::show();
    EXPECT_FALSE(dialog().cmdCreate->isEnabled());
    EXPECT_EQ(dialog().txtName->text(), QStringLiteral("Imp"));
    EXPECT_TRUE(dialog().Option3->isChecked());

    // The close box unloads; the next showing starts afresh and allows one more.
    dialog().close();
    EXPECT_FALSE(frmCreate::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmCreate::show();
    EXPECT_TRUE(dialog().cmdCreate->isEnabled());
    EXPECT_TRUE(dialog().txtName->text().isEmpty());
    EXPECT_FALSE(dialog().Option3->isChecked());
    // The reloaded dialog's list is empty.
    EXPECT_EQ(dialog().lstCreate->count(), 0);
    create(QStringLiteral("Elf"), QStringLiteral("Tall"), 3);

    // Both creations follow the old entry in the order made, before listEnd.
    EXPECT_EQ(programFolder.read(tierFiles[2]),
              TempProgramFolder::crlfLines({encodeText(QStringLiteral("Grey Lady ! A sad ghost")),
                                            createdLine(QStringLiteral("Imp"), QStringLiteral("Small")),
                                            createdLine(QStringLiteral("Elf"), QStringLiteral("Tall")), listEnd,
                                            QString()}));
}

// A Create in one program and a kept spirit in another, on one tier list at the same time:
// each edit starts from the list as the other's last edit left it, and every spirit is in.
TEST_F(CreateDialog, TwoProgramsAddingToOneTierListAtOnceLoseNoSpirit)
{
    // Each program makes 100 edits, so the list should end with 1 + 2 * 100 = 201 entries.
    constexpr int edits = 100;
    const QString tierList = QStringLiteral("\\Wraithmoor Spirit Lists\\") + tierFiles[1];
    QStringList created;
    QStringList kept;
    for (int i = 1; i <= edits; ++i) {
        created.append(createdLine(QStringLiteral("Made %1").arg(i), QStringLiteral("Hand")));
        kept.append(createdLine(QStringLiteral("Kept %1").arg(i), QStringLiteral("Won")));
    }
    {
        ChildProcess creator([this] {
            script.waitOnOtherProgramsForReal(edits);
            for (int i = 1; i <= edits; ++i) {
                // Only one creation is allowed per load, so every round unloads, flushes and shows
                // again.
                frmCreate::unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                frmCreate::show();
                create(QStringLiteral("Made %1").arg(i), QStringLiteral("Hand"), 2);
            }
        });
        ChildProcess keeper([this, &tierList] {
            script.waitOnOtherProgramsForReal(edits);
            for (int i = 1; i <= edits; ++i) {
                spirit = {QStringLiteral("Kept %1").arg(i), QStringLiteral("Won"), QString()};
                frmFight::get().permanentAdd(tierList);
            }
        });
        // Both programs must exit with status 0.
        EXPECT_EQ(creator.wait(), 0);
        EXPECT_EQ(keeper.wait(), 0);
    }
    const QStringList lines = QString::fromUtf8(programFolder.read(tierFiles[1])).split(QStringLiteral("\r\n"));
    // The entries are the lines before the first listEnd.
    const QStringList entries = lines.mid(0, lines.indexOf(listEnd));
    EXPECT_EQ(entries.size(), 1 + 2 * edits);
    // Filtering on the encoded prefix keeps file order. Each program's lines must therefore equal
    // its list in the order it added them, with none lost.
    EXPECT_EQ(entries.filter(encodeText(QStringLiteral("Made "))), created);
    EXPECT_EQ(entries.filter(encodeText(QStringLiteral("Kept "))), kept);
}

TEST_F(CreateDialog, NoTierChosenWritesNothingAndAsksForOne)
{
    // The bytes of every tier list are saved first, so the test can show that nothing was written.
    QByteArray before[4];
    for (int tier = 1; tier <= 4; ++tier)
        before[tier - 1] = programFolder.read(tierFiles[tier - 1]);

    create(QStringLiteral("Imp"), QStringLiteral("Small"), 0);

    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].code, vbInformation);
    // Only the asking phrase is checked, not the whole prompt.
    EXPECT_TRUE(script.messageBoxes()[0].prompt.contains(QStringLiteral("choose one of the four tiers")));
    for (int tier = 1; tier <= 4; ++tier)
        EXPECT_EQ(programFolder.read(tierFiles[tier - 1]), before[tier - 1]) << "tier " << tier;
    // A Create without a tier does not use up the dialog's one creation.
    EXPECT_TRUE(dialog().cmdCreate->isEnabled());

    // The spirit can still be created once a tier is chosen.
    QTest::mouseClick(dialog().Option4, Qt::LeftButton);
    QTest::mouseClick(dialog().cmdCreate, Qt::LeftButton);
    EXPECT_EQ(programFolder.read(tierFiles[3]),
              TempProgramFolder::crlfLines({encodeText(QStringLiteral("Grey Lady ! A sad ghost")),
                                            createdLine(QStringLiteral("Imp"), QStringLiteral("Small")), listEnd,
                                            QString()}));
}

// A Create whose tier list another program holds: the user who gives it up keeps the list
// byte for byte and may press Create again; one who waits on gets the spirit in once the list
// is free.
TEST_F(CreateDialog, ABusyTierListGivenUpIsLeftAndCreateCanBePressedAgain)
{
    const QString held = programFolder.dataPath(tierFiles[2]);
    const QByteArray before = programFolder.read(tierFiles[2]);
    // The list is held before Create. The answer No is queued for the question that the 25 waits
    // lead to.
    HeldList holder(held);
    script.queueMessageBoxAnswer(vbNo);
    create(QStringLiteral("Imp"), QStringLiteral("Small"), 3);

    ASSERT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.messageBoxes()[0].title, QStringLiteral("Level Three Spirit List.txt is busy"));
    EXPECT_EQ(script.messageBoxes()[0].prompt, held + QStringLiteral(" is being changed by ") + HeldList::holderWords()
                                                   + QStringLiteral(". Wait for it? No leaves the list as it is."));
    EXPECT_EQ(script.waitCount(), 25);
    // Answering No leaves the list byte for byte and keeps Create enabled.
    EXPECT_EQ(programFolder.read(tierFiles[2]), before);
    EXPECT_TRUE(dialog().cmdCreate->isEnabled());
    EXPECT_EQ(dialog().lstCreate->count(), 0);

    script.clearRecords();
    // The action runs on each wait with its number, counted from clearRecords. The holder lets go
    // at wait 30, so answering Yes after 25 waits carries on until that release.
    script.setWaitAction([&holder](int wait) {
        if (wait == 30)
            holder.letGo();
    });
    script.queueMessageBoxAnswer(vbYes);
    QTest::mouseClick(dialog().cmdCreate, Qt::LeftButton);

    EXPECT_EQ(script.messageBoxes().size(), 1u);
    EXPECT_EQ(script.waitCount(), 30);
    EXPECT_EQ(programFolder.read(tierFiles[2]),
              TempProgramFolder::crlfLines({encodeText(QStringLiteral("Grey Lady ! A sad ghost")),
                                            createdLine(QStringLiteral("Imp"), QStringLiteral("Small")), listEnd,
                                            QString()}));
    EXPECT_FALSE(dialog().cmdCreate->isEnabled());
}

TEST_F(CreateDialog, OptionsFormOneGroup)
{
    // Choosing Option4 clears Option1, so the four options form one exclusive group.
    QTest::mouseClick(dialog().Option1, Qt::LeftButton);
    QTest::mouseClick(dialog().Option4, Qt::LeftButton);
    EXPECT_FALSE(dialog().Option1->isChecked());
    EXPECT_TRUE(dialog().Option4->isChecked());
}

TEST_F(CreateDialog, OptionCirclesShowOnThePurpleChosenOrNot)
{
    for (int tier = 1; tier <= 4; ++tier) {
        SCOPED_TRACE(tier);
        // More than half of the circle must contrast 3 to 1 with the square's corner, both
        // unchosen and chosen.
        EXPECT_GT(circleShowing(option(tier)), 0.5) << "not chosen";
        option(tier)->setChecked(true);
        EXPECT_GT(circleShowing(option(tier)), 0.5) << "chosen";
    }
}

TEST_F(CreateDialog, ABrokenTierListStopsCreateBeforeAnythingIsWritten)
{
    // Tier 1 lacks listEnd, and tier 2 has no file at all.
    const QByteArray withoutEnd = TempProgramFolder::crlfLines({QStringLiteral("Uryy"), QStringLiteral("Obb")});
    programFolder.write(tierFiles[0], withoutEnd);
    programFolder.remove(tierFiles[1]);

    const struct {
        int tier;
        DataError::Failure failure;
    } cases[] = {{1, DataError::Failure::InputPastEndOfFile}, {2, DataError::Failure::FileNotFound}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        frmCreate::unload();
        frmCreate::show();
        dialog().txtName->setText(QStringLiteral("Imp"));
        // The option is set without a click, and the handler is called directly so the DataError
        // reaches the catch here.
        option(c.tier)->setChecked(true);
        try {
            dialog().cmdCreate_Click();
            ADD_FAILURE() << "Create went on with a broken list";
        } catch (const DataError& error) {
            EXPECT_EQ(error.failure(), c.failure);
            EXPECT_EQ(error.path(), programFolder.dataPath(tierFiles[c.tier - 1]));
        }
    }
    // Tier 1 keeps its bytes, and no tier 2 file is created, so nothing was written before the
    // failure.
    EXPECT_EQ(programFolder.read(tierFiles[0]), withoutEnd);
    EXPECT_FALSE(programFolder.exists(tierFiles[1]));
}

} // namespace
} // namespace wm::test
