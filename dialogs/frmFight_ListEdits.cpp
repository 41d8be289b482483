/*
 * Edits the spirit lists for the fight's outcomes, each under a FileEditLock held from the reading
 * to the rewrite. eraseSpirits draws and takes entries from one reading of the summon list, and
 * eraseSpirit is its one-removal case. permanentAdd appends the fight's spirit, encoded, to a tier
 * list and rewrites it with ListEnding::AtEnd.
 */
#include "dialogs/frmFight.h"
#include "dialogs/frmFight_ListEdits.h"

#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "engine/StoredList.h"
#include "platform/files/FileEditLock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/RandomDraw.h"

namespace wm {

QString frmFight::eraseSpirit()
{
    // eraseSpirits appends one name for each removal, so the list it returns holds exactly one.
    return eraseSpirits(1).constFirst();
}

QStringList eraseSpirits(int count)
{
    const FileEditLock lock(programPath(summonListFile));
    StoredList summonList(summonListFile);

    QStringList names;
    for (int removal = 0; removal < count; ++removal) {
        const auto entries = static_cast<int>(summonList.size());
        // Drawn at every removal, also when only the "@" is left.
        const int k = drawEntryIndex(entries);
        names.append(entries == 0 ? QString() : getSpiritName(summonList.take(k)));
    }
    std::move(summonList).rewrite(ListEnding::EmptyLineAfterEnd);
    return names;
}

void frmFight::permanentAdd(const QString& filePath)
{
    const FileEditLock lock(programPath(filePath));
    StoredList tierList(filePath);
    tierList.append(encodeText(spirit.name + QStringLiteral(" ! ") + spirit.description));
    std::move(tierList).rewrite(ListEnding::AtEnd);
}

} // namespace wm
