// The site planner's window as a user drives it: cameras added, moved, turned, duplicated
// and deleted through the window's own actions, on the plan, in the schedule and in the
// properties panel, each undone and redone; what the panel and the schedule show of each
// camera; the schedule written as CSV and read back.

#include "support/calcprocess.hpp"
#include "support/dialogguard.hpp"
#include "support/sitewindow.hpp"

#include "site/projectfile.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include "model/geometry.hpp"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// A row of the schedule as it reads: the name, and the place and direction as the cell
// editors give them (metres and degrees on a metric site).
struct Row {
    QString name;
    double x = 0, y = 0, direction = 0;
};

// The window of one test, and what the tests read of it.
class Fixture : public SiteWindowFixture {
public:
    using SiteWindowFixture::SiteWindowFixture;

    QList<Row> rows() const {
        QList<Row> result;
        const QAbstractItemModel* m = schedule();
        for (int r = 0; r < m->rowCount(); ++r)
            result.append({m->index(r, 0).data().toString(),
                           m->index(r, 1).data(Qt::EditRole).toDouble(),
                           m->index(r, 2).data(Qt::EditRole).toDouble(),
                           m->index(r, 3).data(Qt::EditRole).toDouble()});
        return result;
    }
    // The cell of the named camera's row in the column whose header is `header`.
    QString cell(const QString& name, const QString& header) const {
        const QAbstractItemModel* m = schedule();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() != header)
                continue;
            for (int r = 0; r < m->rowCount(); ++r) {
                if (m->index(r, 0).data().toString() == name)
                    return m->index(r, c).data().toString();
            }
        }
        return QStringLiteral("(no cell %1 of %2)").arg(header, name);
    }

    // Where a point of the plan is in the view.
    QPoint onScreen(QPointF metres) const { return view()->mapFromScene(metres); }
    QPointF onPlan(QPoint pixel) const { return view()->mapToScene(pixel); }

    void click(QPoint at) const { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at); }

    void selectRow(const QString& name) const {
        const QAbstractItemModel* m = schedule();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == name) {
                table()->selectRow(r);
                return;
            }
        }
        QTest::qFail(qPrintable(QStringLiteral("no row %1").arg(name)), __FILE__, __LINE__);
    }

    QString panelText(const char* name) const {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("(no %1)").arg(name);
    }
};

SiteCamera cameraAt(const QString& name, QPointF at, double direction) {
    SiteCamera c;
    c.name = name;
    c.position = at;
    c.direction = direction;
    return c;
}

// The numbers of a text, in order ("4.88 m to 12.0 m": 4.88 and 12).
QList<double> numbersIn(QString text) {
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    QList<double> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.\\d+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured().toDouble());
    return numbers;
}

// How far a shown length may be from the exact one: half its last digit.
double shownTolerance(double shown) {
    const double value = std::abs(shown);
    return value < 10 ? 0.005 : value < 1000 ? 0.05 : 0.5;
}

// A figure as the user reads it, written here from a source's number: lengths with two
// decimals below 10, one below 1,000 and none above, angles with one; the locale's
// separator, no grouping.
QString shownNumber(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.toDouble() == 0)
        text.remove(0, 1); // no "-0.00"
    return text.replace(u'.', QLocale().decimalPoint());
}
QString shownLength(double metres, site::Units units) {
    const bool metric = units == site::Units::Metric;
    const double value = metric ? metres : metres / site::kMetresPerFoot;
    const double magnitude = std::abs(value);
    return shownNumber(value, magnitude < 10     ? 2
                              : magnitude < 1000 ? 1
                                                 : 0) +
           (metric ? u" m"_qs : u" ft"_qs);
}
QString shownAngle(double degrees) {
    return shownNumber(degrees, 1) + u'°';
}

// What a camera's figures must be. The model's own results are the reference; the
// command-line planner's JSON for the same camera can take their place through a second
// implementation that runs zorvane-calc on the camera's settings and reads its answer.
struct ReferenceFigures {
    double horizontalDeg = 0, verticalDeg = 0;
    std::optional<double> nearM;                            // a dead zone up to there
    std::optional<double> farM;                             // none when it sees to the horizon
    QList<std::optional<std::pair<double, double>>> levels; // where each is reached
    QString failure; // why the source gave no figures; empty when it did
};

