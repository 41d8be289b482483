#include "engine/ListFiles.h"

#include "engine/DataPaths.h"
#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritLevels.h"
#include "engine/StoredList.h"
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

ListEntryReader::ListEntryReader(const QString& relativePath)
    : path(programPath(relativePath)), fields(path), endBytes(encodeDataLine(listEnd, fields.encoding()))
{
}

bool ListEntryReader::next(QString& entry)
{
    readField();
    entry = fields.field();
    return entry != listEnd;
}

bool ListEntryReader::next()
{
    readField();
    // The stored bytes of a field read as "@" are the encoding's "@", and no other field's are.
    return stored() != QByteArrayView(endBytes);
}

void ListEntryReader::readField()
{
    try {
        fields.nextField();
    } catch (const DataError& error) {
        // The reading stops only at a field that is exactly "@": an "@" with blanks after it
        // (a hand edit) ends no list either, so the message says what is missing.
        if (error.failure() != DataError::Failure::InputPastEndOfFile)
            throw;
        const QString noEnd = QStringLiteral("no \"@\" line ends the list");
        throw DataError(DataError::Failure::InputPastEndOfFile, path,
                        fields.holdsNul() ? noEnd + QStringLiteral("; it holds NUL characters: a UTF-16 list is read "
                                                                   "only with its byte-order mark")
                                          : noEnd);
    }
}

ListFile readListFile(const QString& relativePath)
{
    ListEntryReader reader(relativePath);
    ListFile list{{}, {}, reader.encoding()};
    for (QString entry; reader.next(entry);) {
        list.storedEntries.append(reader.stored().toByteArray());
        list.entries.append(entry);
    }
    return list;
}

QStringList readListEntries(const QString& relativePath)
{
    ListEntryReader reader(relativePath);
    QStringList entries;
    for (QString entry; reader.next(entry);)
        entries.append(entry);
    return entries;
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
    const StoredList list(relativePath);
    const int k = drawEntryIndex(static_cast<int>(list.size()));
    return list.size() == 0 ? listEnd : list.entry(k);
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
    // The matches are counted first: a list without its "@" touches no window.
    const QString key = spirit.name + u' ';
    ListEntryReader reader(summonListFile);
    // Stored bytes of any encoding but UTF-16 read as UTF-8 or in the code page, where each
    // character is one byte: a name part of the key's text has the bytes before the first "!"
    // (or all of them) in one of the two lengths, and only such entries are decoded.
    const bool byLength = reader.encoding() != TextEncoding::Utf16LE && reader.encoding() != TextEncoding::Utf16BE;
    const qsizetype utf8Length = key.toUtf8().size();
    int matches = 0;
    while (reader.next()) {
        const QByteArrayView stored = reader.stored();
        if (byLength) {
            const qsizetype bang = stored.indexOf('!');
            const qsizetype nameLength = bang < 0 ? stored.size() : bang;
            if (nameLength != utf8Length && nameLength != key.size())
                continue;
        }
        matches += getSpiritName(decodeAsRead(stored, reader.encoding())) == key ? 1 : 0;
    }
    for (; matches > 0; --matches)
        engineWindows().disableFightButton();
}

} // namespace wm
