#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <sys/types.h>

namespace wm {

// Writes all of bytes to an open file, retrying short and interrupted writes: at the file's
// position, or at offset. 0 when everything was written, else the errno of the failure.
int writeAll(int fd, QByteArrayView bytes);
int writeAllAt(int fd, QByteArrayView bytes, off_t offset);
// Reads a whole open file, from its start whatever its position, into an empty byte array,
// retrying interrupted reads. 0 when everything was read, else the errno of the failure.
int readAll(int fd, QByteArray& into);

} // namespace wm
