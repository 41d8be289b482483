#pragma once

#include "platform/files/DataFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace wm {

// How a rewritten list ends: with one empty line after its "@" (the summon list, and a tier
// list that Create rewrites), or with the "@" line itself (a tier list that keeps a spirit).
enum class ListEnding { EmptyLineAfterEnd, AtEnd };

// A list file held in memory for an edit, as the file stores it: the bytes of every entry,
// each followed by the line end of the file's encoding, back to back in one buffer, so that a
// rewrite writes each entry the edit leaves alone byte for byte as it was read, and an edit of
// a long list costs a few bytes per entry beyond the file's own. An entry's text is decoded
// only when it is asked for. Entries count from 0 in file order, among those the edit has not
// taken.
class StoredList {
public:
    // Reads the list file at a relative path (engine/ListFiles.h, ListEntryReader: its
    // failures, with the file unchanged).
    explicit StoredList(const QString& relativePath);

    qsizetype size() const { return lineStarts.size() - 1 - taken.size(); }
    // Entry i as the list reads it.
    QString entry(qsizetype i) const;
    // Removes entry i and returns it.
    QString take(qsizetype i);
    // Adds an entry after the others, in the encoding of the file's new lines.
    void append(const QString& entry);

    // Rewrites the file: its byte-order mark, the entries, the "@" line and the ending,
    // replacing it in one step (platform/files/AtomicFile.h): a failure leaves the old list
    // whole. The buffer becomes the new file's bytes, so the list is spent.
    void rewrite(ListEnding ending) &&;

private:
    // The place in lineStarts of entry i.
    qsizetype lineOf(qsizetype i) const;

    QString relativePath;
    TextEncoding encoding;
    QByteArray lineEnd;
    // Room for the byte-order mark, then the lines.
    QByteArray lines;
    // Where each line begins in lines, and at the end where the last one ends.
    QList<qsizetype> lineStarts;
    // The lines taken, in ascending order: an edit takes a few, so a removal costs nothing
    // in the list's length.
    QList<qsizetype> taken;
};

} // namespace wm
