#pragma once

#include "platform/seam/SystemSeam.h"

namespace wm {

// The system's seam with real, modal message boxes.
class DesktopSeam : public SystemSeam {
public:
    int messageBox(const QString& prompt, int code, const QString& title) override;
};

} // namespace wm
