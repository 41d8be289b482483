#pragma once

#include <QString>

namespace wm {

// Every source of chance, time and blocking in the program goes through this one seam:
// the clock-seeded random generator, the date, the cursor pauses, the waits for another
// program and message boxes.
// The running program uses the system's seam; tests install a scripted one and replay
// a run exactly, without waiting and without windows popping up.
class Seam {
public:
    virtual ~Seam() = default;

    // Reseeds the one random generator from a high-resolution clock.
    virtual void reseedFromClock() = 0;
    // The next uniform single-precision number in [0, 1), carrying 24 random bits.
    virtual float nextUniform() = 0;
    // Today's date as text in the system's short date format.
    virtual QString shortDate() = 0;
    // Blocks the calling thread for count x 100 ns of wall-clock time, by sleeping.
    virtual void cursorPause(double count) = 0;
    // Blocks the calling thread for the given milliseconds of wall-clock time, by sleeping,
    // while the window manager answers a request.
    virtual void windowManagerPause(int milliseconds) = 0;
    // Waits the given milliseconds of wall-clock time for another program (one that holds a
    // list this program is about to change) without blocking the windows: their timers tick,
    // they paint and take input meanwhile. None of them can be closed during the wait, since
    // the handler that waits runs in one of them.
    virtual void waitForOtherProgram(int milliseconds) = 0;
    // A modal message box: code 0 (OK), 4 (Yes/No), 16 (critical) or 64 (information).
    // Answers 6 (Yes) or 7 (No) for code 4, and 1 (OK) otherwise. An empty title shows
    // the program's title.
    virtual int messageBox(const QString& prompt, int code, const QString& title) = 0;
};

// The seam in force: the system's own unless a test or the desktop start-up installed another.
Seam& seam();
// Installs a seam (not owned); nullptr goes back to the system's seam.
void installSeam(Seam* replacement);

// Message box answers and codes, named once.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbInformation = 64;
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

inline const QString programTitle = QStringLiteral("SCRNSAVE:Wraithmoor Screensaver");

} // namespace wm
