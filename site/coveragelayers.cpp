#include "coveragelayers.hpp"

#include "drawingpainter.hpp"
#include "sitetexts.hpp"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace zorvane {

namespace {

// The hatching of a gap: lines this many screen pixels apart, this wide, whatever the zoom.
constexpr int kHatchPeriod = 10;
constexpr double kHatchWidth = 2;

// The check's frame has y north; the plan's has y down.
QPointF onPlan(const site::Point& p) {
    return {p.x, -p.y};
}

void addRing(QPainterPath& path, const std::vector<site::Point>& ring) {
    if (ring.size() < 3)
        return;
    QPolygonF polygon;
    polygon.reserve(qsizetype(ring.size()) + 1);
    for (const site::Point& p : ring)
        polygon.append(onPlan(p));
    polygon.append(polygon.first());
    path.addPolygon(polygon);
}

QPainterPath pathOf(const site::Polygon& polygon) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    addRing(path, polygon.outer);
    for (const auto& hole : polygon.holes)
        addRing(path, hole);
    return path;
}

std::size_t hashOf(const std::vector<site::Point>& ring, std::size_t seed) {
    return qHashBits(ring.data(), ring.size() * sizeof(site::Point), seed);
}

std::size_t hashOf(const site::Polygon& polygon, std::size_t seed = 0) {
    std::size_t h = hashOf(polygon.outer, seed);
    for (const auto& hole : polygon.holes)
        h = hashOf(hole, h ^ 0x9e3779b97f4a7c15ULL);
    return h;
}

QRectF unite(const QList<QRectF>& rects) {
    QRectF all;
    for (const QRectF& r : rects)
        all |= r;
    return all;
}

// A tile of diagonal lines in `colour` over nothing.
QPixmap hatchTile(const QColor& colour) {
    QImage tile(kHatchPeriod, kHatchPeriod, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, kHatchWidth, Qt::SolidLine, Qt::FlatCap));
    // The line and its neighbours across the tile's corners, so that tiles join.
    for (int k = -1; k <= 1; ++k)
        p.drawLine(QPointF(k * kHatchPeriod, kHatchPeriod), QPointF((k + 1) * kHatchPeriod, 0));
    p.end();
    return QPixmap::fromImage(tile);
}

} // namespace

CoverageLayers::CoverageLayers(std::function<const site::CoverageModel&()> model)
    : model_(std::move(model)) {}

QColor CoverageLayers::shownColour(const site::Colour& colour) {
    const auto over = [](int c) { return qRound(c * kMapOpacity + 255 * (1 - kMapOpacity)); };
    return QColor(over(colour.r), over(colour.g), over(colour.b));
}

QRectF CoverageLayers::mapBounds() const {
    QRectF all;
    for (const Pieces& level : map_)
        for (const auto& [key, piece] : level)
            all |= piece.bounds;
    return all;
}

QRectF CoverageLayers::gapBounds() const {
    QRectF all;
    for (const Gaps& zone : gaps_)
        all |= zone.bounds;
    return all;
}

QRectF CoverageLayers::setMapShown(bool shown) {
    if (shown == mapShown_)
        return {};
    mapShown_ = shown;
    if (shown)
        return unite(refresh());
    const QRectF was = mapBounds();
    map_.clear();
    mapColours_.clear();
    return was;
}

QRectF CoverageLayers::setGapsShown(bool shown) {
    if (shown == gapsShown_)
        return {};
    gapsShown_ = shown;
    if (shown)
        return unite(refresh());
    const QRectF was = gapBounds();
    gaps_.clear();
    return was;
}

void CoverageLayers::clear() {
    map_.clear();
    mapColours_.clear();
    gaps_.clear();
}

QList<QRectF> CoverageLayers::refresh() {
    QList<QRectF> dirty;
    if (mapShown_)
        refreshMap(dirty);
    if (gapsShown_)
        refreshGaps(dirty);
    // A rectangle of no width is still a line drawn again (the view adds its margin).
    dirty.removeIf([](const QRectF& r) { return r.isNull(); });
    return dirty;
}

