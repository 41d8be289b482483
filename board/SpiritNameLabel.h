#pragma once

#include "platform/forms/Label.h"

#include <QHash>
#include <QPixmap>
#include <QStaticText>

class QPainter;

namespace wm {

// The board's name label. The main loop recolours and moves it on every tick, so it does not
// paint itself: the board's sprite layer (BoardSprites) draws its lines. It lays out and draws
// its text once per colour and keeps each drawing, cut to the part of the label that the lines
// cover. It draws the text wrapped and centred from the top, in the system's text colour until
// it is given one.
class SpiritNameLabel : public Label {
    Q_OBJECT
public:
    SpiritNameLabel(QWidget* parent, const QString& objectName);

    QColor foreColor() const;
    void setForeColor(const QColor& color);

    // Where the laid-out lines lie, in the parent's coordinates.
    QRect linesGeometry();
    // Draws the lines there, with a painter on the parent (or on a layer of its size).
    void paintLines(QPainter& painter);

private:
    void layOut();
    QImage drawText(const QColor& color) const;
    const QPixmap& drawingIn(const QColor& color);

    QStaticText laidOut;
    QString laidOutText;
    QFont laidOutFont;
    QSize laidOutSize;
    qreal laidOutRatio = 0;
    // The part of the label that the laid-out lines cover, and their drawings cut to it, by
    // colour.
    QRect linesRect;
    QHash<QRgb, QPixmap> drawings;
    QColor colour;
};

} // namespace wm
