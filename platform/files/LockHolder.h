#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace wm {

// The process that holds a flock on the file of that device and inode, as a text in the form
// of /proc/locks tells it: the first such lock that is held, not waited for. Nothing when
// there is none.
std::optional<pid_t> flockHolderIn(QByteArrayView procLocks, dev_t device, ino_t inode);

// Who holds a flock on the open file, in words for the user: "<program> (process <id>)",
// the program's name as the system keeps it (/proc/<id>/comm), or "another program" when
// that cannot be told (a program on another machine sharing the folder, a process hidden
// from this one).
QString flockHolderOf(int fd);

} // namespace wm
