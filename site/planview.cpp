/*
 * Shows a site plan, in metres with y pointing down, in a scrollable and zoomable view, and lets
 * the user pan, place cameras, draw walls and zones and draw a scale line on it. The document's
 * signals keep three caches up to date: each camera's coverage rectangle, each wall's bounding
 * rectangle and each camera's area left visible by walls. These caches decide which background
 * rectangles are invalidated. drawBackground paints the ground below: white, the picture, the grid
 * and every coverage except the highlighted one. When painting into the view's background cache,
 * it keeps that ground in a mirror pixmap, then paints the highlighted coverage and the check's
 * layers over it. drawForeground adds labels and the line being drawn, and the mouse and key
 * handlers switch between modes.
 */
#include "planview.hpp"

#include "drawingpainter.hpp"

#include "model/coverage.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace zorvane {

namespace {

// Grid lines at least this many pixels apart.
constexpr double kMinGridSpacing = 14;
// The steps of the grid, in metres or in feet; every fifth line is stronger.
constexpr double kMetricSteps[] = {0.1, 0.2, 0.5, 1,   2,    5,    10,   20,
                                   50,  100, 200, 500, 1000, 2000, 5000, 10000};
// gridStep scans both tables in order and takes the first step that spans kMinGridSpacing pixels,
// so both tables must stay ascending.
constexpr double kImperialSteps[] = {1,   2,   5,    10,   25,   50,    100,
                                     250, 500, 1000, 2500, 5000, 10000, 25000};
// Brings the check's layers up to date.
const QEvent::Type kLayersEvent = QEvent::Type(QEvent::registerEventType());
// The plan around a site that has nothing on it yet, metres.
const QRectF kEmptySite(0, 0, 40, 30);

} // namespace

// Connects the document's and the scene's signals to the caches and invalidation below, then fills
// the caches once and starts at 20 pixels per metre.
PlanView::PlanView(PlanScene& scene, QWidget* parent)
    : QGraphicsView(&scene, parent), plan_(scene),
      layers_([&document = scene.document()]() -> const site::CoverageModel& {
          return document.coverage();
      }),
      legend_(new CoverageLegend(this)) {
    setObjectName(QStringLiteral("planView"));
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    // zoomBy keeps the point under the pointer in place by moving the scroll bars itself, so the
    // view must not re-anchor when the transform changes.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // drawBackground depends on this cache: it recognises the cache pixmap by its cache key and
    // mirrors it in below_.
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a pressed button still reach mouseMoveEvent, so the hover corner follows the
    // pointer while drawing.
    setMouseTracking(true);
    SiteDocument& document = scene.document();
    connect(&document, &SiteDocument::planChanged, this, &PlanView::groundChanged);
    connect(&document, &SiteDocument::presentationChanged, this, &PlanView::groundChanged);
    connect(&document, &SiteDocument::cameraInserted, this, &PlanView::coverageChanged);
    connect(&document, &SiteDocument::cameraRemoved, this, &PlanView::coverageChanged);
    connect(&document, &SiteDocument::cameraChanged, this, [this](CameraId id) {
        coverageChanged(id);
        if (id == plan_.selectedCamera())
            viewport()->update(); // its labels, drawn over the scene
    });
    // Changing the highlight moves the old and the new camera between the cached ground below and
    // the layer drawn over it, so the cached pixels under both coverages must be dropped.
    connect(&scene, &PlanScene::selectedCameraChanged, this, [this](CameraId id) {
        // The chosen camera's coverage lies over the others.
        const CameraId before = std::exchange(highlighted_, id);
        // This runs before coverageChanged, which skips the ground below for whichever id is
        // highlighted_ at that moment. For id 0 or an unknown camera, value() gives a null rect,
        // which groundBelowChanged ignores.
        groundBelowChanged(coverageRects_.value(before));
        groundBelowChanged(coverageRects_.value(id));
        coverageChanged(before);
        coverageChanged(id);
        viewport()->update();
    });
    connect(&document, &SiteDocument::coverageChanged, this, &PlanView::checkChanged);
    // Reloads the legend's levels from the document's profile and places the legend again, since
    // its size hint follows the levels.
    const auto levels = [this] {
        legend_->setLevels(plan_.document().profile().levels);
        placeLegend();
    };
    connect(&document, &SiteDocument::presentationChanged, this, levels);
    connect(&document, &SiteDocument::projectReset, this, levels);
    // Stays hidden until setCoverageMapShown shows it.
    legend_->hide();
    levels();
    connect(&document, &SiteDocument::zoneInserted, this, &PlanView::updateSceneRect);
    connect(&document, &SiteDocument::zoneChanged, this, &PlanView::updateSceneRect);
    connect(&document, &SiteDocument::wallInserted, this, &PlanView::wallMoved);
    connect(&document, &SiteDocument::wallRemoved, this, &PlanView::wallMoved);
    connect(&document, &SiteDocument::wallChanged, this, &PlanView::wallMoved);
    connect(&document, &SiteDocument::projectReset, this, [this] {
        setSceneRect(QRectF()); // a new site starts from its own extent
        highlighted_ = 0;
        layers_.clear();
        corners_.clear();
        hover_.reset();
        groundChanged();
        // A fit needs the viewport's size; while the view is hidden, resizeEvent performs the fit
        // once the view is shown.
        fitPending_ = true;
        if (isVisible())
            fitToSite();
    });
    groundChanged();
    // The scene is given the same 20 pixels per metre, so its scale agrees with the view's.
    setTransform(QTransform::fromScale(20, 20));
    plan_.setPixelsPerMetre(20);
}

