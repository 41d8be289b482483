#pragma once

#include <QLabel>

namespace wm {

// A label or image control as the layouts describe them: text wrapped within its box and
// aligned to its top, transparent unless given a back colour, and a Click event (press and
// release of the left button over it). A hidden control takes no clicks.
class Label : public QLabel {
    Q_OBJECT
public:
    enum class Align { Left, Centre };

    explicit Label(QWidget* parent, const QString& objectName, Align align = Align::Centre);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

} // namespace wm
