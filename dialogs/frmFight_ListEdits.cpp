#include "dialogs/frmFight.h"
#include "dialogs/frmFight_ListEdits.h"

#include "dialogs/ListBoxLines.h"
#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "platform/files/FileEditLock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/RandomDraw.h"

#include <QListWidget>

namespace wm {

TextEncoding readFightList(const QString& relativePath, QListWidget* lines)
{
    const ListFile list = readListFile(relativePath);
    lines->clear();
    addListEntries(lines, list);
    return list.encoding;
}

void rewriteFightList(const QString& relativePath, const QListWidget* lines, ListEnding ending,
                      TextEncoding encoding)
{
    QByteArrayList written = listBoxLines(lines, encoding);
    if (ending == ListEnding::EmptyLineAfterEnd)
        written.append(QByteArray());
    writeListFile(relativePath, written, encoding);
}

QString frmFight::eraseSpirit()
{
    return eraseSpirits(*this, 1).constFirst();
}

QStringList eraseSpirits(frmFight& fight, int count)
{
    QListWidget* lstSummon = fight.lstSummon;
    const FileEditLock lock(programPath(summonListFile));
    const TextEncoding encoding = readFightList(summonListFile, lstSummon);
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

    rewriteFightList(summonListFile, lstSummon, ListEnding::EmptyLineAfterEnd, encoding);
    lstSummon->clear();
    return names;
}

void frmFight::permanentAdd(const QString& filePath)
{
    const FileEditLock lock(programPath(filePath));
    const TextEncoding encoding = readFightList(filePath, lstPerm);
    lstPerm->addItem(encodeText(spirit.name + QStringLiteral(" ! ") + spirit.description));
    lstPerm->addItem(listEnd);
    rewriteFightList(filePath, lstPerm, ListEnding::AtEnd, encoding);
}

} // namespace wm
