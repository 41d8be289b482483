#pragma once

#include "platform/forms/Form.h"

#include <QString>

class QListWidget;
class QPushButton;

namespace wm {

class Label;

// The fight dialog: the spirit's name, a warning, the runes aligned with the user in this
// run, and the Fight and Flee buttons. One load allows one fight: Fight disables itself, and
// only a new load after a close-box close enables it again.
class frmFight : public Form<frmFight> {
    Q_OBJECT
public:
    frmFight();

    Label* lblPrepare;
    Label* lblFightName;
    Label* lblInstruct;
    Label* Label1;
    Label* lblLoss1;
    Label* lblLoss2;
    Label* lblLoss3;
    Label* lblLoss4;
    QPushButton* cmdFight;
    QPushButton* cmdCancel;
    Label* imgFightEarth;
    Label* imgFightAir;
    Label* imgFightWater;
    Label* imgFightFire;
    // Hidden working lists of the list edits, never shown: the edits hold their lists in
    // memory (engine/StoredList.h) and leave these empty.
    QListWidget* lstSummon;
    QListWidget* lstPerm;

    void Form_Load() override;
    void Form_Activate() override;

    // Flee: hides the dialog, which keeps everything it shows.
    void cmdCancel_Click();

    // The fight and its outcomes (dialogs/frmFight_Fight.cpp, frmFight_Outcomes.cpp and
    // frmFight_ListEdits.cpp).
    void cmdFight_Click();
    void goodGuyWins();
    void spiritWins();
    QString eraseSpirit();
    void permanentAdd(const QString& filePath);
};

// The warning shown in lblInstruct at each load.
extern const QString fightWarningText;

} // namespace wm
