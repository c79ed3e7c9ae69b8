#pragma once

#include "drawing.hpp"
#include "geometry.hpp"
#include "outcome.hpp"
#include "profiles.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::site {

// The coverage check of a site plan: cameras placed on the plan, walls that block their view
// and zones that need a level of the profile, checked from polygons, not from a raster.
// Polygons are cut on a grid of micrometres: a corner computed where two edges cross lies
// within a micrometre of the exact one, and areas follow from the corners exactly.
//
// Plan coordinates are metres, x east and y north. A camera's heading is in degrees,
// counter-clockwise from east: 0 looks along +x (east), 90 along +y (north). Every
// coordinate must be finite and within ±kMaxPlanM.
//
// A camera covers a level where a target standing there reaches it (bandsOf) and the
// straight sight line from its lens to the target's head (the camera's targetHeightM) passes
// every wall it crosses above the wall's top. A level's band on the plan is the trapezoid
// planView() draws: from the band's near to its far distance along the heading, as wide
// as the view at the target's measure point. Bands are nested, a higher level inside every
// lower one, so "reaches level L" is "inside the band of L".
//
// Not thread-safe: one thread asks and changes a model. Answers are computed when first
// asked after a change and kept until a change touches them.

inline constexpr double kMaxPlanM = 1e6;

// A piece of area smaller than this (1 mm²), or thinner than 10 µm (twice its area over its
// perimeter), is round-off: a camera whose share of a zone is no more does not count as
// contributing, and such a gap is no gap.
inline constexpr double kNegligibleAreaM2 = 1e-6;

// A simple polygon with holes: the outer ring counter-clockwise, each hole clockwise, the
// first point not repeated at the end.
struct Polygon {
    std::vector<Point> outer;
    std::vector<std::vector<Point>> holes;
};
// Polygons that do not overlap.
using Region = std::vector<Polygon>;

double areaOf(const Polygon& polygon);
double areaOf(const Region& region);

struct PlacedCamera {
    Point at;              // the foot of the mast
    double headingDeg = 0; // counter-clockwise from east
    Camera camera;         // its lens, mounting height, tilt and target
};

// A site plan as the site planner and its file hold it: metres from the picture's corner,
// x to the right and y down, a camera's direction clockwise from the top of the plan. These
// give a point and a direction of such a plan in the check's frame (x east, y north, headings
// counter-clockwise from east); the top of the plan is north.
inline Point fromPlan(double x, double yDown) { return {x, -yDown}; }
inline double headingFromDirection(double directionCwDeg) { return 90 - directionCwDeg; }

// A wall or an obstacle drawn as a polyline. A wall of no height given blocks every sight
// line that crosses it; a lower obstacle (a fence) blocks only those that pass it at or
// below its height. A path of one point, or of points that coincide, blocks nothing.
struct Wall {
    std::vector<Point> path;
    std::optional<double> heightM; // above 0 and at most kMaxHeightM
};

// An area that must be seen at a level of the profile.
struct Zone {
    std::string name;
    std::size_t requiredLevel = 0; // index into Profile::levels
    Colour colour;
    // At least three distinct corners of a simple polygon, in either direction; a repeated
    // corner (or the first one repeated at the end) counts once.
    std::vector<Point> outline;
};

// A camera's band of each level of the profile on the plan, from bandsOf(): the trapezoid's
// four corners in plan coordinates, or no corners where the level is reached nowhere.
std::vector<Polygon> planBands(const PlacedCamera& camera, const Profile& profile);

// The check of one zone.
struct ZoneResult {
    double areaM2 = 0;
    double coveredM2 = 0;             // reaching the required level from at least one camera
    double coveredShare = 0;          // coveredM2 / areaM2, 0 to 1
    std::vector<std::size_t> cameras; // the cameras that contribute, by index, ascending
    Region gaps;                      // the parts of the zone not covered
    bool pass = false;                // no gap left
    // False when the polygon library failed on some input and a camera's band was counted
    // as unseen (never seen in testing): the share is then a lower bound, and a zone with
    // no gap found gives the whole zone as its gap.
    bool exact = true;
};

// A row of the summary.
struct ZoneSummary {
    std::string name;
    std::string levelName;
    double coveredPercent = 0;
    bool pass = false;
};

class CoverageModel {
public:
    explicit CoverageModel(Profile profile);
    ~CoverageModel();
    CoverageModel(CoverageModel&&) noexcept;
    CoverageModel& operator=(CoverageModel&&) noexcept;
    CoverageModel(const CoverageModel&) = delete;
    CoverageModel& operator=(const CoverageModel&) = delete;

    const Profile& profile() const;

    // Cameras. add and set answer the camera's index, or why it was refused (a position or
    // heading that is not finite, a position outside ±kMaxPlanM). An index past the end
    // throws std::out_of_range; removing one moves the later ones down by one.
    std::size_t cameraCount() const;
    const PlacedCamera& camera(std::size_t index) const;
    Outcome<std::size_t> addCamera(PlacedCamera camera);
    Outcome<std::size_t> setCamera(std::size_t index, PlacedCamera camera);
    void removeCamera(std::size_t index);

    // Walls: refused for a corner that is not finite or outside ±kMaxPlanM, or a height not
    // above 0 or above kMaxHeightM.
    std::size_t wallCount() const;
    const Wall& wall(std::size_t index) const;
    Outcome<std::size_t> addWall(Wall wall);
    Outcome<std::size_t> setWall(std::size_t index, Wall wall);
    void removeWall(std::size_t index);

    // Zones: refused for fewer than three distinct corners, an outline that crosses or
    // doubles back on itself or encloses no area, a corner that is not finite or outside
    // ±kMaxPlanM, or a level the profile does not have.
    std::size_t zoneCount() const;
    const Zone& zone(std::size_t index) const;
    Outcome<std::size_t> addZone(Zone zone);
    Outcome<std::size_t> setZone(std::size_t index, Zone zone);
    void removeZone(std::size_t index);

    // A camera's band of a level, as planBands() gives it and as far as the walls let the
    // camera see the target's head.
    Polygon band(std::size_t camera, std::size_t level) const;
    Region visibleBand(std::size_t camera, std::size_t level) const;

    const ZoneResult& zoneResult(std::size_t zone) const;
    std::vector<ZoneSummary> summary() const;

    // The coverage map: for each level of the profile, where at least one camera reaches
    // it or a higher level, walls respected. Layers are nested; painting them from the
    // lowest level up gives every point the colour of the best level reached there. A layer
    // is cut into square tiles, so that a change recomputes only the tiles it touches: its
    // polygons meet edge to edge along the tile borders. The tiles are kMapTileM wide,
    // doubled as often as it takes to span the cameras' coverage with 256 of them.
    static constexpr double kMapTileM = 64;
    const std::vector<Region>& levelMap() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace zorvane::site
