/*
 * Checks a site camera's fields and turns it into the geometry engine's inputs, works out its
 * coverage and plan drawing, and converts site cameras, walls and zones into the coverage check's
 * frame. figuresOf needs cameraProblem to pass first, because it then runs cameraSpec and
 * prepareCamera again without checking their results. groundShapes takes the finished plan drawing
 * and recuts its nested bands into pieces that do not overlap. mappedLevel and levelIndex look up
 * a zone's level by key when the zone is moved from one profile to another.
 */
#include "coverage.hpp"

#include "drawingtexts.hpp"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

// The checks of the planner's own fields, in the user's language; the geometry's own
// checks come after them, for what only it knows.
class CameraChecks {
    Q_DECLARE_TR_FUNCTIONS(CameraChecks)

public:
    // Returns an empty string when the camera is usable, else the message of the first check that
    // fails. The field checks come first so that their messages can name the field.
    static QString problem(const SiteCamera& c) {
        // Bounds are inclusive, and NaN or infinity always counts as outside.
        const auto outside = [](double value, double min, double max) {
            return !std::isfinite(value) || value < min || value > max;
        };
        if (c.name.size() > limits::kMaxNameLength)
            return tr("the name is longer than %1 characters").arg(limits::kMaxNameLength);
        if (outside(c.position.x(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM) ||
            outside(c.position.y(), -limits::kMaxCoordinateM, limits::kMaxCoordinateM))
            return tr("the position is more than %L1 m from the plan's corner")
                .arg(limits::kMaxCoordinateM);
        // outside lets 360 through because its maximum is inclusive, so 360 is refused here
        // separately.
        if (outside(c.direction, 0, 360) || c.direction >= 360)
            return tr("the direction must be from 0 up to 360 degrees");
        if (c.sensor.isEmpty()) {
            // A side of 0 passes outside's inclusive lower bound, so zero is refused separately.
            if (outside(c.sensorWidthMm, 0, limits::kMaxSensorSideMm) || c.sensorWidthMm <= 0 ||
                outside(c.sensorHeightMm, 0, limits::kMaxSensorSideMm) || c.sensorHeightMm <= 0)
                return tr("each side of the sensor must be above 0 and at most %1 mm")
                    .arg(limits::kMaxSensorSideMm);
        } else if (!site::findSensor(c.sensor.toStdString(), c.aspect)) {
            return tr("the sensor format %1 is not in the catalogue in %2")
                .arg(c.sensor, QString::fromUtf8(site::aspectName(c.aspect)));
        }
        if (c.resolutionWidth < 1 || c.resolutionWidth > site::kMaxPixels ||
            c.resolutionHeight < 1 || c.resolutionHeight > site::kMaxPixels)
            return tr("each side of the resolution must be from 1 to %L1 pixels")
                .arg(site::kMaxPixels);
        if (outside(c.focalMm, site::kMinFocalLengthMm, site::kMaxFocalLengthMm))
            return tr("the focal length must be from %1 to %L2 mm")
                .arg(site::kMinFocalLengthMm)
                .arg(site::kMaxFocalLengthMm);
        // A zoom range is checked when either end is non-zero. The ends must rise strictly, so a
        // range with equal ends is refused.
        if (c.focalMinMm != 0 || c.focalMaxMm != 0) {
            if (outside(c.focalMinMm, site::kMinFocalLengthMm, site::kMaxFocalLengthMm) ||
                outside(c.focalMaxMm, site::kMinFocalLengthMm, site::kMaxFocalLengthMm) ||
                !(c.focalMinMm < c.focalMaxMm))
                return tr("the lens's range must go from a shorter to a longer focal length, "
                          "both from %1 to %L2 mm")
                    .arg(site::kMinFocalLengthMm)
                    .arg(site::kMaxFocalLengthMm);
            if (c.focalMm < c.focalMinMm || c.focalMm > c.focalMaxMm)
                return tr("the focal length must lie in the lens's range");
        }
        if (outside(c.heightM, 0, site::kMaxHeightM))
            return tr("the mounting height must be from 0 to %L1 m").arg(site::kMaxHeightM);
        if (outside(c.tiltDeg, 0, 90))
            return tr("the tilt must be from 0 to 90 degrees");
        if (!site::findTarget(c.target.toStdString()))
            return tr("the target %1 is not one the planner knows").arg(c.target);
        if (outside(c.targetHeightM, 0, site::kMaxHeightM) || c.targetHeightM <= 0)
            return tr("the target's height must be above 0 and at most %L1 m")
                .arg(site::kMaxHeightM);
        // Only the fields' ranges are checked above. Errors that cameraSpec and prepareCamera
        // report are passed on as their own text.
        const auto setup = cameraSpec(c);
        if (!setup)
            return QString::fromStdString(setup.error());
        if (const auto prepared = site::prepareCamera(*setup); !prepared)
            return QString::fromStdString(prepared.error());
        return {};
    }
};

// A band as the engine draws it on the plan: a trapezoid from `from` to `to` along the
// axis, symmetric about it, its sides straight. Other shapes are not cut.
struct Trapezoid {
    // Positions along the axis, and the half-width at each of them.
    double from, to, halfFrom, halfTo;
    // Linear between the two ends, for example from 2 to 10 with halves 1 and 5: at x 6 it is 1 +
    // 4·4/8 = 3. A band of no length gives halfFrom, which avoids dividing by zero.
    double half(double x) const {
        return to == from ? halfFrom : halfFrom + (halfTo - halfFrom) * (x - from) / (to - from);
    }
};

// Only a four-point polygon is accepted: p0 and p3 at `from`, mirrored in y, then p1 and p2 at
// `to`. abs makes either winding give positive halves, and a NaN x fails the last test.
std::optional<Trapezoid> trapezoidOf(const site::Shape& shape) {
    const auto& p = shape.points;
    if (shape.kind != site::Shape::Kind::Polygon || p.size() != 4 || p[0].x != p[3].x ||
        p[1].x != p[2].x || p[0].y != -p[3].y || p[1].y != -p[2].y || !(p[0].x <= p[1].x))
        return std::nullopt;
    return Trapezoid{p[0].x, p[1].x, std::abs(p[0].y), std::abs(p[1].y)};
}

// Copies the band so the piece keeps its fill and style, with new corners in the order trapezoidOf
// accepts.
site::Shape slice(const site::Shape& band, const Trapezoid& t, double from, double to) {
    site::Shape piece = band;
    piece.points = {
        {from, -t.half(from)}, {to, -t.half(to)}, {to, t.half(to)}, {from, t.half(from)}};
    return piece;
}

// Views and dead zones go in first, so every band piece comes after them in the list.
std::vector<site::Shape> groundShapes(const site::Drawing& plan) {
    std::vector<site::Shape> ground;
    std::vector<const site::Shape*> bands;
    for (const site::Shape& shape : plan.shapes) {
        if (shape.role == site::Role::Band)
            bands.push_back(&shape);
        else if (shape.role == site::Role::View || shape.role == site::Role::DeadZone)
            ground.push_back(shape);
    }
    // Bands come lowest level first; each higher one lies inside the one before it. Where
    // they are not as expected, they are drawn as they come, one over the other.
    std::vector<Trapezoid> shapes;
    // A single band that is not a trapezoid, or that reaches past the one before it along the
    // axis, makes all the bands go in whole and uncut.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto t = trapezoidOf(*bands[i]);
        if (!t || (i > 0 && (t->from < shapes.back().from || t->to > shapes.back().to))) {
            for (const site::Shape* band : bands)
                ground.push_back(*band);
            return ground;
        }
        shapes.push_back(*t);
    }
    // Each band where the next does not cover it, in the colour all the bands under it give
    // there together: painting "over" is associative, so one fill of the bands' composite
    // looks as the bands drawn one over the other do.
    double red = 0, green = 0, blue = 0, alpha = 0; // premultiplied
    // A running "over" composite in premultiplied colour. For two bands at opacity 0.5, red 200
    // and then red 100: red becomes 100 at alpha 0.5, then 100 at alpha 0.75, and the piece is
    // filled with 133.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const site::Shape& band = *bands[i];
        // A band that is not filled adds nothing to the composite, but it is still cut and kept.
        const double a = band.filled ? std::clamp(band.fillOpacity, 0.0, 1.0) : 0.0;
        red = band.fill.r * a + red * (1 - a);
        green = band.fill.g * a + green * (1 - a);
        blue = band.fill.b * a + blue * (1 - a);
        alpha = a + alpha * (1 - a);
        site::Shape composite = band;
        // Until some band adds opacity, the piece keeps the band's own fill, and nothing is
        // divided by zero.
        if (alpha > 0) {
            composite.fill = {std::uint8_t(std::lround(red / alpha)),
                              std::uint8_t(std::lround(green / alpha)),
                              std::uint8_t(std::lround(blue / alpha))};
            composite.fillOpacity = alpha;
        }
        const Trapezoid& outer = shapes[i];
        // The innermost band has nothing inside it, so it goes in whole.
        if (i + 1 == bands.size()) {
            ground.push_back(composite);
            continue;
        }
        const Trapezoid& inner = shapes[i + 1];
        // Along the axis, the outer band outside the inner one gives at most two pieces, the near
        // end and the far end. The middle is drawn by the next band's composite.
        if (inner.from > outer.from)
            ground.push_back(slice(composite, outer, outer.from, inner.from));
        if (inner.to < outer.to)
            ground.push_back(slice(composite, outer, inner.to, outer.to));
    }
    return ground;
}

} // namespace