// Maps the bounding box of the camera's plan drawing from the camera's frame into the plan with
// planPlacement. A null rect means an unknown camera or one without a camera figure, and every
// caller treats null as no coverage.
QRectF PlanView::coverageRect(CameraId id) const {
    const SiteDocument& document = plan_.document();
    if (!document.contains(id) || !document.figures(id).camera)
        return {};
    const site::Drawing& plan = document.figures(id).plan;
    const SiteCamera& camera = document.camera(id);
    return planPlacement(camera.position, camera.direction)
        .mapRect(QRectF(QPointF(plan.min.x, plan.min.y), QPointF(plan.max.x, plan.max.y)));
}

// Drops the camera's cached visible area, updates its cached rectangle and invalidates both the
// old and the new rectangle, so a moved camera is wiped from where it was and drawn where it is.
// Id 0 stands for no camera.
void PlanView::coverageChanged(CameraId id) {
    if (id == 0)
        return;
    visibleAreas_.remove(id);
    const QRectF before = coverageRects_.value(id);
    const QRectF after = coverageRect(id);
    if (after.isNull())
        coverageRects_.remove(id);
    else
        coverageRects_.insert(id, after);
    // Outlines reach a pixel or two beyond the shapes.
    const double margin = 3 / zoom();
    for (const QRectF& rect : {before, after}) {
        if (rect.isNull())
            continue;
        // The chosen camera's coverage lies over the ground below it, which stays.
        if (id != highlighted_)
            groundBelowChanged(rect);
        scene()->invalidate(rect.adjusted(-margin, -margin, margin, margin),
                            QGraphicsScene::BackgroundLayer);
    }
    // The coverage may now reach beyond the scene rectangle.
    updateSceneRect();
}

