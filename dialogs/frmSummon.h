#pragma once

#include "platform/forms/Form.h"

class QListWidget;
class QPushButton;

namespace wm {

class Label;

// The summon dialog: lists the spirits under the user's control, read from the summon list,
// and calls the chosen one onto the board in place of the present spirit. The board's next
// tick shows the summoned spirit (spiritSummoned).
class frmSummon : public Form<frmSummon> {
    Q_OBJECT
public:
    frmSummon();

    QListWidget* lstSummonable;
    Label* lblSummonable;
    QPushButton* cmdSummon;
    QPushButton* cmdCancel;

    // Reads the summon list into the list and summonRecords, from one and the same read.
    void Form_Load() override;
    // No spirit came in this run: nothing can be summoned, so the window hides itself.
    void Form_Activate() override;
    void lstSummonable_Click();
    void cmdSummon_Click();
    void cmdCancel_Click();
};

} // namespace wm
