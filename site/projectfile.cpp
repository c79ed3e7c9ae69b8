#include "projectfile.hpp"

#include "boundedfile.hpp"

#include "coverage.hpp"

#include "model/geometry.hpp"
#include "model/profiles.hpp"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace zorvane {

namespace {

using Json = nlohmann::ordered_json;

// A member of the file that is missing, of the wrong type or out of range.
struct Refused {
    QString message;
};

QString aspectText(site::Aspect aspect) {
    return QString::fromUtf8(site::aspectName(aspect));
}

Json cameraJson(const SiteCamera& c) {
    Json camera;
    camera["name"] = c.name.toStdString();
    camera["x"] = c.position.x();
    camera["y"] = c.position.y();
    camera["direction"] = c.direction;
    Json sensor;
    if (c.sensor.isEmpty()) {
        sensor["widthMm"] = c.sensorWidthMm;
        sensor["heightMm"] = c.sensorHeightMm;
    } else {
        sensor["format"] = c.sensor.toStdString();
        sensor["aspect"] = aspectText(c.aspect).toStdString();
    }
    camera["sensor"] = sensor;
    camera["resolution"] = Json{{"width", c.resolutionWidth}, {"height", c.resolutionHeight}};
    Json lens{{"focalMm", c.focalMm}};
    if (c.varifocal()) {
        lens["minMm"] = c.focalMinMm;
        lens["maxMm"] = c.focalMaxMm;
    }
    camera["lens"] = lens;
    camera["heightM"] = c.heightM;
    camera["tiltDeg"] = c.tiltDeg;
    camera["target"] = Json{{"key", c.target.toStdString()}, {"heightM", c.targetHeightM}};
    return camera;
}

Json pointsJson(const QList<QPointF>& points) {
    Json list = Json::array();
    for (QPointF p : points)
        list.push_back(Json::array({p.x(), p.y()}));
    return list;
}

Json wallJson(const SiteWall& w) {
    Json wall;
    wall["path"] = pointsJson(w.path);
    if (w.heightM)
        wall["heightM"] = *w.heightM;
    return wall;
}

Json zoneJson(const SiteZone& z) {
    Json zone;
    zone["name"] = z.name.toStdString();
    zone["level"] = z.level.toStdString();
    zone["colour"] = z.colour.name().toStdString();
    zone["outline"] = pointsJson(z.outline);
    return zone;
}

// Reads the members of one JSON object, each once, and refuses any it was not asked for.
class Members {
public:
    Members(const Json& value, QString where) : where_(std::move(where)) {
        if (!value.is_object())
            throw Refused{ProjectFile::tr("%1 must be an object").arg(where_)};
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
        throw Refused{ProjectFile::tr("%1 has no “%2”").arg(where_, QString::fromLatin1(key))};
    }
    QString name(const char* key) const {
        return ProjectFile::tr("“%1” of %2").arg(QString::fromLatin1(key), where_);
    }

    double number(const char* key, double min, double max) {
        return numberOf(get(key), name(key), min, max);
    }
    static double numberOf(const Json& value, const QString& name, double min, double max) {
        if (!value.is_number())
            throw Refused{ProjectFile::tr("%1 must be a number").arg(name)};
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max)
            throw Refused{ProjectFile::tr("%1 must be between %2 and %3")
                              .arg(name, QString::number(min), QString::number(max))};
        return number;
    }
    int integer(const char* key, int min, int max) {
        const Json& value = get(key);
        if (!value.is_number_integer())
            throw Refused{ProjectFile::tr("%1 must be a whole number").arg(name(key))};
        const bool inRange =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= std::uint64_t(max) &&
                      std::int64_t(value.get<std::uint64_t>()) >= min
                : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
        if (!inRange)
            throw Refused{
                ProjectFile::tr("%1 must be between %2 and %3").arg(name(key)).arg(min).arg(max)};
        return int(value.get<std::int64_t>());
    }
    QString text(const char* key, int maxLength) {
        const Json& value = get(key);
        if (!value.is_string())
            throw Refused{ProjectFile::tr("%1 must be a text").arg(name(key))};
        const std::string& bytes = value.get_ref<const std::string&>();
        const QString text = QString::fromUtf8(bytes);
        if (text.size() > maxLength)
            throw Refused{
                ProjectFile::tr("%1 is longer than %2 characters").arg(name(key)).arg(maxLength)};
        for (const QChar c : text) {
            if (c.category() == QChar::Other_Control)
                throw Refused{ProjectFile::tr("%1 holds a control character").arg(name(key))};
        }
        return text;
    }

