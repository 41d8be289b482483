#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace wm {
namespace {

TEST(ProgramFolder, IsTheRunningExecutablesFolderUnlessSet)
{
    const QString executable = QFileInfo("/proc/self/exe").symLinkTarget();
    EXPECT_EQ(programFolder(), QFileInfo(executable).absolutePath());
    setProgramFolder("/tmp/elsewhere");
    EXPECT_EQ(programFolder(), "/tmp/elsewhere");
    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), QFileInfo(executable).absolutePath());
}

TEST(ProgramFolder, MapsDataPathsOntoThisFileSystem)
{
    setProgramFolder("/opt/wm");
    EXPECT_EQ(programPath("\\Wraithmoor Spirit Lists\\Summon List.txt"),
              "/opt/wm/Wraithmoor Spirit Lists/Summon List.txt");
    EXPECT_EQ(programPath("\\Wraithmoor Spirit Lists\\"), "/opt/wm/Wraithmoor Spirit Lists/");
    setProgramFolder(QString());
}

} // namespace
} // namespace wm
