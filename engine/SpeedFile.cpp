/*
 * Reads the speed setting through the list field reader, and writes it back whole in one atomic
 * replacement.
 */
#include "engine/SpeedFile.h"

#include "engine/DataPaths.h"
#include "engine/ListFieldReader.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFile.h"
#include "platform/files/ProgramFolder.h"

namespace wm {

std::int16_t readSpeedFile()
{
    return ListFieldReader(programPath(speedFile)).readInt16Field();
}

void writeSpeedFile(std::int16_t speed)
{
    const QString digits = QString::number(speed);
    // The blank before the digits is left out for a negative number: 5 becomes " 5 " plus CR LF,
    // and -5 becomes "-5 " plus CR LF.
    const QString line = (speed < 0 ? digits : u' ' + digits) + QStringLiteral(" \r\n");
    replaceFileAtomically(programPath(speedFile), encodeDataText(line));
}

} // namespace wm
