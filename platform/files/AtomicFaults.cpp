/*
 * Keeps one optional test hook that decides, step by step, whether an atomic write fails.
 */
#include "platform/files/AtomicFaults.h"

#include <utility>

namespace wm {
namespace {

std::function<bool(AtomicStep)>& faultHook()
{
    static std::function<bool(AtomicStep)> hook;
    return hook;
}

} // namespace

bool atomicFaultAt(AtomicStep step)
{
    // With no hook set, no step fails.
    return faultHook() && faultHook()(step);
}

void setAtomicFaultHook(std::function<bool(AtomicStep)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace wm