// Marks the mirrored ground-below pixels under a plan rectangle as stale, so the next groundBelow
// redraws them. It maps through belowTransform_, the transform the mirror was drawn with, and
// widens the result by one more pixel to cover rounding at the edges.
void PlanView::groundBelowChanged(const QRectF& rect) {
    if (rect.isNull() || belowDrawn_.isEmpty())
        return;
    // As the background is invalidated: the rectangle and the outlines' reach, in whole
    // device pixels.
    const double margin = 3 / zoom();
    const QRect device =
        belowTransform_.mapRect(rect.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    belowDrawn_ -= device.adjusted(-1, -1, 1, 1);
}

// Rebuilds every cache from the document: the whole mirror becomes stale, the coverage and wall
// rectangles are recomputed, and visible areas are dropped so they are computed again when next
// drawn. resetCachedContent makes the view redraw its background cache whole.
void PlanView::groundChanged() {
    belowDrawn_ = QRegion();
    coverageRects_.clear();
    visibleAreas_.clear();
    const SiteDocument& document = plan_.document();
    for (CameraId id : document.cameraIds()) {
        if (const QRectF rect = coverageRect(id); !rect.isNull())
            coverageRects_.insert(id, rect);
    }
    wallRects_.clear();
    for (WallId id : document.wallIds())
        wallRects_.insert(id, QPolygonF(document.wall(id).path).boundingRect());
    resetCachedContent();
    updateSceneRect();
    viewport()->update();
}

void PlanView::setCoverageMapShown(bool shown) {
    // setMapShown returns the plan rectangle to repaint; a null one invalidates nothing.
    invalidateGround(layers_.setMapShown(shown));
    legend_->setVisible(shown);
    placeLegend();
}

void PlanView::setGapsShown(bool shown) {
    invalidateGround(layers_.setGapsShown(shown));
}

// Combines coverage changes: while an event is already queued, or while neither layer is shown,
// nothing more is posted. Several changes before the event loop runs therefore lead to a single
// refreshLayers.
void PlanView::checkChanged() {
    if (layersPending_ || (!layers_.mapShown() && !layers_.gapsShown()))
        return;
    layersPending_ = true;
    // Before the paint the change asked for, so that the plan is painted once.
    QCoreApplication::postEvent(this, new QEvent(kLayersEvent), Qt::HighEventPriority);
}

// Catches the posted layers event; every other event goes to the base view.
bool PlanView::event(QEvent* event) {
    if (event->type() == kLayersEvent) {
        refreshLayers();
        return true;
    }
    return QGraphicsView::event(event);
}

void PlanView::refreshLayers() {
    // Cleared first, so a change during the refresh can queue another event.
    layersPending_ = false;
    const QList<QRectF> changed = layers_.refresh();
    // Many small pieces (the map's tiles a camera reaches) are drawn again as one.
    if (changed.size() > 32) {
        QRectF all;
        for (const QRectF& rect : changed)
            all |= rect;
        invalidateGround(all);
        return;
    }
    for (const QRectF& rect : changed)
        invalidateGround(rect);
}

// Invalidates the background for a plan rectangle without touching the mirrored ground below,
// because the check's layers are painted over the mirror.
void PlanView::invalidateGround(const QRectF& rect) {
    if (rect.isNull())
        return;
    // Smoothed edges and outlines reach a pixel or two beyond the shapes.
    const double margin = 3 / zoom();
    scene()->invalidate(rect.adjusted(-margin, -margin, margin, margin),
                        QGraphicsScene::BackgroundLayer);
}

// Pins the legend 8 pixels inside the viewport's bottom-left corner at its preferred size. The
// viewport geometry is given in this view's coordinates, which is where the child legend lives.
void PlanView::placeLegend() {
    legend_->resize(legend_->sizeHint());
    const QRect area = viewport()->geometry();
    legend_->move(area.left() + 8, area.bottom() - legend_->height() - 8);
    legend_->raise();
}

// Finds the cameras whose view a wall change may alter. It joins the wall's old and new bounding
// rectangles and recomputes the visible area of each camera whose coverage touches them.
void PlanView::wallMoved(WallId id) {
    const SiteDocument& document = plan_.document();
    // The entry is taken out, so a removed wall leaves no stale rectangle behind.
    QRectF reach = wallRects_.take(id);
    if (document.containsWall(id)) {
        const QRectF now = QPolygonF(document.wall(id).path).boundingRect();
        wallRects_.insert(id, now);
        reach = reach.isNull() ? now : reach | now;
    }
    // A wall hides only what a camera sees across it: the sight lines of a camera run
    // inside its coverage's rectangle, so a wall outside that changes nothing of it.
    reach.adjust(-1e-3, -1e-3, 1e-3, 1e-3);
    const QList<CameraId> cameras = coverageRects_.keys();
    for (CameraId camera : cameras) {
        const QRectF seen =
            coverageRects_.value(camera) | QRectF(document.camera(camera).position, QSizeF());
        if (seen.intersects(reach))
            shadowsChanged(camera);
    }
    updateSceneRect();
}

// Repaints only the part of a coverage whose hiding by walls changed. It compares the hidden
// rectangle before and after recomputing the visible area, and falls back to a full
// coverageChanged when nothing was cached to compare with.
void PlanView::shadowsChanged(CameraId id) {
    const auto known = visibleAreas_.constFind(id);
    if (known == visibleAreas_.cend()) {
        // Not drawn since it last changed: nothing of it to compare with.
        coverageChanged(id);
        return;
    }
    // An empty optional means walls hid nothing, so its hidden rect counts as null.
    const QRectF before = *known ? (*known)->hidden : QRectF();
    visibleAreas_.erase(known);
    const std::optional<SeenArea>& now = visibleArea(id);
    const QRectF after = now ? now->hidden : QRectF();
    const QRectF changed = before.isNull() ? after : after.isNull() ? before : before | after;
    if (changed.isNull())
        return;
    // As in coverageChanged, the highlighted camera is drawn over the mirror, so no mirrored
    // pixels need to be dropped.
    if (id != highlighted_)
        groundBelowChanged(changed);
    const double margin = 3 / zoom();
    scene()->invalidate(changed.adjusted(-margin, -margin, margin, margin),
                        QGraphicsScene::BackgroundLayer);
}

// Maps each band shape of the camera's ground figure into the plan and clips it to the seen area,
// keeping the shape together with its clipped path. Shapes with fewer than three points, or with
// nothing left after clipping, are dropped.
std::vector<CoveragePiece> PlanView::seenBands(CameraId id, const QPainterPath& seen) const {
    // Cut once, the bands are painted as fast as whole ones.
    const SiteDocument& document = plan_.document();
    const SiteCamera& camera = document.camera(id);
    const QTransform toPlan = planPlacement(camera.position, camera.direction);
    std::vector<CoveragePiece> pieces;
    for (const site::Shape& shape : document.figures(id).ground) {
        if (shape.role != site::Role::Band || shape.points.size() < 3)
            continue;
        QPolygonF polygon;
        for (const site::Point& p : shape.points)
            polygon.append(toPlan.map(QPointF(p.x, p.y)));
        QPainterPath piece;
        piece.addPolygon(polygon);
        piece.closeSubpath();
        piece = piece.intersected(seen);
        if (!piece.isEmpty())
            pieces.push_back({shape, std::move(piece)});
    }
    return pieces;
}

// Returns the cached entry, computing it on first use. An empty optional means walls hide nothing
// worth drawing, or there is no coverage index, or there are no walls. That result is cached too,
// so the check is not repeated. The reference points into visibleAreas_ and should not be held
// across another insert or remove on it.
std::optional<PlanView::SeenArea>& PlanView::visibleArea(CameraId id) {
    if (const auto it = visibleAreas_.find(id); it != visibleAreas_.end())
        return *it;
    std::optional<SeenArea> area;
    const SiteDocument& document = plan_.document();
    const site::CoverageModel& model = document.coverage();
    const int index = document.coverageIndexOfCamera(id);
    // The lowest level's band holds every other, and a point is hidden or seen whatever
    // the level: the bands seen are the bands within what is seen of the lowest one.
    if (index >= 0 && model.wallCount() > 0) {
        const site::Region seen = model.visibleBand(std::size_t(index), 0);
        const site::Polygon band = model.band(std::size_t(index), 0);
        // Only a loss larger than kNegligibleAreaM2 counts; otherwise the area stays empty and the
        // coverage is painted whole.
        if (site::areaOf(seen) < site::areaOf(band) - site::kNegligibleAreaM2) {
            const auto ring = [](QPainterPath& path, const std::vector<site::Point>& points) {
                QPolygonF polygon;
                polygon.reserve(qsizetype(points.size()));
                for (const site::Point& p : points)
                    polygon.append(QPointF(p.x, -p.y)); // back to the plan's y down
                path.addPolygon(polygon);
                path.closeSubpath();
            };
            SeenArea parts;
            // Odd-even filling makes the hole rings, added to the same path, cut out of their
            // outer rings.
            parts.seen.setFillRule(Qt::OddEvenFill);
            for (const site::Polygon& polygon : seen) {
                ring(parts.seen, polygon.outer);
                for (const auto& hole : polygon.holes)
                    ring(parts.seen, hole);
            }
            QPainterPath whole;
            ring(whole, band.outer);
            // Only the bounding rectangle of the hidden part is kept, and shadowsChanged compares
            // it to know what to repaint. The whole band is built from its outer ring alone.
            parts.hidden = whole.subtracted(parts.seen).boundingRect();
            area = std::move(parts);
        }
    }
    return *visibleAreas_.insert(id, std::move(area));
}

// Switching mode abandons any measurement and any unfinished wall or zone: corners and hover point
// are cleared, and the whole viewport repaints to remove them.
void PlanView::setMode(Mode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    measuring_ = false;
    corners_.clear();
    hover_.reset();
    viewport()->setCursor(mode == Mode::Select ? Qt::ArrowCursor : Qt::CrossCursor);
    viewport()->update();
    emit modeChanged(mode);
}

// Grows the scene rectangle so it holds the site with a margin of half its larger side, at least
// 10 m, on every side, and adds a whole margin more whenever it grows. For example, a 100×60 m
// site at (0,0) needs (-50,-50) to (150,110). If that does not fit, the union with the current
// rect is widened by 100 m each way.
void PlanView::updateSceneRect() {
    QRectF site = plan_.document().siteRect();
    if (site.isEmpty())
        site = site.isNull() ? kEmptySite : site.adjusted(-20, -20, 20, 20);
    const double margin = std::max({site.width(), site.height(), 20.0});
    const QRectF needed = site.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2);
    // The plan only grows while it is worked on, by more than it needs, and what is in
    // view stays in view: a camera dragged towards the edge never shifts the plan under the
    // pointer.
    if (sceneRect().contains(needed))
        return;
    // Taken before the rect changes, because setSceneRect can move the scroll bars.
    const QPointF middle = centre();
    setSceneRect((sceneRect() | needed).adjusted(-margin, -margin, margin, margin));
    centerOn(middle);
}

