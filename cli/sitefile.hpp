#pragma once

// A site planner's file (.zsite) as the zone check reads it: its profile, cameras, walls and
// zones, checked member by member as the site planner checks them. The plan picture is
// looked at as text and never decoded.

#include "model/coverage.hpp"
#include "model/profiles.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::cli {

inline constexpr std::string_view kSiteFormat = "zorvane-site";
inline constexpr int kSiteVersion = 2;                   // the newest version read
inline constexpr std::size_t kMaxSiteBytes = 256u << 20; // a larger file is refused unread
inline constexpr std::size_t kMaxSiteCameras = 10000;
inline constexpr std::size_t kMaxSiteWalls = 10000;
inline constexpr std::size_t kMaxSiteZones = 1000;
inline constexpr std::size_t kMaxWallPoints = 10000;
inline constexpr std::size_t kMaxZoneCorners = 10000;
inline constexpr double kMaxSiteCoordinateM = 100000; // either way from the plan's corner
inline constexpr int kMaxSiteNameLength = 100;        // UTF-16 units, as the site planner counts
inline constexpr double kMaxSensorSideMm = 100;       // a sensor of no format: each side

// A camera of the file whose settings give a view, placed in the check's frame.
struct SiteFileCamera {
    std::size_t number; // its place in the file, from 1
    std::string name;
    site::PlacedCamera placed;
};

struct SiteFile {
    int version = 0;
    site::Profile profile;
    std::vector<SiteFileCamera> cameras; // those left out are in `warnings`
    std::vector<site::Wall> walls;       // in the check's frame
    std::vector<site::Zone> zones;       // in the check's frame, in file order
    std::vector<std::string> warnings;   // one line each: cameras left out
};

struct SiteFileRead {
    std::optional<SiteFile> site;
    std::string error; // why the file was refused; empty when `site` is there
};

// Reads and checks a whole file; never a folder, pipe or device, never more than
// kMaxSiteBytes.
SiteFileRead readSiteFile(const std::string& path);
// The same on bytes already read.
SiteFileRead parseSiteFile(std::string_view bytes);

} // namespace zorvane::cli