QString cameraProblem(const SiteCamera& camera) {
    return CameraChecks::problem(camera);
}

// fmod keeps the sign, so -90 gives 270 and 720.5 gives 0.5. A tiny negative plus 360 can round to
// 360, which the last step turns into 0. A value that is not finite gives 0.
double normalisedDirection(double degrees) {
    if (!std::isfinite(degrees))
        return 0;
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360.0;
    return d >= 360.0 ? 0.0 : d;
}

// With no sensor name, the custom sides are used; otherwise the catalogue format for that name and
// aspect is used. Other fields are copied as they are.
site::Outcome<site::CameraSpec> cameraSpec(const SiteCamera& c) {
    site::CameraSpec setup;
    if (c.sensor.isEmpty()) {
        const auto size = site::sensorSize(c.sensorWidthMm, c.sensorHeightMm);
        if (!size)
            return site::Failure{size.error()};
        setup.sensor = *size;
    } else {
        const auto format = site::findSensor(c.sensor.toStdString(), c.aspect);
        if (!format)
            return site::Failure{format.error()};
        setup.sensor = format->size;
    }
    setup.resolution = {c.resolutionWidth, c.resolutionHeight};
    setup.focalLengthMm = c.focalMm;
    setup.mountHeightM = c.heightM;
    setup.tiltDeg = c.tiltDeg;
    setup.targetHeightM = c.targetHeightM;
    return setup;
}