void PlanView::setZoom(double pixelsPerMetre) {
    zoomBy(pixelsPerMetre / zoom(), viewport()->rect().center());
}

// Scales about the anchor pixel. The scene point under the anchor before and after the new
// transform differ, and scrolling by that difference in pixels brings the same point back under
// it.
void PlanView::zoomBy(double factor, QPoint anchor) {
    // Scroll bars count whole pixels: the plan at this zoom must fit in them.
    const QRectF rect = sceneRect();
    // Keeps the scene's larger side under 1e9 pixels. For example, a 2000 m scene is capped at
    // 500000 pixels per metre, unless kMaxZoom is lower.
    const double maxZoom = std::min(kMaxZoom, 1e9 / std::max(rect.width(), rect.height()));
    const double target = std::clamp(zoom() * factor, kMinZoom, maxZoom);
    // A NaN factor survives the clamp and is rejected here; an unchanged zoom emits nothing.
    if (!std::isfinite(target) || target == zoom())
        return;
    const QPointF before = mapToScene(anchor);
    setTransform(QTransform::fromScale(target, target));
    plan_.setPixelsPerMetre(target);
    const QPointF after = mapToScene(anchor);
    // The plan offset times the new scale gives pixels: an anchor point that drifted 0.5 m at 40
    // pixels per metre scrolls 20 pixels.
    const QPointF shift = (before - after) * target;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(shift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(shift.y()));
    emit zoomChanged(target);
}