void CoverageLayers::refreshMap(QList<QRectF>& dirty) {
    const site::CoverageModel& model = model_();
    const std::vector<site::Level>& levels = model.profile().levels;
    std::vector<QColor> colours;
    for (const site::Level& level : levels)
        colours.push_back(toQColor(level.colour));
    if (colours != mapColours_) {
        // Another profile: every piece in another colour.
        dirty.append(mapBounds());
        map_.clear();
        mapColours_ = colours;
    }
    const std::vector<site::Region>& layers = model.levelMap();
    map_.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        Pieces now;
        now.reserve(layers[l].size());
        std::vector<const site::Polygon*> added;
        for (const site::Polygon& polygon : layers[l]) {
            const std::size_t key = hashOf(polygon);
            if (auto old = map_[l].find(key); old != map_[l].end()) {
                now.emplace(key, std::move(old->second));
                map_[l].erase(old);
                continue;
            }
            Piece piece{polygon, pathOf(polygon), {}};
            piece.bounds = piece.path.boundingRect();
            added.push_back(&now.emplace(key, std::move(piece)).first->second.polygon);
        }
        std::vector<const site::Polygon*> removed;
        for (const auto& [key, gone] : map_[l])
            removed.push_back(&gone.polygon);
        changedArea(removed, added, dirty);
        map_[l] = std::move(now);
    }
}

// A piece of the map that changed is mostly the same piece with a few corners moved (a
// tile's part of the level where one camera's band came or went): what looks different is
// near the corners that one of them has and the other has not, between them and the
// corners next to them. Where that cannot be told, the whole of both.
void CoverageLayers::changedArea(const std::vector<const site::Polygon*>& before,
                                 const std::vector<const site::Polygon*>& after,
                                 QList<QRectF>& dirty) {
    if (before.empty() && after.empty())
        return;
    const auto pointKey = [](const site::Point& p) { return qHashMulti(0, p.x, p.y); };
    // How many more times each corner is in the new pieces than in the old ones.
    std::unordered_map<std::size_t, int> balance;
    const auto count = [&](const std::vector<const site::Polygon*>& polygons, int sign) {
        for (const site::Polygon* polygon : polygons) {
            for (const site::Point& p : polygon->outer)
                balance[pointKey(p)] += sign;
            for (const auto& hole : polygon->holes)
                for (const site::Point& p : hole)
                    balance[pointKey(p)] += sign;
        }
    };
    count(before, -1);
    count(after, +1);
    QRectF changed;
    bool any = false;
    const auto scan = [&](const std::vector<site::Point>& ring) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (balance[pointKey(ring[i])] == 0)
                continue;
            any = true;
            const QPolygonF corners{onPlan(ring[(i + n - 1) % n]), onPlan(ring[i]),
                                    onPlan(ring[(i + 1) % n])};
            changed |= corners.boundingRect();
        }
    };
    for (const auto* polygons : {&before, &after}) {
        for (const site::Polygon* polygon : *polygons) {
            scan(polygon->outer);
            for (const auto& hole : polygon->holes)
                scan(hole);
        }
    }
    if (any) {
        dirty.append(changed);
        return;
    }
    for (const auto* polygons : {&before, &after})
        for (const site::Polygon* polygon : *polygons)
            dirty.append(pathOf(*polygon).boundingRect());
}

void CoverageLayers::refreshGaps(QList<QRectF>& dirty) {
    const site::CoverageModel& model = model_();
    const std::size_t count = model.zoneCount();
    for (std::size_t z = count; z < gaps_.size(); ++z)
        dirty.append(gaps_[z].bounds);
    gaps_.resize(count);
    for (std::size_t z = 0; z < count; ++z) {
        const site::Zone& zone = model.zone(z);
        const site::ZoneResult& result = model.zoneResult(z);
        std::size_t key = qHashMulti(0, zone.colour.r, zone.colour.g, zone.colour.b);
        for (const site::Polygon& polygon : result.gaps)
            key = hashOf(polygon, key);
        Gaps& kept = gaps_[z];
        if (kept.made && kept.key == key)
            continue;
        dirty.append(kept.bounds);
        kept.made = true;
        kept.key = key;
        kept.colour = toQColor(zone.colour);
        kept.hatch = QBrush(hatchTile(kept.colour));
        kept.path = QPainterPath();
        kept.path.setFillRule(Qt::OddEvenFill);
        for (const site::Polygon& polygon : result.gaps)
            kept.path.addPath(pathOf(polygon));
        kept.bounds = kept.path.boundingRect();
        dirty.append(kept.bounds);
    }
}

void CoverageLayers::paint(QPainter& painter, const QRectF& rect) const {
    if (mapShown_)
        paintMap(painter, rect);
    if (gapsShown_)
        paintGaps(painter, rect);
}

