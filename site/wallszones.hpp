#pragma once

// The walls and zones of a site as the user drew them.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace zorvane {

// A wall, or a lower obstacle (a fence, a hedge) when it has a height: a line through its
// points on the plan, metres, x to the right and y down. A wall without a height hides
// everything behind it.
struct SiteWall {
    QList<QPointF> path;
    std::optional<double> heightM;

    friend bool operator==(const SiteWall&, const SiteWall&) = default;
};

// An area that must be seen at a level of the project's profile, by its key ("identify").
struct SiteZone {
    QString name;
    QString level;
    QColor colour;
    QList<QPointF> outline; // the corners, the first one not repeated at the end

    friend bool operator==(const SiteZone&, const SiteZone&) = default;
};

namespace limits {
inline constexpr int kMaxWalls = 10000;
inline constexpr int kMaxZones = 1000;
inline constexpr int kMinWallPoints = 2;
inline constexpr int kMaxWallPoints = 10000;
inline constexpr int kMinZoneCorners = 3;
inline constexpr int kMaxZoneCorners = 10000;
} // namespace limits

} // namespace zorvane
