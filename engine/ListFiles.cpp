#include "engine/ListFiles.h"

#include "engine/DataPaths.h"
#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFieldReader.h"
#include "engine/SpiritLevels.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataError.h"
#include "platform/files/DataFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/RandomDraw.h"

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

ListFile readListFile(const QString& relativePath)
{
    const QString path = programPath(relativePath);
    ListFieldReader reader(path);
    ListFile list{{}, {}, reader.encoding()};
    try {
        for (QString field = reader.readField(); field != listEnd; field = reader.readField()) {
            list.storedEntries.append(reader.lastFieldBytes(field));
            list.entries.append(field);
        }
    } catch (const DataError& error) {
        // The reading stops only at a field that is exactly "@": an "@" with blanks after it
        // (a hand edit) ends no list either, so the message says what is missing.
        if (error.failure() != DataError::Failure::InputPastEndOfFile)
            throw;
        const QString noEnd = QStringLiteral("no \"@\" line ends the list");
        throw DataError(DataError::Failure::InputPastEndOfFile, path,
                        reader.holdsNul() ? noEnd + QStringLiteral("; it holds NUL characters: a UTF-16 list is read "
                                                                   "only with its byte-order mark")
                                          : noEnd);
    }
    return list;
}

QStringList readListEntries(const QString& relativePath)
{
    return readListFile(relativePath).entries;
}

void writeListFile(const QString& relativePath, const QByteArrayList& lines, TextEncoding encoding)
{
    QByteArray bytes = byteOrderMark(encoding, lines.isEmpty() ? QByteArrayView() : QByteArrayView(lines.first()));
    const QByteArray lineEnd = encodeDataLine(QStringLiteral("\r\n"), encoding);
    for (const QByteArray& line : lines) {
        bytes += line;
        bytes += lineEnd;
    }
    replaceFileAtomically(programPath(relativePath), bytes);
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
