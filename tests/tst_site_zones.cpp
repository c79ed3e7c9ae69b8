// The coverage check in the site planner's window, on a site worked out by hand: one camera
// looking up the plan, a zone on its axis that the camera sees whole at the zone's level,
// and a wall in front of the zone from the axis to the right, beyond the view. The wall
// hides the right half of the zone and nothing of the left: 50.0 % covered, a fail.

#include "support/dialogguard.hpp"
#include "support/pdf.hpp"
#include "support/sitewindow.hpp"

#include "site/commands.hpp"
#include "site/planscene.hpp"
#include "site/projectfile.hpp"

#include <QDockWidget>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QPointF kMast(20, 40); // the camera, looking up the plan (direction 0)
const QColor kZoneColour(0x20, 0xa0, 0x30);

// The default camera (4 mm, 1/2.8", 3 m up, tilted 30°) detects a man from 1.8 to 13.4 m
// and identifies him to 5.3 m; the zone lies 8 to 12 m up the axis, 4 m wide, well inside
// the view, and the wall 1 m before it.
SiteZone yard() {
    return {QStringLiteral("Yard"),
            QStringLiteral("detect"),
            kZoneColour,
            {{18, 32}, {22, 32}, {22, 28}, {18, 28}}};
}
const SiteWall kWallAcross{{{20, 33}, {40, 33}}, std::nullopt};

Project handWorkedSite() {
    Project project;
    SiteCamera camera;
    camera.name = QStringLiteral("Gate");
    camera.position = kMast;
    project.cameras = {camera};
    project.walls = {kWallAcross};
    project.zones = {yard()};
    return project;
}

// The row's texts, column by column.
QStringList rowTexts(const QAbstractItemModel* model, int row) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts.append(model->index(row, c).data().toString());
    return texts;
}

} // namespace

