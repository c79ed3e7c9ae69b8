#include "cli/sitefile.hpp"

#include "cli/echo.hpp"
#include "cli/wholefile.hpp"

#include "model/geometry.hpp"
#include "model/sensors.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>

namespace zorvane::cli {

namespace {

using Json = nlohmann::json;

// A member of the file that is missing, of the wrong type or out of range.
struct Refused {
    std::string message;
};

std::string number(double value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// The length of a UTF-8 text in UTF-16 units, as the site planner counts a name; whether it
// holds a control character (C0, DEL, C1). The JSON reader has already refused bad UTF-8.
std::size_t utf16Length(std::string_view text, bool& control) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        control = control || point < 0x20 || (point >= 0x7F && point < 0xA0);
        units += point >= 0x10000 ? 2 : 1;
        i += n;
    }
    return units;
}

// Reads the members of one JSON object, each once, and refuses any it was not asked for.
class Members {
public:
    Members(const Json& value, std::string where) : where_(std::move(where)) {
        if (!value.is_object())
            throw Refused{where_ + " must be an object"};
        object_ = &value;
    }

    const Json* find(const char* key) {
        seen_.insert(key);
        const auto it = object_->find(key);
        return it == object_->end() ? nullptr : &*it;
    }
    const Json& get(const char* key) {
        if (const Json* value = find(key))
            return *value;
        throw Refused{where_ + " has no \"" + key + "\""};
    }
    std::string name(const char* key) const { return "\"" + std::string(key) + "\" of " + where_; }

    double number(const char* key, double min, double max) {
        return numberOf(get(key), name(key), min, max);
    }
    static double numberOf(const Json& value, const std::string& name, double min, double max) {
        if (!value.is_number())
            throw Refused{name + " must be a number"};
        const double n = value.get<double>();
        if (!std::isfinite(n) || n < min || n > max)
            throw Refused{name + " must be between " + cli::number(min) + " and " +
                          cli::number(max)};
        return n;
    }
    int integer(const char* key, int min, int max) {
        const Json& value = get(key);
        if (!value.is_number_integer())
            throw Refused{name(key) + " must be a whole number"};
        const bool inRange =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= std::uint64_t(max) &&
                      std::int64_t(value.get<std::uint64_t>()) >= min
                : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
        if (!inRange)
            throw Refused{name(key) + " must be between " + std::to_string(min) + " and " +
                          std::to_string(max)};
        return int(value.get<std::int64_t>());
    }
    std::string text(const char* key, int maxLength) {
        const Json& value = get(key);
        if (!value.is_string())
            throw Refused{name(key) + " must be a text"};
        const std::string& bytes = value.get_ref<const std::string&>();
        bool control = false;
        if (utf16Length(bytes, control) > std::size_t(maxLength))
            throw Refused{name(key) + " is longer than " + std::to_string(maxLength) +
                          " characters"};
        if (control)
            throw Refused{name(key) + " holds a control character"};
        return bytes;
    }
    const Json& list(const char* key, std::size_t max, const char* what) {
        const Json& value = get(key);
        if (!value.is_array())
            throw Refused{name(key) + " must be a list"};
        if (value.size() > max)
            throw Refused{name(key) + " has more than " + std::to_string(max) + " " + what};
        return value;
    }

    // Refuses the members nobody asked for.
    void finish() const {
        for (const auto& [key, value] : object_->items()) {
            if (!seen_.contains(key))
                throw Refused{where_ + " has an unknown member " + inQuotes(key)};
        }
    }

private:
    const Json* object_ = nullptr;
    std::string where_;
    std::set<std::string, std::less<>> seen_;
};

// A point of the plan, [x, y] in metres (x to the right, y down), in the check's frame.
site::Point pointOf(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2)
        throw Refused{where + " must be a pair of numbers [x, y]"};
    const double x =
        Members::numberOf(value[0], "x of " + where, -kMaxSiteCoordinateM, kMaxSiteCoordinateM);
    const double y =
        Members::numberOf(value[1], "y of " + where, -kMaxSiteCoordinateM, kMaxSiteCoordinateM);
    return site::fromPlan(x, y);
}