class FigureSource {
public:
    virtual ~FigureSource() = default;
    virtual ReferenceFigures of(const SiteCamera& camera, const std::string& profile) = 0;
};

class ModelFigures : public FigureSource {
public:
    ReferenceFigures of(const SiteCamera& c, const std::string& profileKey) override {
        site::CameraSpec setup;
        if (c.sensor.isEmpty())
            setup.sensor = {c.sensorWidthMm, c.sensorHeightMm};
        else
            setup.sensor = site::findSensor(c.sensor.toStdString(), c.aspect)->size;
        setup.resolution = {c.resolutionWidth, c.resolutionHeight};
        setup.focalLengthMm = c.focalMm;
        setup.mountHeightM = c.heightM;
        setup.tiltDeg = c.tiltDeg;
        setup.targetHeightM = c.targetHeightM;
        const auto camera = site::prepareCamera(setup);
        const auto profile = site::findProfile(profileKey);
        const site::Coverage coverage = site::coverageOf(*camera, *profile);
        ReferenceFigures figures;
        figures.horizontalDeg = coverage.view.horizontalDeg;
        figures.verticalDeg = coverage.view.verticalDeg;
        if (coverage.view.deadZone)
            figures.nearM = coverage.view.nearM;
        if (!coverage.view.toHorizon)
            figures.farM = coverage.view.farM;
        for (const site::Band& band : coverage.bands)
            figures.levels.append(band.reached ? std::optional(std::pair(band.fromM, band.toM))
                                               : std::nullopt);
        return figures;
    }
};

// zorvane-calc asked for the same camera on its command line, its answer read from its JSON:
// lengths in feet when the site is imperial, as its user would read them.
class CalcFigures : public FigureSource {
public:
    explicit CalcFigures(site::Units units) : units_(units) {}

    ReferenceFigures of(const SiteCamera& c, const std::string& profileKey) override {
        const auto text = [](double v) { return QString::number(v, 'g', 17); };
        QStringList args{u"--format"_qs, u"json"_qs};
        if (c.sensor.isEmpty())
            args << u"--sensor-size"_qs << text(c.sensorWidthMm) + u'x' + text(c.sensorHeightMm);
        else
            args << u"--sensor"_qs << c.sensor << u"--aspect"_qs
                 << QString::fromUtf8(site::aspectName(c.aspect));
        args << u"--resolution"_qs
             << QStringLiteral("%1x%2").arg(c.resolutionWidth).arg(c.resolutionHeight);
        args << u"--focal"_qs
             << (c.varifocal() ? text(c.focalMinMm) + u'-' + text(c.focalMaxMm) : text(c.focalMm));
        args << u"--height"_qs << text(c.heightM) << u"--tilt"_qs << text(c.tiltDeg);
        args << u"--target"_qs << c.target << u"--target-height"_qs << text(c.targetHeightM);
        args << u"--profile"_qs << QString::fromStdString(profileKey);
        if (units_ == site::Units::Imperial)
            args << u"--units"_qs << u"imperial"_qs;

        ReferenceFigures figures;
        const CalcRun run = calc(args);
        QJsonParseError error{};
        const QJsonObject answer = QJsonDocument::fromJson(run.out, &error).object();
        if (run.status != 0 || error.error != QJsonParseError::NoError) {
            figures.failure = QStringLiteral("zorvane-calc %1: status %2, %3")
                                  .arg(args.join(u' '))
                                  .arg(run.status)
                                  .arg(QString::fromUtf8(run.err + run.out));
            return figures;
        }
        // The lens at the camera's setting: a varifocal lens answers for both of its ends.
        QJsonObject lens;
        for (const QJsonValue end : answer[u"geometry"][u"lenses"].toArray()) {
            if (end[u"focal_length_mm"].toDouble() == c.focalMm)
                lens = end.toObject();
        }
        if (lens.isEmpty()) {
            figures.failure = QStringLiteral("no lens of %1 mm in %2")
                                  .arg(c.focalMm)
                                  .arg(QString::fromUtf8(run.out));
            return figures;
        }
        figures.horizontalDeg = lens[u"horizontal_angle_deg"].toDouble();
        figures.verticalDeg = lens[u"vertical_angle_deg"].toDouble();
        if (lens[u"dead_zone"].toBool())
            figures.nearM = length(lens, u"near_edge"_qs);
        if (!lens[u"to_horizon"].toBool())
            figures.farM = length(lens, u"far_edge"_qs);
        for (const QJsonValue band : lens[u"bands"].toArray()) {
            const QJsonObject b = band.toObject();
            figures.levels.append(
                b[u"reached"].toBool()
                    ? std::optional(std::pair(length(b, u"from"_qs), length(b, u"to"_qs)))
                    : std::nullopt);
        }
        return figures;
    }

private:
    // A length of the answer in metres, read in the site's own unit.
    double length(const QJsonObject& o, const QString& stem) const {
        if (units_ == site::Units::Imperial)
            return o[stem + u"_ft"_qs].toDouble(qQNaN()) * site::kMetresPerFoot;
        return o[stem + u"_m"_qs].toDouble(qQNaN());
    }