class TestSiteZones : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    struct Window : SiteWindowFixture {
        // The hand-worked site, saved and opened as a user does it.
        explicit Window(const QString& folder) : SiteWindowFixture(folder) {
            const QString file = folder + QStringLiteral("/yard.zsite");
            if (!ProjectFile::write(file, handWorkedSite()).isEmpty())
                QTest::qFail("the site could not be written", __FILE__, __LINE__);
            prompts.fileNames = {file};
            trigger("openAction");
            QCoreApplication::processEvents();
        }
        SiteDocument& document() { return window->document(); }
        QTableView* zones() const {
            return window->findChild<QTableView*>(QStringLiteral("zonesTable"));
        }
        PlanScene& scene() const { return *static_cast<PlanScene*>(view()->scene()); }
        // The plan's viewport as the screen shows it, a point of the plan's metres to a pixel.
        QImage plan() const { return view()->viewport()->grab().toImage(); }
        QPoint onScreen(QPointF metres) const { return view()->mapFromScene(metres); }
    };

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The dock follows the check: half the zone behind the wall, then the wall moved away
    // and the whole zone seen, then the move undone.
    void dockShowsTheCheck() {
        Window w(dir_.path());
        QVERIFY(w.window->findChild<QDockWidget*>(QStringLiteral("zonesDock")));
        // A site with zones opens with their answer in front of the schedule.
        QString front;
        for (const QTabBar* tabs : w.window->findChildren<QTabBar*>()) {
            if (tabs->count() == 2)
                front = tabs->tabText(tabs->currentIndex());
        }
        QCOMPARE(front, QStringLiteral("Zones"));
        const QAbstractItemModel* zones = w.zones()->model();
        QCOMPARE(zones->rowCount(), 1);
        QStringList header;
        for (int c = 0; c < zones->columnCount(); ++c)
            header.append(zones->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(header, QStringList({"Zone", "Required Level", "Covered", "Result", "Cameras"}));
        QCOMPARE(rowTexts(zones, 0), QStringList({"Yard", "Detect", "50.0 %", "Fail", "Gate"}));

        // The wall dragged away in three steps before the table hears of it once.
        QSignalSpy shown(zones, &QAbstractItemModel::dataChanged);
        const WallId wall = w.document().wallIds().first();
        const int gesture = nextGesture();
        for (double x : {30, 45, 60}) {
            const SiteWall step{{{x, 33}, {x + 20, 33}}, std::nullopt};
            w.document().undoStack().push(new EditWallCommand(
                w.document(), wall, step, EditWallCommand::Kind::Move, gesture));
        }
        QCOMPARE(shown.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().at(0).value<QModelIndex>().column() <= 2);
        QVERIFY(shown.first().at(1).value<QModelIndex>().column() >= 4);
        QCOMPARE(rowTexts(zones, 0), QStringList({"Yard", "Detect", "100.0 %", "Pass", "Gate"}));
        w.trigger("undoAction");
        QCoreApplication::processEvents();
        QCOMPARE(rowTexts(zones, 0), QStringList({"Yard", "Detect", "50.0 %", "Fail", "Gate"}));
        // A camera turned away covers nothing of it and is no longer named.
        const CameraId gate = w.document().cameraIds().first();
        w.scene().turnCamera(gate, 180, nextGesture());
        QCoreApplication::processEvents();
        QCOMPARE(rowTexts(zones, 0), QStringList({"Yard", "Detect", "0.0 %", "Fail", ""}));
    }

    // The name and the level edited in the table, each one undo step.
    void nameAndLevelEditedInTheTable() {
        Window w(dir_.path());
        QAbstractItemModel* zones = w.zones()->model();
        const ZoneId id = w.document().zoneIds().first();
        QVERIFY(zones->setData(zones->index(0, 0), QStringLiteral("  Back  yard "), Qt::EditRole));
        QCOMPARE(w.document().zone(id).name, QStringLiteral("Back yard"));
        QVERIFY(!zones->setData(zones->index(0, 0), QStringLiteral("  "), Qt::EditRole));
        QVERIFY(zones->setData(zones->index(0, 1), QStringLiteral("identify"), Qt::EditRole));
        QVERIFY(!zones->setData(zones->index(0, 1), QStringLiteral("nonesuch"), Qt::EditRole));
        QCOMPARE(w.document().zone(id).level, QStringLiteral("identify"));
        QCoreApplication::processEvents();
        // The default camera does not identify 8 m away.
        QCOMPARE(rowTexts(zones, 0).mid(0, 4),
                 QStringList({"Back yard", "Identify", "0.0 %", "Fail"}));
        QCOMPARE(w.document().undoStack().count(), 2);
        w.trigger("undoAction");
        w.trigger("undoAction");
        QCOMPARE(w.document().zone(id), yard());
    }

    // A row chosen selects the zone on the plan, a zone chosen on the plan its row; a
    // camera chosen ends the zone's selection.
    void selectionFollowsThePlan() {
        Window w(dir_.path());
        SiteZone second = yard();
        second.name = QStringLiteral("Apron");
        const ZoneId apron = w.document().insertZone(0, second);
        const ZoneId yardId = w.document().zoneIds().last();
        QTableView* table = w.zones();
        table->selectRow(1);
        QCOMPARE(w.scene().selectedZone(), yardId);
        w.scene().selectZone(apron);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().data().toString(),
                 QStringLiteral("Apron"));
        w.scene().selectCamera(w.document().cameraIds().first());
        QCOMPARE(w.scene().selectedZone(), ZoneId(0));
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    }

    // View > Coverage Map lays the map over the plan with its legend, and is remembered;
    // View > Gaps hatches the hidden half of the zone in the zone's colour.
    void layersToggle() {
        const QString folder = dir_.filePath(QStringLiteral("layers"));
        QVERIFY(QDir().mkpath(folder));
        const QPointF seen(19, 36); // in front of the wall, 4 m from the mast
        const QPointF hidden(21, 30);
        {
            Window w(folder);
            QAction* map = w.action("coverageMapAction");
            QVERIFY(map && map->isCheckable() && !map->isChecked());
            QCOMPARE(map->text(), QStringLiteral("&Coverage Map"));
            auto* legend = w.view()->findChild<QWidget*>(QStringLiteral("coverageLegend"));
            QVERIFY(legend && !legend->isVisible());
            QVERIFY(!legend->accessibleName().isEmpty());
            const QRgb before = w.plan().pixel(w.onScreen(seen));
            map->trigger();
            QCoreApplication::processEvents();
            QVERIFY(legend->isVisible());
            QVERIFY2(legend->accessibleDescription().contains(QStringLiteral("Detect")),
                     qPrintable(legend->accessibleDescription()));
            const QRgb after = w.plan().pixel(w.onScreen(seen));
            QVERIFY2(before != after, qPrintable(QString::number(before, 16)));
            // The camera turned and the zone moved, the plan is drawn again where the map
            // and the gaps changed: as it looks when drawn whole.
            w.scene().turnCamera(w.document().cameraIds().first(), 20, nextGesture());
            const ZoneId zone = w.document().zoneIds().first();
            w.document().undoStack().push(
                new EditZoneCommand(w.document(), zone, moved(yard(), {-3, 1}),
                                    EditZoneCommand::Kind::Move, nextGesture()));
            QCoreApplication::processEvents();
            const QImage updated = w.plan();
            w.view()->resetCachedContent();
            QCOMPARE(updated, w.plan());
            map->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(w.plan().pixel(w.onScreen(seen)), before);
            map->trigger();
        }
        {
            Window w(folder);
            QVERIFY(w.action("coverageMapAction")->isChecked());
            w.trigger("coverageMapAction");
        }

        Window w(folder);
        QAction* gaps = w.action("gapsAction");
        QVERIFY(gaps && gaps->isCheckable() && gaps->isChecked());
        // The hatching's lines cross the hidden half and nothing of the seen half.
        const auto zoneColoured = [&](QPointF centre) {
            const QImage plan = w.plan();
            const QPoint at = w.onScreen(centre);
            int count = 0;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) {
                    const QColor c = plan.pixelColor(at + QPoint(dx, dy));
                    count += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
                }
            return count;
        };
        const QPointF seenHalf(19, 30);
        const int hatched = zoneColoured(hidden), seenBefore = zoneColoured(seenHalf);
        gaps->trigger();
        QCoreApplication::processEvents();
        const int plain = zoneColoured(hidden);
        QVERIFY2(hatched > plain + 10, qPrintable(QStringLiteral("%1 %2").arg(hatched).arg(plain)));
        QCOMPARE(zoneColoured(seenHalf), seenBefore);
        // The hatching follows the check: gone with the wall, back with it.
        gaps->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(zoneColoured(hidden), hatched);
        const WallId wall = w.document().wallIds().first();
        w.document().undoStack().push(
            new EditWallCommand(w.document(), wall, moved(kWallAcross, {40, 0}),
                                EditWallCommand::Kind::Move, nextGesture()));
        QCoreApplication::processEvents();
        QCOMPARE(zoneColoured(hidden), plain);
        w.trigger("undoAction");
        QCoreApplication::processEvents();
        QCOMPARE(zoneColoured(hidden), hatched);
    }

    // The report's page of zones: the plan and a row for each zone.
    void reportHasTheZones() {
        Window w(dir_.path());
        DialogGuard guard;
        SiteZone second = yard();
        second.name = QStringLiteral("Loading apron");
        second.outline = {{18, 34}, {22, 34}, {22, 37}, {18, 37}}; // before the wall
        w.document().insertZone(1, second);
        const QString pdf = dir_.filePath(QStringLiteral("zones.pdf"));
        w.prompts.fileNames = {pdf};
        w.trigger("exportReportAction");
        QCOMPARE(w.prompts.takeWarnings(), QStringList());
        // The plan, the zones, the camera's page, the schedule's two pages.
        QCOMPARE(pdfPageCount(pdf), 5);
        const QString page = pdfText(pdf, 2);
        QVERIFY2(page.contains(QStringLiteral("Zones")), qPrintable(page));
        for (const char* text : {"Yard", "50.0 %", "Fail", "Loading apron", "100.0 %", "Pass",
                                 "Gate", "Required Level"})
            QVERIFY2(page.contains(QString::fromUtf8(text)), qPrintable(text + page));
        // The plan as it prints: light paper under the walls and the zones, which are drawn
        // in their colour; nothing dark but the lines and the texts.
        const QImage printed = rasterisePdfPage(pdf, 2, 60);
        qint64 dark = 0, green = 0;
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x) {
                const QColor c = printed.pixelColor(x, y);
                dark += c.lightness() < 128;
                green += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            }
        }
        QVERIFY2(dark < printed.width() * printed.height() / 50, qPrintable(QString::number(dark)));
        QVERIFY2(green > 20, qPrintable(QString::number(green)));
    }
};

QTEST_MAIN(TestSiteZones)
#include "tst_site_zones.moc"
