/*
 * Checks the SVG pictures in the :/art resource. Each one must parse at its stated size with a
 * matching viewBox, and the resource must hold exactly the listed files. The three target pictures
 * must fill their background with a figure inside a known box. Icons must have transparent corners
 * yet draw something, the camera's lens must face left, and Planner's window icon must offer 16
 * and 32 pixel images matching appicon.svg. Rendering and measuring go through renderSvg,
 * figureBox and differsClearly from the support headers.
 */
#include "support/pictures.hpp"
#include "support/planner.hpp"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace zorvane::testing;

namespace {

// Returns the four corner pixels; r and b are the last column and last row indices.
QList<QPoint> corners(const QImage& image) {
    const int r = image.width() - 1, b = image.height() - 1;
    return {{0, 0}, {r, 0}, {0, b}, {r, b}};
}

enum class Side { Left, Right, Unclear };

// Lets QCOMPARE failure messages name a Side. QTest frees the returned buffer with delete[], which
// is why it is copied with qstrdup.
char* toString(Side side) {
    return qstrdup(side == Side::Left ? "left" : side == Side::Right ? "right" : "unclear");
}

// A side view of a camera is a grey housing with a black lens at its front end; the side the
// black part sits on, relative to the grey part and to the whole drawing, is where it points.
Side lensSide(const QImage& image) {
    // Dark and grey pixels are averaged separately by x, and the opaque extent is tracked for the
    // thirds test.
    double darkX = 0, greyX = 0;
    int darkCount = 0, greyCount = 0;
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels below alpha 200 (background and soft edges) count neither towards the extent
            // nor towards either average.
            if (qAlpha(p) < 200)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            // Dark means the brightest channel is under 48. Grey means the channels lie within 32
            // of each other and the brightest is at least 96. Coloured and mid-tone pixels are
            // ignored.
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            if (hi < 48) {
                darkX += x;
                ++darkCount;
            } else if (hi - lo < 32 && hi >= 96) {
                greyX += x;
                ++greyCount;
            }
        }
    }
    // With fewer than 8 pixels of either kind the means say too little, so the result is Unclear
    // rather than a guess.
    if (darkCount < 8 || greyCount < 8)
        return Side::Unclear;
    darkX /= darkCount;
    greyX /= greyCount;
    // The lens must sit on one side of the grey mean and also inside the outer third of the drawn
    // width. For a drawing spanning x 2 to 29, the third is 9, so Left needs a dark mean under 11.
    const double third = (right - left) / 3.0;
    if (darkX < greyX && darkX < left + third)
        return Side::Left;
    if (darkX > greyX && darkX > right - third)
        return Side::Right;
    return Side::Unclear;
}

struct Stated {
    const char* name;
    QSize size;
};

// Every picture of the resource and the pixel size the window shows it at.
const Stated kStated[] = {
    {"man.svg", {800, 600}},     {"car.svg", {800, 600}},        {"building.svg", {800, 600}},
    {"camera.svg", {32, 32}},    {"target.svg", {32, 32}},       {"appicon.svg", {32, 32}},
    {"logo-blue.svg", {95, 80}}, {"logo-magenta.svg", {95, 80}}, {"about.svg", {32, 32}},
};

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureParsesAtItsSize_data();
    void everyPictureParsesAtItsSize();
    void noPictureWithoutStatedSize();
    void targetPictureFigure_data();
    void targetPictureFigure();
    void iconsHaveTransparentCorners_data();
    void iconsHaveTransparentCorners();
    void cameraLensPointsLeft();
    void windowIconComesInItsTwoSizes();
};

// Adds one row per kStated entry, named after its file.
void TestPictures::everyPictureParsesAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Stated& picture : kStated)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.size;
}

void TestPictures::everyPictureParsesAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QSvgRenderer renderer(QStringLiteral(":/art/") + name);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    // The viewBox must start at the origin and equal the stated size, so one unit maps to one
    // pixel at that size.
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
}

