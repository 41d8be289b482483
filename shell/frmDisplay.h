#pragma once

#include "platform/forms/Form.h"

#include <cstdint>

class QTimer;

namespace wm {

class Label;

// The preview: the program's title and icon on black, the title stepping through the
// palette colours 1 to 15, one every 200 ms. showPreview places it inside the host's
// preview window; it is never shown on its own.
class frmDisplay : public Form<frmDisplay> {
    Q_OBJECT
public:
    frmDisplay();

    Label* lblDisplay;
    Label* Image1;
    QTimer* tmrDisplay;

    void Form_Load() override;
    void tmrDisplay_Timer();

private:
    std::int16_t colorIndex = 0; // the palette index last given to the title
};

} // namespace wm
