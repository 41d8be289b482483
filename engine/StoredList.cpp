#include "engine/StoredList.h"

#include "engine/ListFiles.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SystemFile.h"

#include <algorithm>
#include <cstring>

namespace wm {
namespace {

// The pieces of a file's new bytes, added one after the other: bytes that follow the last ones
// in memory join them, so that the entries of a list that the file holds one to a line, each
// with its line end, become one piece from one entry taken to the next.
class JoinedPieces {
public:
    explicit JoinedPieces(BytePieces& pieces) : pieces(pieces) {}
    ~JoinedPieces() { endRun(); }
    JoinedPieces(const JoinedPieces&) = delete;
    JoinedPieces& operator=(const JoinedPieces&) = delete;

    void add(QByteArrayView bytes)
    {
        if (bytes.data() != runEnd) {
            endRun();
            runBegin = bytes.data();
        }
        runEnd = bytes.data() + bytes.size();
    }

private:
    void endRun()
    {
        if (runEnd != runBegin)
            pieces.append(QByteArrayView(runBegin, runEnd - runBegin));
    }

    BytePieces& pieces;
    const char* runBegin = nullptr;
    const char* runEnd = nullptr;
};

} // namespace

StoredList::StoredList(const QString& relativePath) : relativePath(relativePath)
{
    ListEntryReader reader(relativePath);
    encoding = reader.encoding();
    fileBytes = reader.fileBytes();
    while (reader.next()) {
        if (const qsizetype offset = reader.storedOffset(); offset >= 0)
            entries.append({offset, offset + reader.stored().size()});
        else
            appendStored(reader.stored());
    }
}

void StoredList::appendStored(QByteArrayView stored)
{
    const qsizetype begin = fileBytes.size() + madeBytes.size();
    madeBytes += stored;
    entries.append({begin, begin + stored.size()});
}

QByteArrayView StoredList::bytesOf(Span span) const
{
    const bool inFile = span.begin < fileBytes.size();
    const qsizetype at = inFile ? span.begin : span.begin - fileBytes.size();
    return QByteArrayView(inFile ? fileBytes : madeBytes).sliced(at, span.end - span.begin);
}

qsizetype StoredList::placeOf(qsizetype i) const
{
    // Each place taken at or before the place found so far moves it one further.
    qsizetype place = i;
    for (const qsizetype gone : taken) {
        if (gone > place)
            break;
        ++place;
    }
    return place;
}

QString StoredList::entry(qsizetype i) const
{
    return decodeAsRead(bytesOf(entries[placeOf(i)]), encoding);
}

QString StoredList::take(qsizetype i)
{
    QString text = entry(i);
    const qsizetype place = placeOf(i);
    taken.insert(std::lower_bound(taken.cbegin(), taken.cend(), place), place);
    return text;
}

void StoredList::append(const QString& entry)
{
    appendStored(encodeDataLine(entry, encoding));
}

void StoredList::rewrite(ListEnding ending) &&
{
    const QByteArray lineEnd = encodeDataLine(QStringLiteral("\r\n"), encoding);
    QByteArray listEndLines = encodeDataLine(listEnd, encoding) + lineEnd;
    if (ending == ListEnding::EmptyLineAfterEnd)
        listEndLines += lineEnd;

    BytePieces pieces(1); // the byte-order mark's place
    {
        JoinedPieces joined(pieces);
        const qsizetype fileSize = fileBytes.size();
        auto gone = taken.cbegin();
        for (qsizetype place = 0; place < entries.size(); ++place) {
            if (gone != taken.cend() && *gone == place) {
                ++gone;
                continue;
            }
            const Span span = entries[place];
            joined.add(bytesOf(span));
            // The line end the file has after the entry, where it is the one written.
            const bool endInFile = span.end + lineEnd.size() <= fileSize
                                   && std::memcmp(fileBytes.constData() + span.end, lineEnd.constData(),
                                                  lineEnd.size()) == 0;
            joined.add(endInFile ? QByteArrayView(fileBytes.constData() + span.end, lineEnd.size())
                                 : QByteArrayView(lineEnd));
        }
        joined.add(listEndLines);
    }

    // The mark depends on the first line kept: its bytes, up to its line end, which no mark holds.
    const QByteArray mark = byteOrderMark(encoding, pieces[1]);
    pieces.first() = mark;
    replaceFileAtomically(programPath(relativePath), pieces);
}

} // namespace wm
