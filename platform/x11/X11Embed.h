#pragma once

#include <QObject>
#include <QSize>
#include <cstdint>
#include <memory>

class QWidget;

namespace wm {

// A window of another program on the X display, for a window of ours to live inside
// (the screensaver host's preview area). It watches the host window for as long as it
// exists itself and emits `gone()` when the host window is destroyed, since a window
// adopted by it went with it.
class HostWindow : public QObject {
    Q_OBJECT
public:
    // The X window with this id on the display the program runs on, or nullptr when the id
    // names no window, or names the root window or a window of this program: a window of
    // ours would keep the preview alive for ever. Throws std::runtime_error when the program
    // does not run on X11 or the display cannot be opened a second time.
    static std::unique_ptr<HostWindow> find(std::int64_t windowId);
    ~HostWindow() override;

    // Makes `window` (a top-level widget of ours, not yet shown) a child of this window,
    // placed at 0, 0 and covering its inside, and shows it without activating it. A newly
    // adopted child goes on top of its siblings and no other window is restacked.
    void adopt(QWidget* window);

signals:
    // The host window was destroyed (emitted once).
    void gone();

private:
    struct Connection;
    HostWindow(std::unique_ptr<Connection> connection, QSize clientSize);
    void readEvents();

    std::unique_ptr<Connection> connection_;
    // The size of the window's inside, in device pixels, as it was when it was found.
    QSize clientSize_;
};

} // namespace wm
