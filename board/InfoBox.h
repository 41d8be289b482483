#pragma once

#include "platform/forms/Form.h"

class QPlainTextEdit;

namespace wm {

class Label;

// The spirit information pop-up: the name and description of the spirit present when it
// loaded. It keeps showing that spirit until its close box unloads it.
class InfoBox : public Form<InfoBox> {
    Q_OBJECT
public:
    InfoBox();

    QPlainTextEdit* Text1;
    QWidget* Line1;
    Label* Label1;
    Label* Image1;

    void Form_Load() override;
};

} // namespace wm
