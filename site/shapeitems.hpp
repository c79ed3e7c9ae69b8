#pragma once

// Walls and zones on the plan: items in the plan's metres, their lines a few screen pixels
// wide whatever the zoom.

#include "sitedocument.hpp"

#include <QGraphicsItem>
#include <QPainterPath>

namespace zorvane {

class PlanScene;

// A text that keeps its size at any zoom, centred on its place: a wall's height, a zone's
// name. Clicks pass through it to what lies under it.
class PlanLabel : public QGraphicsItem {
public:
    explicit PlanLabel(QGraphicsItem* parent);
    void setText(const QString& text);
    const QString& text() const { return text_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString text_;
    QRectF box_;
};

// What walls and zones share: selected with a click, moved by dragging (one undo step), kept
// in step with the document by refresh().
class ShapeItem : public QGraphicsItem {
public:
    ShapeItem(PlanScene& scene, quint64 id, int layer);
    quint64 shapeId() const { return id_; }
    // Reads the shape from the document again.
    virtual void refresh() = 0;
    // The zoom changed: what the item covers in metres changes with it.
    void zoomChanged() { prepareGeometryChange(); }

    QRectF boundingRect() const override;

protected:
    // Metres of `pixels` screen pixels at the plan's zoom.
    double metres(double pixels) const;
    // Where a drag of the shape by `offset` metres takes it, pushed as a step of `gesture`.
    virtual void dragTo(QPointF offset, int gesture) = 0;
    virtual void select() = 0;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    PlanScene& scene_;
    quint64 id_;
    QPainterPath path_; // the shape, metres
    PlanLabel* label_;

private:
    bool dragging_ = false;
    QPointF grab_; // where the drag started, metres
    int gesture_ = 0;
};

// A wall as a thick dark line; a lower obstacle thinner and dashed, its height written on it.
class WallItem : public ShapeItem {
public:
    enum { Type = UserType + 2 };
    WallItem(PlanScene& scene, WallId id);
    int type() const override { return Type; }
    void refresh() override;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(QPointF offset, int gesture) override;
    void select() override;

private:
    bool lower_ = false;
    std::optional<SiteWall> dragStart_; // the wall as the drag found it
};

// A zone as its outline in its colour over a light fill of it, its name in the middle.
class ZoneItem : public ShapeItem {
public:
    enum { Type = UserType + 3 };
    ZoneItem(PlanScene& scene, ZoneId id);
    int type() const override { return Type; }
    void refresh() override;

    QPainterPath shape() const override { return path_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void dragTo(QPointF offset, int gesture) override;
    void select() override;

private:
    QColor colour_;
    std::optional<SiteZone> dragStart_;
};

} // namespace zorvane