void PlanView::zoomIn() {
    zoomBy(1.25, viewport()->rect().center());
}

void PlanView::zoomOut() {
    zoomBy(0.8, viewport()->rect().center());
}

// Keeps the legend in its corner and performs a fit that was deferred while the view was hidden.
void PlanView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    placeLegend();
    if (fitPending_ && isVisible())
        fitToSite();
}

// Fits the document's focus rectangle into the viewport less 16 pixels, then centres on it. For
// example, a 40×30 m site in an 816×616 viewport gives min(800/40, 600/30) = 20 pixels per metre.
void PlanView::fitToSite() {
    fitPending_ = false;
    QRectF site = plan_.document().focusRect();
    if (site.isEmpty())
        site = site.isNull() ? kEmptySite : site.adjusted(-10, -10, 10, 10);
    const QSize room = viewport()->size() - QSize(16, 16);
    // A viewport too small to hold anything leaves the view as it is, and fitPending_ is already
    // cleared.
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const double fit = std::min(room.width() / site.width(), room.height() / site.height());
    setZoom(fit);
    centerOn(site.center());
}

// With a picture, shows one picture pixel per screen pixel: 0.02 metres per pixel gives zoom 50.
// Without a picture it uses 50 pixels per metre. Either way the view keeps its centre.
void PlanView::actualSize() {
    const double mpp = plan_.document().project().metresPerPixel;
    const QPointF middle = centre();
    setZoom(plan_.document().project().picture.isNull() ? 50.0 : 1.0 / mpp);
    centerOn(middle);
}

QPointF PlanView::centre() const {
    return mapToScene(viewport()->rect().center());
}

// Paints the background in three layers: the ground below, then the highlighted camera's coverage,
// then the check's layers. In an unscaled raster pixmap, which is the view's background cache, the
// ground comes from the mirror below_, redrawn only where stale; anywhere else it is drawn
// directly.
void PlanView::drawBackground(QPainter* painter, const QRectF& asked) {
    // What is asked may reach far beyond the view (a coverage changed): only what shows is
    // drawn.
    const QRectF rect = asked & shownRect();
    if (rect.isEmpty())
        return;
    // Into the view's own cache of the background: the ground below the chosen camera's
    // coverage is kept drawn too, and copied; the chosen camera's coverage goes over it.
    QPaintDevice* device = painter->device();
    // The mirror is used only for a raster pixmap at device pixel ratio 1 under at most scaling
    // and translation, where device pixels line up with below_'s pixels.
    const bool pixels = device && device->devType() == QInternal::Pixmap &&
                        device->devicePixelRatio() == 1 && painter->paintEngine() &&
                        painter->paintEngine()->type() == QPaintEngine::Raster &&
                        painter->deviceTransform().type() <= QTransform::TxScale;
    if (!pixels) {
        drawGroundBelow(painter, rect);
    } else {
        // A new cache of the view's is drawn whole from nothing, and so is the ground below.
        const qint64 serial = static_cast<QPixmap*>(device)->cacheKey() >> 32;
        // A change in the upper half of the cache key is taken as a new background cache that the
        // view fills whole, so the mirror starts over with it.
        if (serial != std::exchange(backgroundSerial_, serial))
            belowDrawn_ = QRegion();
        // The device pixels the asked rect covers, clipped to the pixmap.
        const QRect needed = painter->deviceTransform().mapRect(rect).toAlignedRect() &
                             QRect(0, 0, device->width(), device->height());
        const QPixmap& below = groundBelow(painter, needed);
        painter->save();
        painter->resetTransform();
        // Source mode copies the mirror's pixels, alpha included, instead of blending them over
        // what the cache held.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawPixmap(needed.topLeft(), below, needed);
        painter->restore();
    }
    // highlighted_ is 0 when no camera is chosen.
    if (highlighted_ != 0 && coverageRects_.value(highlighted_).intersects(rect))
        drawCoverage(painter, highlighted_);
    // The check's layers lie over every coverage, the chosen camera's too.
    layers_.paint(*painter, rect);
}

QRectF PlanView::shownRect() const {
    return mapToScene(viewport()->rect()).boundingRect();
}

// Paints white, the picture, the grid and every coverage except the highlighted one, onto either
// the view's painter or the mirror.
void PlanView::drawGroundBelow(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, Qt::white);
    const SiteDocument& document = plan_.document();
    const PlanPicture& picture = document.project().picture;
    // The picture and each coverage as far as the view shows them, whatever part is
    // exposed: every part drawn again fits the rest to the pixel.
    const QRectF whole = document.pictureRect();
    const QRectF shown = picture.isNull() ? QRectF() : whole & shownRect();
    if (!shown.isEmpty() && shown.intersects(rect)) {
        const double mpp = document.project().metresPerPixel;
        // The source rect is in picture pixels. For example, a picture starting at x = 10 m, a
        // shown part starting at 12 m and 0.05 metres per pixel give a source left of 40.
        const QRectF source((shown.left() - whole.left()) / mpp, (shown.top() - whole.top()) / mpp,
                            shown.width() / mpp, shown.height() / mpp);
        picture.draw(*painter, shown, source);
    }
    drawGrid(painter, rect);
    for (CameraId id : document.cameraIds()) {
        if (id != highlighted_ && coverageRects_.value(id).intersects(rect))
            drawCoverage(painter, id);
    }
}

