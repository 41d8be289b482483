#pragma once

#include "platform/files/DataFile.h"

#include <QString>
#include <QStringList>

class QListWidget;

namespace wm {

class frmFight;

// count removals (frmFight::eraseSpirit's, one draw each) from one reading of the summon
// list, rewritten once at the end: a loss's removals, and the damnation's thousand, cost one
// rewrite, and a failure or an edit given up (EditGivenUp) leaves none of them done. The
// list stays locked from its reading to its rewrite (platform/files/FileEditLock.h), as it
// does for every edit of a list.
QStringList eraseSpirits(frmFight& fight, int count);

// How a rewritten list ends: the summon list with one empty line after its "@", a tier
// list with the "@" line itself.
enum class ListEnding { EmptyLineAfterEnd, AtEnd };

// Fills one of the fight window's working lists with a list file's entries (relative path,
// dialogs/ListBoxLines.h) and returns the encoding of the file's new lines, for its rewrite.
TextEncoding readFightList(const QString& relativePath, QListWidget* lines);

// Rewrites a list file (relative path) from the fight window's working list, one CR LF line
// per item: the entries read as they were stored, new items in the encoding of the file's new
// lines. The file is replaced in one step: a failure leaves the old list whole.
void rewriteFightList(const QString& relativePath, const QListWidget* lines, ListEnding ending,
                      TextEncoding encoding);

} // namespace wm
