#pragma once

class QWidget;

namespace wm {

// The bundled stand-in faces run wider than the design faces the layouts were drawn for. A
// caption that fits its control at the design size is left as it is. One too wide is drawn
// a little smaller on one line, but not below 8 points, the smallest size still easy to
// read; one that would need smaller wraps on two lines instead, at the largest size from the
// design size down to 8 points at which both lines fit the control. Labels and command
// buttons wrap; any other control keeps the caption on one line at 8 points.
void fitCaption(QWidget* control);

} // namespace wm
