#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace wm {

// The dedication picture, shown after the question dialog's box for "PALE OMEN SIGIL #2".
class frmCindrel : public Form<frmCindrel> {
    Q_OBJECT
public:
    frmCindrel();

    Label* Image1;
};

} // namespace wm
