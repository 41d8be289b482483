#pragma once

#include "tests/e2e/EndToEnd.h"

#include <QFile>

namespace wm::e2e {

// A 3840 x 2160 screen whose desktop asks for 200 %, as GNOME, KDE and Xfce say it on X11:
// Xft.dpi 192 in the server's resources. `Base` is a fixture that passes a screen size on to
// EndToEndTest.
template <class Base>
class OnHighDensityScreen : public Base {
protected:
    static constexpr int scale = 2;

    OnHighDensityScreen() : Base(QSize(3840, 2160))
    {
        const QString resources = this->programFolder.filePath(QStringLiteral("Xresources"));
        QFile file(resources);
        if (!file.open(QIODevice::WriteOnly) || file.write("Xft.dpi: 192\n") < 0)
            throw std::runtime_error("cannot write the X resources");
        file.close();
        this->runOnDisplay(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge"), resources});
    }
};

} // namespace wm::e2e
