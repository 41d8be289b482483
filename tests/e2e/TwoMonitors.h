#pragma once

#include "tests/e2e/EndToEnd.h"

namespace wm::e2e {

// Two monitors with the primary one on the right, as a laptop's 1280 x 1024 panel beside a
// larger monitor on its left: 1920 x 1080 at 0, 0 and the primary 1280 x 1024 at 1920, 0.
inline const Monitors primaryOnTheRight{{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, 1};

// Two monitors of 1920 x 1080, the primary one below the other: 0, 0 and the primary at 0, 1080.
inline const Monitors primaryBelow{{QRect(0, 0, 1920, 1080), QRect(0, 1080, 1920, 1080)}, 1};

// A fixture's tests run on such a desktop. `Base` is a fixture that passes monitors on to
// EndToEndTest.
template <class Base>
class OnTwoMonitors : public Base {
protected:
    OnTwoMonitors() : Base(primaryOnTheRight) {}

    // The monitor on the left, the driver's first output, which the user makes the primary
    // one while the program runs.
    static constexpr QRect leftMonitor{0, 0, 1920, 1080};
    void makeTheLeftMonitorPrimary() const
    {
        this->runOnDisplay(QStringLiteral("xrandr"),
                           {QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--primary")});
    }
};

} // namespace wm::e2e