// When there is a problem, only `problem` is set and `camera` stays empty.
CameraFigures figuresOf(const SiteCamera& c, const site::Profile& profile, site::Units units) {
    CameraFigures figures;
    figures.problem = cameraProblem(c);
    if (!figures.problem.isEmpty())
        return figures;
    // cameraProblem has just run both of these and found no failure, so the results are taken
    // without checks.
    auto prepared = site::prepareCamera(*cameraSpec(c));
    figures.camera = std::move(prepared).value();
    figures.coverage = site::coverageOf(*figures.camera, profile);
    site::DrawingOptions options;
    options.units = units;
    if (const auto target = site::findTarget(c.target.toStdString()))
        options.targetName = std::string(target->name);
    figures.plan = site::planView(*figures.camera, profile, options);
    // The texts are localised before the ground is cut, so the copied shapes come from the
    // finished drawing.
    DrawingTexts::localise(figures.plan, *figures.camera, figures.coverage, profile, units);
    figures.ground = groundShapes(figures.plan);
    return figures;
}

// (x, y) goes to (s·x − c·y, −c·x − s·y) plus the position. At direction 0, ahead (1, 0) goes to
// (0, −1), up the plan; at 90 it goes to (1, 0), to the right.
QTransform planPlacement(QPointF position, double direction) {
    const double a = qDegreesToRadians(direction);
    const double s = std::sin(a), co = std::cos(a);
    // Ahead is (sin, -cos) on the plan, the left hand (-cos, -sin).
    return QTransform(s, -co, -co, -s, position.x(), position.y());
}

