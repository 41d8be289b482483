/*
 * Paints the program's small fixed pictures with QPainter: four rune tiles, a tome tile, the
 * program icon at a chosen size and a blank icon. Each tile starts from paintTile's bevelled
 * square. The runes then build a path of strokes and hand it to paintSign, while the tome and the
 * icon draw their shapes directly. Each function returns a freshly painted image, and only the
 * tile size is shared between them.
 */
#include "tools/artwork/SmallPictures.h"

#include "tools/artwork/Effects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace wm::artwork {
namespace {

// The fixed coordinates below, such as the centre 25, 25, assume this size.
constexpr int tileSize = 50;

// A bevelled tile, lit from the top left, with a darker frame just inside its edge.
QImage paintTile(QColor middle, QColor edge)
{
    // RGB32 has no alpha, and the gradient fill over tile.rect() sets every pixel before anything
    // else is drawn.
    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre lies above and left of 25, 25, so the light middle colour leans to the top left.
    // The far corner is about 39.6 away, past the radius 36, and keeps the edge colour under the
    // default pad spread.
    QRadialGradient ground(QPointF(22, 22), 36);
    ground.setColorAt(0.0, middle);
    ground.setColorAt(1.0, edge);
    painter.fillRect(tile.rect(), ground);
    painter.setPen(QPen(middle.lighter(170), 1));
    // Half-pixel coordinates centre the one-pixel pen on a pixel row. Light lines along the top
    // and left and dark ones along the bottom and right make the bevel.
    painter.drawLine(QPointF(0.5, 0.5), QPointF(tileSize - 1.5, 0.5));
    painter.drawLine(QPointF(0.5, 0.5), QPointF(0.5, tileSize - 1.5));
    painter.setPen(QPen(edge.darker(250), 1));
    painter.drawLine(QPointF(0.5, tileSize - 0.5), QPointF(tileSize - 0.5, tileSize - 0.5));
    painter.drawLine(QPointF(tileSize - 0.5, 0.5), QPointF(tileSize - 0.5, tileSize - 0.5));
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(Qt::NoBrush);
    // The translucent frame runs 3 pixels inside each edge, from 3.5 to 3.5 + 43 = 46.5.
    painter.drawRect(QRectF(3.5, 3.5, tileSize - 7, tileSize - 7));
    return tile;
}

QImage paintRuneTile() { return paintTile(QColor(112, 12, 18), QColor(44, 0, 6)); }

// A sign cut into the tile: a glow of its colour, a dark groove and the bright stroke.
void paintSign(QImage& tile, const QPainterPath& sign, QColor colour, double width)
{
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow is a pen 3 pixels wider than the stroke, blurred at radius 4 and laid at 0.8
    // opacity. It is painted first, so the groove and the stroke lie over it.
    paintBlurred(painter, 4, 0.8, [&](QPainter& layer) {
        layer.setPen(QPen(colour, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        layer.setBrush(Qt::NoBrush);
        layer.drawPath(sign);
    });
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 0, 0, 220), width + 2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // The groove is 2 pixels wider than the stroke and shifted 0.8 right and 1 down. Painting it
    // before the stroke leaves a dark edge below and to the right.
    painter.drawPath(sign.translated(0.8, 1.0));
    // The sheen runs vertically from y 8 to y 42, lighter at the top. Pixels beyond either end
    // keep the end colour.
    QLinearGradient sheen(QPointF(0, 8), QPointF(0, 42));
    sheen.setColorAt(0.0, colour.lighter(135));
    sheen.setColorAt(1.0, colour.darker(125));
    painter.setPen(QPen(QBrush(sheen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(sign);
}

} // namespace

QImage paintFireRune()
{
    QImage tile = paintRuneTile();
    QPainterPath sign;
    // Two circles as separate subpaths. paintSign draws with no brush, so both come out as rings.
    sign.addEllipse(QPointF(25, 25), 14.5, 14.5);
    sign.addEllipse(QPointF(25, 25), 4.5, 4.5);
    paintSign(tile, sign, QColor(255, 64, 36), 3.4);
    return tile;
}

QImage paintWaterRune()
{
    QImage tile = paintRuneTile();
    QPainterPath sign;
    sign.moveTo(25, 43);
    sign.lineTo(25, 9);
    // The curved crossbar carrying the two outer prongs.
    sign.moveTo(14, 12);
    // The control points at y 24 pull the curve down between the outer prong tips at x 14 and x
    // 36, making a U that joins them.
    sign.cubicTo(14, 24, 36, 24, 36, 12);
    // Barbed points on the three prongs.
    for (const double x : {14.0, 25.0, 36.0}) {
        // The middle barb's tip sits 2 pixels higher, at y 7. Each barb is a chevron reaching 3
        // pixels to either side and 4 below its tip.
        const double top = x == 25.0 ? 7.0 : 9.0;
        sign.moveTo(x - 3, top + 4);
        sign.lineTo(x, top);
        sign.lineTo(x + 3, top + 4);
    }
    sign.moveTo(21, 40);
    sign.lineTo(29, 40);
    paintSign(tile, sign, QColor(70, 150, 255), 2.6);
    return tile;
}

QImage paintAirRune()
{
    QImage tile = paintRuneTile();
    QPainterPath sign;
    sign.moveTo(25, 6);
    sign.lineTo(34, 19);
    sign.lineTo(16, 19);
    // closeSubpath draws the triangle's third side back to the apex at 25, 6.
    sign.closeSubpath();
    sign.moveTo(25, 19);
    sign.lineTo(25, 36);
    // The three bars shorten downwards, 16, 12 and 8 pixels wide, all centred on x 25.
    sign.moveTo(17, 24);
    sign.lineTo(33, 24);
    sign.moveTo(19, 28.5);
    sign.lineTo(31, 28.5);
    sign.moveTo(21, 33);
    sign.lineTo(29, 33);
    // A ring of radius 4 around 25, 40 starts at y 36, where the stem ends.
    sign.addEllipse(QPointF(25, 40), 4, 4);
    paintSign(tile, sign, QColor(250, 200, 64), 2.4);
    return tile;
}

QImage paintEarthRune()
{
    QImage tile = paintRuneTile();
    QPainterPath sign;
    // The cross arms end at 11 and 39, exactly on the circle of radius 14 around 25, 25.
    sign.addEllipse(QPointF(25, 25), 14, 14);
    sign.moveTo(25, 11);
    sign.lineTo(25, 39);
    sign.moveTo(11, 25);
    sign.lineTo(39, 25);
    paintSign(tile, sign, QColor(206, 212, 224), 3.0);
    return tile;
}

QImage paintTome()
{
    QImage tile = paintTile(QColor(74, 22, 92), QColor(26, 2, 36));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);

    // The book stands turned a little towards the right: spine, front cover, the page block
    // seen edge on, and a sliver of the back cover behind it.
    const QPolygonF spine{{{9, 10}, {13, 7.5}, {13, 41.5}, {9, 43}}};
    // The front cover's right edge at x 31 is shared by the pages and the back cover, so the
    // pieces meet without gaps.
    const QPolygonF front{{{13, 7.5}, {31, 11}, {31, 45}, {13, 41.5}}};
    const QPolygonF pages{{{31, 12}, {38, 9}, {38, 41.5}, {31, 44}}};
    const QPolygonF back{{{31, 11}, {38.5, 8}, {40.5, 8.5}, {40.5, 41.5}, {38.5, 42}, {31, 45}}};

    // The flattened ellipse under the book's foot is blurred and painted first, so the book covers
    // all but its soft rim.
    paintBlurred(painter, 4, 0.8, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(Qt::black);
        layer.drawEllipse(QPointF(26, 45), 17, 3.5);
    });
    painter.setPen(QPen(QColor(40, 0, 0), 1.0));
    painter.setBrush(QColor(150, 18, 22));
    // Drawn back to front: back cover, pages, front cover, spine. Each later polygon hides where
    // it overlaps the earlier ones.
    painter.drawPolygon(back);
    QLinearGradient paper(QPointF(31, 0), QPointF(38, 0));
    paper.setColorAt(0.0, QColor(236, 222, 150));
    paper.setColorAt(1.0, QColor(255, 246, 196));
    painter.setPen(QPen(QColor(120, 100, 50), 0.8));
    painter.setBrush(paper);
    painter.drawPolygon(pages);
    painter.setPen(QPen(QColor(190, 170, 110), 0.6));
    // Lines at x 32.5, 34, 35.5 and 37 follow the slant of the page block's top and bottom edges.
    // At x 32.5 a line runs from about 12.06 to 43.06.
    for (double x = 32.5; x < 37.5; x += 1.5)
        painter.drawLine(QPointF(x, 11.7 - (x - 31) * 0.43 + 1), QPointF(x, 43.6 - (x - 31) * 0.36));

    // Horizontal, and brightest halfway across at x 22, so the cover looks rounded.
    QLinearGradient cover(QPointF(13, 0), QPointF(31, 0));
    cover.setColorAt(0.0, QColor(150, 16, 20));
    cover.setColorAt(0.5, QColor(205, 34, 34));
    cover.setColorAt(1.0, QColor(160, 20, 24));
    painter.setPen(QPen(QColor(50, 0, 0), 1.0));
    painter.setBrush(cover);
    painter.drawPolygon(front);
    painter.setBrush(QColor(110, 10, 14));
    painter.drawPolygon(spine);

    // Gold tooling: bands on the spine, a frame and a small star on the cover.
    const QColor gold(236, 190, 80);
    painter.setPen(QPen(gold, 1.0));
    // Each band rises 1.5 pixels from left to right, following the slant of the spine.
    for (const double y : {14.0, 26.0, 37.0})
        painter.drawLine(QPointF(9.5, y + 1.5), QPointF(12.5, y));
    painter.setBrush(Qt::NoBrush);
    // The gold frame sits a few pixels inside the front cover and slopes the same way.
    painter.drawPolygon(QPolygonF{{{15.5, 11}, {28.5, 13.8}, {28.5, 41.6}, {15.5, 38.6}}});
    QPainterPath star;
    const QPointF middle(22, 26);
    for (int i = 0; i < 5; ++i) {
        // Each step of 4π/5 (144 degrees) skips one point of a pentagon, so five points trace the
        // crossed star. The first point, at -π/2, is straight up because y grows downward.
        const double angle = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        const QPointF point = middle + QPointF(std::cos(angle), std::sin(angle)) * 5.0;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.drawPath(star);
    return tile;
}

QImage paintProgramIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets every coordinate below be written for 48 pixels. For size 32 the factor is 2/3.
    painter.scale(size / 48.0, size / 48.0);

    QPainterPath cloak;
    cloak.moveTo(24, 2.5);
    cloak.cubicTo(33, 6, 37, 15, 37, 24);
    cloak.cubicTo(41, 31, 44, 38, 45.5, 46.5);
    cloak.lineTo(2.5, 46.5);
    cloak.cubicTo(4, 38, 7, 31, 11, 24);
    cloak.cubicTo(11, 15, 15, 6, 24, 2.5);
    cloak.closeSubpath();
    QLinearGradient cloth(QPointF(8, 4), QPointF(40, 46));
    cloth.setColorAt(0.0, QColor(96, 150, 255));
    cloth.setColorAt(0.5, QColor(40, 88, 220));
    cloth.setColorAt(1.0, QColor(14, 30, 120));
    painter.setPen(QPen(QColor(6, 12, 50), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(cloth);
    painter.drawPath(cloak);

    // Folds of the cloak below the hood.
    painter.setPen(QPen(QColor(10, 24, 100, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17, 34), QPointF(14, 45));
    painter.drawLine(QPointF(24, 36), QPointF(24, 45.5));
    painter.drawLine(QPointF(31, 34), QPointF(34, 45));

    // The dark opening of the hood, and the eyes glowing in it.
    QRadialGradient shadow(QPointF(24, 24), 9);
    shadow.setColorAt(0.0, QColor(4, 4, 14));
    shadow.setColorAt(0.8, QColor(6, 8, 30));
    shadow.setColorAt(1.0, QColor(16, 30, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(24, 22.5), 8.0, 10.0);
    for (const double x : {20.6, 27.4}) {
        QRadialGradient glow(QPointF(x, 22), 3.6);
        // The glow fades to alpha 0 at its radius, so its edge melts into the dark hood.
        glow.setColorAt(0.0, QColor(255, 40, 30, 255));
        glow.setColorAt(0.45, QColor(230, 10, 10, 200));
        glow.setColorAt(1.0, QColor(200, 0, 0, 0));
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(x, 22), 3.6, 3.6);
        painter.setBrush(QColor(255, 190, 170));
        painter.drawEllipse(QPointF(x, 22), 0.8, 0.8);
    }
    // Ending the painter finishes drawing into icon before the conversion copies it.
    painter.end();
    // Returned as straight ARGB32, the same format paintBlankIcon uses.
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QImage paintBlankIcon()
{
    // Always 32 by 32, whatever size paintProgramIcon is given.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    return icon;
}

} // namespace wm::artwork
