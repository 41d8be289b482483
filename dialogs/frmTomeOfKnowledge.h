#pragma once

#include "platform/forms/Form.h"

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTimer;

namespace wm {

class Label;
class TextBoxFill;

// The journal window: shows the journal's lines as they were when it loaded, lets the user
// restyle the box and flash the heading, and clears the journal file. Nothing typed into
// the box or chosen in the menu is saved.
class frmTomeOfKnowledge : public Form<frmTomeOfKnowledge> {
    Q_OBJECT
public:
    frmTomeOfKnowledge();

    QMenuBar* menuBar;
    QMenu* Options;
    QAction* StopFlashingText;
    QAction* StartFlashingText;
    QAction* Red;
    QAction* Green;
    QAction* Orange;
    QAction* Blue;
    QAction* Eight;
    QAction* Ten;
    QAction* Twelve;
    QAction* Sixteen;
    QAction* clearAllText;

    Label* lblKnowledge;
    QPlainTextEdit* txtTheText;
    QTimer* tmrKnowledge;
    // Puts the journal read at load into txtTheText; done once all of it is in.
    TextBoxFill* journalFill = nullptr;

    void Form_Load() override;
    void tmrKnowledge_Timer();
    void StopFlashingText_Click();
    void StartFlashingText_Click();
    void Red_Click();
    void Green_Click();
    void Orange_Click();
    void Blue_Click();
    void Eight_Click();
    void Ten_Click();
    void Twelve_Click();
    void Sixteen_Click();
    void clearAllText_Click();

private:
    QAction* addItem(const char* name, const char* caption, void (frmTomeOfKnowledge::*handler)());
    void setTextColour(std::uint32_t bgr);
    void setTextSize(float points);

    std::int16_t flashCount = 0;
};

} // namespace wm