// A list of points: a wall's path, a zone's outline. `point` names one ("corner").
std::vector<site::Point> pointsOf(Members& m, const char* key, std::size_t min, std::size_t max,
                                  const std::string& point, const std::string& owner) {
    const std::string points = point + "s";
    const Json& list = m.list(key, max, points.c_str());
    if (list.size() < min)
        throw Refused{m.name(key) + " has fewer than " + std::to_string(min) + " " + points};
    std::vector<site::Point> result;
    result.reserve(list.size());
    for (const Json& p : list)
        result.push_back(
            pointOf(p, point + " " + std::to_string(result.size() + 1) + " of " + owner));
    return result;
}

// A camera: its members checked as the site planner checks them. Settings the geometry
// refuses leave it out with a warning rather than refusing the file.
void readCamera(const Json& value, std::size_t number, SiteFile& site) {
    const std::string where = "camera " + std::to_string(number);
    Members m(value, where);
    std::string name = m.text("name", kMaxSiteNameLength);
    const double x = m.number("x", -kMaxSiteCoordinateM, kMaxSiteCoordinateM);
    const double y = m.number("y", -kMaxSiteCoordinateM, kMaxSiteCoordinateM);
    const double direction = m.number("direction", 0, 360);
    if (direction == 360)
        throw Refused{m.name("direction") + " must be below 360"};

    site::CameraSpec setup;
    Members sensor(m.get("sensor"), "the sensor of " + where);
    std::optional<site::Outcome<site::SensorSize>> size;
    if (sensor.find("format")) {
        const std::string format = sensor.text("format", 40);
        const std::string aspectText = sensor.text("aspect", 10);
        const auto aspect = site::parseAspect(aspectText);
        if (!aspect)
            throw Refused{sensor.name("aspect") + " is not 4:3 or 16:9"};
        const auto found = site::findSensor(format, *aspect);
        if (!found)
            throw Refused{sensor.name("format") + " is not a format of the catalogue in " +
                          aspectText};
        size.emplace(found->size);
    } else {
        const double w = sensor.number("widthMm", 0, kMaxSensorSideMm);
        const double h = sensor.number("heightMm", 0, kMaxSensorSideMm);
        size.emplace(site::sensorSize(w, h));
    }
    sensor.finish();

    Members resolution(m.get("resolution"), "the resolution of " + where);
    setup.resolution.width = resolution.integer("width", 1, site::kMaxPixels);
    setup.resolution.height = resolution.integer("height", 1, site::kMaxPixels);
    resolution.finish();

    Members lens(m.get("lens"), "the lens of " + where);
    setup.focalLengthMm = lens.number("focalMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
    if (lens.find("minMm") || lens.find("maxMm")) {
        const double low = lens.number("minMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
        const double high = lens.number("maxMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
        if (!(low < high))
            throw Refused{"the range of the lens of " + where +
                          " must go from a shorter to a longer focal length"};
        if (setup.focalLengthMm < low || setup.focalLengthMm > high)
            throw Refused{lens.name("focalMm") + " must lie in the lens's range"};
    }
    lens.finish();

    setup.mountHeightM = m.number("heightM", 0, site::kMaxHeightM);
    setup.tiltDeg = m.number("tiltDeg", 0, 90);
    Members target(m.get("target"), "the target of " + where);
    const std::string key = target.text("key", 40);
    if (!site::findTarget(key))
        throw Refused{target.name("key") + " is not a target the planner knows"};
    setup.targetHeightM = target.number("heightM", 0, site::kMaxHeightM);
    target.finish();
    m.finish();

    const auto leftOut = [&](const std::string& why) {
        site.warnings.push_back(where + " " + inQuotes(name) + " is left out of the check: " + why);
    };
    if (!*size)
        return leftOut(size->error());
    setup.sensor = **size;
    auto camera = site::prepareCamera(setup);
    if (!camera)
        return leftOut(camera.error());
    site.cameras.push_back(SiteFileCamera{
        number,
        std::move(name),
        {site::fromPlan(x, y), site::headingFromDirection(direction), std::move(camera).value()}});
}

site::Wall readWall(const Json& value, std::size_t number) {
    const std::string where = "wall " + std::to_string(number);
    Members m(value, where);
    site::Wall wall;
    wall.path = pointsOf(m, "path", 2, kMaxWallPoints, "point", where);
    if (m.find("heightM")) {
        const double h = m.number("heightM", 0, site::kMaxHeightM);
        if (!(h > 0))
            throw Refused{m.name("heightM") + " must be above 0 (leave it out for a full wall)"};
        wall.heightM = h;
    }
    m.finish();
    return wall;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A colour as the site planner writes one ("#d62728"), or in another of the forms its
// toolkit reads: # and 3, 6, 8, 9 or 12 hex digits, or a colour's name. The check does not
// use it; "#rrggbb" is read for completeness.
site::Colour colourOf(const std::string& text, const std::string& name) {
    bool hex = text.size() > 1 && text[0] == '#';
    for (std::size_t i = 1; hex && i < text.size(); ++i)
        hex = isHex(text[i]);
    const std::size_t digits = text.size() - 1;
    if (hex && (digits == 3 || digits == 6 || digits == 8 || digits == 9 || digits == 12)) {
        site::Colour colour;
        if (digits == 6) {
            const auto byte = [&](std::size_t at) {
                unsigned v = 0;
                std::from_chars(text.data() + at, text.data() + at + 2, v, 16);
                return static_cast<std::uint8_t>(v);
            };
            colour = {byte(1), byte(3), byte(5)};
        }
        return colour;
    }
    bool word = !text.empty();
    for (char c : text)
        word = word && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    if (!word)
        throw Refused{name + " is not a colour such as \"#d62728\""};
    return {};
}

site::Zone readZone(const Json& value, std::size_t number, const site::Profile& profile) {
    const std::string where = "zone " + std::to_string(number);
    Members m(value, where);
    site::Zone zone;
    zone.name = m.text("name", kMaxSiteNameLength);
    const std::string level = m.text("level", 100);
    std::string known;
    bool found = false;
    for (std::size_t i = 0; i < profile.levels.size() && !found; ++i) {
        found = profile.levels[i].key == level;
        zone.requiredLevel = i;
        known += (known.empty() ? "" : ", ") + profile.levels[i].key;
    }
    if (!found)
        throw Refused{m.name("level") + ", " + inQuotes(level) +
                      ", is not a level of the profile " + profile.key + " (" + known + ")"};
    zone.colour = colourOf(m.text("colour", 40), m.name("colour"));
    zone.outline = pointsOf(m, "outline", 3, kMaxZoneCorners, "corner", where);
    m.finish();
    return zone;
}

SiteFile readSite(const Json& root) {
    Members m(root, "the site");
    SiteFile site;
    site.version = m.integer("version", 1, kSiteVersion);

    const std::string units = m.text("units", 20);
    if (units != "metric" && units != "imperial")
        throw Refused{m.name("units") + " is not \"metric\" or \"imperial\""};

    Members profile(m.get("profile"), "the profile");
    auto found = site::findProfile(profile.text("key", 100));
    if (!found)
        throw Refused{profile.name("key") + " is not a profile the planner knows"};
    site.profile = std::move(found).value();
    profile.finish();

    Members plan(m.get("plan"), "the plan");
    const double metresPerPixel = plan.number("metresPerPixel", 1e-6, 1e3);
    (void)metresPerPixel;
    if (const Json* picture = plan.find("picture")) {
        // Its type and that its data is a text; the picture itself is never decoded here.
        Members p(*picture, "the plan picture");
        const std::string type = p.text("type", 10);
        if (type != "png" && type != "jpeg" && type != "svg")
            throw Refused{p.name("type") + " is not \"png\", \"jpeg\" or \"svg\""};
        if (!p.get("data").is_string())
            throw Refused{p.name("data") + " must be a text"};
        p.finish();
    }
    plan.finish();

    std::size_t n = 0;
    for (const Json& camera : m.list("cameras", kMaxSiteCameras, "cameras"))
        readCamera(camera, ++n, site);
    if (site.version >= 2) {
        n = 0;
        if (m.find("walls"))
            for (const Json& wall : m.list("walls", kMaxSiteWalls, "walls"))
                site.walls.push_back(readWall(wall, ++n));
        n = 0;
        if (m.find("zones"))
            for (const Json& zone : m.list("zones", kMaxSiteZones, "zones"))
                site.zones.push_back(readZone(zone, ++n, site.profile));
    }
    m.finish();
    return site;
}

// The parser's words without its own prefix ("[json.exception.parse_error.101] ").
std::string parserWords(const char* what) {
    std::string words = what;
    if (const auto end = words.find("] "); words.rfind("[json.", 0) == 0 && end != words.npos)
        words.erase(0, end + 2);
    return words;
}

} // namespace

SiteFileRead parseSiteFile(std::string_view bytes) {
    SiteFileRead result;
    // A file that does not start as a JSON object naming the format is another kind of file.
    const auto start = bytes.find_first_not_of(" \t\r\n");
    const bool looksLikeSite = start != bytes.npos && bytes[start] == '{' &&
                               bytes.find("\"" + std::string(kSiteFormat) + "\"") != bytes.npos;
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        result.error = looksLikeSite
                           ? "the file is damaged: it is not valid JSON: " + parserWords(e.what())
                           : "this is not a site file of the site planner (it is not JSON)";
        return result;
    }
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (!root.is_object() || format == root.end() || *format != kSiteFormat) {
        result.error = "this is not a site file of the site planner";
        if (format != root.end())
            result.error += " (its \"format\" is " + printable(format->dump()) + ")";
        return result;
    }
    root.erase("format");
    const auto version = root.find("version");
    if (version != root.end() && version->is_number() &&
        version->get<double>() > double(kSiteVersion)) {
        result.error = "this site was saved by a newer version of the site planner (file "
                       "format " +
                       version->dump() + "; this version reads up to " +
                       std::to_string(kSiteVersion) + ")";
        return result;
    }
    try {
        result.site = readSite(root);
    } catch (const Refused& refused) {
        result.error = "the file is damaged: " + refused.message;
    } catch (const Json::exception& e) {
        result.error = "the file is damaged: " + parserWords(e.what());
    }
    return result;
}

SiteFileRead readSiteFile(const std::string& path) {
    std::string bytes;
    if (auto problem = readFileStart(path, kMaxSiteBytes + 1, bytes)) {
        SiteFileRead result;
        switch (problem->kind) {
        case ReadProblem::Kind::CannotOpen:
            result.error = "cannot open the file: " + problem->reason;
            break;
        case ReadProblem::Kind::CannotRead:
            result.error = "cannot read the file: " + problem->reason;
            break;
        case ReadProblem::Kind::NotAFile:
            result.error = "this is not a regular file (it is a pipe, a device or a socket); it "
                           "was not read";
            break;
        }
        return result;
    }
    if (bytes.size() > kMaxSiteBytes) {
        SiteFileRead result;
        result.error = "the file is larger than " + std::to_string(kMaxSiteBytes >> 20) +
                       " MiB: it is not a site file of the site planner";
        return result;
    }
    return parseSiteFile(bytes);
}

} // namespace zorvane::cli
