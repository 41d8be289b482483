#pragma once

#include "platform/forms/Form.h"

#include <QString>
#include <array>

class QTimer;

namespace wm {

class Label;

// The maker's web site, opened by the about box's link and shown under it.
inline const QString makerWebSite = QStringLiteral("https://wraithmoor.example/");

// The about box, the answer to the host's configuration request ("/c"): title, version,
// icon, an etched rule and a link to the maker's web site whose colour flashes at random.
class frmAbout : public Form<frmAbout> {
    Q_OBJECT
public:
    frmAbout();

    Label* picIcon;
    Label* lblTitle;
    Label* lblVersion;
    std::array<QWidget*, 2> Line1; // [1] the rule's grey upper line, [0] its white lower line
    Label* lblDisclaimer;          // the link
    Label* Label1;                 // the address, under the link
    QTimer* tmrAbout;

    void Form_Load() override;
    void tmrAbout_Timer();
    void lblDisclaimer_Click();
};

} // namespace wm
