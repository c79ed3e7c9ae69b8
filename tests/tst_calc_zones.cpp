// zorvane-calc --check-zones as a design review runs it: site files written into a temporary
// folder, the built program, its output in the three formats and its exit statuses.

#include "support/calcprocess.hpp"
#include "support/csvrecords.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QtMath>

#include <cmath>

#include <sys/stat.h>

using zorvane::testing::calc;
using zorvane::testing::CalcRun;
using zorvane::testing::csvLines;

namespace {

// A camera worked by hand: 3 m up, level, a square 4.8 mm sensor behind a 2.4 mm lens sees
// 90° both ways; 2000 pixels across make its focal length 1000 px, so a target at depth d
// shows 1000/d px/m and Detect (25 px/m) reaches 40 m. The measure point of a 1.8 m man
// (0.9 m up, 2.1 m below the lens) comes into the view, 45° down, at 2.1 m. A band is as
// wide as it is far: from −d to +d across the camera's axis. `x`, `y` on the plan (y down),
// `direction` clockwise from the top: 90 looks along +x.
QByteArray camera(const char* name, double x, double y, double direction, double targetM = 1.8,
                  const char* sensor = R"({"widthMm": 4.8, "heightMm": 4.8})") {
    return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "direction": %4, "sensor": %5,
      "resolution": {"width": 2000, "height": 2000}, "lens": {"focalMm": 2.4},
      "heightM": 3, "tiltDeg": 0, "target": {"key": "man", "heightM": %6}})")
        .arg(QString::fromUtf8(name))
        .arg(x)
        .arg(y)
        .arg(direction)
        .arg(QString::fromUtf8(sensor))
        .arg(targetM)
        .toUtf8();
}

QByteArray wall(const char* path, const char* height = nullptr) {
    QByteArray w = QByteArray(R"({"path": )") + path;
    if (height)
        w += QByteArray(R"(, "heightM": )") + height;
    return w + "}";
}

QByteArray zone(const char* name, const char* outline, const char* level = "detect") {
    return QByteArray(R"({"name": ")") + name + R"(", "level": ")" + level +
           R"(", "colour": "#d62728", "outline": )" + outline + "}";
}

QByteArray list(const QList<QByteArray>& items) {
    return "[" + items.join(",\n    ") + "]";
}

QByteArray siteText(const QList<QByteArray>& cameras, const QList<QByteArray>& walls,
                    const QList<QByteArray>& zones, int version = 2) {
    QByteArray text = R"({"format": "zorvane-site", "version": )" + QByteArray::number(version) +
                      R"(, "units": "metric", "profile": {"key": "en62676-2015"},
  "plan": {"metresPerPixel": 0.02, "picture": {"type": "png", "data": "bm90IGRlY29kZWQ="}},
  "cameras": )" + list(cameras);
    if (version >= 2)
        text += ",\n  \"walls\": " + list(walls) + ",\n  \"zones\": " + list(zones);
    return text + "}\n";
}

// The zone x 20..30, y −5..5 on the plan (100 m²), wholly inside Detect of a camera at the
// origin looking along +x (half-widths of 20 m and more against the zone's 5 m). A full wall
// from (10, 0) to (10, 20) hides, beyond it, all between the axis (y = 0) and the line
// y = 2x: the zone's half with y from 0 to 5, 50 m². Covered: 50 of 100 m², 50.0 %.
const char* const kGateZone = "[[20, -5], [30, -5], [30, 5], [20, 5]]";
const char* const kHalfWall = "[[10, 0], [10, 20]]";

// The fence's figures of the coverage check's own tests: a 1.2 m fence across the view at
// x = 10 and the zone x 10..30, y −1..1 (40 m²). A man's head (1.8 m) shows everywhere behind
// it; a child's (1.0 m) is hidden while 3 − 2·10/x ≤ 1.2, up to x = 100/9: a strip of
// 2·(100/9 − 10) = 20/9 m², leaving 37.78 of 40 m², 94.4 %.
const char* const kFence = "[[10, -20], [10, 20]]";
const char* const kPathZone = "[[10, -1], [30, -1], [30, 1], [10, 1]]";

QJsonArray jsonRows(const CalcRun& r) {
    return QJsonDocument::fromJson(r.out).array();
}

} // namespace

class TestCalcZones : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void wallAcrossHalfTheView_data();
    void wallAcrossHalfTheView();
    void fenceKeepsAManNotAChild_data();
    void fenceKeepsAManNotAChild();
    void threeFormats();
    void versionOneAndNoZones();
    void badFiles_data();
    void badFiles();
    void notWithOtherWork_data();
    void notWithOtherWork();

