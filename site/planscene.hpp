#pragma once

#include "sitedocument.hpp"

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>

namespace zorvane {

class CameraMarker;

// The plan as a scene, one scene unit a metre: one item for each camera. What lies on the
// ground (the picture, the grid and every camera's coverage) is the view's background,
// which the view keeps drawn and redraws only where something changed: five hundred
// overlapping coverages cost one copy of a picture per paint. Walls and zones will be items
// of their own between the background and the cameras.
class PlanScene : public QGraphicsScene {
    Q_OBJECT

public:
    // The stacking of what the plan shows, bottom to top.
    enum Layer { Zones = 10, Walls = 20, Cameras = 40 };

    explicit PlanScene(SiteDocument& document, QObject* parent = nullptr);
    ~PlanScene() override;

    SiteDocument& document() { return document_; }

    // The selected camera, or 0.
    CameraId selectedCamera() const;
    void selectCamera(CameraId id);
    // The selected zone, or 0. One thing is selected at a time: selecting a zone ends the
    // camera's selection and the other way round.
    ZoneId selectedZone() const { return selectedZone_; }
    void selectZone(ZoneId id);

    // Pushes the edits of a gesture on the plan.
    void moveCamera(CameraId id, QPointF position, int gesture);
    void turnCamera(CameraId id, double direction, int gesture);

signals:
    void selectedCameraChanged(zorvane::CameraId id);
    void selectedZoneChanged(zorvane::ZoneId id);

private:
    void add(CameraId id);
    void remove(CameraId id);
    void update(CameraId id);
    void rebuild();
    void refreshAll();

    SiteDocument& document_;
    QHash<CameraId, CameraMarker*> markers_;
    CameraId selected_ = 0;
    ZoneId selectedZone_ = 0;
    bool pushing_ = false;
};

// The camera itself, a few screen pixels across whatever the zoom, with its name and
// direction: dragged to move it, its handle dragged to turn it.
class CameraMarker : public QGraphicsItem {
public:
    CameraMarker(PlanScene& scene, CameraId id);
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
