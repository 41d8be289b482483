#include "tools/artwork/BoardPicture.h"

#include "tools/artwork/BoardColours.h"
#include "tools/artwork/CursorPicture.h"
#include "tools/artwork/Effects.h"
#include "tools/artwork/Noise.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace wm::artwork {
namespace {

double mixValue(double a, double b, double t) { return a + (b - a) * t; }

// The clouds: wisps of crimson drifting through dark blue. Every channel stays dark enough
// that no cloud pixel comes near an ink of the board.
QImage paintClouds()
{
    const ValueNoise drift(0x5eed0001U);
    const ValueNoise grain(0x5eed0002U);
    QImage clouds(boardPictureSize, boardPictureSize, QImage::Format_RGB32);
    const double centre = boardPictureSize / 2.0;
    for (int y = 0; y < boardPictureSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(clouds.scanLine(y));
        for (int x = 0; x < boardPictureSize; ++x) {
            const double crimson = smoothStep(0.38, 0.68, drift.warped(x / 190.0, y / 190.0, 5, 2.4));
            const double light = 0.62 + 0.5 * grain.fractal(x / 70.0, y / 70.0, 5);
            const double dx = (x - centre) / centre;
            const double dy = (y - centre) / centre;
            const double vignette = 1.0 - 0.35 * smoothStep(0.55, 1.45, std::sqrt(dx * dx + dy * dy));
            const double k = light * vignette;
            const double r = mixValue(16, 124, crimson) * k;
            const double g = mixValue(20, 12, crimson) * k;
            const double b = mixValue(78, 42, crimson) * k;
            line[x] = qRgb(std::min(255, static_cast<int>(r)), std::min(255, static_cast<int>(g)),
                           std::min(255, static_cast<int>(b)));
        }
    }
    return clouds;
}

// Faint stars where the clouds thin to dark blue, in the upper two thirds only; none is
// bright enough to pass for an ink.
void paintStars(QImage& clouds)
{
    const ValueNoise scatter(0x5eed0003U);
    QPainter painter(&clouds);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 260; ++star) {
        const QPointF at(scatter.scatter(star, 0, 1) * boardPictureSize,
                         scatter.scatter(star, 1, 1) * (cloudsOnlyFrom - 8));
        const QRgb below = clouds.pixel(at.toPoint());
        if (qRed(below) > qBlue(below))
            continue; // behind crimson cloud
        const double bright = scatter.scatter(star, 2, 1);
        const double radius = 0.45 + 0.75 * bright * bright;
        painter.setBrush(QColor(150, 160, 200, static_cast<int>(90 + 130 * bright)));
        painter.drawEllipse(at, radius, radius);
    }
}

const QImage& boardClouds()
{
    static const QImage clouds = [] {
        QImage sky = paintClouds();
        paintStars(sky);
        return sky;
    }();
    return clouds;
}

// What each board word looks like painted; letters and digits are painted as their key.
QString paintedText(const BoardKey& key)
{
    struct Word {
        const char* key;
        const char* painted;
    };
    static constexpr Word words[] = {
        {"YES", "YES"},       {"NO", "NO"},
        {"WARNING", "Warning"}, {"FRIEND", "Friend"},
        {"BLESSING", "Blessing"}, {"ENEMY", "Enemy"},
        {"GOODBYE", "Good Bye"},
    };
    for (const Word& word : words) {
        if (qstrcmp(word.key, key.key) == 0)
            return QString::fromLatin1(word.painted);
    }
    return QString::fromLatin1(key.key);
}

struct KeyStyle {
    int pixelSize;
    double thickening;
};

KeyStyle styleOf(const BoardKey& key)
{
    switch (key.kind) {
    case BoardKeyKind::Letter:
        return {50, 2.6};
    case BoardKeyKind::Digit:
        return {38, 2.2};
    case BoardKeyKind::Word:
    case BoardKeyKind::Orb:
        break;
    }
    const QString text = paintedText(key);
    if (text == QLatin1String("YES") || text == QLatin1String("NO"))
        return {44, 2.6};
    return {36, 2.2};
}

QFont boardFont(int pixelSize)
{
    QFont font(QStringLiteral("Lydian BT"));
    font.setPixelSize(pixelSize);
    return font;
}

