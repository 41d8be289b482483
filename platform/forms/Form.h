#pragma once

#include "platform/forms/DevicePicture.h"
#include "platform/x11/DesktopWindow.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace wm {

// A top-level window of the program, with the life cycle its handlers are written for:
// one instance per window class, created and loaded on first reference, shown modeless,
// hidden and kept, or unloaded by its close box and created afresh on the next reference.
class FormBase : public QWidget {
    Q_OBJECT
public:
    using Frame = WindowFrame;

    // The load handler: runs once per load, right after the window is created.
    virtual void Form_Load() {}
    // The activation handler: runs whenever this window becomes the program's active
    // window, also when the user comes back to it from another window of the program.
    virtual void Form_Activate() {}

    // Shows the window modeless, in front, and makes it the active window: also one that
    // the user has minimised. Its place: below.
    void showModeless();

protected:
    FormBase();

    // The frame, and the client area in twips (15 per pixel).
    void setFrame(Frame frame) { desktop_.setFrame(frame); }
    void hideFromTaskbar() { desktop_.hideFromTaskbar(); }
    void setClientTwips(int width, int height);
    // Where the window shows (DesktopWindow): by coordinates, the client area's top-left
    // corner on the screen in twips; centred; covering the screen.
    void placeAtTwips(int left, int top);
    void centreOnScreen() { desktop_.centreOnScreen(); }
    void coverScreen() { desktop_.coverScreen(); }
    // The windows shown after this one are its own (DesktopWindow::ownTheOtherWindows).
    void ownTheOtherWindows() { desktop_.ownTheOtherWindows(); }
    // This window belongs to the window that shows it (DesktopWindow::belongToTheWindowShowingIt).
    void belongToTheWindowShowingIt() { desktop_.belongToTheWindowShowingIt(); }
    // The background: a colour, and a picture drawn at the top-left at its own size (in
    // logical pixels: smoothly scaled on a high-density screen).
    void setBackColor(const QColor& color);
    void setPicture(const QPixmap& picture);
    void setProgramIcon();

    bool event(QEvent* e) override;
    void setVisible(bool visible) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    // Unloads this window: hides it, stops its timers and destroys it once the handler
    // that asked for it has returned. The next reference creates a new instance.
    void unloadSelf();
    virtual void forgetInstance() = 0;

private:
    void noteActivated();
    DevicePicture picture_;
    // The control that had the focus when the window was hidden: it has it again when the
    // window shows again.
    QPointer<QWidget> focusAtHiding_;
    DesktopWindow desktop_{this};
};

// The one-instance rule, per window class: `frmFight::get()` is the form's first
// reference and loads it, hidden; `show()` loads when needed and shows it.
template <class Derived>
class Form : public FormBase {
public:
    static Derived& get()
    {
        if (!instance_) {
            instance_ = new Derived();
            instance_->Form_Load();
        }
        return *instance_;
    }
    static bool isLoaded() { return instance_ != nullptr; }
    static void show() { get().showModeless(); }
    static void unload()
    {
        if (instance_)
            instance_->unloadSelf();
    }

protected:
    ~Form() override
    {
        if (instance_ == this)
            instance_ = nullptr;
    }
    // The close box unloads the window.
    void closeEvent(QCloseEvent* e) override
    {
        QWidget::closeEvent(e);
        unloadSelf();
    }
    void forgetInstance() override
    {
        if (instance_ == this)
            instance_ = nullptr;
    }

private:
    static inline Derived* instance_ = nullptr;
};

} // namespace wm
