#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace wm::test {

// A program folder of its own for one test: a temporary folder holding an empty
// "Wraithmoor Spirit Lists", made the program folder for the fixture's lifetime. Files are
// written and read byte for byte, without the program's own readers and writers.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // Lines joined as the program writes them: each followed by CR LF.
    static QByteArray crlfLines(const QStringList& lines);

    QString folder() const;
    QString dataFolder() const;
    // The full path of a file of the data folder, by its name ("Summon List.txt").
    QString dataPath(const QString& fileName) const;

    void write(const QString& fileName, const QByteArray& bytes) const;
    void writeLines(const QString& fileName, const QStringList& lines) const;
    QByteArray read(const QString& fileName) const;
    bool exists(const QString& fileName) const;
    void remove(const QString& fileName) const;
    void removeDataFolder() const;

private:
    QTemporaryDir directory;
};

} // namespace wm::test
