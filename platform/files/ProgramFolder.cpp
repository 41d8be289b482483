#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace wm {
namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QString executableFolder()
{
    static const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return folder;
}

} // namespace

QString programFolder()
{
    const QString& folder = overrideFolder();
    return folder.isEmpty() ? executableFolder() : folder;
}

void setProgramFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString programPath(const QString& relativePath)
{
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return programFolder() + path;
}

} // namespace wm
