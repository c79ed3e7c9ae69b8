// The site planner on a large site: 500 cameras on a floor plan picture of 8000 x 6000
// pixels, in the real window (offscreen unless QT_QPA_PLATFORM says otherwise). Prints the
// time to open the site, of a full repaint of the plan fitted to the window and at one
// picture pixel to a screen pixel, from a change of one camera's tilt to its coverage
// redrawn, the same with 200 walls on the site and from a wall moved to the coverages it
// reaches redrawn, the time and size of the report of 100 cameras, and the peak memory.
//
// With --zones, the coverage check in the window instead: 500 cameras, 2,000 wall segments
// and 50 zones on a square of 1,000 m: the full check, a repaint with the coverage map and
// the gaps shown, and from one camera moved to the zones' table and the plan's layers
// brought up to date. --zones-hold SECONDS [PIXELS_PER_METRE] shows that site on the screen
// that long, for a look at it: fitted to the window, or its middle at that zoom.

#include "site/commands.hpp"
#include "site/planscene.hpp"
#include "site/planview.hpp"
#include "site/projectfile.hpp"
#include "site/prompts.hpp"
#include "site/report.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <QDockWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

using namespace zorvane;

namespace {

constexpr int kCameras = 500;
constexpr int kReportCameras = 100;
constexpr int kRepeats = 30;
constexpr int kWalls = 200;
const QSize kPicture(8000, 6000);
constexpr double kMetresPerPixel = 0.0125; // 100 m x 75 m

// Answers nothing is asked of it: the bench opens and saves by name.
class Silent : public Prompts {
public:
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    Unsaved unsavedChanges(QWidget*, const QString&) override { return Unsaved::Discard; }
    bool restoreRecovery(QWidget*, const QString&) override { return false; }
    std::optional<double> length(QWidget*, const QString&, const QString&, double, double, double,
                                 int) override {
        return std::nullopt;
    }
    std::optional<std::optional<double>> wallHeight(QWidget*, const QString&, const QString&,
                                                    std::optional<double>, double, int) override {
        return std::nullopt;
    }
    std::optional<ZoneProperties> zoneProperties(QWidget*, const QString&, const ZoneProperties&,
                                                 const QList<QPair<QString, QString>>&) override {
        return std::nullopt;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    void information(QWidget*, const QString&, const QString&) override {}
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
};

// A floor plan: rooms along corridors, doors, and a grid of columns, as a drawing office
// scans it.
QByteArray planPng() {
    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 242));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 45), 14));
    painter.drawRect(40, 40, kPicture.width() - 80, kPicture.height() - 80);
    painter.setPen(QPen(QColor(40, 40, 45), 8));
    for (int x = 400; x < kPicture.width() - 100; x += 400)
        for (int y = 300; y < kPicture.height() - 100; y += 900) {
            painter.drawLine(x, y, x, y + 600);
            painter.drawLine(x - 400, y + 600, x - 60, y + 600);
        }
    painter.setPen(QPen(QColor(120, 120, 130), 2));
    painter.setBrush(QColor(200, 200, 205));
    for (int x = 200; x < kPicture.width(); x += 800)
        for (int y = 150; y < kPicture.height(); y += 600)
            painter.drawRect(x - 20, y - 20, 40, 40);
    // Hatched rooms and a light speckle, as a scanned drawing has: a picture of some
    // megabytes, not a few hundred kilobytes.
    painter.setPen(QPen(QColor(150, 150, 160), 2));
    for (int x = 0; x + 400 < kPicture.width(); x += 800)
        for (int y = 300; y + 600 < kPicture.height(); y += 1800)
            for (int d = 0; d < 1000; d += 14)
                painter.drawLine(x + std::max(0, d - 600), y + std::min(d, 600),
                                 x + std::min(d, 400), y + std::max(0, d - 400));
    QRandomGenerator speckle(8000);
    for (int i = 0; i < 400000; ++i)
        image.setPixel(int(speckle.bounded(kPicture.width())),
                       int(speckle.bounded(kPicture.height())), qRgb(120, 120, 125));
    painter.setFont(QFont(QStringLiteral("Sans Serif"), 60));
    for (int i = 0; i < 40; ++i)
        painter.drawText(QPointF(500 + (i % 8) * 900, 800 + (i / 8) * 1000),
                         QStringLiteral("Room %1").arg(i + 1));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Walls 4 to 12 m long, across the site or along it, at random; one in four a fence of
