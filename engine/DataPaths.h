#pragma once

#include <QString>

// The files of the data folder, as paths relative to the program folder (platform/files/ProgramFolder.h
// maps them onto the file system). The tier lists are named by getSpiritListFile.
namespace wm {

inline const QString summonListFile = QStringLiteral("\\Wraithmoor Spirit Lists\\Summon List.txt");
inline const QString speedFile = QStringLiteral("\\Wraithmoor Spirit Lists\\Speed.txt");
inline const QString journalFile = QStringLiteral("\\Wraithmoor Spirit Lists\\Tome of Knowledge.txt");
inline const QString damnedMarkerFile = QStringLiteral("\\Wraithmoor Spirit Lists\\DAMNED.txt");

} // namespace wm
