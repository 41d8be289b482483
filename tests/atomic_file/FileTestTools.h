#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace wm::test {

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline struct stat statusOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// Every extended attribute of a file, by name: its ACL is "system.posix_acl_access".
inline QMap<QByteArray, QByteArray> attributesOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray names(65536, '\0');
    const ssize_t size = ::listxattr(name.constData(), names.data(), static_cast<size_t>(names.size()));
    QMap<QByteArray, QByteArray> attributes;
    for (const QByteArray& attribute : names.first(size < 0 ? 0 : size).split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t got =
            ::getxattr(name.constData(), attribute.constData(), value.data(), static_cast<size_t>(value.size()));
        attributes.insert(attribute, value.first(got < 0 ? 0 : got));
    }
    return attributes;
}

// Runs action with the file-system identity of another user and group (this thread's alone),
// which also drops root's overrides of permissions and ownership; root's own identity when
// both are 0. Only root may take another's: the caller skips otherwise.
template <typename Action>
void asUser(uid_t user, gid_t group, Action&& action)
{
    struct Identity {
        Identity(uid_t user, gid_t group)
        {
            ::setfsgid(group);
            ::setfsuid(user);
        }
        ~Identity()
        {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    } const taken(user, group);
    action();
}

} // namespace wm::test
