// Walls and zones in the site planner as a user makes them: drawn on the plan with the Draw
// menu's tools, corners snapping to what is there, moved by dragging, deleted, each step
// undone and redone; a wall taking away what a camera sees behind it; zones keeping a level
// through a change of the profile.

#include "support/dialogguard.hpp"
#include "support/sitewindow.hpp"

#include "site/commands.hpp"
#include "site/projectfile.hpp"

#include "model/coverage.hpp"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

class Fixture : public SiteWindowFixture {
public:
    using SiteWindowFixture::SiteWindowFixture;

    SiteDocument& document() const { return window->document(); }
    const QList<SiteWall>& walls() const { return document().project().walls; }
    const QList<SiteZone>& zones() const { return document().project().zones; }

    QPoint onScreen(QPointF metres) const { return view()->mapFromScene(metres); }
    QPointF onPlan(QPoint pixel) const { return view()->mapToScene(pixel); }
    double zoom() const { return view()->transform().m11(); }

    void click(QPoint at, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, at);
    }
    void key(Qt::Key key) const { QTest::keyClick(view(), key); }
    QString undoText() const { return action("undoAction")->text(); }
};

SiteCamera cameraAt(const QString& name, QPointF at, double direction) {
    SiteCamera c;
    c.name = name;
    c.position = at;
    c.direction = direction;
    return c;
}

// The share of a camera's lowest band that the walls leave it, on the document's check.
double seenShare(const SiteDocument& document, CameraId id) {
    const int index = document.coverageIndexOfCamera(id);
    if (index < 0)
        return -1;
    const auto& coverage = document.coverage();
    return site::areaOf(coverage.visibleBand(std::size_t(index), 0)) /
           site::areaOf(coverage.band(std::size_t(index), 0));
}

bool whole(double share) {
    return std::abs(share - 1) < 1e-6;
}

// Whether a coordinate lies on a grid of a tenth of a metre (every grid step of a metric
// plan is a multiple of it).
bool onGrid(double v) {
    return std::abs(std::remainder(v, 0.1)) < 1e-9;
}

} // namespace

