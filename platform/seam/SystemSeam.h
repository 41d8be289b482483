#pragma once

#include "platform/seam/Seam.h"

#include <cstdint>

namespace wm {

// The seam of the running program. Its message box only reports on stderr; the desktop
// layer derives from it and overrides messageBox with real boxes.
class SystemSeam : public Seam {
public:
    SystemSeam();

    void reseedFromClock() override;
    float nextUniform() override;
    QString shortDate() override;
    void cursorPause(double count) override;
    void windowManagerPause(int milliseconds) override;
    // Runs the application's events for the time; without an application, only sleeps.
    void waitForOtherProgram(int milliseconds) override;
    int messageBox(const QString& prompt, int code, const QString& title) override;

private:
    std::uint64_t state = 0;
};

} // namespace wm
