#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace wm {

// Replaces the file at path with bytes in one step: the bytes go to a temporary file in the
// same folder, are flushed to the disk, and the temporary is renamed over the old file. A
// reader, or a program that dies halfway, sees the old file or the new one, never a truncated
// one. On any failure the temporary is removed, the old file is left byte for byte, and a
// DataError names the failure and path ("Path not found" when the folder is missing,
// "Permission denied" when the file, or the folder of a new file, cannot be written,
// "Device I/O error" for a failed write).
// - A new file gets the permissions a plain create would give it; an old file keeps its own.
// - A symbolic link stays a link: the file it leads to is replaced, in that file's folder.
// - A writable file in a folder that cannot be written (a shared install) is rewritten in
//   place, from its first changed byte; a failed write there puts the old bytes back.
void replaceFileAtomically(const QString& path, const QByteArray& bytes);

// Removes the temporaries of replacements that never finished (the program was killed) from
// a folder: only files named as this program names its temporaries, and none that a running
// replacement still writes. Files that cannot be removed are left.
void removeLeftOverTemporaries(const QString& folder);

// The steps of a replacement, in order, at which a test may make it fail.
enum class AtomicStep {
    TemporaryCreated, // the temporary exists and is empty (in place: nothing written yet)
    HalfWritten,      // the first half of the bytes is in the temporary (in place: in the file)
    Flushed,          // all bytes are written and synced, the old file is still in place
                      // (in place: the new bytes are, and the old ones are put back)
};

// Tests only: a hook asked at each step; answering true fails the replacement there, as a
// full disk or a lost device would (a "Device I/O error"). An empty hook removes it.
void setAtomicFaultHook(std::function<bool(AtomicStep)> hook);

} // namespace wm
