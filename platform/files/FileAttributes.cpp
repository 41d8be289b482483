#include "platform/files/FileAttributes.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cerrno>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace wm {
namespace {

// The names of a file's extended attributes; none on a file system that keeps none.
std::optional<QByteArrayList> attributeNames(int fd)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(QByteArrayList()) : std::nullopt;
        QByteArray names(size, Qt::Uninitialized);
        const ssize_t got = ::flistxattr(fd, names.data(), static_cast<size_t>(names.size()));
        if (got < 0 && errno == ERANGE)
            continue; // one was added meanwhile
        if (got < 0)
            return std::nullopt;
        names.truncate(got);
        QByteArrayList list = names.split('\0');
        list.removeAll(QByteArray());
        return list;
    }
}

std::optional<QByteArray> attributeValue(int fd, const QByteArray& name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = ::fgetxattr(fd, name.constData(), value.data(), static_cast<size_t>(value.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        return value;
    }
}

bool takeAttributes(int from, int to)
{
    const std::optional<QByteArrayList> wanted = attributeNames(from);
    const std::optional<QByteArrayList> held = attributeNames(to);
    if (!wanted || !held)
        return false;
    for (const QByteArray& name : *held) {
        if (!wanted->contains(name) && ::fremovexattr(to, name.constData()) != 0)
            return false;
    }
    for (const QByteArray& name : *wanted) {
        const std::optional<QByteArray> value = attributeValue(from, name);
        if (!value)
            return false;
        // One the kernel gave the new file already (a security label) is left as it is.
        if (held->contains(name) && attributeValue(to, name) == value)
            continue;
        if (::fsetxattr(to, name.constData(), value->constData(), static_cast<size_t>(value->size()), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

void takeAccessAcl(int from, int to)
{
    const char* const acl = "system.posix_acl_access";
    if (const std::optional<QByteArray> value = attributeValue(from, acl))
        ::fsetxattr(to, acl, value->constData(), static_cast<size_t>(value->size()), 0);
}

bool takeFileAttributes(int from, const struct stat& fromInfo, int to)
{
    struct stat toInfo {};
    if (::fstat(to, &toInfo) != 0)
        return false;
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
    if ((toInfo.st_uid != fromInfo.st_uid || toInfo.st_gid != fromInfo.st_gid)
        && ::fchown(to, toInfo.st_uid == fromInfo.st_uid ? static_cast<uid_t>(-1) : fromInfo.st_uid,
                    fromInfo.st_gid) != 0)
        return false;
    if (!takeAttributes(from, to) || ::fchmod(to, fromInfo.st_mode & 07777) != 0)
        return false;
    // The kernel drops a set-group-ID bit that this user may not set, silently.
    return ::fstat(to, &toInfo) == 0 && toInfo.st_uid == fromInfo.st_uid && toInfo.st_gid == fromInfo.st_gid
           && (toInfo.st_mode & 07777) == (fromInfo.st_mode & 07777);
}

} // namespace wm
