#pragma once

#include "platform/files/OpenFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

namespace wm {

// Replaces the file at path with bytes in one step: the bytes go to a temporary file in the
// same folder, are synced to the disk, and the temporary is renamed over the old file. A
// reader, or a program killed at any moment, sees the old file or the new one, never a
// truncated one. On any failure the temporary is removed, the old file is left byte for byte,
// and a DataError names the failure and path ("Path not found" when the folder is missing,
// "Permission denied" when the file cannot be written, "Device I/O error" for a failed write).
// - A folder that cannot be written (a shared install) can hold no temporary, and a file in it
//   is never rewritten in place, where a kill halfway would leave it cut short: the replacement
//   is refused, before anything changes, with "Permission denied" naming the folder.
// - A new file gets the permissions a plain create would give it; an old file keeps its own.
// - A symbolic link stays a link: the file it leads to is replaced, in that file's folder.
void replaceFileAtomically(const QString& path, const QByteArray& bytes);

// A replacement in two steps, for a change that must reach two files or neither. Made, it
// holds the new file written whole and synced beside the old one, every check and write done:
// it failed as replaceFileAtomically would on anything but the rename. commit() renames it
// over the old file. Dropped without a commit (the other file's change failed), it removes its
// temporary, and the old file stays as it was.
class PendingReplacement {
public:
    PendingReplacement(const QString& path, const QByteArray& bytes);
    ~PendingReplacement();
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;

    void commit();

private:
    [[noreturn]] void fail(int error) const;
    void createTemporary();
    void writeTemporary(const QByteArray& bytes, mode_t mode);

    QString shownPath;
    QString file;
    QByteArray temporaryName;
    OpenFile temporary;
};

// Removes the temporaries of replacements that never finished (the program was killed) from
// a folder, and from the folder of each file that a link in it leads to, where that file's
// temporaries are made: only files named as this program names its temporaries, and never one
// that a running replacement holds. Files that cannot be removed are left.
void removeLeftOverTemporaries(const QString& folder);

// The steps of a replacement, in order, at which a test may make it fail or end.
enum class AtomicStep {
    TemporaryNamed,   // the temporary has just been made under its name, not yet locked
    TemporaryCreated, // the temporary is locked and empty
    HalfWritten,      // the first half of the bytes is in the temporary
    Written,          // all bytes are in the temporary, not yet synced
    Flushed,          // the temporary is synced; the old file is still in place
    Renamed,          // the new file is in place; its folder is not synced yet
};

// Tests only: a hook asked at each step; answering true fails the replacement there, as a
// full disk or a lost device would (a "Device I/O error"). Once the new file is in place
// nothing fails the replacement any more: the answer at Renamed is not taken. An empty hook
// removes it.
void setAtomicFaultHook(std::function<bool(AtomicStep)> hook);

} // namespace wm