private:
    QString write(const QByteArray& text, const QString& name = QStringLiteral("site.zsite")) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return {};
        return path;
    }
    CalcRun check(const QByteArray& text, const char* format = "text") {
        return calc({"--check-zones", write(text), "--format", format});
    }

    QTemporaryDir dir_;
};

// Points of the plan written as the file holds them, turned clockwise about the origin by
// `direction` − 90 degrees (so that what lies along +x lies ahead of a camera looking
// `direction`) and moved by `at`. The plan's y runs down: clockwise on it is the usual
// rotation matrix.
QByteArray turned(const QList<QPointF>& points, double direction, QPointF at) {
    const double a = qDegreesToRadians(direction - 90);
    QStringList pairs;
    for (const QPointF& p : points) {
        const double x = p.x() * std::cos(a) - p.y() * std::sin(a) + at.x();
        const double y = p.x() * std::sin(a) + p.y() * std::cos(a) + at.y();
        pairs << QStringLiteral("[%1, %2]").arg(x, 0, 'g', 15).arg(y, 0, 'g', 15);
    }
    return "[" + pairs.join(", ").toUtf8() + "]";
}

void TestCalcZones::wallAcrossHalfTheView_data() {
    QTest::addColumn<double>("direction");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("looking right") << 90.0 << QPointF(0, 0);
    QTest::newRow("looking up the plan, moved") << 0.0 << QPointF(7, 3);
    QTest::newRow("looking down and left, moved") << 200.0 << QPointF(-40, 55.5);
}

// The hand-worked site, placed and turned on the plan: with the wall half the zone is hidden
// (Fail, exit 1); without it the zone is covered whole (Pass, exit 0). A camera that looks
// away contributes nothing, and a camera whose sensor gives no view is left out with a
// warning, the others still named right.
void TestCalcZones::wallAcrossHalfTheView() {
    QFETCH(double, direction);
    QFETCH(QPointF, at);
    const QList<QByteArray> cameras{
        camera("Broken", at.x(), at.y(), direction, 1.8, R"({"widthMm": 0, "heightMm": 4.8})"),
        camera("Gate", at.x(), at.y(), direction),
        camera("Away", at.x(), at.y(), std::fmod(direction + 180, 360))};
    const QList<QByteArray> zones{
        zone("Gate", turned({{20, -5}, {30, -5}, {30, 5}, {20, 5}}, direction, at))};
    const QList<QByteArray> walls{QByteArray(R"({"path": )") +
                                  turned({{10, 0}, {10, 20}}, direction, at) + "}"};

    const CalcRun failing = check(siteText(cameras, walls, zones), "json");
    QCOMPARE(failing.status, 1);
    QVERIFY2(failing.err.contains("camera 1 \"Broken\" is left out of the check: sensor width"),
             failing.err);
    const QJsonObject r = jsonRows(failing).at(0).toObject();
    QCOMPARE(r.value("zone").toString(), QStringLiteral("Gate"));
    QVERIFY2(qAbs(r.value("areaM2").toDouble() - 100) < 1e-4, failing.out);
    QVERIFY2(qAbs(r.value("coveredM2").toDouble() - 50) < 1e-4, failing.out);
    QVERIFY(qAbs(r.value("coveredPercent").toDouble() - 50) < 1e-4);
    QCOMPARE(r.value("pass").toBool(true), false);
    QCOMPARE(r.value("cameras").toArray(), QJsonArray{"Gate"});

    const CalcRun text = check(siteText(cameras, walls, zones));
    QCOMPARE(text.status, 1);
    QCOMPARE(text.out, QByteArray("Zone  Required level  Covered  Result  Cameras\n"
                                  "Gate  Detect           50.0 %  Fail    Gate\n"
                                  "0 of 1 zones pass\n"));

    const CalcRun passing = check(siteText(cameras, {}, zones));
    QCOMPARE(passing.status, 0);
    QCOMPARE(passing.out, QByteArray("Zone  Required level  Covered  Result  Cameras\n"
                                     "Gate  Detect          100.0 %  Pass    Gate\n"
                                     "1 of 1 zones pass\n"));
}

void TestCalcZones::fenceKeepsAManNotAChild_data() {
    QTest::addColumn<double>("targetM");
    QTest::addColumn<double>("coveredM2");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("man, 1.8 m") << 1.8 << 40.0 << 0 << QByteArray("100.0 %  Pass");
    QTest::newRow("child, 1.0 m") << 1.0 << 40 - 20.0 / 9 << 1 << QByteArray(" 94.4 %  Fail");
}

