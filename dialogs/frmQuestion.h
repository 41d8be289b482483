#pragma once

#include "platform/forms/Form.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace wm {

class Label;

// Where the user puts a question to the spirit on the board. Ask answers a key phrase at
// once with a canned text, then hands every question to the board's next tick, which
// answers it; the dialog itself never answers.
class frmQuestion : public Form<frmQuestion> {
    Q_OBJECT
public:
    frmQuestion();

    Label* Label1;
    QPlainTextEdit* Text1;
    QPushButton* cmdAsk;
    QPushButton* cmdCancel;
    QCheckBox* chkRecord;
    Label* Label2;
    QTimer* tmrQuestion;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdAsk_Click();
    void cmdCancel_Click();
    void tmrQuestion_Timer();

private:
    // The text of Text1 as the question: every line break a CR LF, nothing trimmed.
    QString typedQuestion() const;
};

} // namespace wm
