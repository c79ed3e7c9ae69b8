/*
 * Reads a camera's site-geometry options into SiteInputs, then works out the geometry for each end
 * of the lens. parseSite first reads the options the site shares with the window (target, units,
 * resolution) through readOption into a scratch Camera. It then reads the sensor, focal length,
 * angles, tilt, target height, profile and lengths; with `whole` it also reads the level and
 * checks that the questions have what they need. computeSite builds one site::CameraSpec per end,
 * two for a varifocal range, and may solve a focal length for a level and a tilt for a far edge
 * before prepareCamera, then measures coverage. ProfileCache keeps profiles by trimmed name, so a
 * batch reads each profile file only once.
 */
#include "cli/sitecamera.hpp"

#include "cli/echo.hpp"
#include "cli/wholefile.hpp"
#include "model/drawing.hpp"

#include <charconv>
#include <cmath>
#include <memory>

namespace zorvane::cli {

namespace {

using site::kMetresPerFoot;

// Gives the shortest text that reads back as the same double, so limits print as written, e.g.
// 0.3048 stays "0.3048" rather than a padded fixed form.
std::string number(double value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// A field counts as given only when its trimmed text is not empty, so an option of blanks is
// treated as absent.
bool given(const CameraText& text, Field f) {
    return !trimmed(text[static_cast<std::size_t>(f)]).empty();
}

// Returns the raw text, untrimmed; the readers trim it themselves and quote it in their messages.
std::string_view valueOf(const CameraText& text, Field f) {
    return text[static_cast<std::size_t>(f)];
}

// A length of the site geometry: metres, or a number followed by m or ft (0.3048 m).
std::optional<InputError> readSiteLength(Field field, std::string_view text, double& metres) {
    return readLengthWithUnit(field, text, metres, FootRule::Exact);
}

// A length from `low` (included or not) to `high` metres.
std::optional<InputError> readBoundedLength(Field field, std::string_view text, double& metres,
                                            std::string_view what, bool zeroAllowed, double high) {
    // The tests are negated so a NaN fails both. For example, with zeroAllowed false and high 50,
    // "0" and "50.1" are refused and "50" is accepted.
    if (auto error = readSiteLength(field, text, metres))
        return error;
    if (!(zeroAllowed ? metres >= 0 : metres > 0) || !(metres <= high))
        return InputError{field, std::string(what) + " must be " +
                                     (zeroAllowed ? "0 to " : "above 0 and at most ") +
                                     number(high) + " m, not " + inQuotes(trimmed(text))};
    return std::nullopt;
}

// An angle in degrees: a number, or one followed by "deg".
std::optional<InputError> readAngle(Field field, std::string_view text, double& degrees) {
    // Accepts a bare number or one with the unit deg and refuses any other unit. Callers check the
    // range themselves, because view angles and tilt have different limits.
    Quantity q;
    if (auto error = readQuantity(field, text, q))
        return error;
    if (!q.unit.empty() && !sameLetters(q.unit, "deg"))
        return InputError{field, inQuotes(text) + " is not an angle in degrees"};
    degrees = q.value;
    return std::nullopt;
}

std::optional<InputError> readFocal(std::string_view text, SiteInputs& in) {
    const std::string_view t = trimmed(text);
    // MIN-MAX: the dash that follows the first number (a leading sign belongs to it).
    const std::size_t dash = t.find('-', 1);
    // Reads one end of the focal text: no unit or mm, within the site's focal limits. A parse
    // failure reports the whole option text, not just the part being read.
    const auto one = [&](std::string_view part, double& mm) -> std::optional<InputError> {
        Quantity q;
        if (auto error = readQuantity(Field::Focal, part, q))
            return InputError{Field::Focal, inQuotes(text) + " is not a focal length in mm, nor "
                                                             "a range such as 2.8-12"};
        if (!q.unit.empty() && !sameLetters(q.unit, "mm"))
            return InputError{Field::Focal, inQuotes(text) + " is not a number of mm"};
        mm = q.value;
        if (!(mm >= site::kMinFocalLengthMm && mm <= site::kMaxFocalLengthMm))
            return InputError{Field::Focal,
                              "a focal length must be " + number(site::kMinFocalLengthMm) + " to " +
                                  number(site::kMaxFocalLengthMm) + " mm, not " + inQuotes(t)};
        return std::nullopt;
    };
    // A single focal length is both ends, so focalMax equals focalMin.
    if (dash == std::string_view::npos) {
        if (auto e = one(t, in.focalMin))
            return e;
        in.focalMax = in.focalMin;
        return std::nullopt;
    }
    // A unit on the low end is dropped, so "2.8mm-12" and "2.8-12" read alike.
    std::string_view low = trimmed(t.substr(0, dash));
    if (low.ends_with("mm"))
        low.remove_suffix(2);
    if (auto e = one(low, in.focalMin))
        return e;
    if (auto e = one(t.substr(dash + 1), in.focalMax))
        return e;
    // Equal ends such as "4-4", or reversed ones such as "12-2.8", are refused.
    if (!(in.focalMax > in.focalMin))
        return InputError{Field::Focal, "a varifocal range goes from the shorter focal length to "
                                        "the longer, not " +
                                            inQuotes(t)};
    return std::nullopt;
}

// An explicit sensor size wins; when it is given, the Sensor format and the Aspect are not read at
// all. When neither is given, the sensor is left unset and the `whole` checks report it.
std::optional<InputError> readSensor(const CameraText& text, SiteInputs& in) {
    if (given(text, Field::SensorSize)) {
        const auto size = site::parseSensorSize(valueOf(text, Field::SensorSize));
        if (!size)
            return InputError{Field::SensorSize, printable(size.error())};
        in.sensor = *size;
        in.sensorText = number(size->widthMm) + " x " + number(size->heightMm) + " mm";
        in.sensorGiven = true;
        return std::nullopt;
    }
    if (!given(text, Field::Sensor))
        return std::nullopt;
    // The aspect: as given, else that of the picture when it is 16:9 or 4:3, else 4:3.
    site::Aspect aspect = site::Aspect::FourThree;
    if (given(text, Field::Aspect)) {
        const auto a = site::parseAspect(valueOf(text, Field::Aspect));
        if (!a)
            return InputError{Field::Aspect, "unknown aspect " +
                                                 inQuotes(trimmed(valueOf(text, Field::Aspect))) +
                                                 " (4:3 or 16:9)"};
        aspect = *a;
    } else if (in.resolutionGiven) {
        const auto w = static_cast<long long>(in.resolution.width);
        const auto h = static_cast<long long>(in.resolution.height);
        // Compares by cross-multiplying in long long, so large pixel counts cannot overflow. For
        // example, 1920x1080 gives 1920*9 = 17280 = 1080*16, which is 16:9. A 1280x960 picture
        // keeps the 4:3 default.
        if (w * 9 == h * 16)
            aspect = site::Aspect::SixteenNine;
    }
    const auto format = site::findSensor(valueOf(text, Field::Sensor), aspect);
    if (!format)
        return InputError{Field::Sensor, printable(format.error())};
    in.sensor = format->size;
    // The text names the format, the aspect and the resulting millimetres, so the report shows
    // which size was chosen.
    in.sensorText = std::string(format->name) + " " + std::string(site::aspectName(aspect)) + ", " +
                    number(format->size.widthMm) + " x " + number(format->size.heightMm) + " mm";
    in.sensorGiven = true;
    return std::nullopt;
}

// Matches the text against each level's key or name and stores the index of the first match.
// Otherwise it lists the profile's keys in the error message.
std::optional<InputError> readLevel(std::string_view text, SiteInputs& in) {
    const std::string_view t = trimmed(text);
    std::string known;
    for (std::size_t i = 0; i < in.profile->levels.size(); ++i) {
        const site::Level& l = in.profile->levels[i];
        if (sameLetters(t, l.key) || sameLetters(t, l.name)) {
            in.level = i;
            return std::nullopt;
        }
        known += (known.empty() ? "" : ", ") + l.key;
    }
    return InputError{Field::Level, "the profile " + in.profile->key + " has no level " +
                                        inQuotes(t) + " (" + known + ")"};
}

// The option a refusal of the geometry is about, by the input its message names.
Field fieldOfRefusal(const std::string& message, const SiteInputs& in) {
    const auto starts = [&](std::string_view s) { return message.rfind(s, 0) == 0; };
    if (starts("sensor"))
        return Field::SensorSize;
    if (starts("resolution"))
        return Field::Resolution;
    if (starts("focal"))
        return Field::Focal;
    if (starts("horizontal") || starts("vertical"))
        return in.hfov ? Field::Hfov : in.vfov ? Field::Vfov : Field::Focal;
    if (starts("tilt"))
        return Field::Tilt;
    if (starts("mounting"))
        return Field::Height;
    if (starts("target"))
        return Field::TargetHeight;
    return Field::Height;
}

} // namespace

// Uses the same rule as readFocal: a dash after the first character, so "-3" alone is not a range.
bool isFocalRange(std::string_view text) {
    return trimmed(text).find('-', 1) != std::string_view::npos;
}

// Fields numbered from kWindowFieldCount up to kOptionFieldCount belong only to the site. A focal
// range also asks for the site, and so does a sensor text that the window's readOption refuses.
bool asksForSite(const CameraText& text) {
    for (std::size_t i = kWindowFieldCount; i < kOptionFieldCount; ++i)
        if (given(text, static_cast<Field>(i)))
            return true;
    if (isFocalRange(valueOf(text, Field::Focal)))
        return true;
    if (given(text, Field::Sensor)) {
        // The scratch Camera only takes the trial read; its contents are thrown away.
        Camera scratch;
        if (readOption(Field::Sensor, valueOf(text, Field::Sensor), Naming::Options, scratch))
            return true;
    }
    return false;
}

// True when any option that only the coverage window uses is given.
bool asksWindow(const CameraText& text) {
    for (Field f : {Field::Distance, Field::Zoom, Field::Percent, Field::SceneHeight, Field::Grade,
                    Field::SensorHeight})
        if (given(text, f))
            return true;
    return false;
}

// Reads at most kMaxProfileFileBytes of the file and turns each read problem into its own message.
// On any failure it returns null with `error` set. The part of the path after the last '/' is
// passed to the parser next to the full path.
std::shared_ptr<const site::Profile> readProfileFile(const std::string& path, std::string& error) {
    const std::string name = inQuotes(path);
    std::string text;
    if (auto problem = readFileStart(path, kMaxProfileFileBytes, text)) {
        switch (problem->kind) {
        case ReadProblem::Kind::CannotOpen:
            error = "cannot open " + name + ": " + problem->reason +
                    " (a profile is en62676-2015, iec62676-2025, screen-height or a file)";
            break;
        case ReadProblem::Kind::CannotRead:
            error = "cannot read " + name + ": " + problem->reason;
            break;
        case ReadProblem::Kind::NotAFile:
            error = name + " is not a regular file";
            break;
        }
        return nullptr;
    }
    std::string base = path;
    if (const auto slash = base.find_last_of('/'); slash != std::string::npos)
        base.erase(0, slash + 1);
    auto profile = site::parseProfile(text, path, base);
    if (!profile) {
        error = name + ", " + profile.error();
        return nullptr;
    }
    return std::make_shared<const site::Profile>(std::move(profile).value());
}

// Both successes and failures are cached, so a profile named again in a batch returns the same
// profile or the same error without rereading the file.
std::shared_ptr<const site::Profile> ProfileCache::find(std::string_view text, std::string& error) {
    const std::string_view t = trimmed(text);
    if (auto it = entries_.find(t); it != entries_.end()) {
        error = it->second.error;
        return it->second.profile;
    }
    Entry entry;
    bool builtIn = false;
    for (const site::Profile& p : site::builtInProfiles()) {
        if (p.key == t) {
            // Built-in profiles are found by exact key and held with a deleter that does nothing,
            // so the shared_ptr never deletes a built-in profile.
            entry.profile = std::shared_ptr<const site::Profile>(&p, [](const site::Profile*) {});
            builtIn = true;
        }
    }
    // Any name that is not a built-in key is taken as a file path.
    if (!builtIn)
        entry.profile = readProfileFile(std::string(t), entry.error);
    error = entry.error;
    auto profile = entry.profile;
    // Clearing drops every entry at once. Profiles already returned stay alive, because callers
    // hold their own shared_ptr.
    if (entries_.size() >= kMaxEntries) // a batch that names ever new files keeps no more
        entries_.clear();
    entries_.emplace(std::string(t), std::move(entry));
    return profile;
}

// Resets `in`, then returns the first problem found. When `whole` is false, only the options
// themselves are read and checked, and a given Sensor is left unread. When `whole` is true, the
// level is read too and the inputs are checked for what the questions need.
std::optional<InputError> parseSite(const CameraText& text, Naming naming, ProfileCache& profiles,
                                    SiteInputs& in, bool whole) {
    const auto name = [&](Field f) { return nameOf(f, naming); };
    in = SiteInputs{};

    // What the geometry shares with the window, read as the window reads it.
    Camera scratch;
    // Reads these as the window would, so units and resolution mean the same in both.
    for (Field f : {Field::Target, Field::Units, Field::Resolution}) {
        if (!given(text, f))
            continue;
        if (auto e = readOption(f, valueOf(text, f), naming, scratch))
            return e;
    }
    in.metric = scratch.metric;
    // A zero width means no resolution was given; a given one is also capped at kMaxPixels a side.
    if (scratch.resolutionWidth > 0) {
        if (scratch.resolutionWidth > site::kMaxPixels ||
            scratch.resolutionHeight > site::kMaxPixels)
            return InputError{Field::Resolution,
                              "a side of the resolution must be at most " +
                                  std::to_string(site::kMaxPixels) + " pixels, not " +
                                  inQuotes(trimmed(valueOf(text, Field::Resolution)))};
        in.resolution = {scratch.resolutionWidth, scratch.resolutionHeight};
        in.resolutionGiven = true;
    }
    // The target's default height is set here; a TargetHeight option read later overrides it.
    const auto target = site::findTarget(scratch.targetName);
    in.targetKey = target->key;
    in.targetHeightM = target->heightM;

    if (whole || !given(text, Field::Sensor))
        if (auto e = readSensor(text, in))
            return e;
    if (given(text, Field::Focal))
        if (auto e = readFocal(valueOf(text, Field::Focal), in))
            return e;
    // Each angle of view, when given, must be strictly between 0 and 180 degrees.
    for (auto [field, angle] :
         {std::pair{Field::Hfov, &in.hfov}, std::pair{Field::Vfov, &in.vfov}}) {
        if (!given(text, field))
            continue;
        double degrees = 0;
        if (auto e = readAngle(field, valueOf(text, field), degrees))
            return e;
        if (!(degrees > 0 && degrees < 180))
            return InputError{field,
                              "an angle of view must be above 0 and below 180 degrees, not " +
                                  inQuotes(trimmed(valueOf(text, field)))};
        *angle = degrees;
    }
    if (given(text, Field::Tilt)) {
        double degrees = 0;
        if (auto e = readAngle(Field::Tilt, valueOf(text, Field::Tilt), degrees))
            return e;
        if (!(degrees >= 0 && degrees <= 90))
            return InputError{Field::Tilt, "the tilt must be 0 (level) to 90 (straight down) "
                                           "degrees, not " +
                                               inQuotes(trimmed(valueOf(text, Field::Tilt)))};
        in.tiltDeg = degrees;
    }
    if (given(text, Field::TargetHeight))
        if (auto e =
                readBoundedLength(Field::TargetHeight, valueOf(text, Field::TargetHeight),
                                  in.targetHeightM, "the target height", false, site::kMaxHeightM))
            return e;
    {
        std::string error;
        // Falls back to kDefaultProfile when no profile is named. The profile is loaded even in a
        // partial read, so a bad profile is reported either way.
        in.profile = profiles.find(
            given(text, Field::Profile) ? valueOf(text, Field::Profile) : kDefaultProfile, error);
        if (!in.profile)
            return InputError{Field::Profile, error};
    }
    // The table below lets the mounting height and the ground distance be 0, while the far edge
    // must lie beyond the camera.
    struct Length {
        Field field;
        std::optional<double>* value;
        std::string_view what;
        bool zeroAllowed;
        double high;
    };
    for (const Length& l :
         {Length{Field::Height, &in.heightM, "the mounting height", true, site::kMaxHeightM},
          Length{Field::At, &in.atM, "the ground distance", true, site::kMaxDistanceM},
          Length{Field::FarEdge, &in.farEdgeM, "the far edge", false, site::kMaxDistanceM}}) {
        if (!given(text, l.field))
            continue;
        double m = 0;
        if (auto e = readBoundedLength(l.field, valueOf(text, l.field), m, l.what, l.zeroAllowed,
                                       l.high))
            return e;
        *l.value = m;
    }
    // A partial read ends here, without the level and without the completeness checks below.
    if (!whole)
        return std::nullopt;
    if (given(text, Field::Level))
        if (auto e = readLevel(valueOf(text, Field::Level), in))
            return e;

    // What the questions need.
    if (!in.sensorGiven)
        return InputError{Field::Sensor, "the site geometry needs the sensor: give " +
                                             name(Field::Sensor) + " (a format such as 1/2.8) or " +
                                             name(Field::SensorSize)};
    if (!in.resolutionGiven)
        return InputError{Field::Resolution, "the site geometry needs the camera's pixels: give " +
                                                 name(Field::Resolution)};
    // A varifocal range with a datasheet angle is refused, because the angle fits only one focal
    // length.
    if (in.varifocal() && (in.hfov || in.vfov))
        return InputError{in.hfov ? Field::Hfov : Field::Vfov,
                          "a datasheet's angle of view is that of one focal length: give " +
                              name(Field::Focal) + " MIN-MAX without " + name(Field::Hfov) +
                              " or " + name(Field::Vfov)};
    if (in.level && !in.atM)
        return InputError{Field::Level, name(Field::Level) + " needs " + name(Field::At) +
                                            ", the ground distance where the level is wanted"};
    // With no lens, a level at a distance is enough, because computeSite then solves for the focal
    // length.
    if (!in.hasLens() && !in.level)
        return InputError{Field::Focal, "the site geometry needs the lens: give " +
                                            name(Field::Focal) + " (MM or MIN-MAX), " +
                                            name(Field::Hfov) + " or " + name(Field::Vfov) +
                                            ", or ask for it with " + name(Field::Level) + " and " +
                                            name(Field::At)};
    // Every geometry question except the bare angles needs a mounting height. The first of these
    // options that was given is the one named in the error.
    if (!in.heightM) {
        for (Field f : {Field::Tilt, Field::At, Field::FarEdge, Field::Level, Field::Profile,
                        Field::TargetHeight})
            if (given(text, f))
                return InputError{Field::Height, name(f) + " needs " + name(Field::Height) +
                                                     ", the height of the lens above the ground"};
    }
    // Reaching this point without a lens means a level was asked for. A far edge then needs a
    // fixed tilt, because the lens is not yet known.
    if (!in.hasLens() && in.farEdgeM && !in.tiltDeg)
        return InputError{Field::FarEdge, name(Field::FarEdge) + " with " + name(Field::Level) +
                                              " needs the lens (" + name(Field::Focal) + ", " +
                                              name(Field::Hfov) + " or " + name(Field::Vfov) +
                                              ") or " + name(Field::Tilt)};
    return std::nullopt;
}

// Fills one SiteEnd per lens end, the shorter focal length first. Any error stops the whole
// computation, and `result.ends` then holds only the ends finished before it.
std::optional<InputError> computeSite(const SiteInputs& in, SiteResult& result) {
    result.inputs = in;
    result.ends.clear();
    const site::Profile& profile = *in.profile;
    const int endCount = in.varifocal() ? 2 : 1;
    for (int e = 0; e < endCount; ++e) {
        SiteEnd end;
        site::CameraSpec setup;
        setup.sensor = in.sensor;
        setup.resolution = in.resolution;
        setup.focalLengthMm = e == 0 ? in.focalMin : in.focalMax;
        setup.horizontalAngleDeg = in.hfov;
        setup.verticalAngleDeg = in.vfov;
        // Without a height the camera is prepared at 0 m, marked as not mounted, and no coverage
        // is measured.
        setup.mountHeightM = in.heightM.value_or(0);
        setup.tiltDeg = in.tiltDeg.value_or(0);
        setup.targetHeightM = in.targetHeightM;
        end.mounted = in.heightM.has_value();

        // The focal length that reaches the level at the distance asked.
        const auto askLevel = [&]() -> std::optional<InputError> {
            const auto f = site::focalLengthForLevel(setup, profile, *in.level, *in.atM);
            if (!f)
                return InputError{Field::Level, "no focal length reaches " +
                                                    profile.levels[*in.level].name + ": " +
                                                    printable(f.error())};
            end.focalForLevel = *f;
            return std::nullopt;
        };
        // Without a lens, that focal length is the lens.
        if (!in.hasLens()) {
            if (auto e = askLevel())
                return e;
            setup.focalLengthMm = *end.focalForLevel;
        }
        if (in.farEdgeM) {
            const auto tilt = site::tiltForFarEdge(setup, *in.farEdgeM);
            if (!tilt)
                return InputError{Field::FarEdge,
                                  "no tilt puts the far edge there: " + printable(tilt.error())};
            end.tiltForFarEdge = *tilt;
            // A given tilt is kept. The solved tilt is still reported, but only steers the camera
            // when no tilt was given.
            if (!in.tiltDeg)
                setup.tiltDeg = *tilt;
        }
        auto camera = site::prepareCamera(setup);
        if (!camera) {
            // The refusal is reported under the option its message names, so the user knows which
            // input to change.
            const auto field = fieldOfRefusal(camera.error(), in);
            return InputError{field, printable(camera.error())};
        }
        // With datasheet angles, the focal length is shown only if one was given, even though the
        // angles are what the camera uses.
        if (!in.hfov && !in.vfov)
            end.focalMm = setup.focalLengthMm;
        else if (in.focalMin > 0)
            end.focalMm = in.focalMin; // given, though the datasheet's angles win
        end.horizontalDeg = camera->horizontalDeg();
        end.verticalDeg = camera->verticalDeg();
        end.angleSource = camera->angleSource();
        end.tiltDeg = setup.tiltDeg;
        if (end.mounted) {
            const site::Coverage coverage = site::coverageOf(*camera, profile);
            end.view = coverage.view;
            end.bands = coverage.bands;
            if (in.atM) {
                const auto m = site::measureAt(*camera, profile, *in.atM);
                if (!m)
                    return InputError{Field::At, printable(m.error())};
                end.at = *m;
            }
            // With a lens, the level's focal length is asked after prepareCamera, using the final
            // tilt, and is reported alongside rather than applied.
            if (in.level && in.hasLens())
                if (auto e = askLevel())
                    return e;
        }
        // The camera is moved into the end only after every use of it above.
        end.camera = std::move(camera).value();
        result.ends.push_back(std::move(end));
    }
    return std::nullopt;
}

} // namespace zorvane::cli
