#include "board/BoardEngineWindows.h"

#include "board/ScreensaverBk.h"
#include "dialogs/frmFight.h"
#include "engine/EngineWindows.h"
#include "platform/forms/Label.h"

#include <QPushButton>

namespace wm {
namespace {

// Each control is reached through its window's first reference, so a window that is not
// loaded yet loads here, as the engine's routines expect.
class BoardEngineWindows : public EngineWindows {
public:
    void setAnswerCaption(const QString& caption) override { ScreensaverBk::get().lblMessage->setText(caption); }
    void setSpiritNameCaption(const QString& caption) override
    {
        ScreensaverBk::get().lblSpiritName->setText(caption);
    }
    bool isFloatingCursorVisible() const override { return !ScreensaverBk::get().floatingCursor->isHidden(); }
    void showFloatingCursor() override { ScreensaverBk::get().floatingCursor->show(); }
    void disableFightButton() override { frmFight::get().cmdFight->setEnabled(false); }
};

} // namespace

void installBoardEngineWindows()
{
    static BoardEngineWindows windows;
    installEngineWindows(&windows);
}

} // namespace wm
