#pragma once

#include "platform/files/DataFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace wm {

// How a rewritten list ends: with one empty line after its "@" (the summon list, and a tier
// list that Create rewrites), or with the "@" line itself (a tier list that keeps a spirit).
enum class ListEnding { EmptyLineAfterEnd, AtEnd };

// A list file held in memory for an edit, as the file stores it: the file's bytes as read, and
// for each entry where its stored bytes lie, in the file's bytes where the file holds them as
// a line of its own would (as nearly all entries are), else in bytes made for it. A rewrite
// writes each entry the edit leaves alone byte for byte as it was read, straight from those
// bytes, and an edit of a long list costs 16 bytes per entry beyond the file's own. An entry's
// text is decoded only when it is asked for. Entries count from 0 in file order, among those
// the edit has not taken.
class StoredList {
public:
    // Reads the list file at a relative path (engine/ListFiles.h, ListEntryReader: its
    // failures, with the file unchanged).
    explicit StoredList(const QString& relativePath);

    qsizetype size() const { return entries.size() - taken.size(); }
    // Entry i as the list reads it.
    QString entry(qsizetype i) const;
    // Removes entry i and returns it.
    QString take(qsizetype i);
    // Adds an entry after the others, in the encoding of the file's new lines.
    void append(const QString& entry);

    // Rewrites the file: its byte-order mark, the entries, the "@" line and the ending,
    // replacing it in one step (platform/files/AtomicFile.h): a failure leaves the old list
    // whole. The list is spent.
    void rewrite(ListEnding ending) &&;

private:
    // Where an entry's stored bytes lie: [begin, end) of fileBytes, or, from fileBytes.size()
    // on, of madeBytes.
    struct Span {
        qsizetype begin, end;
    };
    QByteArrayView bytesOf(Span span) const;
    // The place in entries of entry i.
    qsizetype placeOf(qsizetype i) const;
    void appendStored(QByteArrayView stored);

    QString relativePath;
    TextEncoding encoding;
    QByteArray fileBytes;
    QByteArray madeBytes;
    QList<Span> entries;
    // The places taken, in ascending order: an edit takes a few, so a removal costs nothing
    // in the list's length.
    QList<qsizetype> taken;
};

} // namespace wm
