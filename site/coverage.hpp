#pragma once

// What the engine works out for a site camera: the camera as the geometry takes it, its
// view, bands and plan drawing.

#include "sitecamera.hpp"
#include "wallszones.hpp"

#include "model/coverage.hpp"

#include "model/drawing.hpp"
#include "model/geometry.hpp"

#include <QCoreApplication>
#include <QString>
#include <QTransform>

#include <optional>

namespace zorvane {

// The geometry's inputs for a camera, or why there are none.
site::Outcome<site::CameraSpec> cameraSpec(const SiteCamera& camera);

struct CameraFigures {
    QString problem; // why nothing could be worked out; empty when the rest is there
    std::optional<site::Camera> camera;
    site::Coverage coverage;
    site::Drawing plan; // the footprint and its bands, the camera's own frame
    // What of the plan drawing lies on the ground of a site plan (the footprint, the bands
    // and the dead zone), each band cut where the next level's band lies inside it, so that
    // no band is painted over another: the same picture, a fraction of the painting.
    std::vector<site::Shape> ground;
};
CameraFigures figuresOf(const SiteCamera& camera, const site::Profile& profile, site::Units units);

// Maps a plan drawing's metres (the mast's foot at 0, x along the heading, y to its left,
// y up) to the site's plan (x to the right, y down) for a camera at `position` looking
// `direction` degrees clockwise from the top of the plan.
QTransform planPlacement(QPointF position, double direction);

// The profile of a key the file or the CSV gave, or the default one.
const site::Profile& profileOrDefault(const std::string& key);

// A camera, wall and zone of the site as the coverage check takes them: the plan's frame
// (y down, directions clockwise from the top) turned into the check's.
site::PlacedCamera placedCamera(const SiteCamera& camera, const site::Camera& figures);
site::Wall coverageWall(const SiteWall& wall);
// Nothing when the profile has no level of the zone's key.
std::optional<site::Zone> coverageZone(const SiteZone& zone, const site::Profile& profile);

// The index of a level in a profile by its key; nothing when the profile has none.
std::optional<std::size_t> levelIndex(const site::Profile& profile, const QString& key);
// The level a zone asking for level `key` of `from` asks for under `to`: the same key when
// `to` has it, else the level of `to` with the lowest threshold at or above the old one's,
// else the highest level of `to`.
QString mappedLevel(const QString& key, const site::Profile& from, const site::Profile& to);

} // namespace zorvane