    site::Units units_;
};

} // namespace

class TestSiteWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A window with the site of `cameras` open.
    std::unique_ptr<Fixture> withSite(const QList<SiteCamera>& cameras,
                                      site::Units units = site::Units::Metric,
                                      const std::string& profile = "en62676-2015") {
        Project project;
        project.cameras = cameras;
        project.units = units;
        project.profile = profile;
        const QString file = path(QStringLiteral("site.zsite"));
        if (!ProjectFile::write(file, project).isEmpty())
            qFatal("the site could not be written");
        auto fixture = std::make_unique<Fixture>(dir_.path());
        fixture->prompts.fileNames = {file};
        fixture->trigger("openAction");
        return fixture;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void addCameraWhereClicked() {
        Fixture f(dir_.path());
        DialogGuard guard;
        f.trigger("addCameraAction");
        const QPoint at = f.view()->viewport()->rect().center() + QPoint(-120, 40);
        const QPointF expected = f.onPlan(at);
        f.click(at);
        QCOMPARE(f.rows().size(), 1);
        const Row added = f.rows().first();
        QCOMPARE(added.name, QStringLiteral("Camera 1"));
        QVERIFY(qAbs(added.x - expected.x()) < 1e-9 && qAbs(added.y - expected.y()) < 1e-9);
        // Another click only selects: the add action places one camera.
        f.click(at + QPoint(200, 0));
        QCOMPARE(f.rows().size(), 1);

        // From the keyboard: the camera stands in the middle of the view.
        QTest::keyClick(f.view(), Qt::Key_Insert);
        QTest::keyClick(f.view(), Qt::Key_Return);
        QCOMPARE(f.rows().size(), 2);
        const QPointF middle = f.onPlan(f.view()->viewport()->rect().center());
        QVERIFY(qAbs(f.rows()[1].x - middle.x()) < 0.1 && qAbs(f.rows()[1].y - middle.y()) < 0.1);
        QCOMPARE(f.rows()[1].name, QStringLiteral("Camera 2"));

        f.trigger("undoAction");
        QCOMPARE(f.rows().size(), 1);
        f.trigger("undoAction");
        QCOMPARE(f.rows().size(), 0);
        f.trigger("redoAction");
        QCOMPARE(f.rows().size(), 1);
        QCOMPARE(f.rows().first().x, added.x);
        QCOMPARE(f.rows().first().y, added.y);
        QVERIFY(f.window->isWindowModified());
    }

    void moveByDragging() {
        auto f = withSite({cameraAt(u"Gate"_qs, {10, 10}, 90), cameraAt(u"Yard"_qs, {20, 12}, 0)});
        DialogGuard guard;
        const double zoom = f->view()->transform().m11();
        const QPoint from = f->onScreen({10, 10});
        f->drag(from, from + QPoint(60, -30), Qt::LeftButton, 6);
        const Row moved = f->rows().first();
        QCOMPARE(moved.name, QStringLiteral("Gate"));
        QVERIFY2(qAbs(moved.x - (10 + 60 / zoom)) < 1.5 / zoom,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(moved.x).arg(moved.y).arg(zoom)));
        QVERIFY(qAbs(moved.y - (10 - 30 / zoom)) < 1.5 / zoom);
        QCOMPARE(f->rows()[1].x, 20.0); // the other stays

        // The whole drag is one step.
        f->trigger("undoAction");
        QCOMPARE(f->rows().first().x, 10.0);
        QCOMPARE(f->rows().first().y, 10.0);
        QVERIFY(!f->window->isWindowModified());
        f->trigger("redoAction");
        QCOMPARE(f->rows().first().x, moved.x);

        // From the keyboard, a tenth of a metre a press.
        f->trigger("moveRightAction");
        f->trigger("moveDownAction");
        QVERIFY(qAbs(f->rows().first().x - (moved.x + 0.1)) < 1e-9);
        QVERIFY(qAbs(f->rows().first().y - (moved.y + 0.1)) < 1e-9);
        f->trigger("undoAction");
        QCOMPARE(f->rows().first().x, moved.x);
    }

    void turnByHandleAndKeys() {
        auto f = withSite({cameraAt(u"Gate"_qs, {10, 10}, 0)});
        DialogGuard guard;
        f->selectRow(u"Gate"_qs);
        // The handle stands ahead of the selected camera; dragged round to its right.
        const QPoint camera = f->onScreen({10, 10});
        const QPoint handle = camera + QPoint(0, -34);
        f->drag(handle, camera + QPoint(80, 0));
        QCOMPARE(f->rows().first().direction, 90.0);
        QCOMPARE(f->rows().first().x, 10.0); // turned, not moved
        f->trigger("undoAction");
        QCOMPARE(f->rows().first().direction, 0.0);
        f->trigger("redoAction");
        QCOMPARE(f->rows().first().direction, 90.0);

        // Ctrl+Left turns 5 degrees anticlockwise; presses in a row are one step.
        QTest::keyClick(f->view(), Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(f->view(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(f->rows().first().direction, 80.0);
        QCOMPARE(f->cell(u"Gate"_qs, u"Direction (°)"_qs), QLocale().toString(80.0, 'f', 1) + u'°');
        f->trigger("undoAction");
        QCOMPARE(f->rows().first().direction, 90.0);
        // Past north it wraps.
        f->trigger("undoAction");
        QTest::keyClick(f->view(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(f->rows().first().direction, 355.0);
    }

    void duplicateAndDelete() {
        auto f = withSite({cameraAt(u"Gate"_qs, {10, 10}, 45), cameraAt(u"Yard"_qs, {20, 12}, 0)});
        DialogGuard guard;
        QVERIFY(!f->window->findChild<QAction*>(u"deleteCameraAction"_qs)->isEnabled());
        // Chosen on the plan with a click.
        f->click(f->onScreen({10, 10}));
        QTest::keyClick(f->view(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f->rows().size(), 3);
        const Row copy = f->rows()[2];
        QCOMPARE(copy.name, QStringLiteral("Gate (copy)"));
        QCOMPARE(copy.x, 11.0);
        QCOMPARE(copy.direction, 45.0);
        QCOMPARE(f->cell(u"Gate (copy)"_qs, u"Tilt (°)"_qs), f->cell(u"Gate"_qs, u"Tilt (°)"_qs));

        // The copy is selected: Delete takes it, then the original, chosen in the schedule.
        QTest::keyClick(f->view(), Qt::Key_Delete);
        QCOMPARE(f->rows().size(), 2);
        f->selectRow(u"Gate"_qs);
        f->trigger("deleteCameraAction");
        QCOMPARE(f->rows().size(), 1);
        QCOMPARE(f->rows().first().name, QStringLiteral("Yard"));

        // Undone, Gate comes back in its place in the list, as it was.
        f->trigger("undoAction");
        QCOMPARE(f->rows().size(), 2);
        QCOMPARE(f->rows().first().name, QStringLiteral("Gate"));
        QCOMPARE(f->rows().first().direction, 45.0);
        f->trigger("undoAction");
        f->trigger("undoAction");
        QCOMPARE(f->rows().size(), 2);
        QVERIFY(!f->window->isWindowModified());
        f->trigger("redoAction");
        f->trigger("redoAction");
        f->trigger("redoAction");
        QCOMPARE(f->rows().size(), 1);
    }

    // The schedule and the panel change a camera too, and a row chosen in the schedule is
    // the camera the plan and the panel show.
    void scheduleAndPanelEdit() {
        auto f = withSite({cameraAt(u"Gate"_qs, {10, 10}, 45), cameraAt(u"Yard"_qs, {20, 12}, 0)});
        DialogGuard guard;
        f->selectRow(u"Yard"_qs);
        auto* name = f->window->findChild<QLineEdit*>(u"nameEdit"_qs);
        QCOMPARE(name->text(), QStringLiteral("Yard"));
        QCOMPARE(name->accessibleName(), QStringLiteral("Camera name"));

        auto* tilt = f->window->findChild<QDoubleSpinBox*>(u"tiltSpin"_qs);
        tilt->setFocus();
        tilt->selectAll();
        QTest::keyClicks(tilt, u"42"_qs);
        QTest::keyClick(tilt, Qt::Key_Return);
        QCOMPARE(f->cell(u"Yard"_qs, u"Tilt (°)"_qs), QLocale().toString(42.0, 'f', 1) + u'°');
        QCOMPARE(f->cell(u"Gate"_qs, u"Tilt (°)"_qs), QLocale().toString(30.0, 'f', 1) + u'°');
        // Stepped with the arrow key twice: one step more, merged.
        QTest::keyClick(tilt, Qt::Key_Up);
        QTest::keyClick(tilt, Qt::Key_Up);
        QCOMPARE(tilt->value(), 44.0);
        f->trigger("undoAction");
        QCOMPARE(tilt->value(), 30.0);
        f->trigger("redoAction");
        QCOMPARE(tilt->value(), 44.0);

        // A cell typed in the schedule.
        QAbstractItemModel* m = f->schedule();
        int heightColumn = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal).toString() == u"Height (m)")
                heightColumn = c;
        }
        const int gateRow = m->index(0, 0).data().toString() == u"Gate" ? 0 : 1;
        QVERIFY(m->setData(m->index(gateRow, heightColumn), 6.5));
        QCOMPARE(f->cell(u"Gate"_qs, u"Height (m)"_qs),
                 QLocale().toString(6.5, 'f', 2) + QStringLiteral(" m"));
        QVERIFY(!m->setData(m->index(gateRow, heightColumn), -1)); // refused, nothing changes
        QVERIFY(!m->setData(m->index(gateRow, 0), QString(200, u'x')));
        f->trigger("undoAction");
        QCOMPARE(f->cell(u"Gate"_qs, u"Height (m)"_qs),
                 QLocale().toString(3.0, 'f', 2) + QStringLiteral(" m"));

        // Sorted by a column, rows still lead to their cameras.
        f->table()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(f->rows().first().name, QStringLiteral("Yard"));
        f->table()->selectRow(1);
        QCOMPARE(name->text(), QStringLiteral("Gate"));
    }

    // What the panel and the schedule show of a camera are its figures, for cameras of
    // every kind, in both unit systems and in each profile: the engine's own, and the
    // command-line planner's for the same camera, each as the user reads it.
    void figuresOfCameras_data() {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<double>("focal");
        QTest::addColumn<QPointF>("focalRange"); // shortest and longest; none for a fixed lens
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("tilt");
        QTest::addColumn<double>("targetHeight");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<QString>("profile");
        const QPointF fixed;
        QTest::newRow("doorway, 1/2.8\" 16:9 4 mm")
            << u"1/2.8\""_qs << u"16:9"_qs << QSizeF() << QSize(1920, 1080) << 4.0 << fixed << 3.0
            << 30.0 << 1.6 << false << u"en62676-2015"_qs;
        QTest::newRow("car park, long lens, feet")
            << u"1/1.8\""_qs << u"16:9"_qs << QSizeF() << QSize(3840, 2160) << 25.0 << fixed << 8.0
            << 12.0 << 1.6 << true << u"en62676-2015"_qs;
        QTest::newRow("sees the horizon")
            << u"1/3\""_qs << u"16:9"_qs << QSizeF() << QSize(1280, 720) << 2.8 << fixed << 4.0
            << 5.0 << 1.6 << false << u"iec62676-2025"_qs;
        QTest::newRow("straight down, no dead zone")
            << u"1/2.8\""_qs << u"16:9"_qs << QSizeF() << QSize(1920, 1080) << 2.8 << fixed << 3.0
            << 90.0 << 1.6 << false << u"en62676-2015"_qs;
        QTest::newRow("sensor by size, car, share of the picture")
            << QString() << QString() << QSizeF(7.2, 5.4) << QSize(2592, 1944) << 12.0 << fixed
            << 6.0 << 20.0 << 1280.0 / 900.0 << false << u"screen-height"_qs;
        QTest::newRow("on the ground, level")
            << u"1/2.8\""_qs << u"16:9"_qs << QSizeF() << QSize(1920, 1080) << 6.0 << fixed << 0.0
            << 0.0 << 1.6 << true << u"en62676-2015"_qs;
        QTest::newRow("1/3\" 4:3, steep, dead zone")
            << u"1/3\""_qs << u"4:3"_qs << QSizeF() << QSize(1280, 960) << 8.0 << fixed << 6.0
            << 62.0 << 1.6 << false << u"en62676-2015"_qs;
        QTest::newRow("varifocal at its long end, feet")
            << u"1/2.7\""_qs << u"16:9"_qs << QSizeF() << QSize(2560, 1440) << 12.0
            << QPointF(2.8, 12) << 4.5 << 18.0 << 1.7 << true << u"iec62676-2025"_qs;
        QTest::newRow("varifocal at its wide end, low tilt, no far edge")
            << u"1/2.8\""_qs << u"4:3"_qs << QSizeF() << QSize(2048, 1536) << 2.7
            << QPointF(2.7, 13.5) << 3.5 << 8.0 << 1.6 << false << u"en62676-2015"_qs;
    }
    void figuresOfCameras() {
        QFETCH(QString, sensor);
        QFETCH(QString, aspect);
        QFETCH(QSizeF, size);
        QFETCH(QSize, resolution);
        QFETCH(double, focal);
        QFETCH(QPointF, focalRange);
        QFETCH(double, height);
        QFETCH(double, tilt);
        QFETCH(double, targetHeight);
        QFETCH(bool, imperial);
        QFETCH(QString, profile);
        SiteCamera c = cameraAt(u"Cam"_qs, {5, 5}, 0);
        c.sensor = sensor;
        c.aspect = aspect == u"4:3" ? site::Aspect::FourThree : site::Aspect::SixteenNine;
        c.sensorWidthMm = size.width();
        c.sensorHeightMm = size.height();
        c.resolutionWidth = resolution.width();
        c.resolutionHeight = resolution.height();
        c.focalMm = focal;
        c.focalMinMm = focalRange.x();
        c.focalMaxMm = focalRange.y();
        c.heightM = height;
        c.tiltDeg = tilt;
        c.targetHeightM = targetHeight;
        const site::Units units = imperial ? site::Units::Imperial : site::Units::Metric;
        auto f = withSite({c}, units, profile.toStdString());
        DialogGuard guard;
        f->selectRow(u"Cam"_qs);
        QVERIFY2(f->panelText("horizontalAngleValue") != u"–", "the camera has no figures");

        const double perUnit = imperial ? site::kMetresPerFoot : 1.0;
        const auto sameLength = [&](const QString& shown, double metres) {
            const QList<double> numbers = numbersIn(shown);
            return numbers.size() == 1 &&
                   qAbs(numbers.first() - metres / perUnit) <= shownTolerance(numbers.first());
        };
        const auto sameAngle = [](const QString& shown, double degrees) {
            const QList<double> numbers = numbersIn(shown);
            return numbers.size() == 1 && qAbs(numbers.first() - degrees) <= 0.05;
        };
        const QString unit = imperial ? u" ft"_qs : u" m"_qs;
        // A figure as the panel and the schedule write it.
        const auto lengthText = [&](double metres) { return shownLength(metres, units); };
        const auto angleText = [](double degrees) { return shownAngle(degrees); };
        const auto found = site::findProfile(profile.toStdString());
        const site::Profile& levels = *found;

        ModelFigures model;
        CalcFigures calc(units);
        for (FigureSource* source : std::initializer_list<FigureSource*>{&model, &calc}) {
            const ReferenceFigures expected = source->of(c, profile.toStdString());
            QVERIFY2(expected.failure.isEmpty(), qPrintable(expected.failure));
            const char* const from = source == &model ? "the engine" : "zorvane-calc";
            const auto says = [from](const QString& shown, const QString& wanted) {
                return QStringLiteral("shown %1, %2 says %3")
                    .arg(shown, QLatin1String(from), wanted);
            };

            const QString horizontal = angleText(expected.horizontalDeg);
            for (const QString& shown : {f->panelText("horizontalAngleValue"),
                                         f->cell(u"Cam"_qs, u"Horizontal angle"_qs)}) {
                QVERIFY2(sameAngle(shown, expected.horizontalDeg),
                         qPrintable(says(shown, horizontal)));
                QVERIFY2(shown == horizontal, qPrintable(says(shown, horizontal)));
            }
            const QString vertical = angleText(expected.verticalDeg);
            for (const QString& shown :
                 {f->panelText("verticalAngleValue"), f->cell(u"Cam"_qs, u"Vertical angle"_qs)}) {
                QVERIFY2(sameAngle(shown, expected.verticalDeg), qPrintable(says(shown, vertical)));
                QVERIFY2(shown == vertical, qPrintable(says(shown, vertical)));
            }
            for (const QString& shown :
                 {f->panelText("deadZoneValue"), f->cell(u"Cam"_qs, u"Dead zone"_qs)}) {
                if (expected.nearM) {
                    const QString near = lengthText(*expected.nearM);
                    QVERIFY2(sameLength(shown.section(u' ', 0, 1), *expected.nearM) &&
                                 shown.contains(unit),
                             qPrintable(says(shown, near)));
                    QVERIFY2(shown == near || shown == near + u" from the mast"_qs,
                             qPrintable(says(shown, near)));
                } else {
                    QVERIFY2(numbersIn(shown).isEmpty(), qPrintable(says(shown, u"none"_qs)));
                }
            }
            for (const QString& shown :
                 {f->panelText("farEdgeValue"), f->cell(u"Cam"_qs, u"Far edge"_qs)}) {
                if (expected.farM) {
                    const QString far = lengthText(*expected.farM);
                    QVERIFY2(sameLength(shown, *expected.farM) && shown.endsWith(unit),
                             qPrintable(says(shown, far)));
                    QVERIFY2(shown == far, qPrintable(says(shown, far)));
                } else {
                    QVERIFY2(numbersIn(shown).isEmpty(), qPrintable(says(shown, u"none"_qs)));
                }
            }
            QCOMPARE(expected.levels.size(), qsizetype(levels.levels.size()));
            for (qsizetype i = 0; i < expected.levels.size(); ++i) {
                const QString panel =
                    f->panelText(qPrintable(QStringLiteral("levelValue%1").arg(i)));
                const QString cell =
                    f->cell(u"Cam"_qs, QString::fromStdString(levels.levels[i].name));
                for (const QString& shown : {panel, cell}) {
                    const QList<double> numbers = numbersIn(shown);
                    if (!expected.levels[i]) {
                        QVERIFY2(numbers.isEmpty(), qPrintable(says(shown, u"not reached"_qs)));
                        continue;
                    }
                    const QString range = QStringLiteral("%1 to %2")
                                              .arg(lengthText(expected.levels[i]->first),
                                                   lengthText(expected.levels[i]->second));
                    QVERIFY2(numbers.size() == 2, qPrintable(says(shown, range)));
                    QVERIFY2(qAbs(numbers[0] - expected.levels[i]->first / perUnit) <=
                                     shownTolerance(numbers[0]) &&
                                 qAbs(numbers[1] - expected.levels[i]->second / perUnit) <=
                                     shownTolerance(numbers[1]),
                             qPrintable(says(shown, range)));
                    QVERIFY2(shown == range, qPrintable(says(shown, range)));
                }
            }
        }
    }
};

QTEST_MAIN(TestSiteWindow)
#include "tst_site_window.moc"
