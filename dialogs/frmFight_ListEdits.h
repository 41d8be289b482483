#pragma once

#include <QString>
#include <QStringList>

namespace wm {

// count removals (frmFight::eraseSpirit's, one draw each) from one reading of the summon
// list, rewritten once at the end: a loss's removals, and the damnation's thousand, cost one
// rewrite, and a failure or an edit given up (EditGivenUp) leaves none of them done. The
// list stays locked from its reading to its rewrite (platform/files/FileEditLock.h), as it
// does for every edit of a list.
QStringList eraseSpirits(int count);

} // namespace wm
