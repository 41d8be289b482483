#pragma once

#include "platform/Label.h"

#include <QStaticText>

namespace wm {

// The board's name label. The main loop recolours and moves it on every tick, so it keeps
// its text laid out between paints instead of shaping it anew each time, and takes its
// colour without a palette change; it draws the text wrapped and centred from the top, in
// the system's text colour until it is given one.
class SpiritNameLabel : public Label {
    Q_OBJECT
public:
    SpiritNameLabel(QWidget* parent, const QString& objectName);

    QColor foreColor() const;
    void setForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStaticText laidOut;
    QString laidOutText;
    QFont laidOutFont;
    int laidOutWidth = -1;
    QColor colour;
};

} // namespace wm
