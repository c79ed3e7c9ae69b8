// The plan under the cameras: a picture chosen as the floor plan (and one that cannot be),
// its scale set by a line of known length or by the picture's width, each an edit undone
// like any other; the view panned with the middle button, with Space and the left button
// and with the arrow keys, zoomed with the wheel about the pointer and with the window's
// actions.

#include "support/dialogguard.hpp"
#include "support/pngheader.hpp"
#include "support/sitewindow.hpp"

#include "site/projectfile.hpp"
#include "site/sideview.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

QString writePicture(const QString& file, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(245, 240, 228));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(image.rect().adjusted(10, 10, -10, -10));
    painter.end();
    image.save(file, format);
    return file;
}

class Fixture : public SiteWindowFixture {
public:
    explicit Fixture(const QString& folder) : SiteWindowFixture(folder, {1200, 800}) {}

    double zoom() const { return view()->transform().m11(); }
    QPointF centre() const { return view()->mapToScene(view()->viewport()->rect().center()); }
    // The first camera's place as the schedule gives it (metres).
    QPointF cameraPlace() const {
        const QAbstractItemModel* m =
            window->findChild<QTableView*>(QStringLiteral("scheduleTable"))->model();
        return {m->index(0, 1).data(Qt::EditRole).toDouble(),
                m->index(0, 2).data(Qt::EditRole).toDouble()};
    }
};

} // namespace

class TestSitePlan : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void pictureAndScale() {
        Fixture f(dir_.path());
        DialogGuard guard;
        QVERIFY(!f.action("setScaleAction")->isEnabled()); // nothing to measure yet
        const QString png = writePicture(path(QStringLiteral("plan.png")), {800, 400}, "png");
        f.prompts.fileNames = {png};
        f.action("planPictureAction")->trigger();
        QCOMPARE(f.prompts.takeWarnings(), QStringList());
        QVERIFY(f.action("setScaleAction")->isEnabled());
        QVERIFY(f.window->isWindowModified());

        // A camera on the plan's corner opposite its origin stays on that spot of the
        // picture whatever its scale.
        f.action("addCameraAction")->trigger();
        QTest::keyClick(f.view(), Qt::Key_Return);
        const QPointF before = f.cameraPlace();

        // A line drawn across the picture's width at the current scale (0.02 m a pixel):
        // 800 pixels, which the user says are 40 m.
        f.action("setScaleAction")->trigger();
        const QPoint left = f.view()->mapFromScene(QPointF(0, 4));
        const QPoint right = f.view()->mapFromScene(QPointF(16, 4));
        const double pixels =
            QLineF(f.view()->mapToScene(left), f.view()->mapToScene(right)).length() / 0.02;
        f.prompts.lengths = {40.0};
        f.drag(left, right);
        QCOMPARE(f.prompts.questions.size(), 2);
        QVERIFY2(f.prompts.questions.last().contains(QLocale().toString(pixels, 'f', 0)),
                 qPrintable(f.prompts.questions.last()));
        const double factor = 40.0 / pixels / 0.02;
        QVERIFY(qAbs(f.cameraPlace().x() - before.x() * factor) < 1e-9);
        QVERIFY(qAbs(f.cameraPlace().y() - before.y() * factor) < 1e-9);
        f.action("undoAction")->trigger();
        QCOMPARE(f.cameraPlace(), before);
        f.action("redoAction")->trigger();

        // The width of the whole picture, typed: 800 pixels are 100 m.
        f.prompts.lengths = {100.0};
        f.action("pictureWidthAction")->trigger();
        QVERIFY(qAbs(f.cameraPlace().x() - before.x() * 100.0 / 16.0) < 1e-9);

        // Cancelled, nothing changes.
        const QPointF now = f.cameraPlace();
        f.prompts.lengths = {std::nullopt};
        f.action("pictureWidthAction")->trigger();
        QCOMPARE(f.cameraPlace(), now);