void TestPictures::noPictureWithoutStatedSize() {
    QStringList stated;
    for (const Stated& picture : kStated)
        stated << QString::fromLatin1(picture.name);
    stated.sort();
    // Sorting both lists by name makes any extra or missing svg in the resource fail the
    // comparison.
    QCOMPARE(QDir(QStringLiteral(":/art")).entryList({"*.svg"}, QDir::Files, QDir::Name), stated);
}

void TestPictures::targetPictureFigure_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QRect>("span");
    // The figure's box may be off by up to 2 pixels on each edge, but all four corners must be
    // exactly the background colour.
    QTest::newRow("man on black") << "man.svg" << QColor(0, 0, 0)
                                  << QRect(QPoint(208, 51), QPoint(573, 556));
    QTest::newRow("car on white") << "car.svg" << QColor(255, 255, 255)
                                  << QRect(QPoint(65, 0), QPoint(737, 567));
    QTest::newRow("building on green")
        << "building.svg" << QColor(0, 127, 46) << QRect(QPoint(117, 41), QPoint(699, 561));
}

void TestPictures::targetPictureFigure() {
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(QRect, span);
    const QImage image = renderSvg(QStringLiteral(":/art/") + name, QSize(800, 600));
    const QRgb bg = background.rgb();
    for (const QPoint& corner : corners(image))
        QCOMPARE(QColor(image.pixel(corner)), background);

    const QRect box = figureBox(image, bg);
    QVERIFY2(std::abs(box.left() - span.left()) <= 2 && std::abs(box.right() - span.right()) <= 2 &&
                 std::abs(box.top() - span.top()) <= 2 &&
                 std::abs(box.bottom() - span.bottom()) <= 2,
             qPrintable(QStringLiteral("figure spans columns %1 to %2, rows %3 to %4")
                            .arg(box.left())
                            .arg(box.right())
                            .arg(box.top())
                            .arg(box.bottom())));
}

void TestPictures::iconsHaveTransparentCorners_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("camera") << "camera.svg" << QSize(32, 32);
    QTest::newRow("target") << "target.svg" << QSize(32, 32);
    QTest::newRow("blue logo") << "logo-blue.svg" << QSize(95, 80);
    QTest::newRow("magenta logo") << "logo-magenta.svg" << QSize(95, 80);
    QTest::newRow("about icon") << "about.svg" << QSize(32, 32);
}

void TestPictures::iconsHaveTransparentCorners() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = renderSvg(QStringLiteral(":/art/") + name, size);
    for (const QPoint& corner : corners(image))
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Transparent corners alone would also pass for a picture that draws nothing.
    const QRect box = figureBox(image, qRgba(0, 0, 0, 0));
    // The drawing must span more than half the icon each way; a 32-pixel icon needs at least 17
    // columns and 17 rows.
    QVERIFY(box.width() * 2 > size.width() && box.height() * 2 > size.height());
}

void TestPictures::cameraLensPointsLeft() {
    const QImage image = renderSvg(QStringLiteral(":/art/camera.svg"), QSize(32, 32));
    QCOMPARE(lensSide(image), Side::Left);
    // The same picture turned round must read the other way, or the measure tells nothing.
    QCOMPARE(lensSide(image.mirrored(true, false)), Side::Right);
}

void TestPictures::windowIconComesInItsTwoSizes() {
    // The window manager takes the sizes it is offered, the two of the inventory, and
    // the picture at each is the application icon's.
    Planner p;
    // Building a Planner needs an application object, which is why this file uses QTEST_MAIN.
    const QIcon icon = p.form().windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    for (const int size : {16, 32}) {
        const QImage shown =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = renderSvg(QStringLiteral(":/art/appicon.svg"), QSize(size, size));
        QCOMPARE(shown.size(), drawn.size());
        int unlike = 0; // smoothing may round a pixel's edge differently, no more
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                unlike += differsClearly(shown.pixel(x, y), drawn.pixel(x, y)) ? 1 : 0;
        // No pixel may differ by as much as differsClearly flags, at either size.
        QCOMPARE(unlike, 0);
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