void CoverageLayers::paintMap(QPainter& painter, const QRectF& rect) const {
    // Each level is filled opaque over the one below it into a picture of its own, and the
    // picture laid on the plan translucent: every point shows the best level reached there
    // in that level's colour, not the levels' colours mixed.
    const QTransform toDevice = painter.worldTransform();
    QRect shown = toDevice.mapRect(rect).toAlignedRect();
    if (const QPaintDevice* device = painter.device())
        shown &= QRect(0, 0, device->width(), device->height());
    if (shown.isEmpty())
        return;
    QImage layer(shown.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    bool any = false;
    {
        // Plain fills: smoothing the edges of a map of a few thousand pieces costs ten times
        // as much, and under the map's translucency the steps do not show.
        QPainter p(&layer);
        p.setPen(Qt::NoPen);
        p.setTransform(toDevice * QTransform::fromTranslate(-shown.left(), -shown.top()));
        for (std::size_t l = 0; l < map_.size() && l < mapColours_.size(); ++l) {
            // The pieces of a level are filled as one path, so that no seam shows where
            // two of them meet.
            QPainterPath level;
            level.setFillRule(Qt::OddEvenFill);
            for (const auto& [key, piece] : map_[l]) {
                if (piece.bounds.intersects(rect))
                    level.addPath(piece.path);
            }
            if (level.isEmpty())
                continue;
            p.fillPath(level, mapColours_[l]);
            any = true;
        }
    }
    if (!any)
        return;
    painter.save();
    painter.resetTransform();
    painter.setOpacity(kMapOpacity);
    painter.drawImage(shown.topLeft(), layer);
    painter.restore();
}

void CoverageLayers::paintGaps(QPainter& painter, const QRectF& rect) const {
    // Hatched in screen pixels: the lines keep their spacing at any zoom, and start from the
    // plan's origin, so that parts drawn at different times join.
    const QTransform toDevice = painter.worldTransform();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrushOrigin(toDevice.map(QPointF(0, 0)));
    for (const Gaps& zone : gaps_) {
        if (zone.path.isEmpty() || !zone.bounds.intersects(rect))
            continue;
        const QPainterPath onDevice = toDevice.map(zone.path);
        painter.setPen(QPen(zone.colour, 1));
        painter.setBrush(zone.hatch);
        painter.drawPath(onDevice);
    }
    painter.restore();
}

CoverageLegend::CoverageLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("coverageLegend"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    retranslate();
}

void CoverageLegend::setLevels(const std::vector<site::Level>& levels) {
    levels_ = levels;
    retranslate();
    updateGeometry();
    adjustSize();
    update();
}

void CoverageLegend::retranslate() {
    setAccessibleName(tr("Coverage map legend"));
    QStringList rows;
    // Best first, as the eye reads a key.
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
        rows.append(SiteTexts::levelName(*it));
    setAccessibleDescription(
        tr("Each point of the plan has the colour of the best level a camera reaches there: %1.")
            .arg(rows.join(QStringLiteral(", "))));
}

void CoverageLegend::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateGeometry();
        adjustSize();
    }
    QWidget::changeEvent(event);
}

namespace {
constexpr int kLegendMargin = 6;
constexpr int kSwatch = 12;
} // namespace

QSize CoverageLegend::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    int width = QFontMetrics(bold).horizontalAdvance(tr("Best level reached"));
    for (const site::Level& level : levels_)
        width =
            std::max(width, kSwatch + 6 + metrics.horizontalAdvance(SiteTexts::levelName(level)));
    const int rows = int(levels_.size()) + 1;
    return QSize(width + 2 * kLegendMargin,
                 rows * std::max(metrics.height(), kSwatch + 2) + 2 * kLegendMargin);
}

void CoverageLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics = fontMetrics();
    const int row = std::max(metrics.height(), kSwatch + 2);
    int y = kLegendMargin;
    painter.setPen(Qt::black);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(kLegendMargin, y, width() - 2 * kLegendMargin, row),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Best level reached"));
    painter.setFont(font());
    y += row;
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it, y += row) {
        const QRect swatch(kLegendMargin, y + (row - kSwatch) / 2, kSwatch, kSwatch);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.setBrush(CoverageLayers::shownColour(it->colour));
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        painter.drawText(QRect(swatch.right() + 6, y, width(), row),
                         Qt::AlignLeft | Qt::AlignVCenter, SiteTexts::levelName(*it));
    }
}

} // namespace zorvane
