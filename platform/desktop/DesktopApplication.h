#pragma once

#include <QApplication>

namespace wm {

// The program's QApplication. An error that escapes any handler (a load, a tick, a click)
// ends the program through endWithError instead of unwinding through Qt's event loop.
// It also installs the desktop seam, whose message boxes are real windows.
class DesktopApplication : public QApplication {
public:
    DesktopApplication(int& argc, char** argv);
    ~DesktopApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace wm