// Brings below_ up to date for the needed device pixels and returns it. belowDrawn_ holds the
// region already valid under belowTransform_. A new size drops it all, a scroll by whole pixels
// shifts the valid pixels along, and any other transform change drops it all. Only the missing
// region is then painted, clipped, through drawGroundBelow.
const QPixmap& PlanView::groundBelow(QPainter* painter, const QRect& needed) {
    const QTransform transform = painter->deviceTransform();
    const QSize size(painter->device()->width(), painter->device()->height());
    if (below_.size() != size) {
        below_ = QPixmap(size);
        belowDrawn_ = QRegion();
    }
    if (transform != belowTransform_) {
        // Scrolled by whole pixels: what was drawn moves along; otherwise it is redrawn.
        const double dx = transform.dx() - belowTransform_.dx();
        const double dy = transform.dy() - belowTransform_.dy();
        // For example, the same scale with dx of 12.0 scrolls, while 12.5 redraws everything.
        const bool scrolled = transform.m11() == belowTransform_.m11() &&
                              transform.m22() == belowTransform_.m22() && dx == std::round(dx) &&
                              dy == std::round(dy) && std::abs(dx) < size.width() &&
                              std::abs(dy) < size.height();
        if (scrolled && !belowDrawn_.isEmpty()) {
            below_.scroll(int(dx), int(dy), below_.rect());
            belowDrawn_.translate(int(dx), int(dy));
            // Pixels scrolled in from outside are not valid, so the region is cut to the pixmap.
            belowDrawn_ &= below_.rect();
        } else {
            belowDrawn_ = QRegion();
        }
        belowTransform_ = transform;
    }
    const QRegion missing = QRegion(needed) - belowDrawn_;
    if (!missing.isEmpty()) {
        QPainter below(&below_);
        below.setRenderHints(painter->renderHints());
        below.setClipRegion(missing);
        below.setWorldTransform(transform);
        // The missing region's bounding rect, mapped back into the plan, bounds what is drawn; the
        // clip leaves the valid pixels untouched.
        drawGroundBelow(&below, transform.inverted().mapRect(QRectF(missing.boundingRect())));
        belowDrawn_ += missing;
    }
    return below_;
}

// Paints one camera's coverage in device coordinates, mapping its ground figure from the camera's
// frame by planPlacement and then the painter's world transform. Without a visible area the figure
// is painted whole. Otherwise the non-band shapes are painted whole and the bands come from their
// clipped pieces, which are cut once and kept in the visible area.
void PlanView::drawCoverage(QPainter* painter, CameraId id) {
    const SiteDocument& document = plan_.document();
    const SiteCamera& camera = document.camera(id);
    const QTransform toDevice =
        planPlacement(camera.position, camera.direction) * painter->worldTransform();
    const QRectF shown = painter->worldTransform().mapRect(shownRect());
    const std::vector<site::Shape>& ground = document.figures(id).ground;
    std::optional<SeenArea>& seen = visibleArea(id);
    if (seen && !seen->bands)
        seen->bands = seenBands(id, seen->seen);
    const QTransform planToDevice = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    if (!seen) {
        paintCoverage(*painter, ground, toDevice, 1.0, shown);
    } else {
        // No band is drawn where a wall hides it; the footprint stays whole.
        std::vector<site::Shape> rest;
        for (const site::Shape& shape : ground) {
            if (shape.role != site::Role::Band)
                rest.push_back(shape);
        }
        paintCoverage(*painter, rest, toDevice, 1.0, shown);
        // The pieces are already in plan coordinates, so they take only the plan-to-device
        // transform.
        paintCoverage(*painter, *seen->bands, planToDevice, shown);
    }
    painter->restore();
}

// For example, metric at 20 pixels per metre: 0.1 m gives 2 px, 0.5 m gives 10 px and 1 m gives 20
// px, at least 14, so the step is 1 m. Returns 0 when even the largest step is under 14 pixels,
// and drawGrid then draws nothing.
double PlanView::gridStep() const {
    const bool metric = plan_.document().units() == site::Units::Metric;
    const double unit = metric ? 1.0 : site::kMetresPerFoot;
    for (double s :
         metric ? std::span<const double>(kMetricSteps) : std::span<const double>(kImperialSteps)) {
        if (s * unit * zoom() >= kMinGridSpacing)
            return s * unit;
    }
    return 0;
}

