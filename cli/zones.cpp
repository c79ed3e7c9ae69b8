#include "cli/zones.hpp"

#include "cli/csv.hpp"
#include "cli/echo.hpp"
#include "cli/options.hpp"
#include "cli/run.hpp"
#include "cli/sitefile.hpp"

#include "model/coverage.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace zorvane::cli {

namespace {

// One zone's answer, as every format writes it.
struct ZoneRow {
    std::string name;
    std::string levelKey;
    std::string levelName;
    double coveredPercent = 0;
    bool pass = false;
    std::vector<std::string> cameras; // the names of those that contribute, in file order
    double areaM2 = 0;
    double coveredM2 = 0;
};

std::string shortest(double value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// The share with one decimal. A zone that fails never shows 100.0 %, however little of it
// is left uncovered.
std::string percentText(const ZoneRow& row) {
    char buf[32];
    double shown = row.coveredPercent;
    if (!row.pass && shown >= 99.95)
        shown = 99.9;
    std::snprintf(buf, sizeof buf, "%.1f %%", shown);
    return buf;
}

std::string joined(const std::vector<std::string>& names, std::string_view separator) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty())
            text += separator;
        text += name;
    }
    return text;
}

// The characters a terminal shows for a UTF-8 text (each code point as one).
std::size_t shownWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void textReport(const std::vector<ZoneRow>& rows, std::string& out) {
    constexpr std::size_t kColumns = 5;
    using Line = std::array<std::string, kColumns>;
    std::vector<Line> lines{{"Zone", "Required level", "Covered", "Result", "Cameras"}};
    std::size_t passed = 0;
    for (const ZoneRow& row : rows) {
        lines.push_back({printable(row.name), printable(row.levelName), percentText(row),
                         row.pass ? "Pass" : "Fail", printable(joined(row.cameras, ", "))});
        passed += row.pass ? 1 : 0;
    }
    std::array<std::size_t, kColumns> width{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < kColumns; ++c)
            width[c] = std::max(width[c], shownWidth(line[c]));
    for (const Line& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const std::size_t pad = width[c] - shownWidth(line[c]);
            if (c == 2) // the share, right-aligned
                text.append(pad, ' ').append(line[c]);
            else if (c + 1 < kColumns)
                text.append(line[c]).append(pad, ' ');
            else
                text.append(line[c]);
            if (c + 1 < kColumns)
                text += "  ";
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text;
        out += '\n';
    }
    out += std::to_string(passed) + " of " + std::to_string(rows.size()) + " zones pass\n";
}

void jsonReport(const std::vector<ZoneRow>& rows, std::string& out) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ZoneRow& row : rows) {
        nlohmann::ordered_json o = nlohmann::ordered_json::object();
        o["zone"] = row.name;
        o["level"] = row.levelKey;
        o["coveredPercent"] = row.coveredPercent;
        o["pass"] = row.pass;
        o["cameras"] = row.cameras;
        o["areaM2"] = row.areaM2;
        o["coveredM2"] = row.coveredM2;
        list.push_back(std::move(o));
    }
    out += list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
}

void csvReport(const std::vector<ZoneRow>& rows, std::string& out) {
    out += "zone,level,coveredPercent,pass,cameras,areaM2,coveredM2\n";
    for (const ZoneRow& row : rows) {
        appendCsvField(out, row.name);
        out += ',';
        appendCsvField(out, row.levelKey);
        out += ',' + shortest(row.coveredPercent) + ',' + (row.pass ? "true" : "false") + ',';
        appendCsvField(out, joined(row.cameras, "; "));
        out += ',' + shortest(row.areaM2) + ',' + shortest(row.coveredM2) + '\n';
    }
}

} // namespace

int checkZones(const std::string& path, Format format, std::string& report, std::FILE* err) {
    const std::string lead = "--check-zones: " + inQuotes(path) + ": ";
    SiteFileRead read = readSiteFile(path);
    if (!read.site) {
        complain(err, lead + read.error);
        return kExitUsage;
    }
    const SiteFile& site = *read.site;
    for (const std::string& warning : site.warnings)
        complain(err, lead + "warning: " + warning);

    site::CoverageModel model(site.profile);
    std::vector<std::string> cameraNames; // by the model's index
    for (const SiteFileCamera& c : site.cameras) {
        if (auto added = model.addCamera(c.placed); !added) {
            complain(err, lead + "warning: camera " + std::to_string(c.number) + " " +
                              inQuotes(c.name) + " is left out of the check: " + added.error());
            continue;
        }
        cameraNames.push_back(c.name.empty() ? "camera " + std::to_string(c.number) : c.name);
    }
    for (std::size_t i = 0; i < site.walls.size(); ++i) {
        if (auto added = model.addWall(site.walls[i]); !added) {
            complain(err, lead + "the file is damaged: wall " + std::to_string(i + 1) + ": " +
                              added.error());
            return kExitUsage;
        }
    }
    for (std::size_t i = 0; i < site.zones.size(); ++i) {
        if (auto added = model.addZone(site.zones[i]); !added) {
            complain(err, lead + "the file is damaged: zone " + std::to_string(i + 1) + " " +
                              inQuotes(site.zones[i].name) + ": " + added.error());
            return kExitUsage;
        }
    }
    if (site.zones.empty()) {
        const std::string why = site.version < 2 ? "the site has no zones (its file is of "
                                                   "version 1, from before zones)"
                                                 : "the site has no zones";
        if (format == Format::Text)
            report += "No zones to check: " + why + ".\n";
        else
            complain(err, lead + why + ": nothing to check");
    }

    std::vector<ZoneRow> rows;
    bool allPass = true;
    for (std::size_t i = 0; i < site.zones.size(); ++i) {
        const site::Zone& zone = model.zone(i);
        const site::ZoneResult& r = model.zoneResult(i);
        const site::Level& level = site.profile.levels[zone.requiredLevel];
        ZoneRow row{zone.name, level.key, level.name, r.coveredShare * 100,
                    r.pass,    {},        r.areaM2,   r.coveredM2};
        for (std::size_t c : r.cameras)
            row.cameras.push_back(cameraNames[c]);
        if (!r.exact)
            complain(err, lead + "warning: zone " + std::to_string(i + 1) + " " +
                              inQuotes(zone.name) +
                              ": the polygons could not all be cut; its covered share is a "
                              "lower bound");
        allPass = allPass && r.pass;
        rows.push_back(std::move(row));
    }
    if (format == Format::Json)
        jsonReport(rows, report);
    else if (format == Format::Csv)
        csvReport(rows, report);
    else if (!rows.empty())
        textReport(rows, report);
    return allPass ? kExitOk : kExitRowsFailed;
}

} // namespace zorvane::cli
