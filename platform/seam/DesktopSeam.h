#pragma once

#include "platform/seam/SystemSeam.h"

namespace wm {

// The system's seam with real, modal message boxes, and waits for another program during
// which the pointer shows the program busy and the close boxes of its windows do nothing.
class DesktopSeam : public SystemSeam {
public:
    void waitForOtherProgram(int milliseconds) override;
    int messageBox(const QString& prompt, int code, const QString& title) override;
};

} // namespace wm