class TestSiteWalls : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    std::unique_ptr<Fixture> withSite(const Project& project) {
        const QString file = dir_.filePath(QStringLiteral("site.zsite"));
        if (!ProjectFile::write(file, project).isEmpty())
            qFatal("the site could not be written");
        auto fixture = std::make_unique<Fixture>(dir_.path());
        fixture->prompts.fileNames = {file};
        fixture->trigger("openAction");
        return fixture;
    }

    // A site with a wall and a zone whose corners lie off every grid.
    static Project shapes() {
        Project project;
        project.walls = {{{{2.03, 2.07}, {6.13, 2.17}}, std::nullopt}};
        project.zones = {{QStringLiteral("Yard"),
                          QStringLiteral("detect"),
                          QColor(0x1f, 0x77, 0xb4),
                          {{2.01, 6.04}, {6.02, 6.03}, {4.05, 9.07}}}};
        return project;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // A wall drawn corner by corner: the first lands on the wall end near it, one placed
    // with Alt stays where it was clicked, the others go to the grid; Backspace takes the
    // last back and Enter ends the wall.
    void drawWall() {
        auto f = withSite(shapes());
        DialogGuard guard;
        f->trigger("drawWallAction");
        const QPoint nearEnd = f->onScreen({6.13, 2.17}) + QPoint(3, 2);
        const QPoint free = f->onScreen({8.51, 4.33});
        const QPoint onGridHere = f->onScreen({8.57, 8.71});
        f->click(nearEnd);
        f->click(free, Qt::AltModifier);
        f->click(onGridHere);
        f->click(f->onScreen({12.3, 9.9}));
        f->key(Qt::Key_Backspace);
        f->key(Qt::Key_Return);

        QCOMPARE(f->walls().size(), 2);
        const SiteWall drawn = f->walls()[1];
        QCOMPARE(drawn.path.size(), 3);
        QCOMPARE(drawn.path[0], QPointF(6.13, 2.17));
        QCOMPARE(drawn.path[1], f->onPlan(free));
        const QPointF gridded = drawn.path[2];
        QVERIFY2(onGrid(gridded.x()) && onGrid(gridded.y()),
                 qPrintable(QStringLiteral("%1, %2").arg(gridded.x()).arg(gridded.y())));
        QVERIFY(QLineF(gridded, f->onPlan(onGridHere)).length() < 30 / f->zoom());
        QVERIFY(!drawn.heightM);
        QVERIFY(!f->action("drawWallAction")->isChecked()); // the tool is done
        QCOMPARE(f->document().coverage().wallCount(), std::size_t(2));

        QCOMPARE(f->undoText(), QStringLiteral("&Undo Draw Wall"));
        f->trigger("undoAction");
        QCOMPARE(f->walls().size(), 1);
        QCOMPARE(f->document().coverage().wallCount(), std::size_t(1));
        f->trigger("redoAction");
        QCOMPARE(f->walls().size(), 2);
        QCOMPARE(f->walls()[1], drawn);

        // Esc gives up a wall begun; a single corner is no wall.
        f->trigger("drawWallAction");
        f->click(f->onScreen({15, 15}));
        f->key(Qt::Key_Return);
        QVERIFY(f->action("drawWallAction")->isChecked());
        f->click(f->onScreen({18, 15}));
        f->key(Qt::Key_Escape);
        QVERIFY(!f->action("drawWallAction")->isChecked());
        QCOMPARE(f->walls().size(), 2);
    }

    // A zone closed with a double-click on its last corner, its first corner on a zone's
    // corner; one that crosses itself is refused.
    void drawZone() {
        auto f = withSite(shapes());
        DialogGuard guard;
        QTest::keyClick(f->view(), Qt::Key_Z);
        QVERIFY(f->action("drawZoneAction")->isChecked());
        f->click(f->onScreen({6.02, 6.03}) + QPoint(-2, 3));
        f->click(f->onScreen({10.22, 6.31}), Qt::AltModifier);
        QTest::mouseDClick(f->view()->viewport(), Qt::LeftButton, Qt::AltModifier,
                           f->onScreen({8.47, 9.93}));
        QCOMPARE(f->zones().size(), 2);
        const SiteZone drawn = f->zones()[1];
        QCOMPARE(drawn.outline.size(), 3);
        QCOMPARE(drawn.outline[0], QPointF(6.02, 6.03));
        QCOMPARE(drawn.name, QStringLiteral("Zone 2"));
        QVERIFY(!drawn.level.isEmpty());
        QVERIFY(f->document().coverageIndexOfZone(f->document().zoneIds()[1]) >= 0);
        QCOMPARE(f->undoText(), QStringLiteral("&Undo Draw Zone"));
        f->trigger("undoAction");
        QCOMPARE(f->zones().size(), 1);
        QCOMPARE(f->document().coverage().zoneCount(), std::size_t(1));
        f->trigger("redoAction");
        QCOMPARE(f->zones()[1], drawn);

        // Chosen with a click, its properties through the Draw menu.
        f->click(f->onScreen((drawn.outline[0] + drawn.outline[1] + drawn.outline[2]) / 3));
        f->prompts.zoneAnswers = {
            Prompts::ZoneProperties{u"Loading bay"_qs, u"identify"_qs, QColor(0x2c, 0xa0, 0x2c)}};
        f->trigger("zonePropertiesAction");
        QCOMPARE(f->zones()[1].name, QStringLiteral("Loading bay"));
        QCOMPARE(f->zones()[1].level, QStringLiteral("identify"));
        QCOMPARE(f->zones()[1].colour, QColor(0x2c, 0xa0, 0x2c));
        QCOMPARE(f->zones()[1].outline, drawn.outline);
        f->trigger("undoAction");
        QCOMPARE(f->zones()[1], drawn);

        // A bow tie crosses itself: no zone, and the user is told.
        f->trigger("drawZoneAction");
        for (QPointF corner : {QPointF(20, 20), QPointF(24, 24), QPointF(24, 20), QPointF(20, 24)})
            f->click(f->onScreen(corner), Qt::AltModifier);
        f->key(Qt::Key_Enter);
        QCOMPARE(f->zones().size(), 2);
        const QStringList warnings = f->prompts.takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"must not cross"_qs), qPrintable(warnings.first()));
    }

    // A wall or zone dragged moves as one undo step, and the Edit menu's Delete takes it away
    // until undone.
    void moveAndDelete_data() {
        QTest::addColumn<bool>("wall");
        QTest::newRow("wall") << true;
        QTest::newRow("zone") << false;
    }
    void moveAndDelete() {
        QFETCH(bool, wall);
        auto f = withSite(shapes());
        DialogGuard guard;
        const Project before = f->document().project();
        const QPointF grip = wall ? QPointF(4.08, 2.12) : QPointF(4.03, 7.0);
        const int steps = f->document().undoStack().count();
        const QPoint from = f->onScreen(grip);
        f->drag(from, from + QPoint(50, 20), Qt::LeftButton, 6);
        QCOMPARE(f->document().undoStack().count(), steps + 1);
        QCOMPARE(f->undoText(), wall ? u"&Undo Move Wall"_qs : u"&Undo Move Zone"_qs);
        const QList<QPointF> moved = wall ? f->walls()[0].path : f->zones()[0].outline;
        const QList<QPointF> original = wall ? before.walls[0].path : before.zones[0].outline;
        for (qsizetype i = 0; i < moved.size(); ++i) {
            const QPointF shift = moved[i] - original[i];
            QVERIFY2(std::abs(shift.x() - 50 / f->zoom()) < 1.5 / f->zoom() &&
                         std::abs(shift.y() - 20 / f->zoom()) < 1.5 / f->zoom(),
                     qPrintable(QStringLiteral("%1, %2").arg(shift.x()).arg(shift.y())));
        }
        // The other stays where it was.
        if (wall)
            QCOMPARE(f->zones(), before.zones);
        else
            QCOMPARE(f->walls(), before.walls);
        f->trigger("undoAction");
        QCOMPARE(f->walls(), before.walls);
        QCOMPARE(f->zones(), before.zones);
        f->trigger("redoAction");
        QCOMPARE(wall ? f->walls()[0].path : f->zones()[0].outline, moved);

        // Selected with a click, deleted from the Edit menu.
        f->click(
            f->onScreen(wall ? (moved[0] + moved[1]) / 2 : (moved[0] + moved[1] + moved[2]) / 3));
        f->trigger("deleteCameraAction");
        QCOMPARE(f->walls().size(), wall ? 0 : 1);
        QCOMPARE(f->zones().size(), wall ? 1 : 0);
        QCOMPARE(f->document().coverage().wallCount(), std::size_t(wall ? 0 : 1));
        QCOMPARE(f->document().coverage().zoneCount(), std::size_t(wall ? 1 : 0));
        QVERIFY(!f->action("deleteCameraAction")->isEnabled());
        f->trigger("undoAction");
        QCOMPARE(wall ? f->walls()[0].path : f->zones()[0].outline, moved);
        QCOMPARE(f->document().coverage().wallCount(), std::size_t(1));
        QCOMPARE(f->document().coverage().zoneCount(), std::size_t(1));
    }

    // A wall drawn across a camera's view takes away its bands behind the wall, a lower
    // obstacle only when the sight lines pass under its top; a camera whose settings give
    // no figures is left out of the check without confusing the others.
    void wallHidesTheBandBehindIt() {
        Project project;
        project.cameras = {cameraAt(u"Broken"_qs, {30, 25}, 0), cameraAt(u"Gate"_qs, {10, 25}, 0)};
        auto f = withSite(project);
        DialogGuard guard;
        SiteDocument& document = f->document();
        const CameraId broken = document.cameraIds()[0];
        const CameraId gate = document.cameraIds()[1];
        SiteCamera unusable = document.camera(broken);
        unusable.target = QStringLiteral("no such target");
        document.undoStack().push(new EditCameraCommand(
            document, broken, unusable, EditCameraCommand::Kind::Settings, nextGesture()));
        QCOMPARE(document.coverage().cameraCount(), std::size_t(1));
        QCOMPARE(document.coverageIndexOfCamera(broken), -1);
        QCOMPARE(document.cameraAtCoverageIndex(0), gate);
        QVERIFY(whole(seenShare(document, gate)));

        f->trigger("drawWallAction");
        f->click(f->onScreen({7, 20}), Qt::AltModifier);
        f->click(f->onScreen({13, 20}), Qt::AltModifier);
        f->key(Qt::Key_Return);
        QCOMPARE(f->walls().size(), 1);
        const double behindWall = seenShare(document, gate);
        QVERIFY2(behindWall < 0.9, qPrintable(QString::number(behindWall)));

        // Made a fence of 20 cm, it hides no head of a target.
        f->prompts.wallHeights = {std::optional<double>(0.2)};
        f->trigger("wallHeightAction");
        QCOMPARE(f->walls()[0].heightM, std::optional<double>(0.2));
        QVERIFY(whole(seenShare(document, gate)));
        QCOMPARE(f->undoText(), QStringLiteral("&Undo Change Wall Height"));
        f->trigger("undoAction");
        QCOMPARE(seenShare(document, gate), behindWall);

        // The broken camera mended comes back into the check, behind the other.
        f->trigger("undoAction"); // the wall
        QVERIFY(whole(seenShare(document, gate)));
        f->trigger("undoAction"); // the broken settings
        QCOMPARE(document.coverage().cameraCount(), std::size_t(2));
        QCOMPARE(document.coverageIndexOfCamera(gate), 0);
        QCOMPARE(document.coverageIndexOfCamera(broken), 1);
        f->trigger("redoAction");
        f->trigger("redoAction");
        QCOMPARE(seenShare(document, gate), behindWall);
    }

    // A wall dragged against the edge of the plan a file holds stops there, so the site
    // saved opens again.
    void dragStopsAtTheEdge() {
        Project project;
        project.walls = {{{{99990, 5}, {99998, 5}}, std::nullopt}};
        auto f = withSite(project);
        DialogGuard guard;
        const QPoint from = f->onScreen({99994, 5});
        f->drag(from, from + QPoint(400, 0));
        QCOMPARE(f->walls()[0].path[1], QPointF(limits::kMaxCoordinateM, 5));
        QCOMPARE(f->walls()[0].path[0], QPointF(99992, 5));
        const QString file = dir_.filePath(QStringLiteral("edge.zsite"));
        QCOMPARE(ProjectFile::write(file, f->document().project()), QString());
        const ProjectFile::Read again = ProjectFile::read(file);
        QVERIFY2(again.project, qPrintable(again.error));
    }

    // A new scale keeps walls and zones on the same spots of the picture, as it keeps the
    // cameras: their metres scale with it, in the same undo step.
    void scaleCarriesWallsAndZones() {
        auto f = withSite(shapes());
        DialogGuard guard;
        SiteDocument& document = f->document();
        const Project before = document.project();
        document.undoStack().push(new SetScaleCommand(document, before.metresPerPixel * 2));
        QCOMPARE(f->walls()[0].path[1], before.walls[0].path[1] * 2);
        QCOMPARE(f->zones()[0].outline[2], before.zones[0].outline[2] * 2);
        QCOMPARE(document.coverage().zone(0).outline[2].x, before.zones[0].outline[2].x() * 2);
        f->trigger("undoAction");
        QCOMPARE(f->walls(), before.walls);
        QCOMPARE(f->zones(), before.zones);
    }

    // The tools' letters act on the plan alone: typed in the schedule they stay letters
    // there (a jump to a camera's row), and no tool starts.
    void toolLettersBelongToThePlan() {
        auto f = withSite(shapes());
        DialogGuard guard;
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->table()->setFocus();
        QTest::keyClick(f->table(), Qt::Key_W);
        QTest::keyClick(f->table(), Qt::Key_Z);
        QVERIFY(!f->action("drawWallAction")->isChecked());
        QVERIFY(!f->action("drawZoneAction")->isChecked());
        f->view()->setFocus();
        QTest::keyClick(f->view(), Qt::Key_W);
        QVERIFY(f->action("drawWallAction")->isChecked());
    }

    // A scale that would carry a zone beyond what a site file holds is refused with a
    // word, and nothing moves: the site saved afterwards must open again.
    void scaleThatWouldLeaveTheFileIsRefused() {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        Project project = shapes();
        project.picture = PlanPicture::load(png).picture;
        project.metresPerPixel = 1; // 100 m wide
        project.zones[0].outline[2] = {4.05, 60000};
        auto f = withSite(project);
        DialogGuard guard;
        SiteDocument& document = f->document();
        f->prompts.lengths = {200.0}; // twice as wide: the zone's corner at 120 km
        f->trigger("pictureWidthAction");
        const QStringList warnings = f->prompts.takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QStringLiteral("100 km")), qPrintable(warnings[0]));
        QCOMPARE(document.project().metresPerPixel, 1.0);
        QCOMPARE(f->zones()[0].outline[2], QPointF(4.05, 60000));
        QVERIFY(!document.undoStack().canUndo());
        f->prompts.lengths = {150.0}; // the corner at 90 km: within the file
        f->trigger("pictureWidthAction");
        QVERIFY(f->prompts.takeWarnings().isEmpty());
        QCOMPARE(document.project().metresPerPixel, 1.5);
        QCOMPARE(f->zones()[0].outline[2], QPointF(4.05 * 1.5, 90000));
    }

    // Another profile: each zone takes the level of the new profile nearest at or above its
    // own, in the same step as the profile, and undoing it gives the old levels back.
    void profileChangeKeepsZoneLevels() {
        Project project = shapes();
        SiteZone zone = project.zones[0];
        project.zones.clear();
        for (const char* level : {"detect", "identify", "inspect"}) {
            zone.level = QString::fromLatin1(level);
            zone.name = zone.level;
            project.zones.append(zone);
        }
        auto f = withSite(project);
        DialogGuard guard;
        const int steps = f->document().undoStack().count();
        f->trigger("profileAction_iec62676-2025");
        QCOMPARE(f->document().undoStack().count(), steps + 1);
        QStringList levels;
        for (const SiteZone& z : f->zones())
            levels.append(z.level);
        QCOMPARE(levels, (QStringList{u"outline"_qs, u"characterise"_qs, u"scrutinise"_qs}));
        QCOMPARE(f->document().coverage().zoneCount(), std::size_t(3));

        f->trigger("undoAction");
        QCOMPARE(f->document().project().profile, std::string("en62676-2015"));
        QCOMPARE(f->zones(), project.zones);
        QCOMPARE(f->document().coverage().zoneCount(), std::size_t(3));
        f->trigger("redoAction");
        QCOMPARE(f->zones()[2].level, QStringLiteral("scrutinise"));
    }

    // Pixels per metre and shares of the picture height cannot be compared: a grade both
    // ladders name keeps its name, another takes the same place on the ladder, upwards.
    void profileOfAnotherKindKeepsTheGrade() {
        Project project = shapes();
        SiteZone zone = project.zones[0];
        project.zones.clear();
        for (const char* level : {"monitor", "detect", "observe", "identify", "inspect"}) {
            zone.level = QString::fromLatin1(level);
            project.zones.append(zone);
        }
        auto f = withSite(project);
        DialogGuard guard;
        f->trigger("profileAction_screen-height");
        QStringList levels;
        for (const SiteZone& z : f->zones())
            levels.append(z.level);
        QCOMPARE(levels, (QStringList{u"monitoring"_qs, u"detection"_qs, u"recognition"_qs,
                                      u"identification"_qs, u"identification"_qs}));
        f->trigger("profileAction_iec62676-2025");
        levels.clear();
        for (const SiteZone& z : f->zones())
            levels.append(z.level);
        // Shares of 0, 1/3, 2/3, 1 and 1 of the way up seven levels.
        QCOMPARE(levels, (QStringList{u"overview"_qs, u"discern"_qs, u"characterise"_qs,
                                      u"scrutinise"_qs, u"scrutinise"_qs}));
    }
};

QTEST_MAIN(TestSiteWalls)
#include "tst_site_walls.moc"
