#pragma once

#include "platform/files/OpenFile.h"

#include <QString>

#include <stdexcept>

namespace wm {

// Held over one read-modify-write of a data file (read it, change it in memory, rewrite it
// with replaceFileAtomically): while it is held, every other holder of a FileEditLock on the
// same file, in this program or another, waits. An edit made under it starts from the file
// as the last edit left it, so two programs sharing the data folder lose none of each other's
// changes. It makes no file of its own and needs no right to write the folder. Its wait never
// blocks the windows: while another program holds the file, the user is soon asked whether
// to wait on or give the edit up (BusyListWait.h).
//
// A rewrite puts a new file in the old one's place, so the lock is taken on the file the path
// leads to (links followed) and taken again on the new one when a rewrite replaced it in the
// meantime. A path that leads to no file gets no lock: the edit's own read names what is wrong.
// Once it holds the lock, a rewrite in place of the file that a killed program left halfway is
// undone (recoverInterruptedRewrite), so that the edit reads a whole file.
// Throws DataError when the file system refuses the lock, and EditGivenUp when the user
// chose not to wait. Never nest two on one file: the inner one would wait for the outer.
class FileEditLock {
public:
    explicit FileEditLock(const QString& path);
    FileEditLock(const FileEditLock&) = delete;
    FileEditLock& operator=(const FileEditLock&) = delete;

private:
    OpenFile locked;
};

// The user chose not to wait for the other program that holds the list: the edit is given
// up before anything was read or written, and the list is as that program leaves it.
class EditGivenUp : public std::runtime_error {
public:
    explicit EditGivenUp(const QString& path);
    // The list's path, as the edit named it.
    QString path() const { return listPath; }

private:
    QString listPath;
};

} // namespace wm
