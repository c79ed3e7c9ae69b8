#include "shapeitems.hpp"

#include "commands.hpp"
#include "planscene.hpp"
#include "sitetexts.hpp"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

namespace zorvane {

namespace {

constexpr double kWallPixels = 4;    // a wall's line
constexpr double kLowerPixels = 2.5; // a lower obstacle's
constexpr double kZonePixels = 2;    // a zone's outline
constexpr double kGripPixels = 10;   // how wide a line is to the mouse
constexpr int kZoneFillAlpha = 40;
const QColor kWallColour(0x2b, 0x2b, 0x2b);
const QColor kLowerColour(0x55, 0x55, 0x55);
const QColor kSelectedColour(0xe8, 0x7b, 0x10);

QFont labelFont() {
    QFont font;
    font.setPixelSize(11);
    return font;
}

QPen screenPen(const QColor& colour, double pixels, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, pixels, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

PlanLabel::PlanLabel(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setFlag(ItemIgnoresTransformations);
    setAcceptedMouseButtons(Qt::NoButton);
}

void PlanLabel::setText(const QString& text) {
    prepareGeometryChange();
    text_ = text;
    const QFontMetricsF metrics(labelFont());
    const double width = metrics.horizontalAdvance(text) + 6;
    const double height = metrics.height() + 2;
    box_ = text.isEmpty() ? QRectF() : QRectF(-width / 2, -height / 2, width, height);
    update();
}

QRectF PlanLabel::boundingRect() const {
    return box_;
}

void PlanLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 200));
    painter->drawRoundedRect(box_, 3, 3);
    painter->setFont(labelFont());
    painter->setPen(Qt::black);
    painter->drawText(box_, Qt::AlignCenter, text_);
}

ShapeItem::ShapeItem(PlanScene& scene, quint64 id, int layer)
    : scene_(scene), id_(id), label_(new PlanLabel(this)) {
    setFlags(ItemIsSelectable);
    setZValue(layer);
    setAcceptedMouseButtons(Qt::LeftButton);
}

double ShapeItem::metres(double pixels) const {
    return pixels / scene_.pixelsPerMetre();
}

QRectF ShapeItem::boundingRect() const {
    const double margin = metres(kGripPixels + 2);
    return path_.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void ShapeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    select();
    dragging_ = true;
    grab_ = event->scenePos();
    gesture_ = nextGesture();
    event->accept();
}

void ShapeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (dragging_)
        dragTo(event->scenePos() - grab_, gesture_);
}

void ShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    dragging_ = false;
}

WallItem::WallItem(PlanScene& scene, WallId id) : ShapeItem(scene, id, PlanScene::Walls) {
    setCursor(Qt::SizeAllCursor);
    scene.addItem(this);
    refresh();
}

void WallItem::refresh() {
    prepareGeometryChange();
    const SiteDocument& document = scene_.document();
    const SiteWall& wall = document.wall(id_);
    path_ = QPainterPath();
    path_.addPolygon(QPolygonF(wall.path));
    lower_ = wall.heightM.has_value();
    // The height on the middle of the longest stretch.
    QLineF longest;
    for (qsizetype i = 1; i < wall.path.size(); ++i) {
        const QLineF stretch(wall.path[i - 1], wall.path[i]);
        if (stretch.length() >= longest.length())
            longest = stretch;
    }
    label_->setPos(longest.center());
    label_->setText(lower_ ? SiteTexts::length(*wall.heightM, document.units()) : QString());
    update();
}

QPainterPath WallItem::shape() const {
    QPainterPathStroker stroker;
    stroker.setWidth(metres(kGripPixels));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path_);
}

void WallItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const double width = lower_ ? kLowerPixels : kWallPixels;
    if (isSelected()) {
        painter->setPen(screenPen(kSelectedColour, width + 5));
        painter->drawPath(path_);
    }
    painter->setPen(lower_ ? screenPen(kLowerColour, width, Qt::DashLine)
                           : screenPen(kWallColour, width));
    painter->drawPath(path_);
}

void WallItem::dragTo(QPointF offset, int gesture) {
    if (!dragStart_)
        dragStart_ = scene_.document().wall(id_);
    scene_.moveWall(id_, offset, *dragStart_, gesture);
}

void WallItem::select() {
    dragStart_.reset();
    scene_.selectWall(id_);
}

ZoneItem::ZoneItem(PlanScene& scene, ZoneId id) : ShapeItem(scene, id, PlanScene::Zones) {
    scene.addItem(this);
    refresh();
}

void ZoneItem::refresh() {
    prepareGeometryChange();
    const SiteZone& zone = scene_.document().zone(id_);
    path_ = QPainterPath();
    path_.addPolygon(QPolygonF(zone.outline));
    path_.closeSubpath();
    colour_ = zone.colour;
    label_->setPos(path_.boundingRect().center());
    label_->setText(zone.name);
    update();
}

void ZoneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = colour_;
    fill.setAlpha(kZoneFillAlpha);
    painter->setBrush(fill);
    painter->setPen(screenPen(colour_, isSelected() ? kZonePixels + 1 : kZonePixels));
    painter->drawPath(path_);
    if (isSelected()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(screenPen(kSelectedColour, kZonePixels, Qt::DashLine));
        painter->drawPath(path_);
    }
}

void ZoneItem::dragTo(QPointF offset, int gesture) {
    if (!dragStart_)
        dragStart_ = scene_.document().zone(id_);
    scene_.moveZone(id_, offset, *dragStart_, gesture);
}

void ZoneItem::select() {
    dragStart_.reset();
    scene_.selectZone(id_);
}

} // namespace zorvane
