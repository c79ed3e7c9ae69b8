// Site files as the site planner writes them and as users, other programs and damaged
// disks leave them: a site saved, opened and saved again is the same file, and a file that
// is not a whole site of this version is refused with a message that says why, on the
// real window, with no file changed.

#include "support/boundedmemory.hpp"
#include "support/childrows.hpp"
#include "support/dialogguard.hpp"
#include "support/filestate.hpp"
#include "support/pngheader.hpp"
#include "support/siteprompts.hpp"

#include "site/projectfile.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

QByteArray pictureBytes(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(240, 236, 220));
    for (int x = 0; x < size.width(); x += 10)
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, qRgb(40, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QByteArray kSvgPlan =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" "
    "viewBox=\"0 0 400 300\"><rect x=\"10\" y=\"10\" width=\"380\" height=\"280\" "
    "fill=\"none\" stroke=\"black\" stroke-width=\"4\"/></svg>\n";

PlanPicture picture(const QByteArray& bytes) {
    PlanPicture::Loaded loaded = PlanPicture::load(bytes);
    if (loaded.problem != PlanPicture::Problem::None)
        qFatal("a test picture did not load");
    return std::move(loaded.picture);
}

SiteCamera camera(const QString& name, QPointF at, double direction) {
    SiteCamera c;
    c.name = name;
    c.position = at;
    c.direction = direction;
    return c;
}

// A site of two cameras on a PNG plan.
Project twoCameraSite() {
    Project project;
    project.picture = picture(pictureBytes({320, 200}, "png"));
    project.metresPerPixel = 0.05;
    project.cameras = {camera(QStringLiteral("Gate"), {2.5, 3}, 90),
                       camera(QStringLiteral("Yard"), {12, 7.25}, 200)};
    return project;
}

// A site with walls of both kinds and zones, beside a camera.
Project walledSite() {
    Project project = twoCameraSite();
    project.walls = {{{{1.5, 0.25}, {1.5, 9}, {14.125, 9}}, std::nullopt},
                     {{{-2, 1.0 / 3.0}, {4.75, 1.0 / 3.0}}, 1.2}};
    project.zones = {{QStringLiteral("Entrance «A»"),
                      QStringLiteral("identify"),
                      QColor(0xd6, 0x27, 0x28),
                      {{2, 2}, {6.5, 2}, {6.5, 5.75}, {2, 5.75}}},
                     {QStringLiteral("Yard"),
                      QStringLiteral("detect"),
                      QColor(0x1f, 0x77, 0xb4),
                      {{8, 1}, {13, 1}, {10.5, 8.2}}}};
    return project;
}

// The site of `good` with a change made through Qt's JSON (members in another order, as
// another program may write them).
QByteArray changed(const QByteArray& good, const std::function<void(QJsonObject&)>& change) {
    QJsonObject root = QJsonDocument::fromJson(good).object();
    change(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void setCameraMember(QJsonObject& root, const QString& key, const QJsonValue& value) {
    QJsonArray cameras = root[u"cameras"].toArray();
    QJsonObject first = cameras[0].toObject();
    first[key] = value;
    cameras[0] = first;
    root[u"cameras"] = cameras;
}

// The site of `good` with the first camera's tilt written as `text`, which JSON may not
// allow.
QByteArray withTilt(const QByteArray& good, const QByteArray& text) {
    return changed(good, [](QJsonObject& r) { setCameraMember(r, u"tiltDeg"_qs, 12.375); })
        .replace("\"tiltDeg\":12.375", "\"tiltDeg\":" + text);
}

// The site of `good` with one member of its first wall or zone (`list`) set.
QByteArray withFirst(const QByteArray& good, const QString& list, const QString& key,
                     const QJsonValue& value) {
    return changed(good, [&](QJsonObject& root) {
        QJsonArray entries = root[list].toArray();
        QJsonObject first = entries[0].toObject();
        first[key] = value;
        entries[0] = first;
        root[list] = entries;
    });
}

QJsonArray points(const QList<QPointF>& list) {
    QJsonArray out;
    for (QPointF p : list)
        out.append(QJsonArray{p.x(), p.y()});
    return out;
}

void setPicture(QJsonObject& root, const QString& type, const QByteArray& bytes) {
    QJsonObject plan = root[u"plan"].toObject();
    plan[u"picture"] =
        QJsonObject{{u"type"_qs, type}, {u"data"_qs, QString::fromLatin1(bytes.toBase64())}};
    root[u"plan"] = plan;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

enum class Kind { Bytes, Folder, Pipe, LinkToZero, Oversized };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSiteFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    ChildRows rows_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    static QByteArray read(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        rows_.prepare(this);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
    }

    // A site written, read back and written again gives the same bytes, whatever it holds.
    void savedTwiceIsTheSame_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("no picture, no camera") << 0;
        QTest::newRow("PNG plan, two cameras") << 1;
        QTest::newRow("JPEG plan") << 2;
        QTest::newRow("SVG plan, imperial, other profile") << 3;
        QTest::newRow("sensor by size, varifocal lens, awkward name") << 4;
        QTest::newRow("walls, a lower obstacle and zones") << 5;
    }
    void savedTwiceIsTheSame() {
        QFETCH(int, which);
        Project project;
        switch (which) {
        case 1:
            project = twoCameraSite();
            break;
        case 2:
            project.picture = picture(pictureBytes({300, 180}, "jpeg"));
            project.metresPerPixel = 0.1;
            break;
        case 3:
            project.picture = picture(kSvgPlan);
            project.units = site::Units::Imperial;
            project.profile = "screen-height";
            project.cameras = {camera(QStringLiteral("North"), {-3.1, 0.1}, 359.9)};
            break;
        case 4: {
            SiteCamera c =
                camera(QStringLiteral("Quai n°2 \"est\", 12 m ≥ 1/3 \\ ©"), {1.0 / 3.0, 2e-7}, 0.1);
            c.sensor.clear();
            c.sensorWidthMm = 5.37;
            c.sensorHeightMm = 3.02;
            c.resolutionWidth = 2688;
            c.resolutionHeight = 1520;
            c.focalMinMm = 2.8;
            c.focalMaxMm = 12;
            c.focalMm = 7.3;
            c.heightM = 4.25;
            c.tiltDeg = 22.5;
            c.target = QStringLiteral("car");
            c.targetHeightM = 1280.0 / 900.0;
            project.cameras = {c};
            break;
        }
        case 5:
            project = walledSite();
            break;
        default:
            break;
        }
        const QString first = path(QStringLiteral("first.zsite"));
        QCOMPARE(ProjectFile::write(first, project), QString());
        ProjectFile::Read loaded = ProjectFile::read(first);
        QVERIFY2(loaded.project, qPrintable(loaded.error));
        QCOMPARE(loaded.project->cameras, project.cameras);
        QCOMPARE(loaded.project->walls, project.walls);
        QCOMPARE(loaded.project->zones, project.zones);
        QCOMPARE(loaded.project->picture.bytes(), project.picture.bytes());

        // And through the window: opened, then saved under another name.
        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        const QString second = path(QStringLiteral("second.zsite"));
        prompts.fileNames = {first, second};
        window.findChild<QAction*>(QStringLiteral("openAction"))->trigger();
        window.findChild<QAction*>(QStringLiteral("saveAsAction"))->trigger();
        QCOMPARE(prompts.takeWarnings(), QStringList());
        QCOMPARE(read(second), read(first));
        QVERIFY(read(first).startsWith("{\n  \"format\": \"zorvane-site\",\n  \"version\": 2,"));
    }

    // A file of version 1, from before walls and zones, opens with its cameras and no walls
    // or zones, and is saved again as version 2.
    void version1IsRead() {
        const QByteArray version1 =
            changed(ProjectFile::serialise(twoCameraSite()), [](QJsonObject& r) {
                r[u"version"_qs] = 1;
                r.remove(u"walls"_qs);
                r.remove(u"zones"_qs);
            });
        ProjectFile::Read loaded = ProjectFile::parse(version1);
        QVERIFY2(loaded.project, qPrintable(loaded.error));
        QCOMPARE(loaded.project->cameras, twoCameraSite().cameras);
        QVERIFY(loaded.project->walls.isEmpty() && loaded.project->zones.isEmpty());
        QCOMPARE(ProjectFile::serialise(*loaded.project), ProjectFile::serialise(twoCameraSite()));
    }

    // A save replaces the file in one piece, through a new file renamed over it: the old
    // one stays whole until the new one is.
    void saveReplacesInOnePiece_data() {
        QTest::addColumn<int>("unused");
        QTest::newRow("as a user") << 0;
    }
    void saveReplacesInOnePiece() {
        // Root writes into a read-only folder: the row runs as a user.
        if (::geteuid() == 0) {
            rows_.runAsUser();
            return;
        }
        const QString file = path(QStringLiteral("replace.zsite"));
        QCOMPARE(ProjectFile::write(file, Project{}), QString());
        const auto inode = [&file] {
            struct stat info {};
            ::stat(QFile::encodeName(file).constData(), &info);
            return info.st_ino;
        };
        const auto before = inode();
        QCOMPARE(ProjectFile::write(file, twoCameraSite()), QString());
        QVERIFY(inode() != before);
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("replace.zsite*")}, QDir::Files),
                 QStringList{QStringLiteral("replace.zsite")});

        // Where nothing can be written, the old file is left as it was.
        const QString locked = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        const QString inLocked = locked + QStringLiteral("/site.zsite");
        QCOMPARE(ProjectFile::write(inLocked, twoCameraSite()), QString());
        const QByteArray old = read(inLocked);
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard([&locked] {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QVERIFY(!ProjectFile::write(inLocked, Project{}).isEmpty());
        QCOMPARE(read(inLocked), old);
    }

    void badFileIsRefused_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        const QByteArray good = ProjectFile::serialise(twoCameraSite());
        const QByteArray walled = ProjectFile::serialise(walledSite());
        const QByteArray version1 = changed(good, [](QJsonObject& r) {
            r[u"version"_qs] = 1;
            r.remove(u"walls"_qs);
            r.remove(u"zones"_qs);
        });
        const QString damaged = QStringLiteral("The file is damaged: ");
        const QString notSite = QStringLiteral("This is not a site file of the planner.");
        QTest::newRow("truncated") << Kind::Bytes << good.left(good.size() / 2)
                                   << QStringLiteral("The file is damaged or incomplete");
        QTest::newRow("empty") << Kind::Bytes << QByteArray() << notSite;
        QTest::newRow("not JSON") << Kind::Bytes << QByteArray("North wing, 12 cameras\n")
                                  << notSite;
        QTest::newRow("another program's JSON")
            << Kind::Bytes << QByteArray(R"({"name": "Zorvane", "version": 1, "cameras": []})")
            << notSite;
        QTest::newRow("a picture") << Kind::Bytes << pictureBytes({20, 20}, "png") << notSite;
        QTest::newRow("nested a million deep")
            << Kind::Bytes << QByteArray(1000000, '[') + QByteArray(1000000, ']') << notSite;
        QTest::newRow("a number where a text goes")
            << Kind::Bytes
            << changed(good, [](QJsonObject& r) { setCameraMember(r, u"name"_qs, 12); })
            << damaged + QStringLiteral("“name” of camera 1 must be a text");
        QTest::newRow("a text where a number goes")
            << Kind::Bytes
            << changed(good, [](QJsonObject& r) { setCameraMember(r, u"heightM"_qs, u"3"_qs); })
            << damaged + QStringLiteral("“heightM” of camera 1 must be a number");
        QTest::newRow("a list where the site goes")
            << Kind::Bytes << QByteArray("[\"zorvane-site\", 1]\n") << notSite;
        QTest::newRow("a negative height") << Kind::Bytes << changed(good, [](QJsonObject& r) {
            setCameraMember(r, u"heightM"_qs, -3);
        }) << damaged + QStringLiteral("“heightM” of camera 1 must be between 0 and 1000");
        QTest::newRow("a tilt of NaN") << Kind::Bytes << withTilt(good, "NaN")
                                       << QStringLiteral("The file is damaged or incomplete");
        QTest::newRow("a number beyond all range")
            << Kind::Bytes << withTilt(good, "1e999")
            << QStringLiteral("The file is damaged: it holds a number out of all range.");
        QTest::newRow("a fractional resolution")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           setCameraMember(
                               r, u"resolution"_qs,
                               QJsonObject{{u"width"_qs, 1920.5}, {u"height"_qs, 1080}});
                       })
            << damaged +
                   QStringLiteral("“width” of the resolution of camera 1 must be a whole number");
        QTest::newRow("no cameras member")
            << Kind::Bytes << changed(good, [](QJsonObject& r) { r.remove(u"cameras"_qs); })
            << damaged + QStringLiteral("the site has no “cameras”");
        QTest::newRow("a member of a later version")
            << Kind::Bytes
            << changed(version1, [](QJsonObject& r) { r[u"walls"_qs] = QJsonArray{}; })
            << damaged + QStringLiteral("the site has an unknown member “walls”");
        QTest::newRow("a newer version")
            << Kind::Bytes << changed(good, [](QJsonObject& r) { r[u"version"_qs] = 3; })
            << QStringLiteral("This site was saved by a newer version of the planner (file "
                              "format 3; this version reads up to 2)");
        QTest::newRow("version 0")
            << Kind::Bytes << changed(good, [](QJsonObject& r) { r[u"version"_qs] = 0; })
            << damaged + QStringLiteral("“version” of the site must be between 1 and 2");
        QTest::newRow("no zones member")
            << Kind::Bytes << changed(good, [](QJsonObject& r) { r.remove(u"zones"_qs); })
            << damaged + QStringLiteral("the site has no “zones”");
        QTest::newRow("a wall of one point")
            << Kind::Bytes << withFirst(walled, u"walls"_qs, u"path"_qs, points({{1, 2}}))
            << damaged + QStringLiteral("“path” of wall 1 must have from 2 to 10,000 points");
        QTest::newRow("a wall corner of NaN")
            << Kind::Bytes
            << withFirst(walled, u"walls"_qs, u"path"_qs, points({{1, 2}, {3.0625, 4}}))
                   .replace("3.0625", "NaN")
            << QStringLiteral("The file is damaged or incomplete");
        QTest::newRow("a wall corner as a text")
            << Kind::Bytes
            << withFirst(walled, u"walls"_qs, u"path"_qs,
                         QJsonArray{QJsonArray{1, 2}, QJsonArray{u"3"_qs, 4}})
            << damaged + QStringLiteral("point 2 of “path” of wall 1 must be a number");
        QTest::newRow("a wall corner of three numbers")
            << Kind::Bytes
            << withFirst(walled, u"walls"_qs, u"path"_qs,
                         QJsonArray{QJsonArray{1, 2}, QJsonArray{3, 4, 5}})
            << damaged + QStringLiteral("point 2 of “path” of wall 1 must be a pair of numbers");
        QTest::newRow("a wall far off the plan")
            << Kind::Bytes << withFirst(walled, u"walls"_qs, u"path"_qs, points({{1, 2}, {1e6, 4}}))
            << damaged + QStringLiteral("point 2 of “path” of wall 1 must be between");
        QTest::newRow("a negative wall height")
            << Kind::Bytes << withFirst(walled, u"walls"_qs, u"heightM"_qs, -1.5)
            << damaged + QStringLiteral("“heightM” of wall 1 must be between 0 and 1000");
        QTest::newRow("a wall height of 0")
            << Kind::Bytes << withFirst(walled, u"walls"_qs, u"heightM"_qs, 0)
            << damaged + QStringLiteral("“heightM” of wall 1 must be above 0");
        QTest::newRow("a zone of two corners")
            << Kind::Bytes
            << withFirst(walled, u"zones"_qs, u"outline"_qs, points({{1, 2}, {3, 4}}))
            << damaged + QStringLiteral("“outline” of zone 1 must have from 3 to 10,000 points");
        QTest::newRow("a self-crossing zone")
            << Kind::Bytes
            << withFirst(walled, u"zones"_qs, u"outline"_qs,
                         points({{0, 0}, {4, 4}, {4, 0}, {0, 4}}))
            << damaged + QStringLiteral("the outline of zone 1 crosses or doubles back on itself");
        QTest::newRow("a zone of three corners on a line")
            << Kind::Bytes
            << withFirst(walled, u"zones"_qs, u"outline"_qs, points({{0, 0}, {2, 2}, {4, 4}}))
            << damaged + QStringLiteral("the outline of zone 1 crosses or doubles back");
        QTest::newRow("an unknown level key")
            << Kind::Bytes << withFirst(walled, u"zones"_qs, u"level"_qs, u"read-a-plate"_qs)
            << damaged + QStringLiteral("“level” of zone 1 is not a level of the profile");
        QTest::newRow("a colour by name")
            << Kind::Bytes << withFirst(walled, u"zones"_qs, u"colour"_qs, u"red"_qs)
            << damaged + QStringLiteral("“colour” of zone 1 is not a colour written #rrggbb");
        QTest::newRow("too many corners")
            << Kind::Bytes
            << withFirst(walled, u"zones"_qs, u"outline"_qs,
                         [] {
                             QJsonArray many;
                             for (int i = 0; i < 10001; ++i)
                                 many.append(QJsonArray{std::cos(i * 1e-3), std::sin(i * 1e-3)});
                             return many;
                         }())
            << damaged + QStringLiteral("“outline” of zone 1 must have from 3 to 10,000 points");
        QTest::newRow("too many zones") << Kind::Bytes << changed(walled, [](QJsonObject& r) {
            QJsonArray zones;
            const QJsonValue zone = r[u"zones"_qs].toArray()[0];
            for (int i = 0; i < 1001; ++i)
                zones.append(zone);
            r[u"zones"_qs] = zones;
        }) << damaged + QStringLiteral("the site has more than 1,000 zones");
        QTest::newRow("a sensor not in the catalogue")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           setCameraMember(r, u"sensor"_qs,
                                           QJsonObject{{u"format"_qs, u"1/9.5\""_qs},
                                                       {u"aspect"_qs, u"16:9"_qs}});
                       })
            << damaged + QStringLiteral("“format” of the sensor of camera 1 is not a format of "
                                        "the catalogue in 16:9");
        QTest::newRow("a picture that is not a picture")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           setPicture(r, u"png"_qs, "Floor plan, ground floor, rev. B");
                       })
            << damaged + QStringLiteral("the plan picture is not a PNG, JPEG or SVG picture, "
                                        "or it is damaged");
        QTest::newRow("a JPEG said to be a PNG")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           setPicture(r, u"png"_qs, pictureBytes({16, 16}, "jpeg"));
                       })
            << damaged + QStringLiteral("the plan picture is not of the type the file names");
        QTest::newRow("a picture of 50,000 x 50,000 pixels")
            << Kind::Bytes
            << changed(
                   good,
                   [](QJsonObject& r) { setPicture(r, u"png"_qs, pngHeaderOnly(50000, 50000)); })
            << damaged + QStringLiteral("the plan picture has more than 67,108,864 pixels");
        QTest::newRow("an SVG that reads a file of this machine")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           setPicture(r, u"svg"_qs,
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                      "width=\"10\" height=\"10\"><image width=\"10\" "
                                      "height=\"10\" xlink:href=\"/dev/zero\"/></svg>");
                       })
            << damaged + QStringLiteral("the plan picture is not a PNG, JPEG or SVG picture");
        QTest::newRow("picture data that is not Base64")
            << Kind::Bytes
            << changed(good,
                       [](QJsonObject& r) {
                           QJsonObject plan = r[u"plan"_qs].toObject();
                           plan[u"picture"_qs] =
                               QJsonObject{{u"type"_qs, u"png"_qs}, {u"data"_qs, u"%%%%"_qs}};
                           r[u"plan"_qs] = plan;
                       })
            << damaged + QStringLiteral("“data” of the plan picture is not Base64 text");
        QTest::newRow("a folder") << Kind::Folder << QByteArray()
                                  << QStringLiteral("This is not a regular file");
        QTest::newRow("a pipe") << Kind::Pipe << QByteArray()
                                << QStringLiteral("This is not a regular file");
        QTest::newRow("a link to /dev/zero")
            << Kind::LinkToZero << QByteArray() << QStringLiteral("This is not a regular file");
        QTest::newRow("a file of 300 MiB")
            << Kind::Oversized << QByteArray() << QStringLiteral("The file is larger than 256 MiB");
    }
    void badFileIsRefused() {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const auto bound = boundedMemory();
        const long peakBefore = peakKilobytes();

        // The window holds a saved site when the bad file comes.
        const QString goodFile = path(QStringLiteral("good.zsite"));
        QCOMPARE(ProjectFile::write(goodFile, twoCameraSite()), QString());
        const QByteArray good = read(goodFile);
        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        prompts.fileNames = {goodFile};
        window.findChild<QAction*>(QStringLiteral("openAction"))->trigger();
        QCOMPARE(prompts.takeWarnings(), QStringList());

        const QString bad = path(QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'_'));
        switch (kind) {
        case Kind::Bytes:
            write(bad, bytes);
            break;
        case Kind::Folder:
            QVERIFY(QDir().mkdir(bad));
            break;
        case Kind::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
            break;
        case Kind::LinkToZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), bad));
            break;
        case Kind::Oversized: {
            QFile out(bad);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(qint64(300) << 20)); // sparse: no disk taken
            break;
        }
        }
        const auto removeBad = qScopeGuard([&bad] {
            if (!QFile::remove(bad))
                QDir().rmdir(bad);
        });
        const QByteArray before = fileState(bad);

        prompts.fileNames = {bad};
        window.findChild<QAction*>(QStringLiteral("openAction"))->trigger();
        const QStringList warnings = prompts.takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(message), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(bad), qPrintable(warnings.first()));

        // The site that was open stays, unchanged and unmodified: saving writes it where it
        // came from, as it was, and nothing touches the bad file.
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("good.zsite")));
        QVERIFY(!window.isWindowModified());
        window.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
        QCOMPARE(prompts.takeWarnings(), QStringList());
        QCOMPARE(read(goodFile), good);
        QCOMPARE(fileState(bad), before);

        // Nothing was read beyond what the bounds allow.
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(
            peakKilobytes() - peakBefore < 96 * 1024,
            qPrintable(QStringLiteral("peak grew by %1 KiB").arg(peakKilobytes() - peakBefore)));
#endif
    }
};

QTEST_MAIN(TestSiteFile)
#include "tst_site_file.moc"
