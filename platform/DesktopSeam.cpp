/*
 * Shows a modal message box for a prompt and a box code, using the program title when none is
 * given. It maps the button pressed back to the vb answer codes.
 */
#include "platform/DesktopSeam.h"

#include <QApplication>
#include <QMessageBox>

namespace wm {

int DesktopSeam::messageBox(const QString& prompt, int code, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title.isEmpty() ? programTitle : title);
    box.setText(prompt);
    // Plain text, so any markup in a prompt is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(QApplication::windowIcon());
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
    const int answer = box.exec();
    if (code == vbYesNo)
        return answer == QMessageBox::Yes ? vbYes : vbNo;
    // Every code except vbYesNo answers vbOK, however the box was closed.
    return vbOK;
}

} // namespace wm
