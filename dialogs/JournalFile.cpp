#include "dialogs/JournalFile.h"

#include "engine/DataPaths.h"
#include "platform/AtomicFile.h"
#include "platform/DataError.h"
#include "platform/DataFile.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

#include <optional>

namespace wm {

QString readJournalText()
{
    QByteArray bytes;
    try {
        bytes = readDataFile(programPath(journalFile));
    } catch (const DataError& error) {
        // A journal deleted by the user is only an empty book; the data folder's absence
        // stays the installation fault it is everywhere else.
        if (error.failure() != DataError::Failure::FileNotFound)
            throw;
        return {};
    }
    if (bytes.isEmpty())
        return {};
    QString text = decodeDataText(bytes);
    bytes = QByteArray(); // a journal can be tens of megabytes
    // The last line's end closes it; it does not open another.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.prepend(QLatin1Char('\n'));
}

void appendJournalLine(const QString& line)
{
    const QString path = programPath(journalFile);
    const QString added = line + QStringLiteral("\r\n");
    // The journal's encoding is in its text; a journal that is no plain file (a device) has
    // none to read.
    const QByteArray old = QFileInfo(path).isFile() ? readDataFile(path) : QByteArray();
    const TextEncoding encoding = dataTextEncoding(old);
    if (const std::optional<QByteArray> bytes = encodeDataTextIn(added, encoding)) {
        appendDataFile(path, *bytes);
        return;
    }
    replaceFileAtomically(path, encodeDataText(decodeDataText(old, encoding) + added));
}

void clearJournal()
{
    replaceFileAtomically(programPath(journalFile), QByteArrayLiteral(" \r\n"));
}

} // namespace wm
