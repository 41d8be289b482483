#include "dialogs/JournalFile.h"

#include "engine/DataPaths.h"
#include "platform/AtomicFile.h"
#include "platform/DataError.h"
#include "platform/DataFile.h"
#include "platform/ProgramFolder.h"

#include <QRegularExpression>

namespace wm {

QStringList readJournalLines()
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
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = decodeDataText(bytes).split(lineEnd);
    // The last line's end closes it; it does not open another.
    if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        lines.removeLast();
    return lines;
}

void clearJournal()
{
    replaceFileAtomically(programPath(journalFile), QByteArrayLiteral(" \r\n"));
}

} // namespace wm
