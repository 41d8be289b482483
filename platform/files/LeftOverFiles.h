#pragma once

#include "platform/files/AtomicFile.h"
#include "platform/files/FinalTarget.h"

#include <QByteArray>
#include <QString>

namespace wm {

// The files a replacement makes beside the file it replaces, hidden and named as this
// program's own so that the clean-up at start-up can never take a file of the user's:
// - ".<file name>.wraithmoor-new-XXXXXX", a temporary: the new file, or the copy of the old
//   bytes while it is written (XXXXXX being mkstemp's six letters and digits);
// - ".<file name>.wraithmoor-undo-XXXXXX", the synced copy of the old bytes of a file being
//   rewritten in place: the same temporary, renamed once whole.
// The replacement locks each (flock) from its creation until it has removed it, so that a file
// of either kind that can be locked was left by a program that ended halfway. This file also
// holds removeLeftOverTemporaries and recoverInterruptedRewrite (AtomicFile.h), which clear
// them.

// mkstemp's pattern for a temporary of file.
QByteArray temporaryPattern(const FinalTarget& file);
// The name a temporary takes as the copy of the old bytes.
QByteArray copyNameOf(const QByteArray& temporaryName);

// Puts a file's old bytes back from the open copy, synced (the steps HalfRestored and
// Restored): 0, or the errno of the failure.
int putBytesBack(int fd, int copy);

// Puts back the old bytes of file from each copy that a rewrite in place left when it ended
// halfway, and removes the copy. Throws DataError naming shownPath for one that cannot be put
// back and removed.
void putBackLeftOverCopies(const FinalTarget& file, const QString& shownPath);

} // namespace wm
