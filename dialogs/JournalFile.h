#pragma once

#include <QStringList>

namespace wm {

// The journal, "Tome of Knowledge.txt": free text lines ending CR LF, one appended by the
// board for every recorded answer.

// Its lines in order, without their line ends. A line ends at CR LF, and also at a lone LF
// or CR, as an editor on this system may have left them. A journal that does not exist yet
// has no lines; a missing data folder throws the DataError "Path not found".
QStringList readJournalLines();

// Replaces the whole journal by one line holding a single blank, in one step: a failure
// leaves the old journal as it was.
void clearJournal();

} // namespace wm
