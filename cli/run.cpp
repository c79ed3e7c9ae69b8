#include "cli/run.hpp"

#include "cli/camera.hpp"
#include "cli/echo.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/sitecamera.hpp"
#include "cli/wholefile.hpp"
#include "cli/zones.hpp"
#include "model/drawing.hpp"
#include "model/svg.hpp"
#include "version.hpp"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

namespace zorvane::cli {

namespace {

constexpr const char* kProgram = "zorvane-calc";

constexpr const char* kSameNumbers =
    "Same numbers as the window: horizontal angle = vertical angle x 1.33, pi taken as 3.142, "
    "3.28 ft to the metre.";

constexpr const char* kSiteGeometry =
    "Site geometry: exact trigonometry, real sensor sizes, 0.3048 m to the foot. It runs when "
    "one of its options is given, a varifocal --focal MIN-MAX, --draw, or a --sensor other than "
    "the window's; the window's results still come when --distance, --zoom, --percent, "
    "--scene-height or --grade asks for them. It needs --sensor or --sensor-size, --resolution "
    "and a lens (--focal, --hfov or --vfov, or --level with --at asks for one), and --height for "
    "all but the angles of view.\nDensity levels: the site geometry takes en62676-2015 unless "
    "--profile names another. The window's dori_level and --grade keep their four levels "
    "(detection 25, observation 62.5, recognition 125, identification 250 px/m), so that "
    "scripts written for them keep working.";

std::string describe(const InputError& e, Naming naming) {
    return e.field ? nameOf(*e.field, naming) + ": " + e.message : e.message;
}

bool writeAll(const std::string& text, std::FILE* out, std::FILE* err) {
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        complain(err, std::string("writing the results failed: ") + std::strerror(errno));
        return false;
    }
    return true;
}

// The drawing of the camera, to its file or to standard output. The exit status when it
// cannot be made or written.
std::optional<int> draw(const RunOptions& s, const SiteResult& site, std::FILE* out,
                        std::FILE* err) {
    const SiteEnd& end = site.ends.front();
    site::DrawingOptions options;
    options.units = site.inputs.metric ? site::Units::Metric : site::Units::Imperial;
    options.targetName = std::string(site.inputs.targetKey);
    const site::Drawing drawing = s.draw == "side"
                                      ? site::sideView(*end.camera, *site.inputs.profile, options)
                                      : site::planView(*end.camera, *site.inputs.profile, options);
    const std::string svg = site::toSvg(drawing);
    if (s.output == "-")
        return writeAll(svg, out, err) ? std::nullopt : std::optional(kExitRowsFailed);
    if (auto error = writeWholeFile(s.output, svg)) {
        complain(err, "--output: cannot write " + inQuotes(s.output) + ": " + *error);
        return kExitRowsFailed;
    }
    return std::nullopt;
}

int runOne(const RunOptions& s, std::FILE* out, std::FILE* err) {
    const CameraText text = givenText(s);
    const bool site = asksForSite(text) || !s.draw.empty();
    const bool window = !site || asksWindow(text);
    Camera camera;
    Outcome outcome;
    if (window) {
        auto error = parseCamera(text, Naming::Options, camera);
        if (!error)
            error = computeCamera(camera, s.separator, outcome);
        if (error) {
            complain(err, describe(*error, Naming::Options));
            return kExitUsage;
        }
    }
    SiteResult siteResult;
    if (site) {
        ProfileCache profiles;
        SiteInputs inputs;
        auto error = parseSite(text, Naming::Options, profiles, inputs);
        if (!error && !s.draw.empty() && !inputs.heightM)
            error = InputError{Field::Height, "--draw needs --height, the height of the lens "
                                              "above the ground"};
        if (!error && !s.draw.empty() && inputs.varifocal())
            error = InputError{Field::Focal, "--draw draws one focal length: give one end of "
                                             "the range"};
        if (!error)
            error = computeSite(inputs, siteResult);
        if (error) {
            complain(err, describe(*error, Naming::Options));
            return kExitUsage;
        }
    }
    if (!s.draw.empty()) {
        if (auto status = draw(s, siteResult, out, err))
            return *status;
        if (s.output == "-")
            return kExitOk; // the drawing is the output
    }
    Columns columns = columnsFor(s, {});
    columns.window = window;
    columns.perFoot = !camera.metric && (columns.density || columns.maxDistance);
    columns.note = !camera.windowSensor;
    if (site) {
        const SiteInputs& in = siteResult.inputs;
        columns.site = true;
        columns.siteFeet = !in.metric;
        columns.siteTele = in.varifocal();
        columns.siteAt = in.atM.has_value();
        columns.siteFarEdge = in.farEdgeM.has_value();
        columns.siteLevel = in.level.has_value();
    }
    std::string results;
    auto report = makeReport(s.format, columns, false);
    report->setOutput(results);
    report->begin();
    report->camera(0, camera, outcome, RowExtras{{}, site ? &siteResult : nullptr});
    return writeAll(results, out, err) ? kExitOk : kExitRowsFailed;
}

} // namespace

