/*
 * Converts between Qt's logical geometry and X device pixels on the window's screen, scaling only
 * the offset from that screen's top-left corner; a window with no screen falls back to the primary
 * one.
 */
#include "platform/x11/X11DevicePixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace wm {
namespace {

QScreen* screenOf(const QWidget* window)
{
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint toDevicePixels(const QWidget* window, QPoint logicalPlace)
{
    const QScreen* screen = screenOf(window);
    const QPoint origin = screen->geometry().topLeft();
    // At ratio 1.5 with origin 1920,0, logical 1930,0 becomes 1935,0.
    return origin + (logicalPlace - origin) * screen->devicePixelRatio();
}

QPoint nearestLogicalPlace(const QWidget* window, QPointF logicalPlace)
{
    const QScreen* screen = screenOf(window);
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // Along one axis, from the origin: of the two logical pixels around the place, the one
    // that Qt's rounding puts nearer in device pixels.
    const auto nearest = [ratio](qreal fromOrigin) {
        const int below = static_cast<int>(std::floor(fromOrigin));
        const auto miss = [&](int logical) { return std::abs(qRound(logical * ratio) - fromOrigin * ratio); };
        // At ratio 1.5 and 10.4 from the origin, 10 maps to 15, missing 15.6 by 0.6, while 11 maps
        // to 17, missing by 1.4, so 10 wins; ties keep the lower.
        return miss(below + 1) < miss(below) ? below + 1 : below;
    };
    const QPointF fromOrigin = logicalPlace - QPointF(origin);
    return origin + QPoint(nearest(fromOrigin.x()), nearest(fromOrigin.y()));
}

QMarginsF toLogicalPixels(const QWidget* window, const QMargins& deviceFrame)
{
    return QMarginsF(deviceFrame) / screenOf(window)->devicePixelRatio();
}

} // namespace wm
