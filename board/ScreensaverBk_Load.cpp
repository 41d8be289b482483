// The board's start-up: the spirit of the run, its runes and the damned state.
#include "board/ScreensaverBk.h"

#include "board/BoardEngineWindows.h"
#include "dialogs/frmFight.h"
#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "engine/SpiritDraw.h"
#include "engine/SpiritLevels.h"
#include "engine/UniqueSpirit.h"
#include "platform/forms/Label.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/RandomDraw.h"
#include "platform/seam/Seam.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace wm {
namespace {

const QString damnedMarkerName = QStringLiteral("DAMNED.txt");

// Whether an ordinary, visible file is stored under exactly the marker's name. The directory
// listing gives names as stored, so "damned.txt" never counts, also on a file system that
// ignores letter case; a folder of that name does not count either.
bool damnedMarkerExists()
{
    const QFileInfo marker(programPath(damnedMarkerFile));
    return marker.dir().entryList({marker.fileName()}, QDir::Files).contains(damnedMarkerName);
}

} // namespace

void ScreensaverBk::Form_Load()
{
    installBoardEngineWindows();

    seam().reseedFromClock();
    Timer1->start(70);
    spiritLevel = attemptToSummonSpirit();
    spiritListFile = getSpiritListFile(spiritLevel);

    if (spiritLevel != levelUnique) {
        const QString plain = encodeText(pickSpiritEntry(spiritListFile));
        spirit.name = getSpiritName(plain);
        spirit.description = getSpiritDescription(plain);
    } else {
        isUniqueSpirit = true;
        const QString name = generateUniqueSpiritName();
        spirit.name = name;
        uniqueSpirit.name = name;
        uniqueSpirit.kind = generateUniqueNature();
        uniqueSpirit.description = seam().shortDate() + u' ' + uniqueSpirit.kind;
        spirit.description = uniqueSpirit.description;
    }

    checkSummonList();

    if (spiritLevel == levelNothing) {
        noSpirit = true;
        lblSpiritName->setText(QStringLiteral("No Spirit Heeded the Summons"));
    } else if (spiritLevel == levelUnique) {
        lblSpiritName->setText(QStringLiteral("UNIQUE SPIRIT: ") + spirit.name);
    } else {
        lblSpiritName->setText(spirit.name);
    }

    // All four draws come before any rune is shown, so a replayed run draws in the same order.
    const bool air = drawOneTo(2) == 1;
    const bool earth = drawOneTo(2) == 1;
    const bool water = drawOneTo(2) == 1;
    const bool fire = drawOneTo(2) == 1;
    if (air) {
        imgAir->show();
        airAligned = true;
    }
    if (earth) {
        imgEarth->show();
        earthAligned = true;
    }
    if (water) {
        imgWater->show();
        waterAligned = true;
    }
    if (fire) {
        imgFire->show();
        fireAligned = true;
    }

    if (damnedMarkerExists()) {
        spirit.name = QStringLiteral("The Devil");
        spirit.description = QStringLiteral("The Dark Prince. Lucifer or Satan.");
        lblSpiritName->setText(spirit.name);
        frmFight::get().cmdFight->setEnabled(false);
    }
}

} // namespace wm
