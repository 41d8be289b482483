/*
 * Draws the board's floating cursor and spirit name on a transparent top layer instead of in the
 * controls themselves. paintChanges compares each one's present look with what was last painted,
 * then repaints at once the union of the old and new areas. paintEvent draws them wherever the
 * painted rectangle meets them and records those areas as shown. Event filters keep the layer at
 * the board's size and repaint when either control shows or hides.
 */
#include "board/BoardSprites.h"

#include "board/SpiritNameLabel.h"
#include "platform/forms/Label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace wm {
namespace {

// A control that Qt neither paints nor repaints around when it moves, shows or hides.
void leavePaintingToTheLayer(QWidget* control)
{
    control->setUpdatesEnabled(false);
    control->setAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

BoardSprites::BoardSprites(QWidget* board, Label* floatingCursor, SpiritNameLabel* spiritName)
    : QWidget(board), cursor(floatingCursor), name(spiritName), cursorPicture(floatingCursor->pixmap())
{
    setObjectName(QStringLiteral("boardSprites"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->rect());
    raise();
    board->installEventFilter(this);
    for (QWidget* control : {static_cast<QWidget*>(cursor), static_cast<QWidget*>(name)}) {
        leavePaintingToTheLayer(control);
        control->installEventFilter(this);
    }
}

QRect BoardSprites::cursorArea() const
{
    return cursor->isVisible() ? cursor->geometry() : QRect();
}

BoardSprites::NameLook BoardSprites::nameLook() const
{
    if (!name->isVisible())
        return {};
    return {name->linesGeometry(), name->foreColor().rgba(), name->text()};
}

void BoardSprites::paintChanges()
{
    QRegion changed;
    const QRect cursorNow = cursorArea();
    // A cursor that moves from (10,10) to (20,10) repaints both rectangles, which clears the old
    // picture and draws the new one.
    if (cursorShown != QRegion(cursorNow))
        changed += cursorShown + cursorNow;
    const NameLook nameNow = nameLook();
    // A change of colour or text alone leaves the lines where they were, so the look is compared
    // as well as the area.
    if (nameNow != namePainted || nameShown != QRegion(nameNow.lines))
        changed += nameShown + nameNow.lines;
    if (changed.isEmpty())
        return;
    // repaint paints before it returns, so the regions can then be reset to exactly what now
    // stands on the screen, replacing what paintEvent added to them.
    repaint(changed);
    cursorShown = cursorNow;
    nameShown = nameNow.lines;
    namePainted = nameNow;
}

bool BoardSprites::eventFilter(QObject* watched, QEvent* e)
{
    // Resizes of the board keep the layer covering it. Returning false lets every event go on to
    // its target.
    if (watched == parent()) {
        if (e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
    } else if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        paintChanges();
    }
    return false;
}

void BoardSprites::paintEvent(QPaintEvent* e)
{
    const QRect painted = e->rect();
    QPainter painter(this);
    const QRect cursorNow = cursorArea();
    if (cursorNow.intersects(painted)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(cursorNow.topLeft(), cursorPicture);
        cursorShown += cursorNow;
    }
    if (name->isVisible()) {
        const QRect lines = name->linesGeometry();
        if (lines.intersects(painted)) {
            name->paintLines(painter);
            nameShown += lines;
        }
    }
}

} // namespace wm
