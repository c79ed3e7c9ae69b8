#pragma once

#include "coveragelayers.hpp"
#include "drawingpainter.hpp"
#include "planscene.hpp"

#include <QGraphicsView>
#include <QHash>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>

namespace zorvane {

// The plan on screen: the picture laid under a grid of metres or feet, and the scene's
// cameras over both. Pans with the middle button, with the left while Space is held, and
// with the arrow keys; zooms with the wheel and the window's actions.
class PlanView : public QGraphicsView {
    Q_OBJECT

public:
    // What a left click on the plan does.
    enum class Mode { Select, PlaceCamera, MeasureScale, DrawWall, DrawZone };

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
    // A corner drawn this near an existing wall end or zone corner (screen pixels) lands on
    // it.
    static constexpr double kSnapPixels = 8;

    // Where a corner clicked at `at` (metres) lands: on a wall end or zone corner nearby,
    // else on the grid; where it was clicked with `free`.
    QPointF snapped(QPointF at, bool free) const;
    // The corners of the wall or zone being drawn.
    const QList<QPointF>& corners() const { return corners_; }

signals:
    void placeRequested(QPointF position);
    void scaleLineDrawn(QLineF line); // metres of the plan as it is now
    void wallDrawn(const QList<QPointF>& path);
    void zoneDrawn(const QList<QPointF>& outline);
    void modeChanged(zorvane::PlanView::Mode mode);
    void zoomChanged(double pixelsPerMetre);

protected:
    bool event(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
    // The grid's finest step on screen, metres; 0 when no grid is drawn.
    double gridStep() const;
    // A camera's coverage, cut to what the view shows.
    void drawCoverage(QPainter* painter, CameraId id);
    // What the view shows of the plan, and a little more.
    QRectF shownRect() const;
    // Where a camera's coverage lies on the plan; empty when it has none.
    QRectF coverageRect(CameraId id) const;
    // Redraws the ground where a camera's coverage was and where it is now.
    void coverageChanged(CameraId id);
    // Redraws the whole ground.
    void groundChanged();
    // The ground under the chosen camera's coverage, as device pixels of the view's
    // background for `deviceTransform`: drawn where it is missing.
    const QPixmap& groundBelow(QPainter* painter, const QRect& needed);
    // The picture, the grid and every coverage but the chosen camera's, in `rect`.
    void drawGroundBelow(QPainter* painter, const QRectF& rect);
    // Forgets the ground below where a camera's coverage lies (plan metres).
    void groundBelowChanged(const QRectF& rect);

    // The check's layers brought up to date once the events of this turn are handled: a
    // drag moves a camera many times before the plan is painted.
    void checkChanged();
    void refreshLayers();
    void invalidateGround(const QRectF& rect);
    void placeLegend();
    // Redraws the coverage of every camera a wall may have hidden or shown, where it was
    // and where it is now.
    void wallMoved(WallId id);
    // Where a camera's bands are not behind a wall, metres of the plan, and the extent of
    // what the walls hide of them; nothing when no wall hides any of them.
    struct SeenArea {
        QPainterPath seen; // metres of the plan
        QRectF hidden;
        // Each band cut to what is seen of it, metres, made when first painted.
        std::optional<std::vector<CoveragePiece>> bands;
    };
    std::optional<SeenArea>& visibleArea(CameraId id);
    // The bands of a camera cut to `seen`, metres of the plan.
    std::vector<CoveragePiece> seenBands(CameraId id, const QPainterPath& seen) const;
    // Redraws the ground where a camera's bands were hidden or are now.
    void shadowsChanged(CameraId id);

    bool drawing() const { return mode_ == Mode::DrawWall || mode_ == Mode::DrawZone; }
    void addCorner(QPointF at);
    // Ends the wall or closes the zone being drawn, when it has enough corners.
    void finishDrawing();
    // Redraws the shape being drawn.
    void updateDrawing();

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
    // The background without the chosen camera's coverage, device pixels of the view as
    // `belowTransform_` maps the plan, drawn where `belowDrawn_` says: a change of the chosen
    // camera draws again only its own coverage over it.
    QPixmap below_;
    QTransform belowTransform_;
    QRegion belowDrawn_;
    qint64 backgroundSerial_ = -1; // the view's own cache drawn over, as last seen
    QHash<CameraId, std::optional<SeenArea>> visibleAreas_; // as last drawn
    CoverageLayers layers_;
    CoverageLegend* legend_;
    bool layersPending_ = false;
    QHash<WallId, QRectF> wallRects_; // as last drawn
    QList<QPointF> corners_;          // of the wall or zone being drawn
    std::optional<QPointF> hover_;    // where its next corner would land
    QRect drawingRect_;               // where it was last drawn, pixels
};

} // namespace zorvane
