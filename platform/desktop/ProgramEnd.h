#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace wm {

// Ends the program at once with the given exit status: every window closes with the
// process, no further handler runs, nothing is written.
[[noreturn]] void endProgram(int status);

// An error that nothing in the program traps: shows a critical box naming the failure and
// the file, prints the same line on stderr and ends the program with status 1.
[[noreturn]] void endWithError(const QString& message);
[[noreturn]] void endWithError(const std::exception& error);

// Tests replace the ending (for example with one that throws) to watch it happen.
// The replacement must not return; an empty function restores the real ending.
void setProgramEndHandler(std::function<void(int status)> handler);

} // namespace wm
