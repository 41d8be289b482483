#pragma once

#include <QByteArrayView>

#include <sys/types.h>

namespace wm {

// Writes all of bytes to an open file, retrying short and interrupted writes: at the file's
// position, or at offset. 0 when everything was written, else the errno of the failure.
int writeAll(int fd, QByteArrayView bytes);
int writeAllAt(int fd, QByteArrayView bytes, off_t offset);

} // namespace wm
