#pragma once

#include <utility>

#include "model/drawing.hpp"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace zorvane {

QColor toQColor(site::Colour colour, double opacity = 1.0);

// A camera's coverage as the site plan shows it (CameraFigures::ground: the footprint, the
// bands and the dead zone of its plan drawing), a little transparent so that the plan
// shows through. `toDevice` maps the drawing's metres to the painter's device.
// `shown` (device coordinates) is what needs painting, when the painter shows less than
// the coverage.
void paintCoverage(QPainter& painter, const std::vector<site::Shape>& ground,
                   const QTransform& toDevice, double unit = 1.0, const QRectF& shown = {});
// A shape of a coverage cut to a part of it (what a camera sees past the walls): drawn in
// the shape's colours and lines on `area` instead of the shape's own points.
struct CoveragePiece {
    site::Shape style;
    QPainterPath area;
};
// The same for pieces; `toDevice` maps their area to the painter's device.
void paintCoverage(QPainter& painter, const std::vector<CoveragePiece>& pieces,
                   const QTransform& toDevice, const QRectF& shown = {});

// Paints the engine's drawings with a QPainter, as the SVG writer of zorvane-calc draws
// them: the same shapes, colours, texts and legend. Points are metres of the drawing,
// mapped to the painter's device by `toDevice`; line widths and text sizes are display
// units, `unit` device pixels each, so they read the same at any zoom.
class DrawingPainter {
public:
    DrawingPainter(QPainter& painter, const QTransform& toDevice, double unit = 1.0);

    void shapes(const site::Drawing& drawing) const { shapes(drawing.shapes); }
    // The shapes, only as far as `shown` (device coordinates) when it is given.
    void shapes(const std::vector<site::Shape>& shapes, const QRectF& shown = {}) const;
    void labels(const site::Drawing& drawing) const;
    // The legend's rows from `topLeft` down (device coordinates); its height.
    double legend(const std::vector<site::LegendEntry>& entries, QPointF topLeft,
                  double width) const;
    // The scale bar with its left end at `bottomLeft` (device coordinates).
    void scaleBar(const site::ScaleBar& bar, QPointF bottomLeft) const;

    QFont font(bool small) const;
    // A label's font at `unit`, from the painter's.
    static QFont textFont(QFont font, bool small, double unit);
    // Where a label's text starts from its anchor, and how wide it is, in device pixels.
    static std::pair<double, double> textSpan(const site::Label& label, const QFont& font);

    // The drawing fitted into `area` (device coordinates) with its legend under it and the
    // scale bar at the lower left of the picture, as the SVG writer lays it out.
    static void paintFitted(QPainter& painter, const site::Drawing& drawing, const QRectF& area,
                            double unit = 1.0, bool title = true);
    // The transform that fits drawing metres (y up) into `area`, keeping their shape.
    static QTransform fitting(const site::Drawing& drawing, const QRectF& area);
    // The height the legend of `entries` takes at `unit`.
    static double legendHeight(std::size_t entries, double unit);

private:
    QPainter& painter_;
    QTransform toDevice_;
    double unit_;
};

} // namespace zorvane
