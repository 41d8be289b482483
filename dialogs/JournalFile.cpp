#include "dialogs/JournalFile.h"

#include "engine/DataPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFile.h"
#include "platform/files/ProgramFolder.h"

#include <QFileInfo>

namespace wm {

QString readJournalText()
{
    QByteArray bytes = readDataFile(programPath(journalFile));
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
    // The encoding of the journal's new lines is in its text; a journal yet to be made has none.
    const QByteArray old = QFileInfo::exists(path) ? readDataFile(path) : QByteArray();
    appendDataFile(path, encodeDataLine(line + QStringLiteral("\r\n"), dataTextEncoding(old)));
}

void clearJournal()
{
    replaceFileAtomically(programPath(journalFile), QByteArrayLiteral(" \r\n"));
}

} // namespace wm
