#pragma once

namespace wm {

// What the program does differently under a window manager that keeps rules of its own: the
// one place to extend for the next such manager. Every other manager gets the defaults.
struct WindowManagerRules {
    // It gives the focus to each window it maps, one transient for its full-screen window
    // too, and takes the full-screen window out of full screen when the program asks for any
    // other window's activation (i3): a window it maps is not activated by the program.
    bool focusesWhatItMaps = false;
    // It gives a window mapped over a full-screen one no keyboard focus and takes an
    // activation request as a call for attention, but lets a program move the focus among its
    // own windows (wlroots' X11 manager, sway's for X11 programs): a shown window takes the
    // focus itself.
    bool leavesFocusToTheProgram = false;
    // It states no frame (_NET_FRAME_EXTENTS) and puts its frame's corner where a window it
    // maps has asked for its client area; asked to move the framed window, it puts the client
    // area where asked (i3): a window is moved to its place once framed, and a centred one is
    // centred with the frame read from the manager's windows.
    bool framesAtTheClientsPlace = false;
    // It offers minimising, and draws minimise and maximise buttons, on every framed window
    // whatever its Motif hints and size hints say, but for a toolbar or a menu (openbox): a
    // fixed window without those buttons says it is a toolbar.
    bool minimisesAllButToolbars = false;
    // It keeps its panels over a full-screen window that does not have the focus, also while
    // a window transient for it has the focus, but under the windows of its upper layer
    // (jwm's tray): the board shows in that layer, and the windows it owns with it.
    bool raisesPanelsOverAnInactiveFullScreenWindow = false;
    // It shows a window over a full-screen one, with the focus, only when the window is
    // transient for the full-screen window itself, and takes that one out of full screen for
    // a window transient for one of its transients (i3): a window that one of ours shows over
    // itself (a message box, the star) belongs to the owner instead, as the other windows do
    // (WindowOwner.h); the manager gives the focus back to the window under it itself.
    bool showsOverAFullScreenWindowOnlyItsOwn = false;
    // It keeps a full-screen window above every floating window of its layer, those transient
    // for it too, reads a window's state only from requests made once it is mapped, and
    // drops an activation request that comes before it has mapped the window (bspwm): a
    // window shown in front asks, once mapped, to be kept above, and is activated once shown;
    // the board asks for full screen again once mapped.
    bool keepsFullScreenAboveItsWindows = false;
};

// The rules of the running window manager, known by the name it gives itself, asked of the
// X server at each call (a round trip). Defaults without a manager that says its name, or
// off X11.
WindowManagerRules windowManagerRules();

} // namespace wm
