#include "planscene.hpp"

#include "commands.hpp"
#include "drawingpainter.hpp"
#include "shapeitems.hpp"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPolygonF>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <cmath>

namespace zorvane {

namespace {

constexpr double kMarkerRadius = 7; // pixels
constexpr double kHandleDistance = 34;
constexpr double kHandleRadius = 5;
const QColor kMarkerColour(0x1f, 0x3a, 0x68);
const QColor kSelectedColour(0xe8, 0x7b, 0x10);

} // namespace

PlanScene::PlanScene(SiteDocument& document, QObject* parent)
    : QGraphicsScene(parent), document_(document) {
    // The plan's items stay put but for the camera moved: an index only costs.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(&document, &SiteDocument::cameraInserted, this, &PlanScene::add);
    connect(&document, &SiteDocument::cameraRemoved, this, &PlanScene::remove);
    connect(&document, &SiteDocument::cameraChanged, this, &PlanScene::update);
    connect(&document, &SiteDocument::projectReset, this, &PlanScene::rebuild);
    connect(&document, &SiteDocument::presentationChanged, this, &PlanScene::refreshAll);
    connect(&document, &SiteDocument::wallInserted, this, &PlanScene::addWall);
    connect(&document, &SiteDocument::wallRemoved, this,
            [this](WallId id) { removeShape(walls_, id); });
    connect(&document, &SiteDocument::wallChanged, this, [this](WallId id) {
        if (ShapeItem* item = walls_.value(id))
            item->refresh();
    });
    connect(&document, &SiteDocument::zoneInserted, this, &PlanScene::addZone);
    connect(&document, &SiteDocument::zoneRemoved, this,
            [this](ZoneId id) { removeShape(zones_, id); });
    connect(&document, &SiteDocument::zoneChanged, this, [this](ZoneId id) {
        if (ShapeItem* item = zones_.value(id))
            item->refresh();
    });
    connect(this, &QGraphicsScene::selectionChanged, this, &PlanScene::publishSelection);
    rebuild();
}

// QGraphicsScene's destructor removes the items and so changes the selection; by then this
// part of the scene is gone, so nothing may hear of it.
PlanScene::~PlanScene() {
    blockSignals(true);
}

CameraId PlanScene::selectedCamera() const {
    return selected_;
}

void PlanScene::selectCamera(CameraId id) {
    selectItem(markers_.value(id));
}

void PlanScene::selectWall(WallId id) {
    selectItem(walls_.value(id));
}

void PlanScene::selectZone(ZoneId id) {
    selectItem(zones_.value(id));
}

void PlanScene::selectItem(QGraphicsItem* item) {
    {
        const QSignalBlocker quiet(this);
        clearSelection();
        if (item) {
            item->setSelected(true);
            if (item->type() == CameraMarker::Type)
                setFocusItem(item);
        }
    }
    publishSelection();
}

void PlanScene::publishSelection() {
    CameraId camera = 0;
    WallId wall = 0;
    ZoneId zone = 0;
    const QList<QGraphicsItem*> items = selectedItems();
    if (!items.isEmpty()) {
        QGraphicsItem* item = items.first();
        if (item->type() == CameraMarker::Type)
            camera = static_cast<CameraMarker*>(item)->cameraId();
        else if (item->type() == WallItem::Type)
            wall = static_cast<ShapeItem*>(item)->shapeId();
        else if (item->type() == ZoneItem::Type)
            zone = static_cast<ShapeItem*>(item)->shapeId();
    }
    const bool cameraChanged = std::exchange(selected_, camera) != camera;
    const bool wallChanged = std::exchange(selectedWall_, wall) != wall;
    const bool zoneChanged = std::exchange(selectedZone_, zone) != zone;
    if (cameraChanged)
        emit selectedCameraChanged(camera);
    if (wallChanged)
        emit selectedWallChanged(wall);
    if (zoneChanged)
        emit selectedZoneChanged(zone);
}

namespace {

// `offset` cut so that no point of `points` moved by it leaves the plan a file may hold.
QPointF keptOnPlan(const QList<QPointF>& points, QPointF offset) {
    const QRectF bounds = QPolygonF(points).boundingRect();
    const double limit = limits::kMaxCoordinateM;
    return {std::clamp(offset.x(), -limit - bounds.left(), limit - bounds.right()),
            std::clamp(offset.y(), -limit - bounds.top(), limit - bounds.bottom())};
}

} // namespace

void PlanScene::moveWall(WallId id, QPointF offset, const SiteWall& from, int gesture) {
    if (!mayPush() || !document_.containsWall(id))
        return;
    const QScopedValueRollback busy(pushing_, true);
    const SiteWall wall = moved(from, keptOnPlan(from.path, offset));
    if (wall == document_.wall(id))
        return;
    document_.undoStack().push(
        new EditWallCommand(document_, id, wall, EditWallCommand::Kind::Move, gesture));
}

void PlanScene::moveZone(ZoneId id, QPointF offset, const SiteZone& from, int gesture) {
    if (!mayPush() || !document_.containsZone(id))
        return;
    const QScopedValueRollback busy(pushing_, true);
    const SiteZone zone = moved(from, keptOnPlan(from.outline, offset));
    if (zone == document_.zone(id))
        return;
    document_.undoStack().push(
        new EditZoneCommand(document_, id, zone, EditZoneCommand::Kind::Move, gesture));
}

void PlanScene::setPixelsPerMetre(double pixelsPerMetre) {
    if (pixelsPerMetre == pixelsPerMetre_)
        return;
    pixelsPerMetre_ = pixelsPerMetre;
    for (ShapeItem* item : std::as_const(walls_))
        item->zoomChanged();
    for (ShapeItem* item : std::as_const(zones_))
        item->zoomChanged();
}

void PlanScene::moveCamera(CameraId id, QPointF position, int gesture) {
    // A change of the plan may scroll the view, and the view replays the last mouse event
    // at once: a drag must not push a step from inside its own step.
    if (pushing_)
        return;
    const QScopedValueRollback busy(pushing_, true);
    SiteCamera camera = document_.camera(id);
    position.setX(std::clamp(position.x(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM));
    position.setY(std::clamp(position.y(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM));
    if (camera.position == position)
        return;
    camera.position = position;
    document_.undoStack().push(
        new EditCameraCommand(document_, id, camera, EditCameraCommand::Kind::Move, gesture));
}

void PlanScene::turnCamera(CameraId id, double direction, int gesture) {
    if (pushing_)
        return;
    const QScopedValueRollback busy(pushing_, true);
    SiteCamera camera = document_.camera(id);
    direction = normalisedDirection(direction);
    if (camera.direction == direction)
        return;
    camera.direction = direction;
    document_.undoStack().push(
        new EditCameraCommand(document_, id, camera, EditCameraCommand::Kind::Turn, gesture));
}

void PlanScene::add(CameraId id) {
    auto* marker = new CameraMarker(*this, id);
    markers_.insert(id, marker);
}

void PlanScene::remove(CameraId id) {
    delete markers_.take(id);
    publishSelection();
}

void PlanScene::update(CameraId id) {
    if (CameraMarker* marker = markers_.value(id))
        marker->refresh();
}

void PlanScene::addWall(WallId id) {
    walls_.insert(id, new WallItem(*this, id));
}

void PlanScene::addZone(ZoneId id) {
    zones_.insert(id, new ZoneItem(*this, id));
}

void PlanScene::removeShape(QHash<quint64, ShapeItem*>& items, quint64 id) {
    delete items.take(id);
    publishSelection();
}

void PlanScene::rebuild() {
    {
        const QSignalBlocker quiet(this);
        clear();
    }
    markers_.clear();
    walls_.clear();
    zones_.clear();
    for (WallId id : document_.wallIds())
        addWall(id);
    for (ZoneId id : document_.zoneIds())
        addZone(id);
    for (CameraId id : document_.cameraIds())
        add(id);
    publishSelection();
}

void PlanScene::refreshAll() {
    for (CameraMarker* marker : std::as_const(markers_))
        marker->refresh();
}

CameraMarker::CameraMarker(PlanScene& scene, CameraId id) : scene_(scene), id_(id) {
    setFlags(ItemIgnoresTransformations | ItemIsSelectable | ItemIsFocusable);
    setZValue(PlanScene::Cameras);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::SizeAllCursor);
    scene.addItem(this);
    refresh();
}

void CameraMarker::refresh() {
    prepareGeometryChange();
    sprite_ = QImage();
    captionWidth_ = QFontMetricsF(captionFont()).horizontalAdvance(caption());
    setPos(scene_.document().camera(id_).position);
    update();
}

QString CameraMarker::caption() const {
    const SiteCamera& camera = scene_.document().camera(id_);
    return QStringLiteral("%1  %2°").arg(camera.name).arg(qRound(camera.direction) % 360);
}

QPointF CameraMarker::handleCentre() const {
    const double a = qDegreesToRadians(scene_.document().camera(id_).direction);
    return QPointF(std::sin(a), -std::cos(a)) * kHandleDistance;
}

QFont CameraMarker::captionFont() {
    QFont font;
    font.setPixelSize(12);
    return font;
}

QRectF CameraMarker::boundingRect() const {
    // The handle all round when selected, the direction's stroke otherwise; and the caption
    // under the marker.
    const double reach = isSelected() ? kHandleDistance + kHandleRadius + 2 : kMarkerRadius + 10;
    const double half = std::max(reach, captionWidth_ / 2 + 4);
    return QRectF(-half, -reach, 2 * half, reach + std::max(reach, kMarkerRadius + 24.0));
}

QPainterPath CameraMarker::shape() const {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), kMarkerRadius + 3, kMarkerRadius + 3);
    if (isSelected())
        path.addEllipse(handleCentre(), kHandleRadius + 3, kHandleRadius + 3);
    return path;
}

void CameraMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Drawn once into a picture of its own and copied while it stays as it is (it keeps
    // its size at any zoom): five hundred cameras cost five hundred copies, not five
    // hundred texts.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (sprite_.isNull() || sprite_.devicePixelRatioF() != ratio) {
        const QRectF bounds = boundingRect();
        sprite_ = QImage((bounds.size() * ratio).toSize() + QSize(1, 1),
                         QImage::Format_ARGB32_Premultiplied);
        sprite_.setDevicePixelRatio(ratio);
        sprite_.fill(Qt::transparent);
        QPainter sprite(&sprite_);
        sprite.translate(-bounds.topLeft());
        draw(&sprite);
    }
    painter->drawImage(boundingRect().topLeft(), sprite_);
}

void CameraMarker::draw(QPainter* painter) const {
    const bool invalid = !scene_.document().figures(id_).camera;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF ahead = handleCentre() / kHandleDistance;
    const QColor colour = isSelected() ? kSelectedColour : kMarkerColour;
    painter->setPen(QPen(colour, 2));
    painter->drawLine(QPointF(0, 0), ahead * (kMarkerRadius + 8));
    if (isSelected()) {
        painter->setPen(QPen(kSelectedColour, 1, Qt::DashLine));
        painter->drawLine(ahead * (kMarkerRadius + 8), handleCentre());
        painter->setPen(QPen(Qt::white, 1.5));
        painter->setBrush(kSelectedColour);
        painter->drawEllipse(handleCentre(), kHandleRadius, kHandleRadius);
    }
    painter->setPen(QPen(Qt::white, 2));
    painter->setBrush(invalid ? QColor(Qt::red) : colour);
    painter->drawEllipse(QPointF(0, 0), kMarkerRadius, kMarkerRadius);

    const QString text = caption();
    const QFont font = captionFont();
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF box(-metrics.horizontalAdvance(text) / 2 - 3, kMarkerRadius + 3,
                     metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 210));
    painter->drawRoundedRect(box, 3, 3);
    painter->setPen(isSelected() ? kSelectedColour.darker(130) : QColor(Qt::black));
    painter->drawText(box, Qt::AlignCenter, text);
}

void CameraMarker::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool onHandle =
        isSelected() && QLineF(event->pos(), handleCentre()).length() <= kHandleRadius + 3;
    scene_.selectCamera(id_);
    drag_ = onHandle ? Drag::Turn : Drag::Move;
    grabOffset_ = event->scenePos() - scene_.document().camera(id_).position;
    gesture_ = nextGesture();
    event->accept();
}

void CameraMarker::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (drag_ == Drag::Move) {
        scene_.moveCamera(id_, event->scenePos() - grabOffset_, gesture_);
    } else if (drag_ == Drag::Turn) {
        const QPointF d = event->scenePos() - scene_.document().camera(id_).position;
        if (d.isNull())
            return;
        // Clockwise from the top of the plan, in whole degrees.
        const double direction = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
        scene_.turnCamera(id_, std::round(direction), gesture_);
    }
}

void CameraMarker::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    drag_ = Drag::None;
}

QVariant CameraMarker::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSelectedHasChanged) {
        prepareGeometryChange(); // the handle comes or goes
        sprite_ = QImage();
    }
    return QGraphicsItem::itemChange(change, value);
}

} // namespace zorvane