// The pixels of the square beside the cursor's tip that the cursor itself leaves uncovered:
// only those can show the key it points at.
std::vector<QPoint> squareLeftVisibleByCursor()
{
    const QImage cursor = paintFloatingCursor(32);
    std::vector<QPoint> visible;
    for (int y = tipSquare.top(); y <= tipSquare.bottom(); ++y) {
        for (int x = tipSquare.left(); x <= tipSquare.right(); ++x) {
            if (qAlpha(cursor.pixel(x, y)) == 0)
                visible.emplace_back(x, y);
        }
    }
    return visible;
}

// The least number of solid ink pixels the cursor must leave visible beside its tip.
constexpr int leastVisibleInk = 14;

// Places a letter, digit or word so that the floating cursor, with its tip on the key's
// position, points into solid ink: letters and digits on their upper part left of their
// middle, all of a row on one baseline; words about their middle. Among the places allowed,
// the one showing the most ink beside the tip wins, less a little for each pixel it strays
// from the ideal place.
InkedShape placeKey(const BoardKey& key)
{
    const KeyStyle style = styleOf(key);
    const QFont font = boardFont(style.pixelSize);
    const QFontMetricsF metrics(font);
    QPainterPath glyph;
    glyph.addText(0.0, 0.0, font, paintedText(key));
    InkedShape shape{glyph, *inkOf(QString::fromLatin1(key.key)), style.thickening};

    // Coverage of the shape at rest, with its baseline origin at `origin` in the mask.
    const QRectF box = glyph.boundingRect();
    const int margin = 8;
    const QPoint origin(margin - static_cast<int>(std::floor(box.left())),
                        margin - static_cast<int>(std::floor(box.top())));
    const QSize maskSize(static_cast<int>(std::ceil(box.width())) + 2 * margin,
                         static_cast<int>(std::ceil(box.height())) + 2 * margin);
    const QImage coverage = inkCoverage(shape, maskSize, origin);
    const QRectF placed = box.translated(origin);

    // The candidate tips, in mask pixels.
    int fromX = 0, toX = 0, fromY = 0, toY = 0;
    QPointF ideal;
    if (key.kind == BoardKeyKind::Word) {
        // The middle of the body of the word: of its capitals, or of its small letters.
        const QString text = paintedText(key);
        const double body = text == text.toUpper() ? metrics.capHeight() : metrics.xHeight();
        ideal = QPointF(placed.center().x() - 5.5, origin.y() - body / 2.0 - 5.5);
        fromX = static_cast<int>(ideal.x() - 0.15 * placed.width());
        toX = static_cast<int>(ideal.x() + 0.15 * placed.width());
        fromY = static_cast<int>(ideal.y() - 0.3 * body);
        toY = static_cast<int>(ideal.y() + 0.3 * body);
    } else {
        // The row's common reference: the top of the capitals, or of the short old-style digits.
        const double height = key.kind == BoardKeyKind::Letter ? metrics.capHeight()
                                                               : metrics.xHeight() * 1.25;
        fromY = toY = static_cast<int>(std::lround(origin.y() - height * 0.82));
        ideal = QPointF(placed.left() + 0.3 * placed.width(), fromY);
        fromX = static_cast<int>(placed.left() - 4);
        toX = static_cast<int>(placed.left() + 0.5 * placed.width());
    }

    static const std::vector<QPoint> visible = squareLeftVisibleByCursor();
    auto inkBesideTip = [&](int tipX, int tipY) {
        int count = 0;
        for (const QPoint& p : visible) {
            const int x = tipX + p.x();
            const int y = tipY + p.y();
            if (x >= 0 && y >= 0 && x < coverage.width() && y < coverage.height() &&
                coverage.constScanLine(y)[x] >= 250)
                ++count;
        }
        return count;
    };
    int bestScore = -1;
    double bestValue = -1e9;
    QPoint bestTip;
    for (int tipY = fromY; tipY <= toY; ++tipY) {
        for (int tipX = fromX; tipX <= toX; ++tipX) {
            const int score = inkBesideTip(tipX, tipY);
            const double value = score - 0.25 * std::hypot(tipX - ideal.x(), tipY - ideal.y());
            if (value > bestValue) {
                bestValue = value;
                bestScore = score;
                bestTip = QPoint(tipX, tipY);
            }
        }
    }
    if (bestScore < leastVisibleInk) {
        throw std::runtime_error("the board key " + std::string(key.key) +
                                 " cannot be painted under the cursor's tip");
    }
    const QPoint shift = toPixels(key.at) - bestTip + origin;
    shape.path.translate(shift);
    return shape;
}

