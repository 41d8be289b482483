#include "engine/StoredList.h"

#include "engine/ListFiles.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace wm {
namespace {

// The longest byte-order mark, UTF-8's: the mark depends on the first line that a rewrite
// keeps, so its room is kept before the lines, where a mark of any encoding fits.
constexpr qsizetype markRoom = 3;

} // namespace

StoredList::StoredList(const QString& relativePath) : relativePath(relativePath)
{
    ListEntryReader reader(relativePath);
    encoding = reader.encoding();
    lineEnd = encodeDataLine(QStringLiteral("\r\n"), encoding);
    lines = QByteArray(markRoom, '\0');
    lineStarts.append(lines.size());
    for (QString entry; reader.next(entry);) {
        lines += reader.storedBytes(entry);
        lines += lineEnd;
        lineStarts.append(lines.size());
    }
}

qsizetype StoredList::lineOf(qsizetype i) const
{
    // Each line taken at or before the place found so far moves it one further.
    qsizetype line = i;
    for (const qsizetype gone : taken) {
        if (gone > line)
            break;
        ++line;
    }
    return line;
}

QString StoredList::entry(qsizetype i) const
{
    const qsizetype line = lineOf(i);
    const qsizetype start = lineStarts[line];
    return decodeAsRead(QByteArrayView(lines).sliced(start, lineStarts[line + 1] - lineEnd.size() - start), encoding);
}

QString StoredList::take(qsizetype i)
{
    QString text = entry(i);
    const qsizetype line = lineOf(i);
    taken.insert(std::lower_bound(taken.cbegin(), taken.cend(), line), line);
    return text;
}

void StoredList::append(const QString& entry)
{
    lines += encodeDataLine(entry, encoding);
    lines += lineEnd;
    lineStarts.append(lines.size());
}

void StoredList::rewrite(ListEnding ending) &&
{
    // The lines kept move up over those taken, run by run.
    if (!taken.isEmpty()) {
        char* const bytes = lines.data();
        qsizetype end = lineStarts[taken.first()];
        for (qsizetype t = 0; t < taken.size(); ++t) {
            const qsizetype from = lineStarts[taken[t] + 1];
            const qsizetype to = t + 1 < taken.size() ? lineStarts[taken[t + 1]] : lines.size();
            std::memmove(bytes + end, bytes + from, to - from);
            end += to - from;
        }
        lines.truncate(end);
    }
    lines += encodeDataLine(listEnd, encoding);
    lines += lineEnd;
    if (ending == ListEnding::EmptyLineAfterEnd)
        lines += lineEnd;

    const QByteArray mark = byteOrderMark(encoding, QByteArrayView(lines).sliced(markRoom));
    if (mark.size() > markRoom)
        throw std::logic_error("a byte-order mark longer than the room kept for it");
    const qsizetype start = markRoom - mark.size();
    std::memcpy(lines.data() + start, mark.constData(), mark.size());
    replaceFileAtomically(programPath(relativePath),
                          QByteArray::fromRawData(lines.constData() + start, lines.size() - start));
}

} // namespace wm