// The first built-in profile is returned when no key matches.
const site::Profile& profileOrDefault(const std::string& key) {
    for (const site::Profile& profile : site::builtInProfiles()) {
        if (profile.key == key)
            return profile;
    }
    return site::builtInProfiles().front();
}

} // namespace zorvane

namespace zorvane {

namespace {

site::Point planPoint(QPointF p) {
    return site::fromPlan(p.x(), p.y());
}

} // namespace

site::PlacedCamera placedCamera(const SiteCamera& camera, const site::Camera& figures) {
    // The site direction is turned into the check's heading by the engine's own function.
    return {planPoint(camera.position), site::headingFromDirection(camera.direction), figures};
}

site::Wall coverageWall(const SiteWall& wall) {
    site::Wall out;
    out.path.reserve(std::size_t(wall.path.size()));
    for (QPointF p : wall.path)
        out.path.push_back(planPoint(p));
    out.heightM = wall.heightM;
    return out;
}

// The colour is converted to RGB first, so any QColor spec gives 8-bit channels.
std::optional<site::Zone> coverageZone(const SiteZone& zone, const site::Profile& profile) {
    const auto level = levelIndex(profile, zone.level);
    if (!level)
        return std::nullopt;
    site::Zone out;
    out.name = zone.name.toStdString();
    out.requiredLevel = *level;
    const QColor rgb = zone.colour.toRgb();
    out.colour = {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
    out.outline.reserve(std::size_t(zone.outline.size()));
    for (QPointF p : zone.outline)
        out.outline.push_back(planPoint(p));
    return out;
}

// A linear search; if two levels share a key, the first one is returned.
std::optional<std::size_t> levelIndex(const site::Profile& profile, const QString& key) {
    const std::string wanted = key.toStdString();
    for (std::size_t i = 0; i < profile.levels.size(); ++i) {
        if (profile.levels[i].key == wanted)
            return i;
    }
    return std::nullopt;
}

QString mappedLevel(const QString& key, const site::Profile& from, const site::Profile& to) {
    // A profile with no levels keeps the key, which also keeps back() below from running on an
    // empty list.
    if (to.levels.empty() || levelIndex(to, key))
        return key;
    // A key that `from` does not know falls through to the highest level of `to`.
    if (const auto old = levelIndex(from, key)) {
        if (from.kind != to.kind) {
            // Pixels per metre and shares of the picture cannot be compared: the same grade
            // where both ladders name it (Detect and Detection share their stem), else the
            // same place on the ladder, taken upwards.
            const std::string& stem = from.levels[*old].key.substr(0, 5);
            for (const site::Level& level : to.levels) {
                // Only a stem of exactly five characters is compared; shorter keys go straight to
                // the ladder position.
                if (stem.size() == 5 && level.key.compare(0, 5, stem) == 0)
                    return QString::fromStdString(level.key);
            }
            // Example: index 1 of 4 levels gives 1/3; against 3 levels, ceil(0.667) gives 1. A
            // ladder of one level counts as its top. The epsilon stops a product like
            // 2.0000000000000004 from rounding up a step.
            const double place =
                from.levels.size() > 1 ? double(*old) / double(from.levels.size() - 1) : 1.0;
            const auto index = std::size_t(std::ceil(place * double(to.levels.size() - 1) - 1e-9));
            return QString::fromStdString(to.levels[std::min(index, to.levels.size() - 1)].key);
        }
        // Levels come lowest threshold first.
        for (const site::Level& level : to.levels) {
            // The first level at or above the old threshold is the lowest such level. If none is
            // that high, the highest level is returned.
            if (level.threshold >= from.levels[*old].threshold)
                return QString::fromStdString(level.key);
        }
    }
    return QString::fromStdString(to.levels.back().key);
}

} // namespace zorvane