void paintOrb(QPainter& painter, QPointF centre, double radius, QRgb core,
              const std::vector<std::pair<double, QColor>>& stops, QColor halo)
{
    paintBlurred(painter, 14, 0.85, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(halo);
        layer.drawEllipse(centre, radius + 7, radius + 7);
    });
    QRadialGradient fill(centre, radius);
    fill.setColorAt(0.0, QColor(core));
    for (const auto& [at, colour] : stops)
        fill.setColorAt(at, colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shade(core, -190), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void paintSun(QPainter& painter, QPointF centre)
{
    const double radius = 25.0;
    // Flames around the orb, twelve long and twelve short.
    paintBlurred(painter, 3, 1.0, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        for (int ray = 0; ray < 24; ++ray) {
            const double angle = ray * std::numbers::pi / 12.0;
            const double length = radius + (ray % 2 == 0 ? 17.0 : 10.0);
            const double spread = std::numbers::pi / 30.0;
            QPolygonF flame;
            flame << centre + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * (radius - 2)
                  << centre + QPointF(std::cos(angle), std::sin(angle)) * length
                  << centre + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * (radius - 2);
            layer.setBrush(ray % 2 == 0 ? QColor(238, 92, 18) : QColor(200, 52, 14));
            layer.drawPolygon(flame);
        }
    });
    paintOrb(painter, centre, radius, inkSunOrange,
             {{0.45, QColor(255, 124, 22)}, {0.8, QColor(236, 92, 12)}, {1.0, QColor(186, 52, 6)}},
             QColor(255, 96, 20, 150));
}

void paintMoon(QPainter& painter, QPointF centre)
{
    const double radius = 27.0;
    paintOrb(painter, centre, radius, inkMoonBlue,
             {{0.45, QColor(166, 196, 252)}, {0.8, QColor(112, 150, 236)}, {1.0, QColor(62, 92, 196)}},
             QColor(120, 160, 255, 140));
    // A few shallow craters, kept off the middle where the cursor points.
    struct Crater {
        double dx, dy, r;
    };
    static constexpr Crater craters[] = {
        {-14, -10, 5}, {13, -13, 3.5}, {-9, 14, 4}, {15, 9, 5.5}, {-18, 4, 2.5},
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Crater& crater : craters) {
        const QPointF at = centre + QPointF(crater.dx, crater.dy);
        QRadialGradient pit(at, crater.r);
        pit.setColorAt(0.0, QColor(70, 100, 190, 120));
        pit.setColorAt(1.0, QColor(70, 100, 190, 0));
        painter.setBrush(pit);
        painter.drawEllipse(at, crater.r, crater.r);
    }
    painter.restore();
}

void paintButton(QPainter& painter, const PaintedButton& button)
{
    // At most 32 pixels high, centred in the click area; the lower buttons stop short of its
    // bottom, where the picture's lower third, clouds only, begins.
    const QRectF area = toPixels(button.twips);
    double top = area.top() + 1.0;
    double bottom = std::min(area.bottom() - 1.0, cloudsOnlyFrom - 2.0);
    const double excess = std::max(0.0, bottom - top - 32.0);
    top += excess / 2.0;
    bottom -= excess / 2.0;
    const QRectF pill(area.left() + 2.0, top, area.width() - 4.0, bottom - top);
    const double round = pill.height() / 2.0;
    paintBlurred(painter, 6, 0.9, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(Qt::black);
        layer.drawRoundedRect(pill.translated(2, 4), round, round);
    });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(pill.topLeft(), pill.bottomLeft());
    body.setColorAt(0.0, shade(button.colour, 60));
    body.setColorAt(0.3, QColor(button.colour));
    body.setColorAt(0.7, QColor(button.colour));
    body.setColorAt(1.0, shade(button.colour, -110));
    painter.setPen(QPen(shade(button.colour, -200), 2.0));
    painter.setBrush(body);
    painter.drawRoundedRect(pill, round, round);
    // The gloss: a pale band over the upper half.
    const QRectF gloss = pill.adjusted(round * 0.6, 3, -round * 0.6, -pill.height() * 0.55);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
    painter.restore();
}

