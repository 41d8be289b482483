#pragma once

#include <QString>

namespace wm {

// The few controls the engine writes, without knowing the windows that hold them. The
// windows' layer implements this and installs it once; tests install a fake. Reaching a
// control of a window that is not loaded yet loads that window first, as a window would.
class EngineWindows {
public:
    virtual ~EngineWindows() = default;

    // ScreensaverBk.lblMessage: the answer text (generateAnswer).
    virtual void setAnswerCaption(const QString& caption) = 0;
    // ScreensaverBk.lblSpiritName: the spirit's name (showSummonedSpirit).
    virtual void setSpiritNameCaption(const QString& caption) = 0;
    // ScreensaverBk.floatingCursor (showSummonedSpirit).
    virtual bool isFloatingCursorVisible() const = 0;
    virtual void showFloatingCursor() = 0;
    // frmFight.cmdFight (checkSummonList).
    virtual void disableFightButton() = 0;
};

// Installs the windows (not owned); nullptr removes them.
void installEngineWindows(EngineWindows* windows);
// The installed windows; throws std::logic_error when none are, since writing to no
// window would lose the engine's result without a trace.
EngineWindows& engineWindows();

} // namespace wm