CameraText givenText(const RunOptions& s) {
    CameraText text{};
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (s.given[i])
            text[i] = s.values[i];
    return text;
}

void complain(std::FILE* err, const std::string& message) {
    // One line, whatever the message quotes of the command line.
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::fprintf(err, "%s: %s\n", kProgram, printable(line).c_str());
}

Columns columnsFor(const RunOptions& s, const std::array<bool, kFieldCount>& inFile) {
    const auto has = [&](Field f) {
        const auto i = static_cast<std::size_t>(f);
        return s.given[i] || inFile[i];
    };
    const auto units = static_cast<std::size_t>(Field::Units);
    Columns c;
    c.density = has(Field::Resolution);
    c.maxDistance = has(Field::Grade);
    const bool imperialPossible = inFile[units] || (s.given[units] && s.values[units] != "metric");
    c.perFoot = imperialPossible && (c.density || c.maxDistance);
    c.note = has(Field::SensorHeight);
    return c;
}

int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    CLI::App app{"Works out the lens, angles of view and scene size of a CCTV camera, one "
                 "camera from the options or a schedule of cameras from a CSV file, with the "
                 "same numbers as the planner's window.",
                 kProgram};
    app.set_version_flag("--version", std::string(kProgram) + " " ZORVANE_VERSION,
                         "Print the version and exit");
    RunOptions s;
    struct Described {
        Field field;
        const char* type;
        const char* help;
    };
    const Described options[] = {
        {Field::Target, "NAME", "man, car or building (default man)"},
        {Field::Sensor, "FORMAT",
         "1/4, 1/3 or 1/2: the window's sensor formats (default 1/3); the site geometry takes "
         "any format of its catalogue, 1/4 to 1"},
        {Field::SensorHeight, "MM", "any other sensor: its picture height in mm"},
        {Field::Distance, "LENGTH", "distance to the target in metres, or 40m, 131ft"},
        {Field::Zoom, "Z", "the window's zoom value (900: the target fills the monitor height)"},
        {Field::Percent, "P", "the man's share of the monitor height, in per cent"},
        {Field::SceneHeight, "LENGTH", "scene height at the target, in metres, or 3m, 10ft"},
        {Field::Focal, "MM",
         "what a lens of this focal length shows; MIN-MAX (2.8-12): a varifocal lens, both "
         "ends, for the site geometry"},
        {Field::Units, "SYSTEM",
         "metric or imperial, for the texts (default metric); feet are 3.28 to the metre in "
         "the window's results, 0.3048 m in the site geometry's"},
        {Field::Resolution, "WxH", "the camera's pixels, for pixel density and DORI level"},
        {Field::Grade, "LEVEL",
         "detection, observation, recognition or identification: with --focal and "
         "--resolution, the longest distance that reaches it"},
        {Field::Height, "LENGTH",
         "the lens's height above the ground, metres or with m or ft; needed by all but the "
         "angles of view"},
        {Field::Tilt, "DEG", "the tilt below the horizontal: 0 (level, the default) to 90"},
        {Field::SensorSize, "WxH", "the sensor's active area in mm, such as 5.37x3.02"},
        {Field::Aspect, "RATIO",
         "4:3 or 16:9, the size of a --sensor format (default: the aspect of --resolution when "
         "it is 16:9 or 4:3, else 4:3)"},
        {Field::Hfov, "DEG", "the datasheet's horizontal angle of view (wins over --focal)"},
        {Field::Vfov, "DEG", "the datasheet's vertical angle of view (wins over --focal)"},
        {Field::Profile, "NAME|FILE",
         "the density levels: en62676-2015 (the default), iec62676-2025, screen-height, or a "
         "file with a level a line (its name, then its px/m)"},
        {Field::TargetHeight, "LENGTH", "the target's height (default: that of --target)"},
        {Field::At, "LENGTH", "a target at this ground distance from the mast: what it shows"},
        {Field::FarEdge, "LENGTH",
         "asks the tilt that puts the far edge of the view at this ground distance"},
        {Field::Level, "NAME",
         "with --at: asks the focal length that reaches this level of the profile there"},
    };
    std::array<CLI::Option*, kFieldCount> opts{};
    for (const Described& d : options) {
        const auto i = static_cast<std::size_t>(d.field);
        opts[i] = app.add_option("--" + std::string(kFieldNames[i]), s.values[i], d.help)
                      ->type_name(d.type)
                      ->group(isWindowField(d.field) ? "Camera" : "Site geometry");
    }
    app.add_option("--draw", s.draw,
                   "side or plan: draws the camera's side view or plan view as SVG (one camera, "
                   "one focal length, with --height)")
        ->type_name("VIEW")
        ->group("Drawing");
    app.add_option("--output", s.output,
                   "the drawing's file, written whole or not at all; - for "
                   "standard output")
        ->type_name("FILE.svg")
        ->group("Drawing");
    std::string format = "text";
    app.add_option("--format", format, "text (default), json or csv")->type_name("FORMAT");
    app.add_option("--decimal-separator", s.separator,
                   "the decimal separator of the texts (default .)")
        ->type_name("TEXT");
    app.add_option("--batch", s.batch,
                   "a CSV file of cameras (- for standard input): a header row of option names, "
                   "then one camera a row")
        ->type_name("FILE");
    std::string checkZonesFile;
    app.add_option("--check-zones", checkZonesFile,
                   "checks every zone of a site planner's file against its required level, "
                   "from the site's cameras and walls: one row a zone; exit status 1 when a "
                   "zone fails")
        ->type_name("SITE.zsite")
        ->group("Zone check");
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    app.add_option("--jobs", jobs, "threads that work out batch rows (default: one a core)")
        ->type_name("N")
        ->check(CLI::Range(1u, 64u));
    app.footer(std::string(kSameNumbers) + "\n" + kSiteGeometry +
               "\nExit status: 0 done, 1 some rows failed or a file could not be written, 2 a "
               "wrong command line.\nWith --check-zones: 0 every zone passes, 1 a zone fails, 2 "
               "a site file that cannot be read or is refused.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), out);
        return kExitOk;
    } catch (const CLI::CallForVersion&) {
        std::fprintf(out, "%s %s\n", kProgram, ZORVANE_VERSION);
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        complain(err, e.what());
        return kExitUsage;
    }

    if (format == "text")
        s.format = Format::Text;
    else if (format == "json")
        s.format = Format::Json;
    else if (format == "csv")
        s.format = Format::Csv;
    else {
        complain(err, "--format: unknown format " + inQuotes(format) + " (text, json or csv)");
        return kExitUsage;
    }
    if (s.separator.empty()) {
        complain(err, "--decimal-separator: give a separator, such as . or ,");
        return kExitUsage;
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        s.given[i] = opts[i] && opts[i]->count() > 0;
        if (s.given[i] && s.values[i].find_first_not_of(" \t") == std::string::npos) {
            complain(err, "--" + std::string(kFieldNames[i]) + ": the value is empty");
            return kExitUsage;
        }
    }
    s.jobs = jobs;
    const bool batch = app.get_option("--batch")->count() > 0;
    const bool drawGiven = app.get_option("--draw")->count() > 0;
    s.outputGiven = app.get_option("--output")->count() > 0;
    if (app.get_option("--check-zones")->count() > 0) {
        bool other = batch || drawGiven || s.outputGiven || app.get_option("--jobs")->count() > 0 ||
                     app.get_option("--decimal-separator")->count() > 0;
        for (std::size_t i = 0; i < kFieldCount; ++i)
            other = other || s.given[i];
        if (other) {
            complain(err, "--check-zones: checks the zones of a site file and takes only "
                          "--format beside it: no camera option, --batch, --draw, --output, "
                          "--jobs or --decimal-separator");
            return kExitUsage;
        }
        std::string report;
        const int status = checkZones(checkZonesFile, s.format, report, err);
        if (!report.empty() && !writeAll(report, out, err))
            return kExitRowsFailed; // as when the output of a camera cannot be written
        return status;
    }
    if (drawGiven && s.draw != "side" && s.draw != "plan") {
        complain(err, "--draw: unknown view " + inQuotes(s.draw) + " (side or plan)");
        return kExitUsage;
    }
    if (drawGiven && batch) {
        complain(err, "--draw: draws one camera, not the rows of --batch");
        return kExitUsage;
    }
    if (drawGiven != s.outputGiven) {
        complain(err, drawGiven ? "--draw: give --output FILE.svg, or --output - for standard "
                                  "output"
                                : "--output: give --draw side or --draw plan");
        return kExitUsage;
    }
    return batch ? runBatch(s, in, out, err) : runOne(s, out, err);
}

} // namespace zorvane::cli