// Unless free, moves the point to the nearest wall end, zone corner or already drawn corner within
// kSnapPixels, or failing that to the grid. The result is always clamped to ±kMaxCoordinateM.
QPointF PlanView::snapped(QPointF at, bool free) const {
    QPointF result = at;
    if (!free) {
        const SiteDocument& document = plan_.document();
        double best = kSnapPixels / zoom();
        std::optional<QPointF> nearest;
        const auto consider = [&](QPointF p) {
            const double distance = QLineF(p, at).length();
            // With <=, a point considered later at the same distance wins.
            if (distance <= best) {
                best = distance;
                nearest = p;
            }
        };
        for (const SiteWall& wall : document.project().walls) {
            if (!wall.path.isEmpty()) {
                consider(wall.path.front());
                consider(wall.path.back());
            }
        }
        for (const SiteZone& zone : document.project().zones) {
            for (QPointF corner : zone.outline)
                consider(corner);
        }
        for (QPointF corner : corners_)
            consider(corner);
        if (nearest) {
            result = *nearest;
        } else if (const double step = gridStep(); step > 0) {
            // For example, with a 0.5 m step, (3.26, -1.7) snaps to (3.5, -1.5).
            result = QPointF(std::round(at.x() / step) * step, std::round(at.y() / step) * step);
        }
    }
    return QPointF(std::clamp(result.x(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM),
                   std::clamp(result.y(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM));
}

// A repeat of the last corner adds nothing, so a double-click's corner counts once; a corner
// beyond the mode's maximum is also ignored.
void PlanView::addCorner(QPointF at) {
    const int most = mode_ == Mode::DrawWall ? limits::kMaxWallPoints : limits::kMaxZoneCorners;
    if ((!corners_.isEmpty() && corners_.last() == at) || corners_.size() >= most)
        return;
    corners_.append(at);
    updateDrawing();
}

// Ends a drawing only when it has enough corners, handing them on; with too few, the drawing goes
// on. The corners are copied because setMode clears corners_.
void PlanView::finishDrawing() {
    QList<QPointF> corners = corners_;
    const bool wall = mode_ == Mode::DrawWall;
    // A zone closed on its first corner has it once.
    if (!wall && corners.size() > 1 && corners.last() == corners.first())
        corners.removeLast();
    if (corners.size() < (wall ? limits::kMinWallPoints : limits::kMinZoneCorners))
        return;
    updateDrawing();
    setMode(Mode::Select);
    if (wall)
        emit wallDrawn(corners);
    else
        emit zoneDrawn(corners);
}

// Repaints the union of the drawing's previous and current screen extents, widened by 8 pixels for
// the pen and the corner marks, so the old line is erased and the new one drawn.
void PlanView::updateDrawing() {
    QPolygonF points(corners_);
    if (hover_ && drawing())
        points.append(*hover_);
    const QRect now =
        points.isEmpty()
            ? QRect()
            : mapFromScene(points.boundingRect()).boundingRect().adjusted(-8, -8, 8, 8);
    viewport()->update(now | drawingRect_);
    drawingRect_ = now;
}

// Draws lines at whole multiples of the step across rect, with every fifth line from the origin
// stronger. Zero-width pens stay one pixel wide at any zoom, and antialiasing is off so the lines
// stay sharp.
void PlanView::drawGrid(QPainter* painter, const QRectF& rect) {
    const double step = gridStep();
    if (step == 0)
        return;
    const QColor minor(80, 110, 160, 40), major(80, 110, 160, 90);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto lines = [&](bool vertical) {
        const double from = vertical ? rect.left() : rect.top();
        const double to = vertical ? rect.right() : rect.bottom();
        // Counting by index from the origin keeps lines on the same multiples across separately
        // exposed pieces: with step 1, a range starting at -2.3 begins at i = -3.
        for (auto i = std::int64_t(std::floor(from / step)); i * step <= to; ++i) {
            painter->setPen(QPen(i % 5 == 0 ? major : minor, 0));
            const double v = i * step;
            if (vertical)
                painter->drawLine(QLineF(v, rect.top(), v, rect.bottom()));
            else
                painter->drawLine(QLineF(rect.left(), v, rect.right(), v));
        }
    };
    lines(true);
    lines(false);
    painter->restore();
}

void PlanView::drawForeground(QPainter* painter, const QRectF&) {
    // The selected camera's distances and widths, written over every coverage.
    const CameraId selected = plan_.selectedCamera();
    if (selected != 0) {
        const SiteDocument& document = plan_.document();
        const CameraFigures& figures = document.figures(selected);
        if (figures.camera) {
            const SiteCamera& camera = document.camera(selected);
            const QTransform toDevice =
                planPlacement(camera.position, camera.direction) * painter->worldTransform();
            painter->save();
            painter->resetTransform();
            // Labels are drawn in device coordinates, so their text keeps its size at any zoom.
            DrawingPainter(*painter, toDevice).labels(figures.plan);
            painter->restore();
        }
    }
    if (drawing() && !corners_.isEmpty()) {
        QPolygonF line(corners_);
        if (hover_)
            line.append(*hover_);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(200, 30, 30), 2);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->drawPolyline(line);
        // For a zone with three or more points, a dashed closing edge shows the outline the zone
        // will have.
        if (mode_ == Mode::DrawZone && line.size() > 2) {
            pen.setStyle(Qt::DashLine);
            painter->setPen(pen);
            painter->drawLine(line.last(), line.first());
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(200, 30, 30));
        // Corner squares stay 6 pixels across at any zoom.
        const double half = 3 / zoom();
        for (QPointF corner : corners_)
            painter->drawRect(QRectF(corner - QPointF(half, half), corner + QPointF(half, half)));
        painter->restore();
    }
    if (!measuring_)
        return;
    painter->save();
    painter->setPen(QPen(QColor(200, 30, 30), 0, Qt::DashLine));
    painter->drawLine(measure_);
    painter->restore();
}

// Handles presses in order: panning with the middle button or with left plus a held Space, placing
// a camera, adding a corner, then starting a measurement. Any other press goes to the scene.
void PlanView::mousePressEvent(QMouseEvent* event) {
    const bool pan =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_);
    if (pan) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && mode_ == Mode::PlaceCamera) {
        setMode(Mode::Select);
        emit placeRequested(mapToScene(event->position().toPoint()));
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && drawing()) {
        // Holding Alt skips snapping.
        const bool free = event->modifiers().testFlag(Qt::AltModifier);
        addCorner(snapped(mapToScene(event->position().toPoint()), free));
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && mode_ == Mode::MeasureScale) {
        measuring_ = true;
        const QPointF at = mapToScene(event->position().toPoint());
        measure_ = QLineF(at, at);
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
    if (panning_) {
        // Scrolling against the pointer's motion drags the plan along with it.
        const QPoint delta = event->position().toPoint() - panFrom_;
        panFrom_ = event->position().toPoint();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        event->accept();
        return;
    }
    if (measuring_) {
        measure_.setP2(mapToScene(event->position().toPoint()));
        viewport()->update();
        event->accept();
        return;
    }
    if (drawing()) {
        const bool free = event->modifiers().testFlag(Qt::AltModifier);
        hover_ = snapped(mapToScene(event->position().toPoint()), free);
        updateDrawing();
        event->accept();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
    // Restores the cursor to match a still-held Space or the current mode.
    if (panning_ && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        panning_ = false;
        viewport()->setCursor(spaceHeld_              ? Qt::OpenHandCursor
                              : mode_ == Mode::Select ? Qt::ArrowCursor
                                                      : Qt::CrossCursor);
        event->accept();
        return;
    }
    if (measuring_ && event->button() == Qt::LeftButton) {
        measure_.setP2(mapToScene(event->position().toPoint()));
        measuring_ = false;
        const QLineF line = measure_;
        setMode(Mode::Select);
        // A line shorter than 3 screen pixels is taken as a click and not emitted, but the mode
        // still returns to Select.
        if (line.length() * zoom() >= 3)
            emit scaleLineDrawn(line);
        event->accept();
        return;
    }
    // While drawing, releases are swallowed so the scene does not act on them.
    if (drawing()) {
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void PlanView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The last corner is where the double-click is: put down by its second press already
    // when the platform sends one, the same corner again counts once.
    if (drawing() && event->button() == Qt::LeftButton) {
        const bool free = event->modifiers().testFlag(Qt::AltModifier);
        addCorner(snapped(mapToScene(event->position().toPoint()), free));
        finishDrawing();
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void PlanView::wheelEvent(QWheelEvent* event) {
    // Each angle unit scales the zoom by 1.0015, so a common 120-unit notch gives about 1.197;
    // wheel events with no vertical part go to the base view.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    zoomBy(std::pow(1.0015, delta), event->position().toPoint());
    event->accept();
}

void PlanView::keyPressEvent(QKeyEvent* event) {
    // Auto-repeats are ignored, so holding Space sets the flag and cursor once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = true;
        viewport()->setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && mode_ != Mode::Select) {
        setMode(Mode::Select);
        event->accept();
        return;
    }
    if (drawing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        finishDrawing();
        event->accept();
        return;
    }
    // Backspace removes the last corner; with none left, the key is still consumed.
    if (drawing() && event->key() == Qt::Key_Backspace) {
        if (!corners_.isEmpty()) {
            corners_.removeLast();
            updateDrawing();
        }
        event->accept();
        return;
    }
    // Return while placing puts the camera at the centre of the view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mode_ == Mode::PlaceCamera) {
        setMode(Mode::Select);
        emit placeRequested(centre());
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void PlanView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        // While a pan is under way, its release restores the cursor instead.
        if (!panning_)
            viewport()->setCursor(mode_ == Mode::Select ? Qt::ArrowCursor : Qt::CrossCursor);
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void PlanView::focusOutEvent(QFocusEvent* event) {
    // A Space release can arrive while focus is elsewhere, so the flag is dropped here to keep
    // left presses from panning.
    spaceHeld_ = false;
    QGraphicsView::focusOutEvent(event);
}

} // namespace zorvane
