// A rewrite keeps what a list has beyond its bytes, as a plain rewrite of it would: its owner,
// group, permissions, ACLs, extended attributes and other names, in a folder a group shares.
// Each case is written under the file-system identity of a member of that group.
#include "platform/files/AtomicFile.h"
#include "tests/atomic_file/FileTestTools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ExpectDataError.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wm::test {
namespace {

const QByteArray oldList = "Asmodeus ! A prince of Hell\r\n@\r\n\r\n";
const QByteArray newList = "Asmodeus ! A prince of Hell\r\nBelial ! A king\r\n@\r\n\r\n";

constexpr uid_t root = 0;
constexpr uid_t member = 1001; // a member of the group games
constexpr gid_t games = 60;
constexpr gid_t membersOwnGroup = 1001;

void setfacl(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"), arguments), 0) << arguments.join(u' ').toStdString();
}

struct Case {
    const char* what;
    uid_t owner;
    mode_t mode;
    const char* acl;             // given to the list with setfacl -m
    const char* folderAcl;       // the folder's default ACL, given after the list was made
    bool userAttribute;          // user.origin on the list
    bool secondName;             // a hard link beside it
    uid_t writer;                // the writer's identity: a member, or root
    gid_t writerGroup;
    mode_t folderMode;
    bool inPlace;                // a rename cannot keep it all: the file is rewritten in place
};

TEST(KeptAttributesTest, ARewriteKeepsTheListsOwnerGroupModeAclsAttributesAndNames)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "takes other users' identities: run as root";
    const Case cases[] = {
        {"the group's list, rewritten by a member", root, 0664, nullptr, nullptr, false, false, member, games, 0775, true},
        {"the member's own list", member, 0664, nullptr, nullptr, false, false, member, games, 0775, false},
        {"a private list", member, 0600, nullptr, nullptr, false, false, member, games, 0775, false},
        {"an ACL for another user", member, 0664, "u:2:rw", nullptr, false, false, member, games, 0775, false},
        {"an extended attribute", member, 0664, nullptr, nullptr, true, false, member, games, 0775, false},
        {"a folder's default ACL the list lacks", member, 0664, nullptr, "u:2:rwx", false, false, member, games, 0775,
         false},
        {"a second name", member, 0664, nullptr, nullptr, false, true, member, games, 0775, true},
        {"a group the writer is not in", member, 0664, nullptr, nullptr, false, false, member, membersOwnGroup, 0777,
         true},
        {"another user's list, rewritten by root", member, 0640, "u:2:r", nullptr, true, false, root, root, 0775,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir temporary;
        const QString folder = temporary.filePath(QStringLiteral("Wraithmoor Spirit Lists"));
        const QString list = folder + QStringLiteral("/Summon List.txt");
        const QString secondName = folder + QStringLiteral("/Second Name.txt");
        ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), root, games), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        write(list, oldList);
        ASSERT_EQ(::chown(QFile::encodeName(list).constData(), c.owner, games), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(list).constData(), c.mode), 0);
        if (c.acl)
            setfacl({QStringLiteral("-m"), QString::fromLatin1(c.acl), list});
        if (c.folderAcl)
            setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QString::fromLatin1(c.folderAcl), folder});
        if (c.userAttribute) {
            ASSERT_EQ(::setxattr(QFile::encodeName(list).constData(), "user.origin", "shipped", 7, 0), 0);
        }
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(list).constData(), QFile::encodeName(secondName).constData()), 0);
        }
        const struct stat before = statusOf(list);
        const QMap<QByteArray, QByteArray> attributes = attributesOf(list);

        asUser(c.writer, c.writerGroup, [&] { replaceFileAtomically(list, newList); });

        EXPECT_EQ(contents(list), newList);
        const struct stat after = statusOf(list);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(attributesOf(list), attributes);
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        QStringList expected{QStringLiteral("Summon List.txt")};
        if (c.secondName) {
            EXPECT_EQ(contents(secondName), newList);
            expected.prepend(QStringLiteral("Second Name.txt"));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    }
}

