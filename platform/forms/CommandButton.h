#pragma once

#include <QPushButton>

namespace wm {

// A command button as the layouts size them: a caption too wide for the button wraps onto
// further lines, centred, instead of being cut off.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& objectName, const QString& caption);

    // The inside of the button's frame, where the caption is drawn.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace wm
