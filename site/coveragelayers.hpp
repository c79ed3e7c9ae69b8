#pragma once

#include "model/coverage.hpp"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace zorvane {

// The check's answers drawn on the plan: the coverage map, every point in the colour of the
// best level a camera reaches there, and each zone's gaps, hatched in the zone's colour.
// They are kept as painter paths in the plan's metres (x right, y down) and brought up to
// date by comparing the check's polygons with those kept: only what changed is made again,
// and where it lies is where the plan needs drawing again.
class CoverageLayers {
public:
    // Translucent enough to read the plan under the map.
    static constexpr double kMapOpacity = 0.45;

    // `model` gives the check as it is now; it is asked only while a layer is shown.
    explicit CoverageLayers(std::function<const site::CoverageModel&()> model);

    bool mapShown() const { return mapShown_; }
    bool gapsShown() const { return gapsShown_; }
    // What the plan must draw again: the whole of what the layer covered or covers now.
    QRectF setMapShown(bool shown);
    QRectF setGapsShown(bool shown);

    // Brings the shown layers up to date with the check: the parts of the plan (metres,
    // y down) that look different now.
    QList<QRectF> refresh();
    // Everything is made again at the next refresh (a new site).
    void clear();

    // Paints what lies in `rect` (plan metres) with the painter's world transform taking
    // plan metres to its device.
    void paint(QPainter& painter, const QRectF& rect) const;

    // The colour a point of the map takes where `level` is the best reached, over white.
    static QColor shownColour(const site::Colour& colour);

    // Where the layers draw, plan metres.
    QRectF mapBounds() const;
    QRectF gapBounds() const;

private:
    struct Piece {
        site::Polygon polygon; // the check's frame
        QPainterPath path;     // plan metres, y down
        QRectF bounds;
    };
    struct Gaps {
        bool made = false;
        std::size_t key = 0; // the gaps and their colour
        QColor colour;
        QBrush hatch;
        QPainterPath path;
        QRectF bounds;
    };
    using Pieces = std::unordered_map<std::size_t, Piece>;

    void paintMap(QPainter& painter, const QRectF& rect) const;
    void paintGaps(QPainter& painter, const QRectF& rect) const;
    void refreshMap(QList<QRectF>& dirty);
    void refreshGaps(QList<QRectF>& dirty);
    static void changedArea(const std::vector<const site::Polygon*>& before,
                            const std::vector<const site::Polygon*>& after, QList<QRectF>& dirty);

    std::function<const site::CoverageModel&()> model_;
    bool mapShown_ = false;
    bool gapsShown_ = true;
    std::vector<Pieces> map_;        // a level each, lowest first
    std::vector<QColor> mapColours_; // opaque
    std::vector<Gaps> gaps_;         // a zone each, in the check's order
};

// The key to the coverage map, laid over a corner of the plan: a swatch of each level's
// colour as the map shows it, with its name; its accessible description reads them out.
class CoverageLegend : public QWidget {
    Q_OBJECT

public:
    explicit CoverageLegend(QWidget* parent = nullptr);

    // The profile's levels, lowest first.
    void setLevels(const std::vector<site::Level>& levels);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::vector<site::Level> levels_;
};

} // namespace zorvane
