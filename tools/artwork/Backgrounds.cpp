/*
 * Paints three pictures: a stained-glass background, a tooled leather background and a dedication
 * picture of a rose under a pointed arch. Both backgrounds walk every pixel of a 720-pixel square
 * RGB32 image. For each pixel, Panes finds the scattered-point cell it lies in and a distance to
 * that cell's border, and seeded ValueNoise objects vary the colour per cell and across the image.
 * The leather and the dedication picture are then painted over with QPainter. The dedication
 * picture clips its sky and rose to the arch, then draws the arch frame after the clip is removed.
 */
#include "tools/artwork/Backgrounds.h"

#include "tools/artwork/Effects.h"
#include "tools/artwork/Noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace wm::artwork {
namespace {

constexpr int backgroundSize = 720;

// Rounds to the nearest integer, halves away from zero, then clamps: 127.5 gives 128, 300 gives
// 255, and -3 gives 0.
int channel(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

// The glass panes are the cells of scattered points, one point in each square of a grid, so
// the nearest points to a pixel always lie in the squares around its own.
struct Panes {
    // Held by reference, so a Panes must not outlive its noise; both uses declare the noise as a
    // local just before the Panes.
    const ValueNoise& noise;
    // The side of one grid square, in pixels.
    double cell;

    QPointF pointOf(int cx, int cy) const
    {
        // With scatter between 0 and 1, the point stays between 0.15 and 0.85 of the way across
        // its square. For example, square 2 with a cell of 46 keeps x between 98.9 and 131.1.
        return {(cx + 0.15 + 0.7 * noise.scatter(cx, cy, 1)) * cell,
                (cy + 0.15 + 0.7 * noise.scatter(cx, cy, 2)) * cell};
    }

    // The pane a pixel lies in and how far the pixel is from the lead between it and the
    // next pane.
    void nearest(double x, double y, int& paneX, int& paneY, double& toLead) const
    {
        // floor, not truncation, picks the square that holds the pixel.
        const int cx = static_cast<int>(std::floor(x / cell));
        const int cy = static_cast<int>(std::floor(y / cell));
        double first = 1e9;
        double second = 1e9;
        // Checks two squares each way around the pixel's own, 25 candidate points in all.
        for (int j = cy - 2; j <= cy + 2; ++j) {
            for (int i = cx - 2; i <= cx + 2; ++i) {
                const QPointF p = pointOf(i, j);
                const double d = std::hypot(p.x() - x, p.y() - y);
                // Keeps the two smallest distances: a new nearest point moves the old nearest into
                // second place.
                if (d < first) {
                    second = first;
                    first = d;
                    paneX = i;
                    paneY = j;
                } else if (d < second) {
                    second = d;
                }
            }
        }
        // Zero on the border between two panes and growing towards a pane's point. For example,
        // distances 10 and 16 give 3.
        toLead = (second - first) / 2.0;
    }
};

} // namespace

QImage paintDialogBackground()
{
    const ValueNoise noise(0x5eed0101U);
    const ValueNoise ripple(0x5eed0102U);
    // Panes of about 46 pixels, so roughly 15 across the 720-pixel image.
    const Panes panes{noise, 46.0};
    // The panes' glass: violets, plums and an indigo, with now and then a deep rose.
    static constexpr QRgb glass[] = {0x7a2aa8, 0x6a1a82, 0x8c2c9c, 0x4a2a9a, 0x5c1470, 0x962870};
    QImage background(backgroundSize, backgroundSize, QImage::Format_RGB32);
    const double middle = backgroundSize / 2.0;
    for (int y = 0; y < backgroundSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(background.scanLine(y));
        for (int x = 0; x < backgroundSize; ++x) {
            int paneX = 0, paneY = 0;
            double toLead = 0.0;
            panes.nearest(x, y, paneX, paneY, toLead);
            const QRgb colour =
                glass[static_cast<int>(noise.scatter(paneX, paneY, 3) * std::size(glass))];
            // 0 at the centre, 1 at the middle of each edge and about 1.41 at the corners.
            const double fromMiddle = std::hypot(x - middle, y - middle) / middle;
            // The radial factor runs from 1.10 at the centre down to 0.32 from 1.35 outwards. Each
            // pane then gets its own brightness between 0.8 and 1.2, and the ripple is sampled
            // faster across than down.
            const double light = (0.32 + 0.78 * (1.0 - smoothStep(0.0, 1.35, fromMiddle))) *
                                 (0.8 + 0.4 * noise.scatter(paneX, paneY, 4)) *
                                 (0.82 + 0.3 * ripple.fractal(x / 9.0, y / 23.0, 3));
            // Glass darkens a little towards the lead that holds it.
            const double edge = 0.7 + 0.3 * smoothStep(2.0, 9.0, toLead);
            // The weight of the glass: 0 within 1.2 pixels of a border and 1 beyond 2.6 pixels, so
            // each lead line is pure lead for about 2.4 pixels.
            const double lead = smoothStep(1.2, 2.6, toLead);
            // Peaks at 18 when toLead is 0.6 and goes negative beyond 1.8; the max below clamps
            // that to 0.
            const double leadShine = 18.0 * (1.0 - std::abs(toLead - 0.6) / 1.2);
            auto mixChannel = [&](int glassValue) {
                const double glassLit = glassValue * light * edge;
                const double leadValue = 8.0 + std::max(0.0, leadShine);
                // A linear blend from lead to lit glass. For example, a glass value of 122 lit at
                // 1.0, with no shine and a weight of 0.5, gives 8 + 114 × 0.5 = 65.
                return channel(leadValue + (glassLit - leadValue) * lead);
            };
            line[x] = qRgb(mixChannel(qRed(colour)), mixChannel(qGreen(colour)),
                           mixChannel(qBlue(colour)));
        }
    }
    return background;
}

QImage paintTomeBackground()
{
    const ValueNoise grain(0x5eed0201U);
    const ValueNoise mottle(0x5eed0202U);
    // Pebbled hide: small rounded bumps, each lit a little differently, dark in the seams.
    const Panes pebbles{grain, 5.0};
    QImage leather(backgroundSize, backgroundSize, QImage::Format_RGB32);
    for (int y = 0; y < backgroundSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(leather.scanLine(y));
        for (int x = 0; x < backgroundSize; ++x) {
            int pebbleX = 0, pebbleY = 0;
            double toSeam = 0.0;
            pebbles.nearest(x, y, pebbleX, pebbleY, toSeam);
            // 0.8 at a seam, rising to 1.0 from 1.6 pixels inside, then scaled per pebble by 0.92
            // to 1.04.
            const double bump = (0.8 + 0.2 * smoothStep(0.0, 1.6, toSeam)) *
                                (0.92 + 0.12 * grain.scatter(pebbleX, pebbleY, 5));
            // Warped noise sampled at a ninetieth of a pixel gives broad patches that span many
            // pebbles.
            const double patches = mottle.warped(x / 90.0, y / 90.0, 4, 1.6);
            const double k = (0.7 + 0.5 * patches) * bump;
            // A brown-red base of (108, 26, 22), scaled by k; k = 1 gives that colour exactly.
            line[x] = qRgb(channel(108 * k), channel(26 * k), channel(22 * k));
        }
    }

    // The journal window shows the top-left 514 x 395 pixels: the gold tooling frames that.
    const QRectF shown(0, 0, 514, 395);
    QPainter painter(&leather);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred on (257, 197.5) with a radius of 385.5: clear up to 60% of that radius, then
    // darkening to alpha 120. fillRect keeps the darkening inside the shown rectangle.
    QRadialGradient dusk(shown.center(), shown.width() * 0.75);
    dusk.setColorAt(0.6, QColor(0, 0, 0, 0));
    dusk.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.fillRect(shown, dusk);

    const QColor gold(214, 168, 72);
    const QColor goldShadow(40, 8, 4, 200);
    // The shadow goes down first, 1.2 pixels wider and offset down-right, so the gold stroke drawn
    // on top keeps a dark edge below it.
    auto tool = [&](QPainterPath path, double width) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(goldShadow, width + 1.2));
        painter.drawPath(path.translated(0.8, 1.0));
        painter.setPen(QPen(gold, width));
        painter.drawPath(path);
    };
    QPainterPath frame;
    // Two rules, 7.5 and 12.5 pixels inside the shown area, 2 and 1 pixels wide.
    frame.addRect(shown.adjusted(7.5, 7.5, -7.5, -7.5));
    tool(frame, 2.0);
    QPainterPath inner;
    inner.addRect(shown.adjusted(12.5, 12.5, -12.5, -12.5));
    tool(inner, 1.0);
    // A diamond with a dot at each corner of the frame.
    for (const QPointF& corner : {shown.topLeft() + QPointF(10, 10), shown.topRight() + QPointF(-10, 10),
                                  shown.bottomLeft() + QPointF(10, -10), shown.bottomRight() + QPointF(-10, -10)}) {
        // Centred 10 pixels in from each corner, between the two rules, with points reaching 7
        // pixels out past both of them.
        QPainterPath diamond;
        diamond.moveTo(corner + QPointF(0, -7));
        diamond.lineTo(corner + QPointF(7, 0));
        diamond.lineTo(corner + QPointF(0, 7));
        diamond.lineTo(corner + QPointF(-7, 0));
        diamond.closeSubpath();
        // The dark fill covers the rules beneath it before the tooled outline and the gold dot are
        // drawn on top.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 16, 12));
        painter.drawPath(diamond);
        tool(diamond, 1.4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(corner, 1.8, 1.8);
    }
    return leather;
}

