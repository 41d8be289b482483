#pragma once

#include <QString>

namespace wm {

// The folder of the running executable (from /proc/self/exe), unless a test set another.
QString programFolder();
// Points the program folder somewhere else; an empty text goes back to the executable's.
void setProgramFolder(const QString& folder);

// A data path as the program names it: the program folder plus a relative path written with
// backslashes, "\Wraithmoor Spirit Lists\Summon List.txt". This is the one place that maps
// it onto this file system: <program folder>/Wraithmoor Spirit Lists/Summon List.txt.
QString programPath(const QString& relativePath);

inline const QString dataFolderName = QStringLiteral("Wraithmoor Spirit Lists");

} // namespace wm
