#pragma once

#include <cstdint>

namespace wm {

// The speed setting "Speed.txt": one line, the speed with a blank before and after its
// digits (a minus sign takes the leading blank's place), then CR LF.

// The first field of the speed file as a whole number, unchecked for range. Throws
// DataError: a missing file or folder, an empty file ("Input past end of file"), or a
// field that is no whole number from -32768 to 32767 ("Type mismatch").
std::int16_t readSpeedFile();
// Rewrites the speed file whole in its standard form.
void writeSpeedFile(std::int16_t speed);

} // namespace wm
