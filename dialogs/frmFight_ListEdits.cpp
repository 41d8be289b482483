#include "dialogs/frmFight.h"
#include "dialogs/frmFight_ListEdits.h"

#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "platform/RandomDraw.h"

#include <QListWidget>

namespace wm {

void rewriteFightList(const QString& relativePath, const QListWidget* lines, ListEnding ending)
{
    QStringList written;
    for (int j = 0; j < lines->count(); ++j)
        written.append(lines->item(j)->text());
    if (ending == ListEnding::EmptyLineAfterEnd)
        written.append(QString());
    writeListFile(relativePath, written);
}

QString frmFight::eraseSpirit()
{
    return eraseSpirits(*this, 1).constFirst();
}

QStringList eraseSpirits(frmFight& fight, int count)
{
    QListWidget* lstSummon = fight.lstSummon;
    lstSummon->clear();
    lstSummon->addItems(readListEntries(summonListFile));
    lstSummon->addItem(listEnd);

    QStringList names;
    for (int removal = 0; removal < count; ++removal) {
        const int entries = lstSummon->count() - 1;
        // Drawn at every removal, also when only the "@" is left.
        const int k = drawEntryIndex(entries);
        if (entries == 0) {
            names.append(QString());
            continue;
        }
        names.append(getSpiritName(lstSummon->item(k)->text()));
        delete lstSummon->takeItem(k);
    }

    rewriteFightList(summonListFile, lstSummon, ListEnding::EmptyLineAfterEnd);
    lstSummon->clear();
    return names;
}

void frmFight::permanentAdd(const QString& filePath)
{
    lstPerm->clear();
    lstPerm->addItems(readListEntries(filePath));
    lstPerm->addItem(encodeText(spirit.name + QStringLiteral(" ! ") + spirit.description));
    lstPerm->addItem(listEnd);
    rewriteFightList(filePath, lstPerm, ListEnding::AtEnd);
}

} // namespace wm
