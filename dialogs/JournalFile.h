#pragma once

#include <QString>

namespace wm {

// The journal, "Tome of Knowledge.txt": free text lines ending CR LF, one appended by the
// board for every recorded answer.

// Its text as the journal window reads it in: a line end before every line and none after
// the last, so an empty journal gives an empty text and a journal of one empty line a line
// end. A line ends at CR LF, and also at a lone LF or CR, as an editor on this system may
// have left them; the line ends stay as the file has them, which a text box takes alike.
// A missing journal throws the DataError "File not found", a missing data folder "Path not
// found".
QString readJournalText();

// Appends one line (the text, then CR LF) in the encoding of the journal's new lines
// (platform/files/DataFile.h), judged from its byte-order mark and its last lines only,
// creating the journal when missing: the lines already written are never touched, whatever
// their encoding. A last line without its line end gets a CR LF first, so that the new line
// stands on its own. A write that fails (a full disk) throws its DataError, as every failed
// write does, and leaves the journal as it was.
void appendJournalLine(const QString& line);

// Replaces the whole journal by one line holding a single blank, in one step: a failure
// leaves the old journal as it was.
void clearJournal();

} // namespace wm
