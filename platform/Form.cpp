#include "platform/Form.h"

#include "platform/Twips.h"
#include "platform/X11FrameExtents.h"
#include "platform/X11WindowTitle.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace wm {
namespace {

// The window of the program that was activated last. Activation from another program
// back to the same window is not a new activation of it.
FormBase* lastActive = nullptr;

// The window manager's frame around each kind of window, as last seen: a window's own frame
// is only known once it shows, so a centred window starts from its kind's.
QMargins knownFrames[3];

QMargins& knownFrame(FormBase::Frame frame)
{
    return knownFrames[static_cast<int>(frame)];
}

QRect screenGeometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

FormBase::FormBase() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFrame(Frame::FixedSingle);
}

void FormBase::setFrame(Frame frame)
{
    frame_ = frame;
    switch (frame) {
    case Frame::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case Frame::FixedSingle:
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    case Frame::FixedDialog:
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    }
}

void FormBase::hideFromTaskbar()
{
    setWindowFlag(Qt::Tool, true);
}

void FormBase::setClientTwips(int width, int height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void FormBase::placeAtTwips(int left, int top)
{
    placement_ = Placement::Coordinates;
    place_ = QPoint(twipsToPixels(left), twipsToPixels(top));
    takePlace();
}

void FormBase::centreOnScreen()
{
    placement_ = Placement::Centred;
    centreAtShowing_ = true;
}

void FormBase::coverScreen()
{
    placement_ = Placement::FullScreen;
    takePlace();
}

void FormBase::takePlace()
{
    switch (placement_) {
    case Placement::Free:
        break;
    case Placement::Coordinates:
        // The geometry is the client area's; move() would place the window manager's frame there.
        setGeometry(QRect(place_, size()));
        break;
    case Placement::Centred:
        if (centreAtShowing_) {
            centreAtShowing_ = false;
            awaitingFrame_ = true;
            centreWithFrame(knownFrame(frame_));
        }
        break;
    case Placement::FullScreen:
        // Without a window manager the full-screen state alone does not resize the window.
        setGeometry(screenGeometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        break;
    }
}

void FormBase::centreWithFrame(const QMargins& frame)
{
    const QRect screen = screenGeometry();
    const QSize outside = size().grownBy(frame);
    // move() places the frame's top-left corner.
    move(screen.topLeft()
         + QPoint((screen.width() - outside.width()) / 2, (screen.height() - outside.height()) / 2));
}

void FormBase::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // The form paints its background itself (paintEvent), leaving out what its picture covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormBase::setPicture(const QPixmap& picture)
{
    picture_ = DevicePicture(picture);
    update();
}

void FormBase::setProgramIcon()
{
    setWindowIcon(QApplication::windowIcon());
}

void FormBase::showModeless()
{
    takePlace();
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    noteActivated();
}

void FormBase::noteActivated()
{
    if (lastActive == this || !isVisible())
        return;
    lastActive = this;
    Form_Activate();
}

bool FormBase::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        noteActivated();
    if (e->type() == QEvent::Show && windowTitle().isEmpty())
        clearWindowTitleOnScreen(this);
    // Once the window manager has framed a window shown centred (it says so before it moves
    // or activates the window), centre it with its frame.
    if ((e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) && awaitingFrame_) {
        if (const std::optional<QMargins> frame = x11FrameExtents(this)) {
            awaitingFrame_ = false;
            knownFrame(frame_) = *frame;
            centreWithFrame(*frame);
        }
    }
    return QWidget::event(e);
}

void FormBase::hideEvent(QHideEvent* e)
{
    if (lastActive == this)
        lastActive = nullptr;
    // Shown again, a window comes back where it was, also one the user has moved.
    if (placement_ == Placement::Coordinates || placement_ == Placement::Centred) {
        placement_ = Placement::Coordinates;
        place_ = geometry().topLeft();
        centreAtShowing_ = false;
        awaitingFrame_ = false;
    }
    QWidget::hideEvent(e);
}

void FormBase::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter painter(this);
    const QRect pictureRect(QPoint(0, 0), picture_.original().size());
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QRegion background = e->region();
        if (!picture_.original().hasAlphaChannel())
            background -= pictureRect;
        for (const QRect& rect : background)
            painter.fillRect(rect, palette().window());
    }
    // At a whole-number scale factor the pieces meet pixel for pixel; at 125 % or 150 % they
    // are resampled, smoothly too.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& picture = picture_.forRatio(devicePixelRatioF());
    const qreal ratio = picture.devicePixelRatio();
    // Only the parts to repaint: the board repaints small pieces many times a second, and a
    // whole-picture draw clipped to them costs the whole picture.
    for (const QRect& rect : e->region()) {
        const QRectF covered = rect & pictureRect;
        if (!covered.isEmpty())
            painter.drawPixmap(covered, picture,
                               QRectF(covered.topLeft() * ratio, covered.size() * ratio));
    }
}

void FormBase::unloadSelf()
{
    forgetInstance();
    if (lastActive == this)
        lastActive = nullptr;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
    deleteLater();
}

} // namespace wm
