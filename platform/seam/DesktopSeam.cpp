#include "platform/seam/DesktopSeam.h"

#include "platform/forms/Form.h"
#include "platform/x11/ModalWithoutActivation.h"
#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/WindowOwner.h"
#include "platform/x11/X11KeyboardFocus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace wm {
namespace {

// A window manager's title bar holds the window icon, up to four buttons and the title, in
// a bold face that is often larger than the program's text: 11 pt bold under metacity.
constexpr double titleFontPoints = 11.0;
constexpr int titleBarButtonsWidth = 150;

// Sized to its text alone, a box would cut a longer title ("P...!" for "Programmer!").
void makeRoomForTitle(QMessageBox& box, const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), titleFontPoints));
    const int width = QFontMetrics(font).horizontalAdvance(title) + titleBarButtonsWidth;
    auto* layout = static_cast<QGridLayout*>(box.layout());
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

// While it lives, a close box of the program's windows does nothing: closing one unloads and
// destroys it, and a handler of one of them is waiting. Other windows (message boxes) close.
class FormsStayLoaded : public QObject {
public:
    FormsStayLoaded() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !qobject_cast<FormBase*>(watched))
            return false;
        event->ignore();
        return true;
    }
};

// A box that belongs to the window of ours that shows it (WindowOwner.h): answered, it gives
// the keyboard back to that window before it goes.
class OwnedMessageBox : public QMessageBox {
public:
    void setVisible(bool visible) override
    {
        if (!visible && isVisible())
            keyboardBackToOwner(this);
        QMessageBox::setVisible(visible);
    }
};

} // namespace

void DesktopSeam::waitForOtherProgram(int milliseconds)
{
    const FormsStayLoaded closing;
    // The pointer says that the program works on while the windows still answer.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    SystemSeam::waitForOtherProgram(milliseconds);
    QApplication::restoreOverrideCursor();
}

int DesktopSeam::messageBox(const QString& prompt, int code, const QString& title)
{
    OwnedMessageBox box;
    const QString shownTitle = title.isEmpty() ? programTitle : title;
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    // The text can be selected and copied: a file's path, the process holding a list.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    switch (code) {
    case vbYesNo:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    makeRoomForTitle(box, shownTitle);
    giveToWindowInFront(&box);
    noteWindowInFront(&box);
    box.winId();
    const WindowManagerRules manager = windowManagerRules();
    if (manager.leavesFocusToTheProgram)
        focusOnceShown(&box);
    // A manager that focuses the box itself takes the board out of full screen when the
    // program asks for the box's activation, as Qt does for a modal window.
    const int answer = manager.focusesWhatItMaps ? execWithoutActivation(box) : box.exec();
    if (code == vbYesNo)
        return answer == QMessageBox::Yes ? vbYes : vbNo;
    return vbOK;
}

} // namespace wm
