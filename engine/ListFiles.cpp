#include "engine/ListFiles.h"

#include "engine/DataPaths.h"
#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFieldReader.h"
#include "engine/SpiritLevels.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomDraw.h"

#include <utility>

namespace wm {

QString getSpiritListFile(const QString& level)
{
    static const std::pair<const QString&, QString> tierLists[] = {
        {levelNothing, QStringLiteral("\\Wraithmoor Spirit Lists\\Nothing.txt")},
        {levelOne, QStringLiteral("\\Wraithmoor Spirit Lists\\Level One Spirit List.txt")},
        {levelTwo, QStringLiteral("\\Wraithmoor Spirit Lists\\Level Two Spirit List.txt")},
        {levelThree, QStringLiteral("\\Wraithmoor Spirit Lists\\Level Three Spirit List.txt")},
        {levelFour, QStringLiteral("\\Wraithmoor Spirit Lists\\Level Four Spirit List.txt")},
        {levelUnique, QStringLiteral("\\Wraithmoor Spirit Lists\\Unique Spirit List.txt")},
        {levelUltraRare, QStringLiteral("\\Wraithmoor Spirit Lists\\Ultra Rare Spirit List.txt")},
    };
    for (const auto& [word, path] : tierLists) {
        if (level == word)
            return path;
    }
    return QString();
}

QStringList readListEntries(const QString& relativePath)
{
    ListFieldReader reader(programPath(relativePath));
    QStringList entries;
    for (QString field = reader.readField(); field != listEnd; field = reader.readField())
        entries.append(field);
    return entries;
}

void writeListFile(const QString& relativePath, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    replaceFileAtomically(programPath(relativePath), encodeDataText(text));
}

QString pickSpiritEntry(const QString& relativePath)
{
    const QStringList entries = readListEntries(relativePath);
    const int k = drawEntryIndex(static_cast<int>(entries.size()));
    return entries.isEmpty() ? listEnd : entries[k];
}

QString getSpiritName(const QString& entry)
{
    const qsizetype bang = entry.indexOf(u'!');
    return bang < 0 ? entry : entry.left(bang);
}

QString getSpiritDescription(const QString& entry)
{
    const qsizetype bang = entry.lastIndexOf(u'!');
    return bang < 0 ? entry : entry.mid(bang + 1);
}

void checkSummonList()
{
    // Winning writes name " ! " description, so a summon-list name part ends with a blank.
    const QString key = spirit.name + u' ';
    for (const QString& entry : readListEntries(summonListFile)) {
        if (getSpiritName(entry) == key)
            engineWindows().disableFightButton();
    }
}

} // namespace wm
