#pragma once

#include "tests/e2e/EndToEnd.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include <stdexcept>

namespace wm::e2e {

// The desktop's scale as GNOME, KDE and Xfce ask for it on X11: Xft.dpi in the server's
// resources, 96 for 100 %, for the programs that connect from then on. The resources file is
// written into `folder`.
inline void setDesktopDpi(int dpi, const QString& folder, const QProcessEnvironment& environment)
{
    const QString resources = folder + QStringLiteral("/Xresources");
    QFile file(resources);
    if (!file.open(QIODevice::WriteOnly) || file.write(QStringLiteral("Xft.dpi: %1\n").arg(dpi).toLatin1()) < 0)
        throw std::runtime_error("cannot write the X resources");
    file.close();
    if (runProcess(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge"), resources}, environment)
        != 0)
        throw std::runtime_error("xrdb cannot merge the X resources");
}

// A 3840 x 2160 screen whose desktop asks for 200 %. `Base` is a fixture that passes a screen
// size on to EndToEndTest.
template <class Base>
class OnHighDensityScreen : public Base {
protected:
    static constexpr int scale = 2;

    OnHighDensityScreen() : Base(QSize(3840, 2160))
    {
        setDesktopDpi(96 * scale, this->programFolder.path(), this->environment());
    }
};

} // namespace wm::e2e
