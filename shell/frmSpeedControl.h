#pragma once

#include "platform/forms/Form.h"

class QPushButton;
class QSlider;

namespace wm {

class Label;

// The options window: sets the floating cursor's speed, 1 (slowest) to 20 (fastest), the
// program's only setting. "Change Speed" makes it the speed of this run and saves it in the
// speed file; "Cancel" only hides the window, which keeps the slider where the user left it
// until its close box unloads it.
class frmSpeedControl : public Form<frmSpeedControl> {
    Q_OBJECT
public:
    frmSpeedControl();

    Label* lblSign;
    QSlider* Slider1;
    Label* lblSpeed; // carries the chosen speed: the slider writes it, "Change Speed" reads it
    QPushButton* cmdChangeIt;
    QPushButton* Command2;

    // Shows pointerSpeed, unchanged even when outside the slider's range.
    void Form_Load() override;
    void Slider1_Scroll();
    void cmdChangeIt_Click();
    void Command2_Click();
};

} // namespace wm
