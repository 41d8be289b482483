#pragma once

#include "engine/ListFieldReader.h"
#include "platform/files/DataFile.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// Spirit list files: entries of the form name "!" description, one field each, closed by
// a field "@". Tier lists hold their entries scrambled (engine/Encode.h), the summon list plain.
namespace wm {

inline const QString listEnd = QStringLiteral("@");

// The relative path of a level's tier list, or an empty text for any other text.
QString getSpiritListFile(const QString& level);

// A list as read: its entries before the first "@", exactly as stored, the bytes the file holds
// each of them in, and the encoding of the file's new lines (platform/files/DataFile.h).
struct ListFile {
    QStringList entries;
    QByteArrayList storedEntries;
    TextEncoding encoding = TextEncoding::Utf8;
};

// A list file read entry by entry, up to its "@", so that a reader keeps only what it needs
// of a long list. Made, it has read the file at a relative path: it throws DataError when the
// file or its folder is missing.
class ListEntryReader {
public:
    explicit ListEntryReader(const QString& relativePath);

    // Reads the next entry into entry; false at the "@". A list that ends before its "@"
    // throws "Input past end of file", saying that no "@" line ends the list.
    bool next(QString& entry);
    // The same without decoding the entry: stored() and storedOffset() tell its bytes.
    bool next();
    // The bytes the file holds the entry read last in, to be written on a line of its own
    // (platform/files/DataFile.h, encodeAsRead), and where they lie in fileBytes(), or -1 when
    // they were made for it (ListFieldReader::storedField).
    QByteArrayView stored() { return fields.storedField(); }
    qsizetype storedOffset() const { return fields.storedFieldOffset(); }
    const QByteArray& fileBytes() const { return fields.fileBytes(); }
    TextEncoding encoding() const { return fields.encoding(); }

private:
    void readField();

    QString path;
    ListFieldReader fields;
    QByteArray endBytes;
};

// The list file at a relative path, whole; failures as ListEntryReader's. Lists of any length
// are read.
ListFile readListFile(const QString& relativePath);
QStringList readListEntries(const QString& relativePath);

// Rewrites a list file whole from the bytes of its lines (each ends with CR LF, in the
// encoding), after the byte-order mark that byteOrderMark gives. The old file stays intact
// when the write fails. The edits rewrite their lists through engine/StoredList.h, which
// holds a long list more compactly.
void writeListFile(const QString& relativePath, const QByteArrayList& lines, TextEncoding encoding);

// One entry of the list, drawn at random without reseeding; "@" when the list is empty.
QString pickSpiritEntry(const QString& relativePath);

// The text before the first "!" (the whole entry when it has none).
QString getSpiritName(const QString& entry);
// The text after the last "!" (the whole entry when it has none).
QString getSpiritDescription(const QString& entry);

// Disables the fight dialog's Fight button when the present spirit is in the summon list.
void checkSummonList();

} // namespace wm
