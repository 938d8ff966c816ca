/*
 * Paints the program's pictures with QPainter: catalogue tiles, link tiles, the program icon and
 * small frame-button icons. Tile pictures share one path: canvas makes a transparent pixmap at the
 * screen's pixel ratio, the painter is scaled so a 64 x 64 grid fills the requested size, tile
 * paints the coloured rounded square, and a Glyph then draws white shapes in grid units. draw
 * picks the shapes for each Picture value, and cataloguePicture may add a badge on top.
 * ProgramIconEngine draws the program icon only when a size is asked for and keeps each drawn
 * size; frameIcon draws directly on a 16 pixel canvas without the grid.
 */
#include "desktop/pictures.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <map>

namespace qv {
namespace {

// Pictures are drawn on a 64 x 64 grid and scaled to the size asked for.
constexpr qreal kGrid = 64.0;

// The pixmap holds size times ratio physical pixels but reports size logical pixels, so size 48 at
// ratio 2 is drawn on 96 x 96 pixels and stays sharp; with no application object the ratio falls
// back to 1. The transparent fill keeps the area outside the rounded tile see-through.
QPixmap canvas(int size) {
    qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The gradient runs top to bottom from lighter(118) to darker(112) of the colour; the square is
// inset one grid unit on each side so its anti-aliased edge is not cut off at the pixmap border.
void tile(QPainter& p, const QColor& colour) {
    QLinearGradient gradient(0, 0, 0, kGrid);
    gradient.setColorAt(0, colour.lighter(118));
    gradient.setColorAt(1, colour.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(1, 1, kGrid - 2, kGrid - 2), 13, 13);
}

// The white drawing on a tile.
class Glyph {
public:
    // Keeps a reference to the painter, so a Glyph must not outlive it; the tile colour is kept
    // for shapes that must cut back into white.
    Glyph(QPainter& p, const QColor& tileColour) : p_(p), tileColour_(tileColour) {}

    // Every shape method sets its own pen and brush, so drawing order never carries a previous
    // shape's fill or stroke over.
    void frame(qreal x, qreal y, qreal w, qreal h) {
        p_.setPen(pen());
        p_.setBrush(Qt::NoBrush);
        p_.drawRoundedRect(QRectF(x, y, w, h), 2.5, 2.5);
    }
    // Alpha below 1 dims a shape; the pictures use it to set one highlighted element against
    // fainter ones.
    void block(qreal x, qreal y, qreal w, qreal h, qreal alpha = 1.0) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(white(alpha));
        p_.drawRoundedRect(QRectF(x, y, w, h), 2, 2);
    }
    // A filled dot has no outline; an unfilled one is a 2-unit white ring with no fill.
    void dot(qreal cx, qreal cy, qreal r, bool filled = true) {
        p_.setPen(filled ? QPen(Qt::NoPen) : pen(2));
        p_.setBrush(filled ? QBrush(white()) : QBrush(Qt::NoBrush));
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 3) {
        p_.setPen(pen(width));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void polygon(std::initializer_list<QPointF> points, qreal alpha = 1.0) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(white(alpha));
        p_.drawPolygon(QPolygonF(QList<QPointF>(points)));
    }
    void polyline(std::initializer_list<QPointF> points, qreal width = 3) {
        p_.setPen(pen(width));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(QPolygonF(QList<QPointF>(points)));
    }
    // The pixel size is truncated to an int, and the bold font stays set on the painter after the
    // call.
    void text(const QRectF& box, const QString& text, qreal pixelSize, const QColor& colour) {
        QFont font = p_.font();
        font.setPixelSize(static_cast<int>(pixelSize));
        font.setBold(true);
        p_.setFont(font);
        p_.setPen(colour);
        p_.drawText(box, Qt::AlignCenter, text);
    }
    // A pointer arrow with its tip at (x, y).
    void pointer(qreal x, qreal y) {
        // The outline in a darker shade of the tile colour keeps the white arrow visible where it
        // lies over white shapes.
        QPolygonF arrow{{x, y}, {x, y + 18}, {x + 5, y + 13}, {x + 9, y + 21}, {x + 12, y + 19}, {x + 8, y + 12}, {x + 14, y + 12}};
        p_.setPen(QPen(tileColour_.darker(130), 1.5));
        p_.setBrush(white());
        p_.drawPolygon(arrow);
    }
    QColor tileColour() const { return tileColour_; }
    QPainter& painter() { return p_; }

private:
    // Alpha 1 gives opaque white; fractional values give the translucent whites used for dimmed
    // parts.
    QColor white(qreal alpha = 1.0) const {
        QColor c(Qt::white);
        c.setAlphaF(static_cast<float>(alpha));
        return c;
    }
    // Round caps and joins keep the ends of short strokes and the corners of chevrons soft at
    // small sizes.
    QPen pen(qreal width = 3) const {
        QPen pen(white(), width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    QPainter& p_;
    QColor tileColour_;
};

// The screen rectangle shared by several carousel pictures, leaving room below it for their
// indicators.
void carouselFrame(Glyph& g) { g.frame(10, 10, 44, 30); }

// All coordinates are in the 64-unit grid. A Picture value without a case here leaves the tile
// bare.
void draw(Glyph& g, Picture picture) {
    using P = Picture;
    switch (picture) {
    case P::NumberCarousel:
        carouselFrame(g);
        // Indicators sit at x 20, 29 and 38; only the first is filled, the others are outlines.
        for (int i = 0; i < 3; ++i) i == 0 ? g.block(20 + i * 9.0, 46, 7, 7) : g.frame(20 + i * 9.0, 46, 7, 7);
        break;
    case P::DotCarousel:
        carouselFrame(g);
        // Dots at x 22, 32 and 42; only i == 0 is filled.
        for (int i = 0; i < 3; ++i) g.dot(22 + i * 10.0, 50, 3.2, i == 0);
        break;
    case P::BlockCarousel:
        carouselFrame(g);
        for (int i = 0; i < 4; ++i) g.block(14 + i * 10.0, 46, 7, 7, i == 0 ? 1.0 : 0.45);
        break;
    case P::ThumbCarousel:
        g.frame(10, 8, 44, 28);
        // A spacing of 11.7 lets four 9-unit thumbnails span from x 10 to 54.1; the second one is
        // the highlighted one.
        for (int i = 0; i < 4; ++i) g.block(10 + i * 11.7, 42, 9, 10, i == 1 ? 1.0 : 0.55);
        break;
    case P::TitleCarousel:
        carouselFrame(g);
        for (int i = 0; i < 3; ++i) g.block(10 + i * 15.5, 45, 13, 7, i == 0 ? 1.0 : 0.5);
        break;
    case P::SideCarousel:
        for (int i = 0; i < 3; ++i) g.block(8, 12 + i * 14.0, 12, 10, i == 0 ? 1.0 : 0.55);
        g.frame(24, 11, 32, 40);
        break;
    case P::ItemCarousel:
        g.frame(15, 14, 34, 32);
        g.block(21, 20, 10, 10);
        g.block(33, 20, 10, 10, 0.6);
        g.line(21, 38, 43, 38, 2.5);
        g.polyline({{10, 24}, {6, 30}, {10, 36}});
        g.polyline({{54, 24}, {58, 30}, {54, 36}});
        break;
    case P::Poster:
        g.frame(8, 14, 48, 36);
        g.polygon({{11, 47}, {24, 29}, {32, 39}, {39, 32}, {53, 47}});
        g.dot(45, 23, 4);
        break;
    case P::Video:
        g.frame(8, 14, 48, 36);
        g.polygon({{27, 22}, {27, 42}, {43, 32}});
        break;
    case P::Countdown:
        // The clock face uses the painter directly because Glyph's ring only draws 2-unit strokes.
        g.painter().setPen(QPen(Qt::white, 3));
        g.painter().setBrush(Qt::NoBrush);
        g.painter().drawEllipse(QPointF(32, 35), 17, 17);
        g.line(32, 35, 32, 25);
        g.line(32, 35, 40, 39);
        g.block(28, 11, 8, 5);
        break;
    case P::Marquee:
        g.frame(6, 18, 52, 24);
        for (int i = 0; i < 3; ++i) g.block(10 + i * 16.0, 22, 12, 16, i == 1 ? 1.0 : 0.55);
        g.line(18, 50, 46, 50, 2.5);
        g.polyline({{23, 45}, {17, 50}, {23, 55}}, 2.5);
        break;
    case P::Background:
        g.block(16, 10, 38, 28, 0.45);
        g.frame(10, 22, 38, 30);
        g.dot(42, 16, 3);
        break;
    case P::Showcase:
        g.block(26, 12, 12, 28);
        g.block(11, 22, 11, 18, 0.65);
        g.block(42, 22, 11, 18, 0.65);
        g.line(7, 46, 57, 46, 4);
        break;
    case P::Interlock:
        // A checkerboard: filled blocks where i + j is even, outlines elsewhere. The outlines
        // start one unit further in and are two units smaller, so with the 3-unit stroke they
        // cover about the same cell as a block.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j)
                ((i + j) % 2 == 0) ? g.block(8 + i * 12.0, 19 + j * 13.0, 11, 12) : g.frame(9 + i * 12.0, 20 + j * 13.0, 9, 10);
        break;
    case P::TvWall:
        g.polygon({{6, 16}, {22, 21}, {22, 43}, {6, 48}}, 0.55);
        g.block(25, 19, 14, 26);
        g.polygon({{58, 16}, {42, 21}, {42, 43}, {58, 48}}, 0.55);
        break;
    case P::HoverSwitch:
        g.frame(9, 9, 32, 32);
        g.block(14, 14, 22, 22, 0.45);
        g.pointer(34, 30);
        break;
    case P::Code:
        g.text(QRectF(0, 0, kGrid, kGrid), QStringLiteral("</>"), 24, Qt::white);
        break;
    case P::CardTray:
        g.frame(8, 22, 22, 30);
        g.frame(19, 16, 22, 30);
        g.block(30, 10, 24, 32);
        break;
    case P::Spotlight:
        for (int i = 0; i < 5; ++i) g.block(7 + i * 10.4, 22, 9, 22, i == 2 ? 1.0 : 0.3);
        g.polygon({{28, 10}, {36, 10}, {42, 20}, {22, 20}}, 0.8);
        break;
    case P::Blinds:
        for (int i = 0; i < 4; ++i) g.block(10 + i * 11.5, 14, 9, 36, i % 2 ? 0.5 : 1.0);
        break;
    case P::Accordion:
        g.block(10, 14, 22, 36);
        for (int i = 0; i < 3; ++i) g.block(35 + i * 7.0, 14, 5, 36, 0.5);
        break;
    case P::VerticalScroll:
        g.block(10, 9, 30, 20);
        g.block(10, 33, 30, 20, 0.55);
        g.line(50, 12, 50, 50, 2.5);
        g.polyline({{45, 17}, {50, 11}, {55, 17}}, 2.5);
        g.polyline({{45, 45}, {50, 51}, {55, 45}}, 2.5);
        break;
    case P::Grid:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) g.block(10 + i * 15.0, 10 + j * 15.0, 13, 13, (i + j) % 2 ? 0.55 : 1.0);
        break;
    case P::IrregularGrid:
        g.block(9, 10, 26, 44);
        g.block(38, 10, 17, 21, 0.6);
        g.block(38, 33, 17, 21, 0.6);
        break;
    case P::Ranking:
        g.block(10, 38, 9, 16, 0.55);
        g.block(22, 28, 9, 26, 0.75);
        g.block(34, 16, 9, 38);
        g.block(46, 32, 9, 22, 0.55);
        break;
    case P::Magnifier:
        g.painter().setPen(QPen(Qt::white, 4));
        g.painter().setBrush(Qt::NoBrush);
        g.painter().drawEllipse(QPointF(27, 27), 14, 14);
        g.line(37, 37, 52, 52, 6);
        break;
    case P::Activity:
        g.line(16, 10, 16, 54);
        g.polygon({{17, 12}, {50, 19}, {17, 31}});
        g.block(24, 42, 28, 6, 0.55);
        break;
    case P::NavBar:
        g.frame(6, 25, 52, 14);
        g.block(8, 27, 14, 10);
        g.line(34, 27, 34, 37, 2);
        g.line(46, 27, 46, 37, 2);
        break;
    case P::ShopSign:
        g.block(8, 12, 48, 10);
        for (int i = 0; i < 4; ++i) g.dot(14 + i * 12.0, 23, 6);
        g.frame(12, 30, 40, 22);
        g.block(27, 38, 10, 14, 0.7);
        break;
    case P::Footer:
        g.frame(12, 8, 40, 48);
        g.block(12, 42, 40, 14);
        g.line(18, 18, 46, 18, 2);
        g.line(18, 26, 40, 26, 2);
        break;
    case P::Notice:
        g.polygon({{9, 26}, {20, 26}, {38, 14}, {38, 50}, {20, 38}, {9, 38}});
        g.painter().setPen(QPen(Qt::white, 2.5));
        g.painter().setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so each arc runs from -60 to +60 degrees, opening
        // to the right of the speaker; the second arc is larger and further out.
        g.painter().drawArc(QRectF(36, 22, 12, 20), -60 * 16, 120 * 16);
        g.painter().drawArc(QRectF(38, 16, 18, 32), -60 * 16, 120 * 16);
        break;
    case P::MessageBoard:
        g.block(8, 12, 48, 30);
        g.polygon({{18, 41}, {18, 52}, {30, 41}});
        g.painter().setPen(Qt::NoPen);
        // The three dots are filled with the tile colour so they show as holes in the white speech
        // bubble.
        g.painter().setBrush(g.tileColour());
        for (int i = 0; i < 3; ++i) g.painter().drawEllipse(QPointF(22 + i * 10.0, 27), 3, 3);
        break;
    case P::Service:
        g.dot(32, 30, 10);
        g.painter().setPen(QPen(Qt::white, 3));
        g.painter().setBrush(Qt::NoBrush);
        // The arc starts at 20 degrees and spans 140, forming the band over the head; the blocks
        // either side are the ear pieces.
        g.painter().drawArc(QRectF(15, 12, 34, 34), 20 * 16, 140 * 16);
        g.block(12, 28, 6, 12);
        g.block(46, 28, 6, 12);
        g.polyline({{49, 40}, {49, 48}, {38, 50}}, 2.5);
        break;
    case P::Preview: {
        // Two quadratic curves through (6, 32) and (58, 32) make the eye outline; a white dot is
        // then drawn with a smaller tile-coloured dot inside it as the pupil.
        QPainterPath eye;
        eye.moveTo(6, 32);
        eye.quadTo(32, 8, 58, 32);
        eye.quadTo(32, 56, 6, 32);
        g.painter().setPen(QPen(Qt::white, 3));
        g.painter().setBrush(Qt::NoBrush);
        g.painter().drawPath(eye);
        g.dot(32, 32, 8);
        g.painter().setBrush(g.tileColour());
        g.painter().setPen(Qt::NoPen);
        g.painter().drawEllipse(QPointF(32, 32), 3.5, 3.5);
        break;
    }
    case P::Collector:
        g.line(32, 9, 32, 36);
        g.polyline({{22, 27}, {32, 37}, {42, 27}});
        g.polyline({{11, 38}, {11, 52}, {53, 52}, {53, 38}});
        break;
    case P::Chat:
        g.block(8, 10, 34, 22);
        g.polygon({{14, 31}, {14, 40}, {23, 31}});
        g.block(24, 30, 32, 20, 0.6);
        g.polygon({{50, 49}, {50, 57}, {42, 49}}, 0.6);
        break;
    case P::GapRemover:
        g.block(8, 9, 48, 14);
        g.block(8, 41, 48, 14);
        g.polyline({{26, 26}, {32, 31}, {38, 26}}, 2.5);
        g.polyline({{26, 38}, {32, 33}, {38, 38}}, 2.5);
        break;
    case P::HotspotRemover: {
        // The dashed rectangle marks a selected area, with the pointer over its corner.
        QPen dashed(Qt::white, 2.5, Qt::DashLine);
        g.painter().setPen(dashed);
        g.painter().setBrush(Qt::NoBrush);
        g.painter().drawRect(QRectF(9, 11, 34, 28));
        g.pointer(34, 30);
        break;
    }
    case P::ItemShow:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                g.block(11 + i * 23.0, 9 + j * 24.0, 19, 14, (i + j) % 2 ? 0.6 : 1.0);
                g.line(13 + i * 23.0, 27 + j * 24.0, 26 + i * 23.0, 27 + j * 24.0, 2);
            }
        break;
    case P::Outfit:
        g.polygon({{22, 10}, {27, 14}, {37, 14}, {42, 10}, {56, 20}, {50, 29}, {45, 26}, {45, 54}, {19, 54}, {19, 26}, {14, 29}, {8, 20}});
        break;
    case P::Compare:
        g.block(8, 14, 22, 34);
        g.frame(34, 14, 22, 34);
        g.dot(32, 31, 3);
        break;
    case P::ColourShift:
        // Alpha rises by 0.175 per bar, from 0.3 on the first to 1.0 on the fifth.
        for (int i = 0; i < 5; ++i) g.block(8 + i * 10.0, 14, 8, 36, 0.3 + i * 0.175);
        break;
    }
}

}  // namespace

// The double modulo keeps the index within 0 to 4 for negative pages too: page -1 gives -1 % 5 =
// -1, plus 5 is 4; page 7 gives 2.
QColor pageColour(int page) {
    static const QColor colours[] = {QColor(0x2F7DE1), QColor(0xF08A24), QColor(0x2EAA6B), QColor(0x8E5AD8), QColor(0x1C9FB0)};
    return colours[(page % 5 + 5) % 5];
}

// Same grid and tile steps as the catalogue pictures, but with one fixed colour and a
// magnifier-like ring, handle and dot.
QPixmap programPixmap(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kGrid, size / kGrid);
    tile(p, QColor(0x3B5BDB));
    Glyph g(p, QColor(0x3B5BDB));
    p.setPen(QPen(Qt::white, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, 30), 16, 16);
    g.line(36, 37, 50, 51, 8);
    g.dot(49, 14, 4);
    return pixmap;
}