void TestCalcZones::fenceKeepsAManNotAChild() {
    QFETCH(double, targetM);
    QFETCH(double, coveredM2);
    QFETCH(int, status);
    QFETCH(QByteArray, row);
    const QByteArray site = siteText({camera("Mast", 0, 0, 90, targetM)}, {wall(kFence, "1.2")},
                                     {zone("Path", kPathZone)});
    const CalcRun json = check(site, "json");
    QCOMPARE(json.status, status);
    const QJsonObject r = jsonRows(json).at(0).toObject();
    QVERIFY2(qAbs(r.value("coveredM2").toDouble() - coveredM2) < 1e-4, json.out);
    QCOMPARE(r.value("pass").toBool(), status == 0);
    const CalcRun text = check(site);
    QCOMPARE(text.status, status);
    QVERIFY2(text.out.contains("Path  Detect          " + row + "    Mast\n"), text.out);
}

// Names a table, JSON and CSV must each carry whole (a comma and a quote, letters beyond
// ASCII), rows in file order, each zone with its own level: the hand-worked zone (50 %), a
// zone Identify (250 px/m, reached to 4 m) reaches nowhere, and the half the wall leaves
// in view (x 20..30, y −5..0 on the plan) covered whole.
void TestCalcZones::threeFormats() {
    const QByteArray site =
        siteText({camera("Gate", 0, 0, 90), camera(R"(North, \"B\")", 0, 0, 90)}, {wall(kHalfWall)},
                 {zone("Gate", kGateZone), zone("Allée", kPathZone, "identify"),
                  zone(R"(Yard, \"east\")", "[[20, -5], [30, -5], [30, 0], [20, 0]]")});

    const CalcRun text = check(site);
    QCOMPARE(text.status, 1);
    QCOMPARE(QString::fromUtf8(text.out),
             QStringLiteral("Zone          Required level  Covered  Result  Cameras\n"
                            "Gate          Detect           50.0 %  Fail    Gate, North, \"B\"\n"
                            "Allée         Identify          0.0 %  Fail\n"
                            "Yard, \"east\"  Detect          100.0 %  Pass    Gate, North, \"B\"\n"
                            "1 of 3 zones pass\n"));

    const CalcRun json = check(site, "json");
    QCOMPARE(json.status, 1);
    const QJsonArray rows = jsonRows(json);
    QCOMPARE(rows.size(), 3);
    const QStringList keys{"zone",    "level",  "coveredPercent", "pass",
                           "cameras", "areaM2", "coveredM2"};
    QCOMPARE(rows.at(0).toObject().keys().size(), keys.size());
    for (const QString& key : keys)
        QVERIFY2(rows.at(0).toObject().contains(key), qPrintable(key));
    QCOMPARE(rows.at(0).toObject().value("cameras").toArray(),
             (QJsonArray{"Gate", "North, \"B\""}));
    QCOMPARE(rows.at(1).toObject().value("zone").toString(), QStringLiteral("Allée"));
    QCOMPARE(rows.at(1).toObject().value("level").toString(), QStringLiteral("identify"));
    QCOMPARE(rows.at(1).toObject().value("cameras").toArray(), QJsonArray{});
    QCOMPARE(rows.at(1).toObject().value("coveredM2").toDouble(-1), 0.0);
    QCOMPARE(rows.at(2).toObject().value("zone").toString(), QStringLiteral("Yard, \"east\""));
    QCOMPARE(rows.at(2).toObject().value("pass").toBool(), true);

    const CalcRun csv = check(site, "csv");
    QCOMPARE(csv.status, 1);
    const QList<QStringList> lines = csvLines(csv.out);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), keys);
    QCOMPARE(lines.at(1).mid(0, 5),
             (QStringList{"Gate", "detect", "50", "false", "Gate; North, \"B\""}));
    QCOMPARE(lines.at(1).at(5).toDouble(), 100.0);
    QCOMPARE(lines.at(2).mid(0, 5), (QStringList{"Allée", "identify", "0", "false", ""}));
    QCOMPARE(lines.at(3).at(0), QStringLiteral("Yard, \"east\""));
    QCOMPARE(lines.at(3).at(3), QStringLiteral("true"));
}

void TestCalcZones::versionOneAndNoZones() {
    for (int version : {1, 2}) {
        const QByteArray site = siteText({camera("Gate", 0, 0, 90)}, {}, {}, version);
        const CalcRun text = check(site);
        QCOMPARE(text.status, 0);
        QVERIFY2(text.out.startsWith("No zones to check: the site has no zones"), text.out);
        const CalcRun json = check(site, "json");
        QCOMPARE(json.status, 0);
        QCOMPARE(json.out, QByteArray("[]\n"));
        QVERIFY(json.err.contains("nothing to check"));
    }
}

