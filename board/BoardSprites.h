#pragma once

#include <QColor>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace wm {

class Label;
class SpiritNameLabel;

// The top layer of the board, which paints its two moving controls: the floating cursor and,
// above it, the spirit's name. The main loop moves and recolours them 14 times a second; the
// controls themselves stay where the layout puts them in the stacking order, with their names,
// places, tooltips and clicks, but paint nothing and leave the board untouched when they
// move, so a tick costs one paint of the board over exactly what changed, made at once,
// without a second round of the event loop. The layer takes no mouse input.
class BoardSprites : public QWidget {
    Q_OBJECT
public:
    BoardSprites(QWidget* board, Label* floatingCursor, SpiritNameLabel* spiritName);

    // Paints now, in one paint, wherever the cursor or the name has changed since the last
    // call: where they were and where they are.
    void paintChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct NameLook {
        QRect lines;
        QRgb colour = 0;
        QString text;
        bool operator==(const NameLook&) const = default;
    };
    QRect cursorArea() const;
    NameLook nameLook() const;

    Label* cursor;
    SpiritNameLabel* name;
    QPixmap cursorPicture;
    // Where each one's pixels may stand on the board: painted there and not painted over since.
    QRegion cursorShown;
    QRegion nameShown;
    // The name as the last paintChanges left it on the screen.
    NameLook namePainted;
};

} // namespace wm
