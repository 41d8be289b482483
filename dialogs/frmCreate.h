#pragma once

#include "platform/forms/Form.h"

#include <QString>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace wm {

class Label;

// The spirit that Create builds: the typed name and description scrambled for the tier
// lists, and the chosen tier, 1 to 4, or 0 when no tier is chosen.
struct CreatedSpiritRecord {
    QString name;
    QString description;
    std::int16_t tier = 0;
};

// The create dialog: the user names and describes a spirit of their own and adds it to one
// of the four tier lists, from which later runs may draw it. One spirit per load: Create
// stays disabled until the close box unloads the window.
class frmCreate : public Form<frmCreate> {
    Q_OBJECT
public:
    frmCreate();

    Label* Label1;
    Label* lblName;
    QLineEdit* txtName;
    Label* lblDescription;
    QLineEdit* txtDescription;
    Label* Label2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QPushButton* cmdCreate;
    QPushButton* cmdCancelCreate;
    // Hidden and empty: Create edits the tier list in memory (engine/StoredList.h).
    QListWidget* lstCreate;

    void txtName_Change();
    void txtDescription_Change();
    void cmdCreate_Click();
    void cmdCancelCreate_Click();

private:
    // "!", "," and "@" mean something in the list files; a box holding one is blanked.
    void rejectListCharacters(QLineEdit* box);
    std::int16_t chosenTier() const;
};

} // namespace wm
