#pragma once

#include "coveragelayers.hpp"
#include "planscene.hpp"

#include <QGraphicsView>
#include <QHash>
#include <QLineF>

namespace zorvane {

// The plan on screen: the picture laid under a grid of metres or feet, and the scene's
// cameras over both. Pans with the middle button, with the left while Space is held, and
// with the arrow keys; zooms with the wheel and the window's actions.
class PlanView : public QGraphicsView {
    Q_OBJECT

public:
    // What a left click on the plan does.
    enum class Mode { Select, PlaceCamera, MeasureScale };

    explicit PlanView(PlanScene& scene, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Screen pixels to a metre.
    double zoom() const { return transform().m11(); }
    void setZoom(double pixelsPerMetre);
    void zoomIn();
    void zoomOut();
    void fitToSite();
    // One picture pixel to a screen pixel (or a metre to 50 pixels without a picture).
    void actualSize();
    // The point of the plan in the middle of the view.
    QPointF centre() const;

    // The coverage check's layers over the ground: the map of the best level reached, with
    // its legend, and each zone's gaps.
    bool coverageMapShown() const { return layers_.mapShown(); }
    void setCoverageMapShown(bool shown);
    bool gapsShown() const { return layers_.gapsShown(); }
    void setGapsShown(bool shown);

    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 20000;

signals:
    void placeRequested(QPointF position);
    void scaleLineDrawn(QLineF line); // metres of the plan as it is now
    void modeChanged(zorvane::PlanView::Mode mode);
    void zoomChanged(double pixelsPerMetre);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zoomBy(double factor, QPoint anchor);
    void updateSceneRect();
    void drawGrid(QPainter* painter, const QRectF& rect);
    void drawCoverage(QPainter* painter, const QRectF& rect, CameraId id);
    // Where a camera's coverage lies on the plan; empty when it has none.
    QRectF coverageRect(CameraId id) const;
    // Redraws the ground where a camera's coverage was and where it is now.
    void coverageChanged(CameraId id);
    // Redraws the whole ground.
    void groundChanged();
    // The check's layers brought up to date once the events of this turn are handled: a
    // drag moves a camera many times before the plan is painted.
    void checkChanged();
    void refreshLayers();
    void invalidateGround(const QRectF& rect);
    void placeLegend();

    PlanScene& plan_;
    Mode mode_ = Mode::Select;
    bool spaceHeld_ = false;
    bool panning_ = false;
    QPoint panFrom_;
    bool measuring_ = false;
    QLineF measure_;
    // A new site is fitted into the view once the view has its size.
    bool fitPending_ = true;
    QHash<CameraId, QRectF> coverageRects_; // as last drawn
    CameraId highlighted_ = 0;              // the camera whose coverage lies on top
    CoverageLayers layers_;
    CoverageLegend* legend_;
    bool layersPending_ = false;
};

} // namespace zorvane
