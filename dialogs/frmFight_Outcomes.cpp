#include "dialogs/frmFight.h"

#include "dialogs/frmFight_ListEdits.h"
#include "engine/DataPaths.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "engine/SpiritLevels.h"
#include "engine/StoredList.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFile.h"
#include "platform/files/FileEditLock.h"
#include "platform/forms/Label.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/RandomDraw.h"
#include "platform/seam/Seam.h"
#include "resources/data/ShippedLists.h"

#include <QFileInfo>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace wm {
namespace {

const QString victoryPromptEnd = QStringLiteral("' for the next secret, and so on down to #10.");

// The examples are the families' second keys in capitals and small letters (God's with
// another middle word): the question dialog compares exactly, so neither unlocks a secret.
const QString godVictoryPrompt = QStringLiteral(
    "YOU HAVE DEFEATED GOD! You have taken a set of keys from The Supreme Benevolent Creator "
    "of the universe. The keys read 'The Ten Great Secrets of the Universe'! To use these keys, "
    "return to the main screen, click the QUESTION button, and type the sentence 'PALE OMEN "
    "SIGIL #1' in the question box. Then click QUESTION THE SPIRIT. To reveal all of the Great "
    "Truths, repeat the procedure, changing only the #1 at the end of the first question to "
    "the number of the next key. For example, type: 'Pale Moon Sigil #2") + victoryPromptEnd;

const QString devilVictoryPrompt = QStringLiteral(
    "YOU HAVE DEFEATED THE DEVIL! You have taken a set of keys from The Dark Prince! The keys "
    "read 'The Ten Secrets of the Damned!' To use these keys, return to the main screen, click "
    "the QUESTION button, and type the sentence 'VOICES FROM BURIED MARKS #1' in the question "
    "box. Then click QUESTION THE SPIRIT. To reveal all of the Secrets of the Damned, repeat "
    "the procedure, changing only the #1 at the end of the first question to the number of the "
    "next key. For example, type: 'Voices From Buried Marks #2") + victoryPromptEnd;

// The tier list a kept unique spirit joins, by the highest tierRoll of its band.
struct TierBand {
    std::int16_t highestRoll;
    const QString& level;
    QString tierWords;
};
const std::array<TierBand, 4> tierBands{{
    {40, levelOne, QStringLiteral("First Tier")},
    {75, levelTwo, QStringLiteral("Second Tier")},
    {95, levelThree, QStringLiteral("Third Tier")},
    {100, levelFour, QStringLiteral("Godlike")},
}};

struct LossRow {
    const QString& level;
    int removals;
    QString message;
};
const std::array<LossRow, 5> losses{{
    {levelOne, 1, QStringLiteral("You were defeated by a first tier spirit. One of your spirits "
                                 "has been taken from you.")},
    {levelTwo, 2, QStringLiteral("You were defeated by a second tier spirit. Two of you spirits "
                                 "have been taken from you.")},
    {levelThree, 3, QStringLiteral("You were defeated by a third tier spirit. Three of your "
                                   "spirits have been taken from you.")},
    {levelFour, 4, QStringLiteral("You were defeated by a Godlike spirit. Four of your spirits "
                                  "have been taken from you.")},
    {levelUnique, 2, QStringLiteral("You were defeated by a powerful unique spirit. Two of your "
                                    "spirits have been taken from you.")},
}};

const QString damnedMarkerLine = QStringLiteral("YOUR PROGRAM HAS BEEN ETERNALLY DAMNED\r\n");
constexpr int damnationRemovals = 1000;

// What a given-up edit left: "<list's file name> was busy and has been left as it was".
QString leftAsItWas(const EditGivenUp& givenUp)
{
    return QFileInfo(givenUp.path()).fileName() + QStringLiteral(" was busy and has been left as it was");
}

// The wrath erases the user's spirits by putting the four level lists back as the program
// shipped them: every tier keeps its "@", so a later start can still draw from it. A list
// that another program holds and the user chose not to wait for keeps its spirits; the
// others are erased all the same. Returns what the result text adds for such lists.
QString restoreShippedLevelLists()
{
    QString notes;
    for (const QString& level : {levelOne, levelTwo, levelThree, levelFour}) {
        const QString relativePath = getSpiritListFile(level);
        const QString fileName = relativePath.section(u'\\', -1);
        const std::optional<QByteArray> shipped = shippedTierList(fileName);
        if (!shipped)
            throw std::logic_error("the program was built without its shipped list "
                                   + fileName.toStdString());
        // Locked as an edit is, so that an edit running beside it cannot put back what it erased.
        const QString path = programPath(relativePath);
        try {
            const FileEditLock lock(path);
            replaceFileAtomically(path, *shipped);
        } catch (const EditGivenUp& givenUp) {
            notes += u' ' + leftAsItWas(givenUp) + u'.';
        }
    }
    return notes;
}

// The damnation is whole or nothing: the marker is written beside its place before the
// summon list is touched, so that a marker that cannot be written stops the damnation with
// every spirit kept, and it takes its place once the removals are on disk: a summon list
// whose edit is given up (EditGivenUp) leaves no marker either.
void damnProgram()
{
    PendingReplacement marker(programPath(damnedMarkerFile), encodeDataText(damnedMarkerLine));
    eraseSpirits(damnationRemovals);
    marker.commit();
}

void offerUniqueSpirit(frmFight& fight)
{
    const QString& N = spirit.name;
    const int answer = seam().messageBox(
        QStringLiteral("You have defeated the powerful Unique Spirit ") + N
            + QStringLiteral(". In your hand you hold the key to its power. Do you wish to add ")
            + N + QStringLiteral(" to your spirit list? Doing so will give ") + N
            + QStringLiteral(" a permanent spot on your spirit list, where it will materialize "
                             "occasionaly at its own volition."),
        vbYesNo, QStringLiteral("Decide the Spirit's Fate"));
    if (answer != vbYes) {
        seam().messageBox(QStringLiteral("You have made your choice: ") + N
                              + QStringLiteral(" will NOT be added to your permanent Spirit List."),
                          vbOKOnly, QString());
        return;
    }
    const auto tierRoll = static_cast<std::int16_t>(drawOneTo(100));
    for (const TierBand& band : tierBands) {
        if (tierRoll <= band.highestRoll) {
            try {
                fight.permanentAdd(getSpiritListFile(band.level));
            } catch (const EditGivenUp& givenUp) {
                seam().messageBox(leftAsItWas(givenUp) + QStringLiteral(": ") + N
                                      + QStringLiteral(" has not been added to it."),
                                  vbOKOnly, QString());
                return;
            }
            seam().messageBox(QStringLiteral("The spirit ") + N
                                  + QStringLiteral(" has been permanently added to the list of ")
                                  + band.tierWords + QStringLiteral(" spirits."),
                              vbOKOnly, QString());
            return;
        }
    }
}

} // namespace