void TestCalcZones::badFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kind"); // "file", "folder" or "fifo"
    QTest::addColumn<QByteArray>("message");
    const QList<QByteArray> cameras{camera("Gate", 0, 0, 90)};
    const auto withZone = [&](const QByteArray& z) { return siteText(cameras, {}, {z}); };

    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << "file"
                              << QByteArray("not a site file of the site planner (it is not JSON)");
    QTest::newRow("another program's file")
        << QByteArray(R"({"format": "other-planner", "version": 1})") << "file"
        << QByteArray(R"(its "format" is "other-planner")");
    QTest::newRow("version 3")
        << siteText(cameras, {}, {}, 2).replace(R"("version": 2)", R"("version": 3)") << "file"
        << QByteArray("newer version of the site planner (file "
                      "format 3; this version reads up to 2)");
    QTest::newRow("NaN corner") << withZone(zone("Gate", "[[20, -5], [NaN, -5], [30, 5]]"))
                                << "file"
                                << QByteArray("damaged: it is not valid JSON: parse error at line");
    QTest::newRow("corner out of range")
        << withZone(zone("Gate", "[[20, -5], [1e300, -5], [30, 5]]")) << "file"
        << QByteArray("x of corner 2 of zone 1 must be between -100000 and 100000");
    QTest::newRow("zone of two corners")
        << withZone(zone("Gate", "[[20, -5], [30, -5]]")) << "file"
        << QByteArray(R"("outline" of zone 1 has fewer than 3 corners)");
    QTest::newRow("zone that crosses itself")
        << withZone(zone("Bow", "[[0, 0], [2, 2], [2, 0], [0, 2]]")) << "file"
        << QByteArray(R"(zone 1 "Bow": )");
    QTest::newRow("unknown level key")
        << withZone(zone("Gate", kGateZone, "spot")) << "file"
        << QByteArray(R"("level" of zone 1, "spot", is not a level of the profile en62676-2015)");
    QTest::newRow("control character in a name")
        << withZone(zone("Ga\\u0007te", kGateZone)) << "file"
        << QByteArray(R"("name" of zone 1 holds a control character)");
    QTest::newRow("fence of no height") << siteText(cameras, {wall(kFence, "0")}, {}) << "file"
                                        << QByteArray(R"("heightM" of wall 1 must be above 0)");
    QTest::newRow("walls in a version-1 file")
        << siteText(cameras, {}, {}, 1).replace("\"cameras\"", "\"walls\": [], \"cameras\"")
        << "file" << QByteArray(R"(the site has an unknown member "walls")");
    QTest::newRow("a folder") << QByteArray() << "folder" << QByteArray("Is a directory");
    QTest::newRow("a FIFO") << QByteArray() << "fifo" << QByteArray("not a regular file");
    QTest::newRow("no such file") << QByteArray() << "missing"
                                  << QByteArray("No such file or directory");
}

// Every refusal: exit 2, one line naming the problem and the file, nothing on the output.
void TestCalcZones::badFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    QTemporaryDir rowDir; // a name of its own for each row
    QVERIFY(rowDir.isValid());
    const QString path = rowDir.filePath(QStringLiteral("bad.zsite"));
    if (kind == "file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    } else if (kind == "folder")
        QVERIFY(QDir(rowDir.path()).mkdir(QStringLiteral("bad.zsite")));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const CalcRun r = calc({"--check-zones", path});
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith("zorvane-calc: --check-zones: \"" + QFile::encodeName(path) + "\": "),
             r.err);
    QVERIFY2(r.err.contains(message), r.err);
    QCOMPARE(r.err.count('\n'), 1);
}

void TestCalcZones::notWithOtherWork_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("batch") << QStringList{"--batch", "-"};
    QTest::newRow("a camera") << QStringList{"--focal", "6", "--resolution", "1920x1080"};
    QTest::newRow("a drawing") << QStringList{"--draw", "plan", "--output", "-"};
    QTest::newRow("threads") << QStringList{"--jobs", "2"};
}

void TestCalcZones::notWithOtherWork() {
    QFETCH(QStringList, args);
    const QString site = write(siteText({camera("Gate", 0, 0, 90)}, {}, {zone("Gate", kGateZone)}));
    const CalcRun r = calc(QStringList{"--check-zones", site} + args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains("--check-zones: checks the zones of a site file"), r.err);
}

QTEST_GUILESS_MAIN(TestCalcZones)
#include "tst_calc_zones.moc"