// A member killed halfway through a rewrite in place of the group's list: the start of another
// user who may write the list puts the old bytes back from the copy, which that user may read
// as they may read the list. Where the folder's sticky bit keeps the copy that user may not
// remove, the old bytes are back, but no edit of theirs goes on (a later start would undo it)
// until the copy's owner starts.
TEST(KeptAttributesTest, ACopyLeftByOneMemberIsPutBackByAnother)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "takes other users' identities: run as root";
    const QByteArray killedList = "Belial ! A king\r\n@\r\n\r\n";
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t listMode;
        const char* acl;
        uid_t other;
        gid_t otherGroup;
        bool removedByOther;
    };
    const Case cases[] = {
        {"another member", 0775, 0664, nullptr, 1002, games, true},
        {"another member, in a sticky folder", 01775, 0664, nullptr, 1002, games, false},
        {"a user the list's ACL lets write it", 0777, 0660, "u:1003:rw", 1003, 1003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir temporary;
        ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 0755), 0);
        const QString folder = temporary.filePath(QStringLiteral("Wraithmoor Spirit Lists"));
        const QString list = folder + QStringLiteral("/Summon List.txt");
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), root, games), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        write(list, oldList);
        ASSERT_EQ(::chown(QFile::encodeName(list).constData(), root, games), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(list).constData(), c.listMode), 0);
        if (c.acl)
            setfacl({QStringLiteral("-m"), QString::fromLatin1(c.acl), list});

        ChildProcess killed([&] {
            asUser(member, games, [&] {
                setAtomicFaultHook([](AtomicStep reached) {
                    if (reached == AtomicStep::HalfRewritten)
                        ::_exit(0);
                    return false;
                });
                replaceFileAtomically(list, killedList);
            });
            ::_exit(2);
        });
        ASSERT_EQ(killed.wait(), 0);

        asUser(c.other, c.otherGroup, [&] {
            removeLeftOverTemporaries(folder);
            if (!c.removedByOther)
                expectDataError([&] { replaceFileAtomically(list, newList); }, DataError::Failure::PermissionDenied,
                                list);
        });
        EXPECT_EQ(contents(list), oldList);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), c.removedByOther ? 1 : 2);
        if (!c.removedByOther)
            asUser(member, games, [&] { removeLeftOverTemporaries(folder); });
        asUser(c.other, c.otherGroup, [&] { replaceFileAtomically(list, newList); });
        EXPECT_EQ(contents(list), newList);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// A copy left by a rewrite that the user may not read (made by an older copy of the program,
// or taken from them since) still stands for a rewrite left halfway: the user's edits wait
// for it to be put back, and never go on over a list that a later start would undo.
TEST(KeptAttributesTest, ACopyTheUserMayNotReadStopsTheirEdits)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "takes other users' identities: run as root";
    const QTemporaryDir temporary;
    ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 0777), 0);
    const QString list = temporary.filePath(QStringLiteral("Summon List.txt"));
    const QString copy = temporary.filePath(QStringLiteral(".Summon List.txt.wraithmoor-undo-Xy12Zq"));
    const QByteArray halfRewritten = "Belial ! A kinge of Hell\r\n@\r\n\r\n";
    write(list, halfRewritten);
    write(copy, oldList);
    ASSERT_EQ(::chmod(QFile::encodeName(list).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0600), 0);

    asUser(member, membersOwnGroup, [&] {
        removeLeftOverTemporaries(temporary.path());
        expectDataError([&] { replaceFileAtomically(list, newList); }, DataError::Failure::PermissionDenied, list);
    });
    EXPECT_EQ(contents(list), halfRewritten);
    removeLeftOverTemporaries(temporary.path());
    EXPECT_EQ(contents(list), oldList);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// A new file gets what a plain create in its folder gives, the folder's default ACL included.
TEST(KeptAttributesTest, ANewFileGetsWhatAPlainCreateGives)
{
    const QTemporaryDir folder;
    for (const char* defaultAcl : {static_cast<const char*>(nullptr), "u:2:rw"}) {
        SCOPED_TRACE(defaultAcl ? defaultAcl : "no default ACL");
        if (defaultAcl)
            setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QString::fromLatin1(defaultAcl), folder.path()});
        const QString created = folder.filePath(QStringLiteral("created by open.txt"));
        const QString replaced = folder.filePath(QStringLiteral("DAMNED.txt"));
        QFile::remove(created);
        QFile::remove(replaced);
        write(created, "Damned\r\n");
        replaceFileAtomically(replaced, "Damned\r\n");
        EXPECT_EQ(statusOf(replaced).st_mode, statusOf(created).st_mode);
        EXPECT_EQ(attributesOf(replaced), attributesOf(created));
    }
}

} // namespace
} // namespace wm::test