// Pale plaques behind the captions that the board window writes under the red buttons, so
// that "^Banish ^" in black and "Create Spirit" in red read clearly on the dark clouds. The
// rectangles are those captions' labels, in twips.
void paintCaptionPlaque(QPainter& painter, const QRect& captionTwips)
{
    const QRectF caption = toPixels(captionTwips);
    const double bottom = std::min(caption.bottom() + 2.0, cloudsOnlyFrom - 1.0);
    const QRectF plaque(caption.left() - 4.0, caption.top() - 2.0, caption.width() + 8.0,
                        bottom - caption.top() + 2.0);
    paintBlurred(painter, 5, 0.85, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(Qt::black);
        layer.drawRoundedRect(plaque.translated(2, 3), 5, 5);
    });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient parchment(plaque.topLeft(), plaque.bottomLeft());
    parchment.setColorAt(0.0, QColor(238, 222, 186));
    parchment.setColorAt(1.0, QColor(204, 178, 136));
    painter.setPen(QPen(QColor(70, 40, 20), 1.5));
    painter.setBrush(parchment);
    painter.drawRoundedRect(plaque, 5, 5);
    painter.setPen(QPen(QColor(150, 110, 60), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plaque.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    painter.restore();
}

constexpr QRect captionsUnderButtons[] = {
    {1440, 8160, 1455, 375}, // lblBanish2, "^Banish ^" in black
    {9000, 8400, 1935, 255}, // lblCreateSpirit, "Create Spirit" in red
};

} // namespace

QImage paintBoardPicture(std::span<const BoardKey> keys)
{
    QImage board = boardClouds().copy();
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<InkedShape> lettering;
    for (const BoardKey& key : keys) {
        // The cursor's tip sits on the orb a little above and left of its middle.
        const QPointF orbCentre = QPointF(toPixels(key.at)) + QPointF(6.0, 6.0);
        if (qstrcmp(key.key, "SUN") == 0)
            paintSun(painter, orbCentre);
        else if (qstrcmp(key.key, "MOON") == 0)
            paintMoon(painter, orbCentre);
        else
            lettering.push_back(placeKey(key));
    }
    for (const PaintedButton& button : boardButtons)
        paintButton(painter, button);
    for (const QRect& caption : captionsUnderButtons)
        paintCaptionPlaque(painter, caption);
    paintInkedShapes(painter, lettering);
    painter.end();
    return board.convertToFormat(QImage::Format_RGB888);
}

QImage paintStarPicture(const QImage& board)
{
    QImage star = board.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&star);
    painter.fillRect(star.rect(), QColor(0, 0, 0, 160));
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(boardPictureSize / 2.0, 236.0);
    const double outer = 210.0;
    const double inner = outer * 0.382;
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = i % 2 == 0 ? outer : inner;
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
    }
    QPainterPath shape;
    shape.addPolygon(points);
    shape.closeSubpath();

    paintBlurred(painter, 40, 0.9, [&](QPainter& layer) {
        layer.setPen(QPen(QColor(255, 0, 200), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        layer.setBrush(QColor(255, 0, 200));
        layer.drawPath(shape);
    });
    paintBlurred(painter, 10, 1.0, [&](QPainter& layer) {
        layer.setPen(QPen(QColor(255, 90, 240), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        layer.setBrush(Qt::NoBrush);
        layer.drawPath(shape);
    });
    QRadialGradient fill(centre, outer);
    fill.setColorAt(0.0, QColor(255, 200, 255));
    fill.setColorAt(0.35, QColor(255, 70, 230));
    fill.setColorAt(1.0, QColor(170, 0, 150));
    painter.setPen(QPen(QColor(255, 190, 255), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
    // Ridges from the middle to each point and each notch give the star its facets.
    for (int i = 0; i < 10; ++i) {
        painter.setPen(QPen(i % 2 == 0 ? QColor(255, 230, 255, 170) : QColor(120, 0, 110, 150), 1.5));
        painter.drawLine(centre, points[i]);
    }
    painter.end();
    return star.convertToFormat(QImage::Format_RGB888);
}

} // namespace wm::artwork
