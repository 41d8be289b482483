#pragma once

class QWidget;

namespace wm {

// The bundled stand-in faces run wider than the design faces the layouts were drawn for. A
// caption that would not fit its control's width at the design size is drawn a little
// smaller, on one line, rather than cut off or wrapped out of sight.
void fitCaptionOnOneLine(QWidget* control);

} // namespace wm