namespace {

// The program's icon, drawn at the size asked for when it is asked for: a
// start draws the one or two sizes the window system shows.
class ProgramIconEngine : public QIconEngine {
public:
    // Draws whatever pixmap returns for the rect's size; pixmap ignores mode and state, so every
    // mode and state looks the same.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The side is the smaller of width and height, and at least 1: a 48 x 32 request gives a
        // 32 pixel square, and 0 x 0 gives 1. Each side is drawn once and then served from drawn_.
        int side = std::max(1, std::min(size.width(), size.height()));
        auto found = drawn_.find(side);
        if (found == drawn_.end()) found = drawn_.emplace(side, programPixmap(side)).first;
        return found->second;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        // The sizes offered to the window system; a size not listed here is still drawn when asked
        // for.
        for (int side : {16, 22, 32, 48, 64, 128}) sizes.append(QSize(side, side));
        return sizes;
    }
    // The copy starts with an empty cache and redraws sizes as they are requested.
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    std::map<int, QPixmap> drawn_;
};

}  // namespace

// The icon is given a new engine, so nothing is drawn until a size is requested.
QIcon programIcon() { return QIcon(new ProgramIconEngine); }

// The tile colour comes from the page, so all pictures on one catalogue page share a colour.
QPixmap cataloguePicture(Picture picture, const QString& badge, int page, int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / kGrid, size / kGrid);
    QColor colour = pageColour(page);
    tile(p, colour);
    Glyph g(p, colour);
    draw(g, picture);
    if (!badge.isEmpty()) {
        // The badge is 8 grid units plus 7 per UTF-16 unit of its text and is placed against the
        // top-right corner: a two-unit badge is 22 wide and runs from x 40 to 62.
        qreal width = 8 + 7 * badge.size();
        QRectF box(kGrid - width - 2, 2, width, 15);
        p.setPen(QPen(colour.darker(120), 1));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(box, 7, 7);
        g.text(box, badge, 11, colour.darker(135));
    }
    return pixmap;
}

