#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace wm {

class frmFight;

// count removals (frmFight::eraseSpirit's, one draw each) from one reading of the summon
// list, rewritten once at the end: the damnation's thousand removals cost one rewrite, not
// a thousand, and a failure leaves none of them half done.
QStringList eraseSpirits(frmFight& fight, int count);

// How a rewritten list ends: the summon list with one empty line after its "@", a tier
// list with the "@" line itself.
enum class ListEnding { EmptyLineAfterEnd, AtEnd };

// Rewrites a list file (relative path) from the fight window's working list, one CR LF line
// per item, replacing the file in one step: a failure leaves the old list whole.
void rewriteFightList(const QString& relativePath, const QListWidget* lines, ListEnding ending);

} // namespace wm