        // The picture's change is one step too.
        for (int i = 0; i < 4; ++i)
            f.action("undoAction")->trigger();
        QVERIFY(!f.action("setScaleAction")->isEnabled());
    }

    // What the plan shows after a camera changed, or the chosen one, is what it shows when
    // drawn again whole: the parts drawn again fit the rest to the pixel.
    void changesDrawnAsWhole() {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor(245, 240, 228));
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(40, 40, 45), 5));
        for (int x = 50; x < 600; x += 100)
            painter.drawLine(x, 0, x, 400);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "png");
        Project project;
        project.picture = PlanPicture::load(png).picture;
        project.metresPerPixel = 0.05; // 30 m by 20 m
        const double focals[] = {2.8, 4, 6, 2.8, 8, 4};
        for (int i = 0; i < 6; ++i) {
            SiteCamera c;
            c.name = QStringLiteral("Camera %1").arg(i + 1);
            c.position = {6.0 + 3.5 * i, 6.0 + 2.0 * (i % 3)};
            c.direction = 40.0 * i + 15;
            c.focalMm = focals[i];
            c.heightM = 3 + 0.5 * i;
            c.tiltDeg = 14 + 4 * i;
            project.cameras.append(c);
        }
        const QString file = path(QStringLiteral("drawn.zsite"));
        QVERIFY(ProjectFile::write(file, project).isEmpty());
        Fixture f(dir_.path());
        DialogGuard guard;
        f.prompts.fileNames = {file};
        f.trigger("openAction");
        QApplication::processEvents();

        QTableView* table = f.table();
        auto* tilt = f.window->findChild<QDoubleSpinBox*>(QStringLiteral("tiltSpin"));
        int tiltColumn = -1;
        for (int c = 0; c < f.schedule()->columnCount(); ++c) {
            if (f.schedule()->headerData(c, Qt::Horizontal).toString() == u"Tilt (°)")
                tiltColumn = c;
        }
        QVERIFY(tiltColumn >= 0);
        // The view as it stands, then drawn again from nothing: the same to the pixel, or
        // after a pan (whose strip is drawn at another offset, and rounds its smooth edges
        // otherwise) the same but for a few edge pixels.
        const auto sameAsWhole = [&](const char* step, bool panned) {
            QApplication::processEvents();
            const QImage shown = f.view()->viewport()->grab().toImage();
            f.view()->resetCachedContent();
            const QImage whole = f.view()->viewport()->grab().toImage();
            QCOMPARE(shown.size(), whole.size());
            if (!panned) {
                QVERIFY2(shown == whole, step);
                return;
            }
            qsizetype differ = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    differ += shown.pixel(x, y) != whole.pixel(x, y);
            }
            QVERIFY2(differ * 100 < qsizetype(shown.width()) * shown.height(),
                     qPrintable(QStringLiteral("%1: %2 pixels differ").arg(step).arg(differ)));
        };
        const std::tuple<const char*, bool, std::function<void()>> steps[] = {
            {"a camera chosen", false, [&] { table->selectRow(2); }},
            {"its tilt raised", false, [&] { tilt->setValue(tilt->value() + 7); }},
            {"its tilt lowered", false, [&] { tilt->setValue(tilt->value() - 12); }},
            {"another camera's tilt", false,
             [&] { f.schedule()->setData(f.schedule()->index(4, tiltColumn), 9.0); }},
            {"another camera chosen", false, [&] { table->selectRow(0); }},
            {"none chosen", false, [&] { table->clearSelection(); }},
            {"a camera turned", false,
             [&] {
                 table->selectRow(3);
                 QTest::keyClick(f.view(), Qt::Key_Left, Qt::ControlModifier);
             }},
            {"panned, then its tilt", true,
             [&] {
                 f.view()->horizontalScrollBar()->setValue(
                     f.view()->horizontalScrollBar()->value() + 37);
                 QApplication::processEvents();
                 tilt->setValue(tilt->value() + 3);
             }},
            {"zoomed in, then its tilt", false,
             [&] {
                 f.trigger("zoomInAction");
                 QApplication::processEvents();
                 tilt->setValue(tilt->value() + 5);
             }},
            {"undone", false, [&] { f.trigger("undoAction"); }},
            {"another camera's tilt again", false,
             [&] { f.schedule()->setData(f.schedule()->index(1, tiltColumn), 33.0); }},
        };
        for (const auto& [step, panned, change] : steps) {
            change();
            sameAsWhole(step, panned);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void pictureRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << QByteArray("not a plan\n")
                              << QStringLiteral("This is not a PNG, JPEG or SVG picture");
        QTest::newRow("50,000 x 50,000 pixels")
            << pngHeaderOnly(50000, 50000)
            << QStringLiteral("The picture has more than 67,108,864 pixels.");
    }
    void pictureRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Fixture f(dir_.path());
        DialogGuard guard;
        const QString file = path(QStringLiteral("refused.png"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        f.prompts.fileNames = {file};
        f.action("planPictureAction")->trigger();
        const QStringList warnings = f.prompts.takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(message), qPrintable(warnings.first()));
        QVERIFY(!f.window->isWindowModified());
        QVERIFY(!f.action("setScaleAction")->isEnabled());
    }

    void panAndZoom() {
        Fixture f(dir_.path());
        DialogGuard guard;
        const QString png = writePicture(path(QStringLiteral("wide.png")), {2000, 1500}, "png");
        f.prompts.fileNames = {png};
        f.action("planPictureAction")->trigger();
        f.action("fitToSiteAction")->trigger();
        const double fitted = f.zoom();

        // The actions: in, out, and one picture pixel to a screen pixel (0.02 m a pixel).
        f.action("zoomInAction")->trigger();
        QVERIFY(qAbs(f.zoom() - fitted * 1.25) < 1e-6);
        f.action("zoomOutAction")->trigger();
        QVERIFY(qAbs(f.zoom() - fitted) < 1e-6);
        f.action("actualSizeAction")->trigger();
        QVERIFY(qAbs(f.zoom() - 50.0) < 1e-6);

        // The wheel zooms about the pointer: the point under it stays under it.
        const QPoint pointer = f.view()->viewport()->rect().center() + QPoint(150, -90);
        const QPointF under = f.view()->mapToScene(pointer);
        QWheelEvent wheel(pointer, f.view()->viewport()->mapToGlobal(pointer), {}, {0, 240},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.view()->viewport(), &wheel);
        QVERIFY(f.zoom() > 50.0);
        QVERIFY2(QLineF(f.view()->mapToScene(pointer), under).length() * f.zoom() < 2,
                 "the point under the pointer moved");

        // Dragged with the middle button, the plan follows the pointer.
        const QPoint middle = f.view()->viewport()->rect().center();
        QPointF grabbed = f.view()->mapToScene(middle);
        f.drag(middle, middle + QPoint(-120, -60), Qt::MiddleButton);
        QVERIFY(QLineF(f.view()->mapToScene(middle + QPoint(-120, -60)), grabbed).length() *
                    f.zoom() <
                2);

        // With Space held, the left button pans instead of choosing or moving.
        grabbed = f.view()->mapToScene(middle);
        QTest::keyPress(f.view(), Qt::Key_Space);
        f.drag(middle, middle + QPoint(80, 40), Qt::LeftButton);
        QTest::keyRelease(f.view(), Qt::Key_Space);
        QVERIFY(QLineF(f.view()->mapToScene(middle + QPoint(80, 40)), grabbed).length() * f.zoom() <
                2);

        // The arrow keys scroll.
        const QPointF before = f.centre();
        QTest::keyClick(f.view(), Qt::Key_Right);
        QTest::keyClick(f.view(), Qt::Key_Down);
        QVERIFY(f.centre().x() > before.x() && f.centre().y() > before.y());

        // None of it is an edit of the site.
        QCOMPARE(f.window->findChild<QAction*>(u"undoAction"_qs)->text(),
                 QStringLiteral("&Undo Change the plan picture"));
    }

    // A drawing's labels may reach past its own extent (the mast's height written left of
    // the mast, the far edge's name after it): the side view shrinks the drawing so that no
    // text is cut at the panel's edge.
    void sideViewKeepsItsLabelsInside() {
        site::Drawing drawing;
        drawing.min = {0, 0};
        drawing.max = {20, 4};
        const auto label = [](double x, double y, site::Label::Align align, const char* text) {
            site::Label l;
            l.at = {x, y};
            l.align = align;
            l.text = text;
            return l;
        };
        drawing.labels = {label(0, 4, site::Label::Align::End, "3.50 m"),
                          label(20, 0, site::Label::Align::Start, "limite éloignée 17.0 m")};
        SideView view;
        view.resize(300, 220);
        view.setDrawing(drawing);
        const QImage image = view.grab().toImage();
        const auto inked = [&image](int x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 160)
                    return true;
            }
            return false;
        };
        for (int x : {0, 1, image.width() - 2, image.width() - 1})
            QVERIFY2(!inked(x), qPrintable(QStringLiteral("text cut at column %1").arg(x)));
        // Both texts are painted, nearer the middle.
        int inkedColumns = 0;
        for (int x = 0; x < image.width(); ++x)
            inkedColumns += inked(x) ? 1 : 0;
        QVERIFY(inkedColumns > 100);
    }
};

QTEST_MAIN(TestSitePlan)
#include "tst_site_plan.moc"