// 1 to 2 m.
QList<SiteWall> walls(int count) {
    QRandomGenerator random(2015);
    QList<SiteWall> list;
    const double width = kPicture.width() * kMetresPerPixel;
    const double height = kPicture.height() * kMetresPerPixel;
    for (int i = 0; i < count; ++i) {
        const QPointF from(random.bounded(width), random.bounded(height));
        const double length = 4 + random.bounded(8.0);
        SiteWall wall;
        wall.path = {from, from + (i % 2 ? QPointF(length, 0) : QPointF(0, length))};
        if (i % 4 == 0)
            wall.heightM = 1 + random.bounded(1.0);
        list.append(wall);
    }
    return list;
}

QList<SiteCamera> cameras(int count) {
    QRandomGenerator random(62676);
    QList<SiteCamera> list;
    const double width = kPicture.width() * kMetresPerPixel;
    const double height = kPicture.height() * kMetresPerPixel;
    const double focals[] = {2.8, 4, 6, 8, 12};
    for (int i = 0; i < count; ++i) {
        SiteCamera c;
        c.name = QStringLiteral("Camera %1").arg(i + 1);
        c.position = {random.bounded(width), random.bounded(height)};
        c.direction = double(random.bounded(360));
        c.focalMm = focals[i % 5];
        c.heightM = 2.5 + random.bounded(4.0);
        c.tiltDeg = 25 + random.bounded(20.0);
        list.append(c);
    }
    return list;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds each run of `step` takes.
std::vector<double> timed(int runs, const std::function<void()>& prepare,
                          const std::function<void()>& step) {
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        prepare();
        timer.start();
        step();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

void row(const char* what, const std::vector<double>& ms) {
    std::printf("| %-58s | %8.2f | %8.2f | %8.2f |\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

long peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The check's site: 400 buildings of four walls and 100 fences of four runs, 1.2 m high, 8
// to 30 m across; cameras 3 to 8 m up, tilted 5 to 30°, 2.8 to 12 mm lenses at 1080p or
// 4 MP; zones of 20 to 80 m needing Detect, Observe or Recognise. The same site every run.
constexpr double kZonesSide = 1000;
Project zonesSite() {
    QRandomGenerator random(20240611);
    const auto uniform = [&](double lo, double hi) { return lo + random.bounded(hi - lo); };
    Project project;
    for (int i = 0; i < kCameras; ++i) {
        SiteCamera c;
        c.name = QStringLiteral("Camera %1").arg(i + 1);
        c.position = {uniform(0, kZonesSide), uniform(0, kZonesSide)};
        c.direction = std::round(uniform(0, 360));
        c.focalMm = std::round(uniform(2.8, 12) * 10) / 10;
        c.heightM = std::round(uniform(3, 8) * 10) / 10;
        c.tiltDeg = std::round(uniform(5, 30));
        if (i % 2) {
            c.resolutionWidth = 2560;
            c.resolutionHeight = 1440;
        }
        c.targetHeightM = 1.8;
        project.cameras.append(c);
    }
    for (int i = 0; i < 500; ++i) {
        const QPointF centre(uniform(0, kZonesSide), uniform(0, kZonesSide));
        const double w = uniform(8, 30), h = uniform(8, 30), a = uniform(0, M_PI);
        const auto at = [&](double x, double y) {
            return centre +
                   QPointF(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
        };
        SiteWall wall;
        if (i % 5 == 4) {
            for (int k = 0; k <= 4; ++k)
                wall.path.append(at(k * w / 2, (k % 2) * h / 4));
            wall.heightM = 1.2;
        } else {
            wall.path = {at(0, 0), at(w, 0), at(w, h), at(0, h), at(0, 0)};
        }
        project.walls.append(wall);
    }
    const char* levels[] = {"detect", "observe", "recognise"};
    for (int i = 0; i < 50; ++i) {
        const double x = uniform(0, kZonesSide - 80), y = uniform(0, kZonesSide - 80);
        const double w = uniform(20, 80), h = uniform(20, 80);
        project.zones.append({QStringLiteral("Zone %1").arg(i + 1),
                              QString::fromLatin1(levels[i % 3]),
                              QColor::fromHsv((i * 47) % 360, 200, 190),
                              {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
    }
    return project;
}

} // namespace

// The coverage check in the window on the site above.
int zonesBench(int holdSeconds, double holdZoom) {
    QTemporaryDir dir;
    SiteSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    settings.setCoverageMap(true);
    Silent prompts;
    SiteWindow window(settings, prompts);
    window.resize(1600, 1000);
    window.show();
    auto* zonesDock = window.findChild<QDockWidget*>(QStringLiteral("zonesDock"));
    zonesDock->raise();
    auto* zonesTable = window.findChild<QTableView*>(QStringLiteral("zonesTable"));
    QApplication::processEvents();
    SiteDocument& document = window.document();
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("planView"));
    auto* viewport = view->viewport();
    auto& scene = *static_cast<PlanScene*>(view->scene());
    QAction* fit = window.findChild<QAction*>(QStringLiteral("fitToSiteAction"));
    QAction* actualSize = window.findChild<QAction*>(QStringLiteral("actualSizeAction"));
    const Project site = zonesSite();
    if (holdSeconds > 0) {
        document.reset(site, {});
        fit->trigger();
        if (holdZoom > 0) {
            static_cast<PlanView*>(view)->setZoom(holdZoom);
            view->centerOn(kZonesSide / 2, kZonesSide / 2);
        }
        QTimer::singleShot(holdSeconds * 1000, &window, &QWidget::close);
        return QApplication::exec();
    }

    std::printf("\n| %-58s | %8s | %8s | %8s |\n", "ms", "median", "min", "max");
    std::printf("|%s|----------|----------|----------|\n", std::string(60, '-').c_str());
    // The site set in the window, every zone's answer and the map asked for: the check from
    // nothing.
    const auto everyAnswer = [&] {
        const site::CoverageModel& check = document.coverage();
        for (std::size_t z = 0; z < check.zoneCount(); ++z)
            check.zoneResult(z);
        check.levelMap();
    };
    row("full check (site set, every zone and the map)", timed(
                                                             3, [] {},
                                                             [&] {
                                                                 document.reset(site, {});
                                                                 everyAnswer();
                                                             }));
    row("site set, checked and shown (first paint)", timed(
                                                         3, [] {},
                                                         [&] {
                                                             document.reset(site, {});
                                                             QApplication::processEvents();
                                                             viewport->repaint();
                                                         }));
    // The repaints and the moves with the map and the gaps shown, then without them: what
    // the check's layers add to the plan's own cost.
    CameraId middle = document.cameraIds().first();
    double nearest = 1e9;
    for (CameraId id : document.cameraIds()) {
        const double d =
            QLineF(document.camera(id).position, {kZonesSide / 2, kZonesSide / 2}).length();
        if (d < nearest) {
            nearest = d;
            middle = id;
        }
    }
    QList<CameraId> spread;
    for (qsizetype i = 0; i < document.cameraIds().size(); i += 13)
        spread.append(document.cameraIds()[i]);
    int step = 0;
    // One camera moved 2 m and back, as a drag's step does it, until the zones' table and
    // the plan are painted again (painted at once: the window would paint them when its
    // next frame is due).
    const auto moves = [&](const QString& what, const QList<CameraId>& ids) {
        row(qPrintable(what), timed(
                                  kRepeats, [] {},
                                  [&] {
                                      const CameraId id = ids[step % ids.size()];
                                      const QPointF at = document.camera(id).position;
                                      scene.moveCamera(id, at + QPointF((step++ % 2) ? -2 : 2, 0),
                                                       nextGesture());
                                      QApplication::processEvents(); // layers, table
                                      viewport->repaint();
                                      zonesTable->viewport()->repaint();
                                  }));
    };
    QAction* map = window.findChild<QAction*>(QStringLiteral("coverageMapAction"));
    QAction* gaps = window.findChild<QAction*>(QStringLiteral("gapsAction"));
    for (const bool layers : {true, false}) {
        map->setChecked(layers);
        gaps->setChecked(layers);
        const QString shown = layers ? QStringLiteral("map and gaps") : QStringLiteral("no layer");
        const auto repaints = [&](const QString& zoom) {
            row(qPrintable(QStringLiteral("repaint, %1, %2").arg(shown, zoom)),
                timed(
                    kRepeats, [] {}, [&] { viewport->repaint(); }));
            row(qPrintable(QStringLiteral("repaint, %1, %2, ground redrawn").arg(shown, zoom)),
                timed(
                    kRepeats, [&] { view->resetCachedContent(); }, [&] { viewport->repaint(); }));
        };
        // Fitted: the whole site; moves of a camera at every thirteenth place of the list.
        fit->trigger();
        QApplication::processEvents();
        repaints(QStringLiteral("fit"));
        moves(QStringLiteral("camera moved to table and plan updated, %1, fit").arg(shown), spread);
        // A metre to 50 pixels around the camera nearest to the middle of the site, moved.
        actualSize->trigger();
        view->centerOn(document.camera(middle).position);
        QApplication::processEvents();
        repaints(QStringLiteral("1:1"));
        moves(QStringLiteral("camera moved to table and plan updated, %1, 1:1").arg(shown),
              {middle});
    }
    return 0;
}

// The planner with a site open, in a process of its own: its peak memory.
int openOnly(const QString& site) {
    QTemporaryDir dir;
    SiteSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    Silent prompts;
    SiteWindow window(settings, prompts);
    window.resize(1600, 1000);
    window.show();
    window.openFile(site);
    QApplication::processEvents();
    std::printf("%ld\n", peakMebibytes());
    return 0;
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--open")
        return openOnly(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && QByteArray(argv[1]) == "--zones")
        return zonesBench(0, 0);
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--zones-hold")
        return zonesBench(std::max(1, QByteArray(argv[2]).toInt()),
                          argc == 4 ? QByteArray(argv[3]).toDouble() : 0);
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

    std::printf("Making the site: %d cameras on a plan of %d x %d pixels...\n", kCameras,
                kPicture.width(), kPicture.height());
    const QByteArray png = planPng();
    Project project;
    project.picture = PlanPicture::load(png).picture;
    project.metresPerPixel = kMetresPerPixel;
    project.cameras = cameras(kCameras);
    const QString site = dir.filePath(QStringLiteral("large.zsite"));
    if (!ProjectFile::write(site, project).isEmpty())
        return 1;
    std::printf("Site file: %.1f MiB (plan picture %.1f MiB as PNG)\n",
                double(QFileInfo(site).size()) / (1 << 20), double(png.size()) / (1 << 20));
    project = Project{};
    {
        QProcess alone;
        alone.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), site});
        alone.waitForFinished(600000);
        std::printf("Peak memory of the planner with the site open: %s MiB\n",
                    alone.readAllStandardOutput().trimmed().constData());
    }

    SiteSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    Silent prompts;
    SiteWindow window(settings, prompts);
    window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("planView"));
    auto* viewport = view->viewport();
    QAction* fit = window.findChild<QAction*>(QStringLiteral("fitToSiteAction"));
    QAction* actualSize = window.findChild<QAction*>(QStringLiteral("actualSizeAction"));

    std::printf("\n| %-58s | %8s | %8s | %8s |\n", "ms", "median", "min", "max");
    std::printf("|%s|----------|----------|----------|\n", std::string(60, '-').c_str());
    // Opening: the file read and checked, the picture decoded, every camera worked out,
    // the window painted.
    row("open the site (read, decode, 500 cameras, first paint)", timed(
                                                                      5, [] {},
                                                                      [&] {
                                                                          window.openFile(site);
                                                                          viewport->repaint();
                                                                      }));
    const long peakOpen = peakMebibytes();

    // Fitted to the window: the whole plan, every coverage.
    fit->trigger();
    QApplication::processEvents();
    row("full repaint, fit to site", timed(
                                         kRepeats, [] {}, [&] { viewport->repaint(); }));
    row("full repaint, fit to site, background cache emptied",
        timed(
            kRepeats, [&] { view->resetCachedContent(); }, [&] { viewport->repaint(); }));
    // One picture pixel to a screen pixel, in the middle of the site.
    actualSize->trigger();
    QApplication::processEvents();
    row("full repaint, 1:1", timed(
                                 kRepeats, [] {}, [&] { viewport->repaint(); }));
    row("full repaint, 1:1, background cache emptied",
        timed(
            kRepeats, [&] { view->resetCachedContent(); }, [&] { viewport->repaint(); }));

    // One camera's tilt typed into its panel, until its coverage is painted again: the
    // camera whose coverage is of the middle size, and the one of the largest (a short lens
    // that sees 60 m away, whose ground is a good part of the site).
    SiteDocument& document = window.document();
    std::vector<std::pair<double, int>> sizes;
    for (int i = 0; i < document.cameraIds().size(); ++i) {
        const site::Drawing& plan = document.figures(document.cameraIds()[i]).plan;
        sizes.push_back({(plan.max.x - plan.min.x) * (plan.max.y - plan.min.y), i});
    }
    std::sort(sizes.begin(), sizes.end());
    auto* table = window.findChild<QTableView*>(QStringLiteral("scheduleTable"));
    auto* tilt = window.findChild<QDoubleSpinBox*>(QStringLiteral("tiltSpin"));
    int step = 0;
    const auto tiltOf = [&](const char* what, int row, bool actual) {
        table->selectRow(row);
        if (actual) {
            view->centerOn(document.camera(document.cameraIds()[row]).position);
            actualSize->trigger();
        } else {
            fit->trigger();
        }
        QApplication::processEvents();
        const double base = tilt->value();
        ::row(what, timed(
                        kRepeats, [] {},
                        [&] {
                            tilt->setValue(base + (++step % 2 ? 1.0 : 0.0));
                            QApplication::processEvents(); // the scene's update and the paint
                        }));
    };
    const int middle = sizes[sizes.size() / 2].second, largest = sizes.back().second;
    tiltOf("tilt changed to coverage redrawn: middle camera, fit", middle, false);
    tiltOf("tilt changed to coverage redrawn: middle camera, 1:1", middle, true);
    tiltOf("tilt changed to coverage redrawn: largest coverage, fit", largest, false);
    tiltOf("tilt changed to coverage redrawn: largest coverage, 1:1", largest, true);

    // Walls: each one drawn is a step of its own, and every camera whose sight lines it
    // crosses is checked again; the bands they hide are painted cut to what is seen.
    fit->trigger();
    QApplication::processEvents();
    const QList<SiteWall> drawn = walls(kWalls);
    row("200 walls drawn, one step each, until painted",
        timed(
            1, [] {},
            [&] {
                for (const SiteWall& w : drawn)
                    document.undoStack().push(new AddWallCommand(document, w));
                viewport->repaint();
            }));
    row("full repaint, fit to site, background cache emptied, walls",
        timed(
            kRepeats, [&] { view->resetCachedContent(); }, [&] { viewport->repaint(); }));
    actualSize->trigger();
    QApplication::processEvents();
    row("full repaint, 1:1, background cache emptied, walls",
        timed(
            kRepeats, [&] { view->resetCachedContent(); }, [&] { viewport->repaint(); }));
    fit->trigger();
    QApplication::processEvents();
    const WallId moving = document.wallIds()[kWalls / 2];
    const int gesture = nextGesture();
    row("a wall dragged 0.5 m to coverages redrawn, fit",
        timed(
            kRepeats, [] {},
            [&] {
                const QPointF by(++step % 2 ? 0.5 : -0.5, 0);
                document.undoStack().push(
                    new EditWallCommand(document, moving, moved(document.wall(moving), by),
                                        EditWallCommand::Kind::Move, gesture));
                QApplication::processEvents();
            }));

    // The report of 100 cameras on the same plan.
    Project hundred;
    hundred.picture = PlanPicture::load(png).picture;
    hundred.metresPerPixel = kMetresPerPixel;
    hundred.cameras = cameras(kReportCameras);
    const QString reportSite = dir.filePath(QStringLiteral("hundred.zsite"));
    ProjectFile::write(reportSite, hundred);
    hundred = Project{};
    window.openFile(reportSite);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const auto report = timed(
        3, [] {}, [&] { SiteReport(window.document(), QStringLiteral("Hundred")).writePdf(pdf); });
    row("report of 100 cameras as PDF", report);
    std::printf("\nReport of %d cameras: %.1f MiB\n", kReportCameras,
                double(QFileInfo(pdf).size()) / (1 << 20));
    std::printf("Peak memory of this benchmark (which also drew the plan): %ld MiB after opening "
                "the site, %ld MiB at the end\n",
                peakOpen, peakMebibytes());
    return 0;
}
