#pragma once

#include "platform/files/FinalTarget.h"
#include "platform/files/OpenFile.h"
#include "platform/files/SystemFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace wm {

// Replaces the file at path with bytes in one step: the bytes go to a temporary file in the
// same folder, are synced to the disk, and the temporary is renamed over the old file. A
// reader, or a program killed at any moment, sees the old file or the new one, never a
// truncated one. On any failure the temporary is removed, the old file is left byte for byte,
// and a DataError names the failure and path ("Path not found" when the folder is missing,
// "Permission denied" when the file cannot be written, "Device I/O error" for a failed write).
// - The file replaced is the one an open of path reaches: links are followed as the kernel
//   follows them (platform/files/FinalTarget.h), and a link stays a link.
// - An old file keeps what it has beyond its bytes, as a plain rewrite of it would: its owner,
//   group, permissions, extended attributes and ACLs, and its other names (hard links). The
//   temporary takes them on before the rename where this user may give them; where not (a
//   file of another owner, or of a group this user is not in, or one with several names) the
//   file is rewritten in place, as safely: a copy of its old bytes is written and synced
//   beside it first, then the new bytes go into the file, and the copy goes once they are
//   synced. A program killed in between leaves the copy, and the next start puts the old
//   bytes back from it (removeLeftOverTemporaries), as does the next edit of the file.
// - A new file gets the permissions a plain create would give it (the umask, or the folder's
//   default ACL).
// - A folder that cannot be written (a shared install) can hold neither a temporary nor a
//   copy, and a file in it is never rewritten without one, where a kill halfway would leave it
//   cut short: the replacement is refused, before anything changes, with "Permission denied"
//   naming the folder.
void replaceFileAtomically(const QString& path, const QByteArray& bytes);
// The same with the new bytes in pieces (platform/files/SystemFile.h), written as they lie.
void replaceFileAtomically(const QString& path, const BytePieces& pieces);

// A replacement in two steps, for a change that must reach two files or neither. Made, it
// holds the new file written whole and synced beside the old one, every check and write done:
// it failed as replaceFileAtomically would on anything but the rename. commit() renames it
// over the old file. Dropped without a commit (the other file's change failed), it removes its
// temporary, and the old file stays as it was. A file rewritten in place holds its synced copy
// of the old bytes once made, and commit() writes the new bytes: a write that fails there (a
// full disk) puts the old bytes back and throws.
enum class AtomicStep;

class PendingReplacement {
public:
    PendingReplacement(const QString& path, const QByteArray& bytes);
    // The new bytes in pieces, whose bytes stay as they are until the replacement is done.
    PendingReplacement(const QString& path, const BytePieces& pieces);
    ~PendingReplacement();
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;

    void commit();

private:
    void prepare();
    [[noreturn]] void fail(int error) const;
    void createTemporary(bool asPlainCreate);
    void reach(AtomicStep step, int error) const;
    void writeTemporary();
    void keepOldBytes(const struct stat& oldInfo);
    void rewriteInPlace();

    QString shownPath;
    FinalTarget file;
    QByteArray temporaryName; // in place: the name of the copy of the old bytes
    OpenFile temporary;
    // The new bytes (held here when given whole), and, rewritten in place, the file.
    QByteArray givenBytes;
    BytePieces newBytes;
    OpenFile inPlace;
};

// Removes the temporaries of replacements that never finished (the program was killed) from
// a folder, and from the folder of each file that a link in it leads to, where that file's
// temporaries are made: only files named as this program names its temporaries, and never one
// that a running replacement holds. Files that cannot be removed are left. A file whose rewrite
// in place was killed halfway gets its old bytes back from the copy left beside it.
void removeLeftOverTemporaries(const QString& folder);

// Puts back the old bytes of the file at path (links followed) from a copy that a rewrite in
// place left when it was killed, so that an edit starts from a whole file; a copy that a
// running rewrite holds is its own. Throws DataError naming path when a copy is left that
// cannot be put back and removed: no edit may follow it, which a later start would undo.
void recoverInterruptedRewrite(const QString& path);

// The steps of a replacement, in order, at which a test may make it fail or end. A rewrite
// in place writes its copy of the old bytes through the first five steps, then goes on with
// its own.
enum class AtomicStep {
    TemporaryNamed,   // the temporary has just been made under its name, not yet locked
    TemporaryCreated, // the temporary is locked and empty
    HalfWritten,      // the first half of the bytes is in the temporary
    Written,          // all bytes are in the temporary, not yet synced
    Flushed,          // the temporary is synced; the old file is still in place
    Renamed,          // the new file is in place; its folder is not synced yet
    // A rewrite in place, after Flushed:
    CopyKept,       // the copy of the old bytes is under its name as a copy, and synced
    HalfRewritten,  // the first half of the new bytes is in the file, over the old ones
    Rewritten,      // all new bytes are in the file, cut to their size, not yet synced
    RewriteFlushed, // the file is synced; the copy is still there
    CopyRemoved,    // the copy is gone: the rewrite is done; its folder is not synced yet
    // Old bytes put back from a copy, by a failed rewrite or the next start:
    HalfRestored, // the first half of the old bytes is back in the file
    Restored,     // all old bytes are back and synced; the copy is still there
};

// Tests only: a hook asked at each step; answering true fails the replacement there, as a
// full disk or a lost device would (a "Device I/O error"). Once the new file is in place
// nothing fails the replacement any more: the answers at Renamed and CopyRemoved are not
// taken. An empty hook removes it.
void setAtomicFaultHook(std::function<bool(AtomicStep)> hook);

} // namespace wm
