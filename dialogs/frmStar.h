#pragma once

#include "platform/forms/Form.h"

#include <cstdint>

namespace wm {

// The star flash of a fight: the star picture over the whole screen, until the user has
// moved the mouse over it four times.
class frmStar : public Form<frmStar> {
    Q_OBJECT
public:
    frmStar();

    void Form_MouseMove();

    // Mouse moves over the star since it was last shown; 0 again whenever it is hidden.
    std::uint8_t moveCount = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

} // namespace wm
