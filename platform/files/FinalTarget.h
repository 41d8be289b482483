#pragma once

#include <QByteArray>

namespace wm {

// The file that an open of a path reaches, found as the kernel finds it: each folder on the
// way with its links followed where they stand, and a link in the last place followed from the
// real folder that holds it, so that ".." in a relative link leaves that folder and not the
// folder the path was written with. A link that leads to no file yet leads to the file that an
// open for writing would create.
struct FinalTarget {
    QByteArray folder; // absolute, no link on the way
    QByteArray name;   // the file's name in it: no link, or no file yet

    QByteArray path() const;
};

// 0 once target holds the file that a native path leads to, else the errno that an open of the
// path fails with (ENOENT or ENOTDIR for a missing folder, ELOOP for a loop of links, EISDIR
// for a folder in the file's place).
int findFinalTarget(const QByteArray& path, FinalTarget& target);
// 0 once real holds the folder a native path leads to, absolute and without links (realpath),
// else the errno of the failure.
int findRealFolder(const QByteArray& folder, QByteArray& real);

} // namespace wm