QPixmap linkPicture(const QString& text, int index, int size) {
    // The index cycles through the six colours: index 7 takes the second.
    static const QColor colours[] = {QColor(0xFF5000), QColor(0xE4393C), QColor(0x2F7DE1), QColor(0x2EAA6B),
                                     QColor(0x8E5AD8), QColor(0x1C9FB0)};
    QColor colour = colours[index % 6];
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / kGrid, size / kGrid);
    tile(p, colour);
    Glyph g(p, colour);
    // Only the first character is drawn; the box is two units shorter so the letter sits a little
    // higher. Empty text leaves a plain tile.
    g.text(QRectF(0, 0, kGrid, kGrid - 2), text.left(1), 32, Qt::white);
    return pixmap;
}

// Drawn at 16 logical pixels without grid scaling; the half-pixel coordinates put the 1.6-wide
// strokes on pixel centres. Skin is a ring with short ticks above and below it.
QIcon frameIcon(FrameButton button) {
    QPixmap pixmap = canvas(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (button) {
    case FrameButton::Minimise: p.drawLine(QPointF(3.5, 11.5), QPointF(12.5, 11.5)); break;
    case FrameButton::Maximise: p.drawRect(QRectF(3.5, 3.5, 9, 9)); break;
    case FrameButton::Close:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case FrameButton::Skin:
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        p.drawLine(QPointF(8, 1.5), QPointF(8, 3.5));
        p.drawLine(QPointF(8, 12.5), QPointF(8, 14.5));
        break;
    }
    return QIcon(pixmap);
}

}  // namespace qv
