// wm_encode_lists SOURCE_FOLDER PROGRAM_FOLDER
//
// Writes a complete data folder, PROGRAM_FOLDER/Wraithmoor Spirit Lists/, as the program
// ships it: each tier list of SOURCE_FOLDER scrambled line by line with encodeText, an
// empty summon list, the speed 10 and an empty journal. Every file is written by the
// program's own writers, so the lines end with CR LF whatever the sources use.

#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/ListFieldReader.h"
#include "engine/ListFiles.h"
#include "engine/SpeedFile.h"
#include "engine/SpiritLevels.h"
#include "platform/files/DataError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFile.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr std::int16_t shippedSpeed = 10;

// The source's lines up to its "@" line. Each must read back as exactly that one field,
// or the shipped list would not hold what the source shows (a comma splits a line, a
// leading blank or double quote is lost).
QStringList readSourceEntries(const QString& path)
{
    const QStringList lines = wm::decodeDataText(wm::readDataFile(path)).split(QLatin1Char('\n'));
    wm::ListFieldReader reader(path);
    QStringList entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (reader.readField() != line)
            throw std::runtime_error(QStringLiteral("%1, line %2 does not read as one entry: %3")
                                         .arg(path).arg(i + 1).arg(line).toStdString());
        if (line == wm::listEnd)
            return entries;
        entries.append(line);
    }
    throw wm::DataError(wm::DataError::Failure::InputPastEndOfFile, path);
}

void writeTierList(const QString& sourceFolder, const QString& level)
{
    const QString relativePath = wm::getSpiritListFile(level);
    const QString fileName = relativePath.section(QLatin1Char('\\'), -1);
    QByteArrayList lines;
    for (const QString& entry : readSourceEntries(sourceFolder + QLatin1Char('/') + fileName))
        lines.append(wm::encodeText(entry).toUtf8());
    lines.append(wm::listEnd.toUtf8());
    wm::writeListFile(relativePath, lines, wm::TextEncoding::Utf8);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wm_encode_lists SOURCE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QString sourceFolder = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    try {
        if (!QDir().mkpath(programFolder + QLatin1Char('/') + wm::dataFolderName))
            throw std::runtime_error("cannot create the data folder in " + programFolder.toStdString());
        wm::setProgramFolder(programFolder);
        for (const QString& level : {wm::levelNothing, wm::levelOne, wm::levelTwo, wm::levelThree,
                                     wm::levelFour, wm::levelUltraRare})
            writeTierList(sourceFolder, level);
        wm::writeListFile(wm::summonListFile, {wm::listEnd.toUtf8(), QByteArray()}, wm::TextEncoding::Utf8);
        wm::writeSpeedFile(shippedSpeed);
        wm::replaceFileAtomically(wm::programPath(wm::journalFile), QByteArray());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wm_encode_lists: %s\n", error.what());
        return 1;
    }
    return 0;
}
