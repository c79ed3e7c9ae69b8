#pragma once

#include "sitedocument.hpp"

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>

namespace zorvane {

class CameraMarker;
class ShapeItem;

// The plan as a scene, one scene unit a metre: one item for each camera, wall and zone.
// What lies on the ground (the picture, the grid and every camera's coverage) is the
// view's background, which the view keeps drawn and redraws only where something changed:
// five hundred overlapping coverages cost one copy of a picture per paint. Zones and walls
// lie between the background and the cameras. One thing is selected at a time.
class PlanScene : public QGraphicsScene {
    Q_OBJECT

public:
    // The stacking of what the plan shows, bottom to top.
    enum Layer { Zones = 10, Walls = 20, Cameras = 40 };

    explicit PlanScene(SiteDocument& document, QObject* parent = nullptr);
    ~PlanScene() override;

    SiteDocument& document() { return document_; }

    // The selected camera, wall or zone, or 0.
    CameraId selectedCamera() const;
    void selectCamera(CameraId id);
    WallId selectedWall() const { return selectedWall_; }
    void selectWall(WallId id);
    ZoneId selectedZone() const { return selectedZone_; }
    void selectZone(ZoneId id);

    // Pushes the edits of a gesture on the plan.
    void moveCamera(CameraId id, QPointF position, int gesture);
    void turnCamera(CameraId id, double direction, int gesture);
    void moveWall(WallId id, QPointF offset, const SiteWall& from, int gesture);
    void moveZone(ZoneId id, QPointF offset, const SiteZone& from, int gesture);

    // The view's zoom, screen pixels to a metre: walls and zones are drawn in pixels.
    double pixelsPerMetre() const { return pixelsPerMetre_; }
    void setPixelsPerMetre(double pixelsPerMetre);

signals:
    void selectedCameraChanged(zorvane::CameraId id);
    void selectedWallChanged(zorvane::WallId id);
    void selectedZoneChanged(zorvane::ZoneId id);

private:
    void add(CameraId id);
    void remove(CameraId id);
    void update(CameraId id);
    void addWall(WallId id);
    void addZone(ZoneId id);
    void removeShape(QHash<quint64, ShapeItem*>& items, quint64 id);
    void rebuild();
    void refreshAll();
    // Selects `item` alone (none for nullptr), then tells what is selected now.
    void selectItem(QGraphicsItem* item);
    void publishSelection();
    // Whether an edit of a gesture may be pushed now; see moveCamera.
    bool mayPush() const { return !pushing_; }

    SiteDocument& document_;
    QHash<CameraId, CameraMarker*> markers_;
    QHash<quint64, ShapeItem*> walls_;
    QHash<quint64, ShapeItem*> zones_;
    CameraId selected_ = 0;
    WallId selectedWall_ = 0;
    ZoneId selectedZone_ = 0;
    double pixelsPerMetre_ = 20;
    bool pushing_ = false;
};

// The camera itself, a few screen pixels across whatever the zoom, with its name and
// direction: dragged to move it, its handle dragged to turn it.
class CameraMarker : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };
    CameraMarker(PlanScene& scene, CameraId id);
    int type() const override { return Type; }
    CameraId cameraId() const { return id_; }
    void refresh();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void draw(QPainter* painter) const;
    QPointF handleCentre() const; // in the marker's pixels
    QString caption() const;
    static QFont captionFont();

    PlanScene& scene_;
    CameraId id_;
    enum class Drag { None, Move, Turn } drag_ = Drag::None;
    QPointF grabOffset_; // scene metres from the camera to where it was grabbed
    int gesture_ = 0;
    double captionWidth_ = 0;
    QImage sprite_; // the marker as last drawn
};

} // namespace zorvane
