/*
 * Gives each test a fresh temporary directory holding an empty data folder, and passes that
 * directory to setProgramFolder for as long as the fixture lives. Helpers build paths inside the
 * data folder and read, write, test and remove its files directly with QFile, throwing
 * std::runtime_error when a file cannot be opened or fully written.
 */
#include "tests/support/TempProgramFolder.h"

#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace wm::test {

TempProgramFolder::TempProgramFolder()
{
    if (!directory.isValid() || !QDir(directory.path()).mkdir(dataFolderName))
        throw std::runtime_error("cannot create a temporary program folder");
    // Set last: if either step above throws, the destructor never runs and the program folder is
    // never changed.
    setProgramFolder(directory.path());
}

TempProgramFolder::~TempProgramFolder()
{
    // The body runs before the QTemporaryDir member is destroyed, so the program folder is cleared
    // while its directory still exists.
    setProgramFolder(QString());
}

QByteArray TempProgramFolder::crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QString TempProgramFolder::folder() const
{
    return directory.path();
}

QString TempProgramFolder::dataFolder() const
{
    return directory.path() + QLatin1Char('/') + dataFolderName;
}

QString TempProgramFolder::dataPath(const QString& fileName) const
{
    return dataFolder() + QLatin1Char('/') + fileName;
}

void TempProgramFolder::write(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(dataPath(fileName));
    // Truncate drops any longer old content, and a write that stores fewer bytes than asked counts
    // as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + dataPath(fileName).toStdString());
}

void TempProgramFolder::writeLines(const QString& fileName, const QStringList& lines) const
{
    write(fileName, crlfLines(lines));
}

QByteArray TempProgramFolder::read(const QString& fileName) const
{
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + dataPath(fileName).toStdString());
    return file.readAll();
}

bool TempProgramFolder::exists(const QString& fileName) const
{
    return QFile::exists(dataPath(fileName));
}

void TempProgramFolder::remove(const QString& fileName) const
{
    // The result is discarded, so removing a file that is not there does nothing.
    QFile::remove(dataPath(fileName));
}

void TempProgramFolder::removeDataFolder() const
{
    QDir(dataFolder()).removeRecursively();
}

} // namespace wm::test