    // Refuses the members nobody asked for.
    void finish() const {
        for (const auto& [key, value] : object_->items()) {
            if (!seen_.contains(key))
                throw Refused{ProjectFile::tr("%1 has an unknown member “%2”")
                                  .arg(where_, QString::fromStdString(key))};
        }
    }

private:
    const Json* object_ = nullptr;
    QString where_;
    std::set<std::string> seen_;
};

SiteCamera readCamera(const Json& value, int number) {
    const QString where = ProjectFile::tr("camera %1").arg(number);
    Members m(value, where);
    SiteCamera c;
    c.name = m.text("name", limits::kMaxNameLength);
    c.position.setX(m.number("x", -limits::kMaxCoordinateM, limits::kMaxCoordinateM));
    c.position.setY(m.number("y", -limits::kMaxCoordinateM, limits::kMaxCoordinateM));
    c.direction = m.number("direction", 0, 360);
    if (c.direction == 360)
        throw Refused{ProjectFile::tr("%1 must be below 360").arg(m.name("direction"))};

    const QString sensorWhere = ProjectFile::tr("the sensor of camera %1").arg(number);
    Members sensor(m.get("sensor"), sensorWhere);
    if (sensor.find("format")) {
        c.sensor = sensor.text("format", 40);
        const QString aspect = sensor.text("aspect", 10);
        const auto parsed = site::parseAspect(aspect.toStdString());
        if (!parsed)
            throw Refused{ProjectFile::tr("%1 is not 4:3 or 16:9").arg(sensor.name("aspect"))};
        c.aspect = *parsed;
        if (!site::findSensor(c.sensor.toStdString(), c.aspect))
            throw Refused{ProjectFile::tr("%1 is not a format of the catalogue in %2")
                              .arg(sensor.name("format"), aspect)};
    } else {
        c.sensor.clear();
        c.sensorWidthMm = sensor.number("widthMm", 0, limits::kMaxSensorSideMm);
        c.sensorHeightMm = sensor.number("heightMm", 0, limits::kMaxSensorSideMm);
    }
    sensor.finish();

    Members resolution(m.get("resolution"),
                       ProjectFile::tr("the resolution of camera %1").arg(number));
    c.resolutionWidth = resolution.integer("width", 1, site::kMaxPixels);
    c.resolutionHeight = resolution.integer("height", 1, site::kMaxPixels);
    resolution.finish();

    Members lens(m.get("lens"), ProjectFile::tr("the lens of camera %1").arg(number));
    c.focalMm = lens.number("focalMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
    if (lens.find("minMm") || lens.find("maxMm")) {
        c.focalMinMm = lens.number("minMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
        c.focalMaxMm = lens.number("maxMm", site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
    }
    lens.finish();

    c.heightM = m.number("heightM", 0, site::kMaxHeightM);
    c.tiltDeg = m.number("tiltDeg", 0, 90);
    Members target(m.get("target"), ProjectFile::tr("the target of camera %1").arg(number));
    c.target = target.text("key", 40);
    if (!site::findTarget(c.target.toStdString()))
        throw Refused{
            ProjectFile::tr("%1 is not a target the planner knows").arg(target.name("key"))};
    c.targetHeightM = target.number("heightM", 0, site::kMaxHeightM);
    target.finish();
    m.finish();

    if (const QString problem = cameraProblem(c); !problem.isEmpty())
        throw Refused{ProjectFile::tr("camera %1: %2").arg(number).arg(problem)};
    return c;
}

// A list of at least `min` and at most `max` points, each [x, y] in metres on the plan.
QList<QPointF> readPoints(const Json& value, const QString& name, int min, int max) {
    if (!value.is_array())
        throw Refused{ProjectFile::tr("%1 must be a list").arg(name)};
    if (value.size() < std::size_t(min) || value.size() > std::size_t(max))
        throw Refused{
            ProjectFile::tr("%1 must have from %L2 to %L3 points").arg(name).arg(min).arg(max)};
    QList<QPointF> points;
    points.reserve(qsizetype(value.size()));
    int number = 0;
    for (const Json& point : value) {
        const QString where = ProjectFile::tr("point %1 of %2").arg(++number).arg(name);
        if (!point.is_array() || point.size() != 2)
            throw Refused{ProjectFile::tr("%1 must be a pair of numbers [x, y]").arg(where)};
        const double x =
            Members::numberOf(point[0], where, -limits::kMaxCoordinateM, limits::kMaxCoordinateM);
        const double y =
            Members::numberOf(point[1], where, -limits::kMaxCoordinateM, limits::kMaxCoordinateM);
        points.append({x, y});
    }
    return points;
}

SiteWall readWall(const Json& value, int number) {
    Members m(value, ProjectFile::tr("wall %1").arg(number));
    SiteWall wall;
    wall.path =
        readPoints(m.get("path"), m.name("path"), limits::kMinWallPoints, limits::kMaxWallPoints);
    if (m.find("heightM")) {
        wall.heightM = m.number("heightM", 0, site::kMaxHeightM);
        if (*wall.heightM <= 0)
            throw Refused{ProjectFile::tr("%1 must be above 0").arg(m.name("heightM"))};
    }
    m.finish();
    return wall;
}

SiteZone readZone(const Json& value, int number, const site::Profile& profile,
                  site::CoverageModel& check) {
    Members m(value, ProjectFile::tr("zone %1").arg(number));
    SiteZone zone;
    zone.name = m.text("name", limits::kMaxNameLength);
    zone.level = m.text("level", 100);
    if (!levelIndex(profile, zone.level))
        throw Refused{ProjectFile::tr("%1 is not a level of the profile “%2”")
                          .arg(m.name("level"), QString::fromStdString(profile.name))};
    const QString colour = m.text("colour", 7);
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!hex.match(colour).hasMatch())
        throw Refused{ProjectFile::tr("%1 is not a colour written #rrggbb").arg(m.name("colour"))};
    zone.colour = QColor::fromString(colour);
    zone.outline = readPoints(m.get("outline"), m.name("outline"), limits::kMinZoneCorners,
                              limits::kMaxZoneCorners);
    m.finish();
    // The check takes only a simple polygon with an area.
    if (!check.addZone(*coverageZone(zone, profile)))
        throw Refused{ProjectFile::tr("the outline of zone %1 crosses or doubles back on itself, "
                                      "or encloses no area")
                          .arg(number)};
    return zone;
}

// One of the site's lists, each entry read by `read` with its number from 1.
template <class Read>
void readList(Members& m, const char* key, int max, const QString& tooMany, Read read) {
    const Json& list = m.get(key);
    if (!list.is_array())
        throw Refused{ProjectFile::tr("%1 must be a list").arg(m.name(key))};
    if (list.size() > std::size_t(max))
        throw Refused{tooMany};
    int number = 0;
    for (const Json& entry : list)
        read(entry, ++number);
}

QString pictureProblemText(PlanPicture::Problem problem) {
    switch (problem) {
    case PlanPicture::Problem::None:
        break;
    case PlanPicture::Problem::NotAPicture:
        return ProjectFile::tr("the plan picture is not a PNG, JPEG or SVG picture, or it "
                               "is damaged");
    case PlanPicture::Problem::WrongType:
        return ProjectFile::tr("the plan picture is not of the type the file names");
    case PlanPicture::Problem::TooManyPixels:
        return ProjectFile::tr("the plan picture has more than %L1 pixels")
            .arg(PlanPicture::kMaxPixels);
    case PlanPicture::Problem::Empty:
        return ProjectFile::tr("the plan picture has no pixels");
    }
    return {};
}

Project readProject(const Json& root) {
    Members m(root, ProjectFile::tr("the site"));
    Project project;
    const int version = m.integer("version", 1, ProjectFile::kVersion);

    const QString units = m.text("units", 20);
    if (units == u"metric")
        project.units = site::Units::Metric;
    else if (units == u"imperial")
        project.units = site::Units::Imperial;
    else
        throw Refused{ProjectFile::tr("%1 is not “metric” or “imperial”").arg(m.name("units"))};

    Members profile(m.get("profile"), ProjectFile::tr("the profile"));
    project.profile = profile.text("key", 100).toStdString();
    if (!site::findProfile(project.profile))
        throw Refused{
            ProjectFile::tr("%1 is not a profile the planner knows").arg(profile.name("key"))};
    profile.finish();

    Members plan(m.get("plan"), ProjectFile::tr("the plan"));
    project.metresPerPixel = plan.number("metresPerPixel", 1e-6, 1e3);
    if (project.metresPerPixel <= 0)
        throw Refused{ProjectFile::tr("%1 must be above 0").arg(plan.name("metresPerPixel"))};
    if (const Json* picture = plan.find("picture")) {
        Members p(*picture, ProjectFile::tr("the plan picture"));
        const QString type = p.text("type", 10);
        if (type != u"png" && type != u"jpeg" && type != u"svg")
            throw Refused{ProjectFile::tr("%1 is not “png”, “jpeg” or “svg”").arg(p.name("type"))};
        const Json& data = p.get("data");
        if (!data.is_string())
            throw Refused{ProjectFile::tr("%1 must be a text").arg(p.name("data"))};
        const std::string& base64 = data.get_ref<const std::string&>();
        auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromRawData(base64.data(), qsizetype(base64.size())),
            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw Refused{ProjectFile::tr("%1 is not Base64 text").arg(p.name("data"))};
        p.finish();
        PlanPicture::Loaded loaded = PlanPicture::load(*decoded, type);
        if (loaded.problem != PlanPicture::Problem::None)
            throw Refused{pictureProblemText(loaded.problem)};
        project.picture = std::move(loaded.picture);
    }
    plan.finish();

    readList(m, "cameras", ProjectFile::kMaxCameras,
             ProjectFile::tr("the site has more than %L1 cameras").arg(ProjectFile::kMaxCameras),
             [&](const Json& camera, int number) {
                 project.cameras.append(readCamera(camera, number));
             });
    // Walls and zones came with version 2; a file of version 1 has none.
    if (version >= 2) {
        readList(
            m, "walls", limits::kMaxWalls,
            ProjectFile::tr("the site has more than %L1 walls").arg(limits::kMaxWalls),
            [&](const Json& wall, int number) { project.walls.append(readWall(wall, number)); });
        const site::Profile& levels = profileOrDefault(project.profile);
        site::CoverageModel check(levels);
        readList(m, "zones", limits::kMaxZones,
                 ProjectFile::tr("the site has more than %L1 zones").arg(limits::kMaxZones),
                 [&](const Json& zone, int number) {
                     project.zones.append(readZone(zone, number, levels, check));
                 });
    }
    m.finish();
    return project;
}

// Whether bytes that are not JSON start the way a site file does: a damaged site file
// rather than another kind of file.
bool looksLikeSiteFile(const QByteArray& bytes) {
    return bytes.trimmed().startsWith('{') &&
           bytes.contains(QByteArray("\"") + ProjectFile::kFormat + "\"");
}

} // namespace

QByteArray ProjectFile::serialise(const Project& project) {
    Json root;
    root["format"] = kFormat;
    root["version"] = kVersion;
    root["units"] = project.units == site::Units::Metric ? "metric" : "imperial";
    root["profile"] = Json{{"key", project.profile}};
    Json plan;
    plan["metresPerPixel"] = project.metresPerPixel;
    if (!project.picture.isNull()) {
        const QByteArray base64 = project.picture.bytes().toBase64();
        plan["picture"] =
            Json{{"type", project.picture.type().toStdString()}, {"data", base64.toStdString()}};
    }
    root["plan"] = plan;
    Json cameras = Json::array();
    for (const SiteCamera& camera : project.cameras)
        cameras.push_back(cameraJson(camera));
    root["cameras"] = cameras;
    Json walls = Json::array();
    for (const SiteWall& wall : project.walls)
        walls.push_back(wallJson(wall));
    root["walls"] = walls;
    Json zones = Json::array();
    for (const SiteZone& zone : project.zones)
        zones.push_back(zoneJson(zone));
    root["zones"] = zones;
    const std::string text = root.dump(2) + '\n';
    return QByteArray(text.data(), qsizetype(text.size()));
}

ProjectFile::Read ProjectFile::parse(const QByteArray& bytes) {
    Read result;
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        result.error = looksLikeSiteFile(bytes)
                           ? tr("The file is damaged or incomplete: its text breaks off or "
                                "goes wrong at byte %L1.")
                                 .arg(error.byte)
                           : tr("This is not a site file of the planner.");
        return result;
    } catch (const Json::exception&) {
        // A number too large for any computer to hold.
        result.error = looksLikeSiteFile(bytes)
                           ? tr("The file is damaged: it holds a number out of all range.")
                           : tr("This is not a site file of the planner.");
        return result;
    }
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (!root.is_object() || format == root.end() || *format != kFormat) {
        result.error = tr("This is not a site file of the planner.");
        return result;
    }
    root.erase("format");
    const auto version = root.find("version");
    if (version != root.end() && version->is_number() &&
        version->get<double>() > double(kVersion)) {
        result.error = tr("This site was saved by a newer version of the planner (file format "
                          "%1; this version reads up to %2). Open it with the newer version.")
                           .arg(QString::fromStdString(version->dump()))
                           .arg(kVersion);
        return result;
    }
    try {
        result.project = readProject(root);
    } catch (const Refused& refused) {
        result.error = tr("The file is damaged: %1.").arg(refused.message);
    } catch (const Json::exception& error) {
        result.error = tr("The file is damaged: %1.").arg(QString::fromUtf8(error.what()));
    }
    return result;
}

ProjectFile::Read ProjectFile::read(const QString& path) {
    BoundedRead file = readBoundedFile(path, kMaxBytes);
    if (file.problem == FileProblem::None)
        return parse(file.bytes);
    Read result;
    result.error = file.problem == FileProblem::TooLarge
                       ? tr("The file is larger than %L1 MiB: it is not a site file of the "
                            "planner.")
                             .arg(kMaxBytes >> 20)
                       : fileProblemText(file);
    return result;
}

QString ProjectFile::write(const QString& path, const Project& project) {
    const QByteArray bytes = serialise(project);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace zorvane