void frmFight::goodGuyWins()
{
    lblInstruct->setText(QStringLiteral("Congratulations! You have defeated the spirit ")
                         + lblFightName->text()
                         + QStringLiteral(". The spirit has succumbed to your power, and will now "
                                          "be yours to summon whenever you wish..."));

    const SpiritRecord& won = isUniqueSpirit ? uniqueSpirit : spirit;
    try {
        const FileEditLock lock(programPath(summonListFile));
        StoredList summonList(summonListFile);
        summonList.append(won.name + QStringLiteral(" ! ") + won.description);
        std::move(summonList).rewrite(ListEnding::EmptyLineAfterEnd);
    } catch (const EditGivenUp& givenUp) {
        // The victory stands, with its boxes and its offer; only the summon list is as it was.
        lblInstruct->setText(QStringLiteral("Congratulations! You have defeated the spirit ") + lblFightName->text()
                             + QStringLiteral(". ") + leftAsItWas(givenUp)
                             + QStringLiteral(": the spirit has not been added to it."));
    }

    if (spiritLevel == levelUltraRare) {
        if (spirit.name.startsWith(QStringLiteral("God")))
            seam().messageBox(godVictoryPrompt, vbInformation,
                              QStringLiteral("GOD HAS BEEN DEFEATED!"));
        if (spirit.name.startsWith(QStringLiteral("The Devil")))
            seam().messageBox(devilVictoryPrompt, vbInformation,
                              QStringLiteral("YOU HAVE DEFEATED THE DARK PRINCE!"));
    }

    if (isUniqueSpirit)
        offerUniqueSpirit(*this);
}

void frmFight::spiritWins()
{
    // The removals of a loss are one edit of the summon list: given up, none is made.
    const auto noneTaken = [](const EditGivenUp& givenUp) {
        return u' ' + leftAsItWas(givenUp) + QStringLiteral(": none of your spirits has been taken");
    };
    QString lossMessage;
    for (const LossRow& row : losses) {
        if (spiritLevel != row.level)
            continue;
        try {
            const QStringList names = eraseSpirits(row.removals);
            lossMessage = row.message;
            Label1->setVisible(true);
            Label* lossLabels[] = {lblLoss1, lblLoss2, lblLoss3, lblLoss4};
            for (int i = 0; i < row.removals; ++i)
                lossLabels[i]->setText(names[i]);
        } catch (const EditGivenUp& givenUp) {
            lossMessage = noneTaken(givenUp) + u'.';
        }
    }

    if (spiritLevel == levelUltraRare) {
        if (spirit.name.startsWith(u'G')) {
            seam().messageBox(
                QStringLiteral("You have challanged the benevolent ruler of the universe, and "
                               "failed. In so doing, have UNLEASHED THE WRATH OF GOD! Your spirit "
                               "files will be erased and your copy of this program has been "
                               "effectively annihilated!"),
                vbCritical, QStringLiteral("THE WRATH OF GOD"));
            lossMessage += restoreShippedLevelLists();
        }
        if (spirit.name.startsWith(u'T')) {
            seam().messageBox(
                QStringLiteral("You have challanged the Dark Prince of the universe, and lost. The "
                               "Devil has freed all of the spirits you previously commanded, and "
                               "your program has been ETERNALLY DAMNED!"),
                vbCritical, QStringLiteral("ETERNAL DAMNATION!"));
            try {
                damnProgram();
            } catch (const EditGivenUp& givenUp) {
                lossMessage += noneTaken(givenUp) + QStringLiteral(", and your program is not damned.");
            }
        }
    }

    lblInstruct->setText(QStringLiteral("You were not wise in challenging the spirit ")
                         + lblFightName->text()
                         + QStringLiteral(". It has broken the circle and now you shall feel its "
                                          "wrath...")
                         + lossMessage);
}

} // namespace wm
