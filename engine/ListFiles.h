#pragma once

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

// The list file at a relative path. Throws DataError when the file or folder is missing, or
// "Input past end of file" (saying that no "@" line ends the list) when the list ends before
// its "@". Lists of any length are read.
ListFile readListFile(const QString& relativePath);
QStringList readListEntries(const QString& relativePath);

// Rewrites a list file whole from the bytes of its lines (each ends with CR LF, in the
// encoding), after the byte-order mark that byteOrderMark gives: an edit writes the entries
// it leaves alone as they were stored, and its new lines with encodeDataLine. The old file
// stays intact when the write fails.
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
