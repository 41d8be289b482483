#pragma once

#include "platform/files/AtomicFile.h"

namespace wm {

// Asks the tests' fault hook (setAtomicFaultHook) at a step: true when the step is to fail.
bool atomicFaultAt(AtomicStep step);

} // namespace wm
