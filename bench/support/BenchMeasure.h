#pragma once

#include <functional>

class QWidget;

namespace wm::bench {

// The peak resident memory of this process so far (VmHWM), in MB.
double peakMegabytes();

// Runs a step, then lets the program work until the widget has painted; the seconds it took.
double secondsUntilPainted(QWidget* widget, const std::function<void()>& step);

} // namespace wm::bench
