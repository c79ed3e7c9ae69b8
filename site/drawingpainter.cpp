#include "drawingpainter.hpp"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <limits>
#include <utility>

namespace zorvane {

namespace {

// The SVG writer's layout, in display units: the same sizes on paper and on screen.
constexpr double kBodyText = 12;
constexpr double kSmallText = 10;
constexpr double kTitleText = 14;
constexpr double kLegendRow = 18;
constexpr double kSwatch = 12;
constexpr double kMargin = 24;
constexpr double kTitleHeight = 28;
const QColor kInk(0x20, 0x20, 0x20);

// The part of a polygon inside a rectangle (Sutherland and Hodgman): a fill that covers
// only what is shown costs only what is shown, whatever the polygon's size.
QPolygonF clipped(const QPolygonF& polygon, const QRectF& rect) {
    QPolygonF result = polygon;
    const auto cut = [&result](auto inside, auto crossing) {
        if (result.isEmpty())
            return;
        QPolygonF out;
        out.reserve(result.size() + 4);
        QPointF previous = result.last();
        for (const QPointF& point : std::as_const(result)) {
            if (inside(point)) {
                if (!inside(previous))
                    out.append(crossing(previous, point));
                out.append(point);
            } else if (inside(previous)) {
                out.append(crossing(previous, point));
            }
            previous = point;
        }
        result = out;
    };
    const auto atX = [](double x) {
        return [x](QPointF a, QPointF b) {
            return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        };
    };
    const auto atY = [](double y) {
        return [y](QPointF a, QPointF b) {
            return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
        };
    };
    cut([&](QPointF p) { return p.x() >= rect.left(); }, atX(rect.left()));
    cut([&](QPointF p) { return p.x() <= rect.right(); }, atX(rect.right()));
    cut([&](QPointF p) { return p.y() >= rect.top(); }, atY(rect.top()));
    cut([&](QPointF p) { return p.y() <= rect.bottom(); }, atY(rect.bottom()));
    return result;
}

// The part of a segment inside a rectangle (Liang and Barsky); false when none is.
bool clipped(QLineF& line, const QRectF& rect) {
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                         rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    line = QLineF(line.pointAt(t0), line.pointAt(t1));
    return true;
}

// The pen of a shape's outline, `unit` device pixels a display unit.
QPen outlinePen(const QPainter& painter, const site::Shape& shape, double unit) {
    const double width = shape.strokeWidth * unit;
    QPen pen(toQColor(shape.stroke), width);
    pen.setJoinStyle(Qt::RoundJoin);
    // A hairline on a screen is drawn as one: Qt draws those many times faster. On paper
    // a line keeps its width.
    pen.setCosmetic(width <= 1.5 && painter.paintEngine() &&
                    painter.paintEngine()->type() == QPaintEngine::Raster);
    if (pen.isCosmetic())
        pen.setWidthF(1);
    if (shape.dashed)
        pen.setDashPattern({6 / shape.strokeWidth, 4 / shape.strokeWidth});
    return pen;
}

QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

QColor toQColor(site::Colour colour, double opacity) {
    QColor c(colour.r, colour.g, colour.b);
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

namespace {
constexpr double kCoverageOpacity = 0.7;
} // namespace

void paintCoverage(QPainter& painter, const std::vector<site::Shape>& ground,
                   const QTransform& toDevice, double unit, const QRectF& shown) {
    painter.save();
    painter.setOpacity(painter.opacity() * kCoverageOpacity);
    DrawingPainter(painter, toDevice, unit).shapes(ground, shown);
    painter.restore();
}

void paintCoverage(QPainter& painter, const std::vector<CoveragePiece>& pieces,
                   const QTransform& toDevice, const QRectF& shown) {
    painter.save();
    painter.setOpacity(painter.opacity() * kCoverageOpacity);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CoveragePiece& piece : pieces) {
        const QPainterPath path = toDevice.map(piece.area);
        if (!shown.isNull() && !path.boundingRect().intersects(shown))
            continue;
        const site::Shape& shape = piece.style;
        if (shape.filled) {
            // Plain under a smooth outline, as a whole shape is.
            painter.setRenderHint(QPainter::Antialiasing, shape.strokeWidth <= 0);
            painter.fillPath(path, toQColor(shape.fill, shape.fillOpacity));
            painter.setRenderHint(QPainter::Antialiasing);
        }
        if (shape.strokeWidth > 0)
            painter.strokePath(path, outlinePen(painter, shape, 1.0));
    }
    painter.restore();
}

DrawingPainter::DrawingPainter(QPainter& painter, const QTransform& toDevice, double unit)
    : painter_(painter), toDevice_(toDevice), unit_(unit) {}

QFont DrawingPainter::font(bool small) const {
    return textFont(painter_.font(), small, unit_);
}

QFont DrawingPainter::textFont(QFont font, bool small, double unit) {
    font.setPixelSize(std::max(1, qRound((small ? kSmallText : kBodyText) * unit)));
    // No ligatures: the texts of a drawing in a PDF are found by searching for them.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

std::pair<double, double> DrawingPainter::textSpan(const site::Label& label, const QFont& font) {
    const double width = QFontMetricsF(font).horizontalAdvance(text(label.text));
    switch (label.align) {
    case site::Label::Align::Middle:
        return {-width / 2, width};
    case site::Label::Align::End:
        return {-width, width};
    case site::Label::Align::Start:
        break;
    }
    return {0, width};
}

void DrawingPainter::shapes(const std::vector<site::Shape>& shapes, const QRectF& shown) const {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    for (const site::Shape& shape : shapes) {
        if (shape.points.size() < 2)
            continue;
        QPolygonF polygon;
        polygon.reserve(qsizetype(shape.points.size()));
        for (const site::Point& p : shape.points)
            polygon.append(toDevice_.map(QPointF(p.x, p.y)));
        const bool closed = shape.kind == site::Shape::Kind::Polygon;
        const double reach = shape.strokeWidth * unit_ + 2;
        // Only what is shown is drawn: a coverage reaching far beyond the view, and drawn
        // smooth, costs no more than what of it is in view.
        const QRectF area = shown.adjusted(-reach, -reach, reach, reach);
        const bool cut = !shown.isNull() && !area.contains(polygon.boundingRect());
        if (cut && !polygon.boundingRect().intersects(area))
            continue;
        if (closed && shape.filled) {
            // A fill drawn smooth costs ten times one drawn plain; its outline, drawn smooth
            // over its edge, hides the difference. A shape with no outline is drawn smooth.
            painter_.setRenderHint(QPainter::Antialiasing, shape.strokeWidth <= 0);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(toQColor(shape.fill, shape.fillOpacity));
            painter_.drawPolygon(cut ? clipped(polygon, area) : polygon);
            painter_.setRenderHint(QPainter::Antialiasing);
        }
        if (shape.strokeWidth <= 0)
            continue;
        painter_.setPen(outlinePen(painter_, shape, unit_));
        painter_.setBrush(Qt::NoBrush);
        if (!cut || shape.dashed) {
            // Dashes keep their rhythm only when their line is drawn whole.
            if (closed)
                painter_.drawPolygon(polygon);
            else
                painter_.drawPolyline(polygon);
            continue;
        }
        QList<QLineF> lines;
        for (qsizetype i = 0; i + 1 < polygon.size() + (closed ? 1 : 0); ++i) {
            QLineF line(polygon[i], polygon[(i + 1) % polygon.size()]);
            if (clipped(line, area))
                lines.append(line);
        }
        painter_.drawLines(lines);
    }
    painter_.restore();
}

void DrawingPainter::labels(const site::Drawing& drawing) const {
    painter_.save();
    painter_.setRenderHint(QPainter::TextAntialiasing);
    for (const site::Label& label : drawing.labels) {
        const QFont f = font(label.small);
        const double size = (label.small ? kSmallText : kBodyText) * unit_;
        const QPointF at = toDevice_.map(QPointF(label.at.x, label.at.y));
        const double x = at.x() + textSpan(label, f).first;
        double y = at.y(); // the baseline
        switch (label.baseline) {
        case site::Label::Baseline::Above:
            y -= 3 * unit_;
            break;
        case site::Label::Baseline::Middle:
            y += size * 0.35;
            break;
        case site::Label::Baseline::Below:
            y += size + 2 * unit_;
            break;
        }
        painter_.setFont(f);
        painter_.setPen(toQColor(label.colour));
        painter_.drawText(QPointF(x, y), text(label.text));
    }
    painter_.restore();
}

double DrawingPainter::legendHeight(std::size_t entries, double unit) {
    return double(entries) * kLegendRow * unit;
}

double DrawingPainter::legend(const std::vector<site::LegendEntry>& entries, QPointF topLeft,
                              double width) const {
    painter_.save();
    const QFont f = font(false);
    const QFontMetricsF metrics(f);
    painter_.setFont(f);
    painter_.setRenderHint(QPainter::Antialiasing);
    // topLeft is the top of the first row; its baseline lies a row's height lower less a
    // little, as in the SVG writer.
    double baseline = topLeft.y() + (kSwatch - 1) * unit_;
    for (const site::LegendEntry& entry : entries) {
        const QRectF swatch(topLeft.x(), baseline - 11 * unit_, kSwatch * unit_, kSwatch * unit_);
        painter_.setPen(QPen(kInk, 0.5 * unit_));
        painter_.setBrush(toQColor(entry.colour));
        painter_.drawRect(swatch);
        painter_.setPen(kInk);
        const double x = topLeft.x() + 18 * unit_;
        painter_.drawText(QPointF(x, baseline), metrics.elidedText(text(entry.text), Qt::ElideRight,
                                                                   width - (x - topLeft.x())));
        baseline += kLegendRow * unit_;
    }
    painter_.restore();
    return legendHeight(entries.size(), unit_);
}

void DrawingPainter::scaleBar(const site::ScaleBar& bar, QPointF bottomLeft) const {
    if (bar.lengthM <= 0)
        return;
    const double length =
        QLineF(toDevice_.map(QPointF(0, 0)), toDevice_.map(QPointF(bar.lengthM, 0))).length();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(kInk, 1.5 * unit_));
    const double tick = 5 * unit_;
    const QPointF a = bottomLeft, b = bottomLeft + QPointF(length, 0);
    painter_.drawPolyline(QPolygonF{a - QPointF(0, tick), a, b, b - QPointF(0, tick)});
    painter_.setFont(font(true));
    painter_.drawText(QPointF(b.x() + 6 * unit_, b.y()), text(bar.text));
    painter_.restore();
}

QTransform DrawingPainter::fitting(const site::Drawing& drawing, const QRectF& area) {
    const double w = std::max(drawing.max.x - drawing.min.x, 1e-9);
    const double h = std::max(drawing.max.y - drawing.min.y, 1e-9);
    const double yScale = drawing.yScale > 0 && std::isfinite(drawing.yScale) ? drawing.yScale : 1;
    const double scale = std::min(area.width() / w, area.height() / (h * yScale));
    const double dx = area.left() + (area.width() - w * scale) / 2;
    const double dy = area.top() + (area.height() - h * scale * yScale) / 2;
    // x' = dx + (x - min.x) s; y' = dy + (max.y - y) s yScale
    return QTransform(scale, 0, 0, -scale * yScale, dx - drawing.min.x * scale,
                      dy + drawing.max.y * scale * yScale);
}

void DrawingPainter::paintFitted(QPainter& painter, const site::Drawing& drawing,
                                 const QRectF& area, double unit, bool title) {
    const double margin = kMargin * unit;
    const double top = title ? kTitleHeight * unit : margin / 2;
    const double below = margin + 2 * kLegendRow * unit + legendHeight(drawing.legend.size(), unit);
    const QRectF picture(area.left() + margin, area.top() + top, area.width() - 2 * margin,
                         area.height() - top - below);
    if (picture.height() <= 0 || picture.width() <= 0)
        return;
    painter.save();
    if (title) {
        QFont f = painter.font();
        f.setPixelSize(std::max(1, qRound(kTitleText * unit)));
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(kInk);
        const double room = area.width() - 2 * margin;
        painter.drawText(QPointF(area.left() + margin, area.top() + (kTitleHeight - 8) * unit),
                         QFontMetricsF(f).elidedText(text(drawing.title), Qt::ElideRight, room));
    }
    painter.restore();
    // The labels' texts may reach beyond the drawing's own extent (a height written left of
    // the mast, an edge's name at the far end): the drawing shrinks until they fit the area.
    // Each text's reach from its anchor, measured once.
    std::vector<std::pair<double, std::pair<double, double>>> spans;
    spans.reserve(drawing.labels.size());
    for (const site::Label& label : drawing.labels)
        spans.push_back({label.at.x, textSpan(label, textFont(painter.font(), label.small, unit))});
    QRectF room = picture;
    QTransform toDevice = fitting(drawing, room);
    for (int pass = 0; pass < 4 && !spans.empty(); ++pass) {
        double leftmost = std::numeric_limits<double>::infinity();
        double rightmost = -leftmost;
        for (const auto& [x, span] : spans) {
            const double start = toDevice.map(QPointF(x, 0)).x() + span.first;
            leftmost = std::min(leftmost, start);
            rightmost = std::max(rightmost, start + span.second);
        }
        const double pad = 2 * unit;
        const double over = std::max(0.0, area.left() + pad - leftmost);
        const double under = std::max(0.0, rightmost - (area.right() - pad));
        if (over < 0.5 && under < 0.5)
            break;
        // A drawing never shrinks below a quarter of its place for its labels' sake.
        const double spare = room.width() - picture.width() / 4;
        if (spare <= 0)
            break;
        const double cut = std::min(1.0, spare / (over + under));
        room.adjust(over * cut, 0, -under * cut, 0);
        toDevice = fitting(drawing, room);
    }
    // The drawing's own area, as fitted: the scale bar and the legend go under it.
    const double bottom = toDevice.map(QPointF(0, drawing.min.y)).y();
    const double left = toDevice.map(QPointF(drawing.min.x, 0)).x();
    const DrawingPainter painterOf(painter, toDevice, unit);
    painterOf.shapes(drawing);
    painterOf.labels(drawing);
    const double scaleBarTop = bottom + margin;
    painterOf.scaleBar(drawing.scaleBar, QPointF(left, scaleBarTop + 6 * unit));
    painterOf.legend(drawing.legend, QPointF(left, scaleBarTop + 2 * kLegendRow * unit - 11 * unit),
                     area.right() - left - margin);
}

} // namespace zorvane