namespace {

// One petal of the rose: a cupped shape from the heart outwards, turned to `angle`.
QPainterPath petal(QPointF heart, double angle, double length, double width)
{
    QPainterPath shape;
    // The shape is built pointing along +x, from its base at the origin to its tip at length,
    // bulging about width on either side.
    shape.moveTo(0, 0);
    shape.cubicTo(length * 0.3, -width, length * 1.05, -width * 0.9, length, 0);
    shape.cubicTo(length * 1.05, width * 0.9, length * 0.3, width, 0, 0);
    // After translate then rotate, QTransform maps points by rotating first, so the shape turns
    // about its base and then moves to the heart.
    QTransform turn;
    turn.translate(heart.x(), heart.y());
    turn.rotateRadians(angle);
    return turn.map(shape);
}

void paintRose(QPainter& painter, QPointF heart)
{
    // Stem and leaves.
    QPainterPath stem;
    // Runs from 10 pixels below the heart down to 170 below it.
    stem.moveTo(heart + QPointF(0, 10));
    stem.cubicTo(heart + QPointF(-14, 60), heart + QPointF(12, 110), heart + QPointF(-4, 160));
    painter.setBrush(Qt::NoBrush);
    // A wide dark stroke under a narrower green one on the same path gives the stem an outline.
    painter.setPen(QPen(QColor(10, 40, 20), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    painter.setPen(QPen(QColor(40, 100, 50), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    // Each leaf is offset from the heart, turned in radians and sized by its length, with a width
    // of 0.34 of that length.
    for (const auto& [at, angle, size] : {std::tuple{QPointF(-6, 62), 3.5, 30.0},
                                          std::tuple{QPointF(3, 104), -0.35, 26.0}}) {
        const QPainterPath leaf = petal(heart + at, angle, size, size * 0.34);
        // The gradient runs along the leaf's axis, from base to tip.
        QLinearGradient green(heart + at, heart + at + QPointF(std::cos(angle), std::sin(angle)) * size);
        green.setColorAt(0.0, QColor(30, 90, 40));
        green.setColorAt(1.0, QColor(70, 140, 70));
        painter.setPen(QPen(QColor(8, 36, 16), 1.4));
        painter.setBrush(green);
        painter.drawPath(leaf);
        painter.setPen(QPen(QColor(12, 50, 22), 0.9));
        // The midrib stops at 90% of the leaf's length, short of the tip.
        painter.drawLine(heart + at, heart + at + QPointF(std::cos(angle), std::sin(angle)) * size * 0.9);
    }

    // The bloom, from the outer petals in.
    struct Ring {
        int petals;
        double length, width, turn;
        QColor base, rim;
    };
    // From the outer ring to the inner, the petals get fewer and shorter. Each ring starts at a
    // different turn so its petals fall between those of the ring before, and the outer rings are
    // drawn first so the inner ones cover them.
    const Ring rings[] = {
        {7, 40, 19, 0.2, QColor(90, 0, 20), QColor(200, 24, 48)},
        {6, 31, 15, 0.65, QColor(110, 4, 26), QColor(218, 36, 58)},
        {5, 22, 11, 1.1, QColor(120, 6, 28), QColor(232, 52, 70)},
        {4, 13, 8, 1.7, QColor(130, 8, 30), QColor(240, 70, 86)},
    };
    for (const Ring& ring : rings) {
        for (int i = 0; i < ring.petals; ++i) {
            // Evenly spaced: the seven outer petals lie 2π/7 ≈ 0.90 radians apart, starting at
            // 0.2.
            const double angle = ring.turn + i * 2.0 * std::numbers::pi / ring.petals;
            const QPainterPath shape = petal(heart, angle, ring.length, ring.width);
            // Dark base colour up to a quarter of the petal's length, shading to the rim colour at
            // its tip.
            QRadialGradient shade(heart, ring.length);
            shade.setColorAt(0.25, ring.base);
            shade.setColorAt(1.0, ring.rim);
            painter.setPen(QPen(QColor(50, 0, 10), 1.1));
            painter.setBrush(shade);
            painter.drawPath(shape);
        }
    }
    // The tight heart of the bloom.
    QPainterPath curl;
    curl.moveTo(heart);
    // Forty straight steps trace 1.6 turns (3.2π), with the radius growing from 0 to 7.5.
    for (int step = 1; step <= 40; ++step) {
        const double t = step / 40.0;
        const double angle = t * 3.2 * std::numbers::pi;
        curl.lineTo(heart + QPointF(std::cos(angle), std::sin(angle)) * (t * 7.5));
    }
    painter.setPen(QPen(QColor(60, 0, 14), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curl);
}

} // namespace

QImage paintDedicationPicture()
{
    // Drawn at 327 by 432 pixels.
    const QSize size(327, 432);
    const ValueNoise mist(0x5eed0301U);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The wisp weight runs 0 to 1: no mist below 0.45 of the warped noise and full mist
            // above 0.75.
            const double wisp = smoothStep(0.45, 0.75, mist.warped(x / 90.0, y / 90.0, 4, 2.0));
            const double fall = static_cast<double>(y) / size.height();
            // Red grows with depth and mist, and blue fades towards the bottom. For example, the
            // top row with no mist is (20, 4, 44).
            line[x] = qRgb(channel(20 + 60 * wisp * fall + 20 * fall), channel(4 + 6 * wisp),
                           channel(44 - 20 * fall + 30 * wisp * (1 - fall)));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The pointed arch, its sky and what stands in it.
    const double left = 22, right = size.width() - 22.0, spring = 150, bottom = size.height() - 20.0;
    const double middle = size.width() / 2.0;
    QPainterPath arch;
    arch.moveTo(left, bottom);
    arch.lineTo(left, spring);
    arch.cubicTo(left, spring - 70, middle - 40, 40, middle, 18);
    arch.cubicTo(middle + 40, 40, right, spring - 70, right, spring);
    arch.lineTo(right, bottom);
    arch.closeSubpath();

    // The clip keeps the sky, stars, moon, hill, glows and rose inside the arch. It is restored
    // before the frame, which straddles the arch's edge.
    painter.save();
    painter.setClipPath(arch);
    QLinearGradient sky(QPointF(0, 18), QPointF(0, bottom));
    sky.setColorAt(0.0, QColor(14, 8, 46));
    sky.setColorAt(0.6, QColor(44, 12, 70));
    sky.setColorAt(1.0, QColor(70, 10, 40));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    // Seventy stars spread across the arch's width and between y = 20 and 240. Scatter channel 7
    // places each star and sets its brightness, which sets both its alpha and its radius.
    for (int star = 0; star < 70; ++star) {
        const QPointF at(left + mist.scatter(star, 0, 7) * (right - left),
                         20 + mist.scatter(star, 1, 7) * 220);
        const double bright = mist.scatter(star, 2, 7);
        painter.setBrush(QColor(200, 190, 255, static_cast<int>(70 + 150 * bright)));
        painter.drawEllipse(at, 0.5 + bright, 0.5 + bright);
    }
    // A crescent: a pale disc with a disc of sky taken out of it.
    const QPointF moon(middle + 62, 96);
    // The soft glow goes down first so the sharp crescent drawn after it sits on top.
    paintBlurred(painter, 16, 0.7, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(QColor(150, 140, 255));
        layer.drawEllipse(moon, 26, 26);
    });
    QPainterPath crescent;
    crescent.addEllipse(moon, 22, 22);
    QPainterPath bite;
    // The bite is moved right and up, leaving the lit part of the disc on the lower left.
    bite.addEllipse(moon + QPointF(9, -6), 19, 19);
    painter.setBrush(QColor(232, 226, 255));
    painter.drawPath(crescent.subtracted(bite));
    // A low hill for the rose to stand on.
    QPainterPath hill;
    hill.moveTo(left, bottom - 40);
    hill.cubicTo(middle - 60, bottom - 70, middle + 60, bottom - 60, right, bottom - 36);
    hill.lineTo(right, bottom);
    hill.lineTo(left, bottom);
    hill.closeSubpath();
    painter.setBrush(QColor(16, 4, 18));
    painter.drawPath(hill);
    // The rose's glow is drawn before the rose, and both come after the hill so they stand in
    // front of it.
    paintBlurred(painter, 24, 0.55, [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(QColor(255, 60, 90));
        layer.drawEllipse(QPointF(middle, 252), 48, 48);
    });
    // The stem ends 170 below the heart, at y = 422, inside the arch, whose base is at y = 412.
    paintRose(painter, QPointF(middle, 252));
    painter.restore();

    // The carved frame of the arch.
    const QColor stone(150, 112, 60);
    painter.setBrush(Qt::NoBrush);
    // A 9-pixel dark stroke under a 4-pixel stone stroke on the same path; the miter join keeps
    // the arch's point sharp.
    painter.setPen(QPen(QColor(10, 0, 10), 9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(arch);
    painter.setPen(QPen(stone, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(arch);
    painter.setPen(QPen(stone.darker(160), 1.2));
    // Scales about the middle of the base line, so the inner line shares the base. Its point moves
    // from y = 18 down to about 31.8.
    QTransform inset;
    inset.translate(middle, bottom);
    inset.scale(0.94, 0.965);
    inset.translate(-middle, -bottom);
    painter.drawPath(inset.map(arch));
    // Painting is ended before the image is returned.
    painter.end();
    return picture;
}

} // namespace wm::artwork
