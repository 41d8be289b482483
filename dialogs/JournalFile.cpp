#include "dialogs/JournalFile.h"

#include "engine/DataPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFile.h"
#include "platform/files/ProgramFolder.h"

#include <QFileInfo>

#include <algorithm>

namespace wm {
namespace {

// How much of the journal's end an append reads to choose the encoding of its line: a few
// hundred lines, and the same cost whatever the journal's length.
constexpr qsizetype judgedEnd = 65536;

// The encoding of the journal's new lines (platform/files/DataFile.h): the one its byte-order
// mark names, else the one its last lines (judgedEnd) take, UTF-8 when they are plain ASCII.
// The journal is read line by line, so every line reads as written whatever the others hold;
// the choice keeps a journal in the encoding of its recent lines, for a tool that reads it all
// in one encoding, without reading a journal of a gigabyte at every recorded answer. Lines
// further back do not count.
TextEncoding newLinesEncoding(const DataFileEnds& ends)
{
    const QByteArrayView markPlace = QByteArrayView(ends.start).first(std::min<qsizetype>(3, ends.start.size()));
    const TextEncoding marked = dataTextEncoding(markPlace);
    if (marked == TextEncoding::Utf8WithBom || marked == TextEncoding::Utf16LE || marked == TextEncoding::Utf16BE)
        return marked;
    QByteArrayView lastLines(ends.end);
    // Cut off from the rest of the file, the part may begin inside a UTF-8 character.
    if (ends.end.size() < ends.size) {
        for (int skipped = 0; skipped < 3 && !lastLines.isEmpty() && (lastLines.front() & 0xC0) == 0x80; ++skipped)
            lastLines = lastLines.sliced(1);
    }
    return linesTextEncoding(lastLines);
}

// Whether the journal's text ends inside a line: it is not empty, and no line end closes it.
bool endsInsideALine(const DataFileEnds& ends, TextEncoding encoding)
{
    QByteArrayView text(ends.end);
    const QByteArray mark = byteOrderMark(encoding, {});
    if (text.size() == ends.size && text.startsWith(mark))
        text = text.sliced(mark.size());
    return !text.isEmpty() && !text.endsWith(encodeDataLine(QStringLiteral("\r"), encoding))
           && !text.endsWith(encodeDataLine(QStringLiteral("\n"), encoding));
}

} // namespace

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
    // A journal yet to be made has no encoding and no last line.
    const DataFileEnds ends = QFileInfo::exists(path) ? readDataFileEnds(path, judgedEnd) : DataFileEnds();
    const TextEncoding encoding = newLinesEncoding(ends);
    // A last line left without its end (by an editor) is ended first: joined to it, the new
    // text would read in that line's encoding, which need not be its own.
    const QString lineEnd = QStringLiteral("\r\n");
    QByteArray bytes = endsInsideALine(ends, encoding) ? encodeDataLine(lineEnd, encoding) : QByteArray();
    bytes += encodeDataLine(line + lineEnd, encoding);
    appendDataFile(path, bytes);
}

void clearJournal()
{
    replaceFileAtomically(programPath(journalFile), QByteArrayLiteral(" \r\n"));
}

} // namespace wm
