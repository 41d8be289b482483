#pragma once

#include "platform/Label.h"

#include <QHash>
#include <QPixmap>
#include <QStaticText>

namespace wm {

// The board's name label. The main loop recolours and moves it on every tick, so it lays
// out and draws its text once per colour, keeps each drawing, and on a tick only blends the
// kept one over the board and repaints no more than the part its lines cover; it takes its
// colour without a palette change. It draws the text wrapped and centred from the top, in
// the system's text colour until it is given one.
class SpiritNameLabel : public Label {
    Q_OBJECT
public:
    SpiritNameLabel(QWidget* parent, const QString& objectName);

    QColor foreColor() const;
    void setForeColor(const QColor& color);
    // Moves the label sideways, repainting only where its lines were and are.
    void moveLeft(int left);

protected:
    void paintEvent(QPaintEvent* e) override;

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
