#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <sys/types.h>

namespace wm {

// Writes all of bytes to an open file at its position, retrying short and interrupted writes.
// 0 when everything was written, else the errno of the failure.
int writeAll(int fd, QByteArrayView bytes);
// Bytes in pieces, one after the other: a file's new bytes made of slices of others, written
// without being joined first.
using BytePieces = QList<QByteArrayView>;
qint64 sizeOf(const BytePieces& pieces);
// Writes the bytes from from up to to of pieces to an open file at its position, many pieces
// a call, retrying short and interrupted writes, for a file synced next: each 64 MiB written
// start their way to the disk at once. 0, or the errno of the failure.
int writePieces(int fd, const BytePieces& pieces, qint64 from, qint64 to);
// Reads a whole open file, from its start whatever its position, into an empty byte array,
// retrying interrupted reads: straight into the room reserved in it. 0 when everything was
// read, else the errno of the failure.
int readAll(int fd, QByteArray& into);
// Appends to into up to count bytes of an open file from offset on (fewer at its end),
// retrying short and interrupted reads. 0 when they were read, else the errno of the failure.
int readAt(int fd, off_t offset, qsizetype count, QByteArray& into);
// Copies the bytes of one open file from offset on, length of them or up to its end when length
// is negative, to the same place in another, without moving either file's position, a chunk at
// a time. 0, or the errno of the failure.
int copyBytes(int from, int to, off_t offset, off_t length);
// Syncs a folder's entries (a rename, a new or removed file) to the disk: without it a power cut
// may still undo them. Best effort: what was done is done whether the sync succeeds or not.
void syncFolder(const QByteArray& folder);

} // namespace wm
