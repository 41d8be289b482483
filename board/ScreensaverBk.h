#pragma once

#include "board/SpiritNameLabel.h"
#include "platform/forms/Form.h"

#include <QString>
#include <cstdint>

class QTimer;

namespace wm {

class BoardSprites;
class Label;

// The board's window title, by which another run of the program finds a running board.
inline const QString boardWindowTitle = QStringLiteral("screensaverBK");

// The spirit board: the program's one window in running mode, borderless over the whole
// primary screen. Its load handler sets up the run (the spirit, the runes, the damned
// state), its 70 ms timer is the main loop, and its click areas open the other windows or
// end the program. Controls are listed from the bottom of the stacking order to the top.
class ScreensaverBk : public Form<ScreensaverBk> {
    Q_OBJECT
public:
    ScreensaverBk();

    QTimer* Timer1;
    Label* lblOptions;
    Label* lblBanish2;
    Label* lblCreateSpirit;
    Label* imgFire;
    Label* imgWater;
    Label* imgAir;
    Label* imgEarth;
    Label* imgBook;
    Label* lblDisplayTheQuestion;
    Label* lblQuestion;
    Label* lblMoon;
    Label* lblSun;
    Label* lblSummon;
    Label* lblMessage;
    Label* lblFight;
    Label* lblBanish;
    Label* floatingCursor;
    SpiritNameLabel* lblSpiritName;

    void Form_Load() override;
    void Timer1_Timer();

    void lblBanish_Click();
    void lblBanish2_Click();
    void lblFight_Click();
    void lblQuestion_Click();
    void lblSummon_Click();
    void lblCreateSpirit_Click();
    void lblOptions_Click();
    void lblSpiritName_Click();
    void imgBook_Click();
    void floatingCursor_Click();

    // Where the tick has put the moving controls, in single-precision twips; the controls
    // themselves sit on the nearest pixel.
    float floatingCursorLeft() const { return cursorLeft; }
    float floatingCursorTop() const { return cursorTop; }
    float spiritNameLeft() const { return nameLeft; }

    // The random walk keeps the floating cursor within the range of a board position, so
    // that the single-precision twips stay whole numbers and the pixel position fits Qt.
    static constexpr float cursorWalkMin = -32768.0f;
    static constexpr float cursorWalkMax = 32767.0f;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void moveFloatingCursor(float left, float top);
    void jumpFloatingCursor(float left, float top);
    void moveSpiritName(float left);
    void walkFloatingCursor();
    void traceAnswer();
    void traceToCursorTarget(double pause);
    void showAnswer();
    void appendJournalLine();

    // Paints the cursor and the name, which paint nothing themselves.
    BoardSprites* sprites;
    float cursorLeft;
    float cursorTop;
    float nameLeft;
    bool painted = false;
};

} // namespace wm
