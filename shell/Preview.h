#pragma once

#include <QString>
#include <cstdint>

namespace wm {

// The preview mode ("/p"): loads frmDisplay and places it inside the host's preview window,
// named by the id after the switch, filling that window's inside. The process ends by
// itself when the host window is destroyed, and at once when the id names no window: a
// preview never outlives its host.
void showPreview(const QString& commandLine);

// The host's window id: the command line after its first three characters (the switch and
// one separator, whatever it is), a decimal whole number with blanks around it allowed.
// Throws std::runtime_error naming the failure: "Invalid procedure call or argument" for a
// command line of "/p" alone, "Type mismatch" for one that is no number, "Overflow" for one
// beyond 32 bits.
std::int32_t previewParentHandle(const QString& commandLine);

} // namespace wm
