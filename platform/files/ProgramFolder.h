#pragma once

#include <QByteArray>
#include <QString>

namespace wm {

// The folder of the running executable (from /proc/self/exe, as reachableFolder gives it),
// unless a test set another.
QString programFolder();
// Points the program folder somewhere else; an empty text goes back to the executable's.
void setProgramFolder(const QString& folder);

// A folder named by its bytes, as a path by which its files are reached. A name that is text
// (valid UTF-8, as Qt reads every file name) is that text. Any other name (a Latin-1
// "latin1-\xE9") has no text that Qt turns back into its bytes: the folder is then opened
// once and reached as /proc/self/fd/<number>, the kernel's own name for it, for as long as
// the program runs. A folder that cannot be opened is its name as Qt reads it, which names it
// in messages.
QString reachableFolder(const QByteArray& folder);
// A path as the user is shown it: a folder reached through /proc/self/fd/<number> is named
// by its own name again, each byte that is no UTF-8 shown as U+FFFD.
QString shownPath(const QString& path);

// A data path as the program names it: the program folder plus a relative path written with
// backslashes, "\Wraithmoor Spirit Lists\Summon List.txt". This is the one place that maps
// it onto this file system: <program folder>/Wraithmoor Spirit Lists/Summon List.txt.
QString programPath(const QString& relativePath);

inline const QString dataFolderName = QStringLiteral("Wraithmoor Spirit Lists");

} // namespace wm
