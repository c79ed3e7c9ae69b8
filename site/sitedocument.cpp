#include "sitedocument.hpp"

#include <QPolygonF>
#include <QSet>

namespace zorvane {

namespace {

// Brings one entry of the coverage check in step: `value` is what the site now holds (none
// when the entry is gone or the check cannot take it), `order` the site's ids in the
// check's order. Answers whether the check changed.
template <class Value, class Set, class Add, class Remove>
bool place(QList<quint64>& order, quint64 id, std::optional<Value> value, Set set, Add add,
           Remove remove) {
    const qsizetype at = order.indexOf(id);
    if (value && at >= 0 && set(std::size_t(at), std::move(*value)).ok())
        return true;
    if (at >= 0) {
        remove(std::size_t(at));
        order.removeAt(at);
        return true;
    }
    if (value && add(std::move(*value)).ok()) {
        order.append(id);
        return true;
    }
    return false;
}

QRectF boundsOf(const QList<QPointF>& points) {
    return QPolygonF(points).boundingRect();
}

} // namespace

SiteDocument::SiteDocument(QObject* parent)
    : QObject(parent), coverage_(profileOrDefault(project_.profile)) {}

SiteDocument::~SiteDocument() = default;

const site::Profile& SiteDocument::profile() const {
    return profileOrDefault(project_.profile);
}

const SiteCamera& SiteDocument::camera(CameraId id) const {
    return project_.cameras.at(ids_.indexOf(id));
}

const SiteWall& SiteDocument::wall(WallId id) const {
    return project_.walls.at(wallIds_.indexOf(id));
}

const SiteZone& SiteDocument::zone(ZoneId id) const {
    return project_.zones.at(zoneIds_.indexOf(id));
}

CameraId SiteDocument::cameraAtCoverageIndex(std::size_t index) const {
    return index < std::size_t(coverageCameras_.size()) ? coverageCameras_[qsizetype(index)] : 0;
}

ZoneId SiteDocument::zoneAtCoverageIndex(std::size_t index) const {
    return index < std::size_t(coverageZones_.size()) ? coverageZones_[qsizetype(index)] : 0;
}

QRectF SiteDocument::pictureRect() const {
    const PlanPicture& picture = project_.picture;
    if (picture.isNull())
        return {};
    return QRectF(0, 0, picture.size().width() * project_.metresPerPixel,
                  picture.size().height() * project_.metresPerPixel);
}

QRectF SiteDocument::siteRect() const {
    QRectF rect = pictureRect();
    for (int i = 0; i < ids_.size(); ++i) {
        const SiteCamera& camera = project_.cameras[i];
        QRectF extent(camera.position, QSizeF(0, 0));
        const CameraFigures& figures = *figures_.find(ids_[i]);
        if (figures.camera) {
            const site::Drawing& plan = figures.plan;
            const QRectF local(QPointF(plan.min.x, plan.min.y), QPointF(plan.max.x, plan.max.y));
            extent |= planPlacement(camera.position, camera.direction).mapRect(local);
        }
        rect = rect.isNull() ? extent : rect | extent;
    }
    return rect | shapesRect();
}

QRectF SiteDocument::shapesRect() const {
    QRectF rect;
    const auto add = [&rect](const QList<QPointF>& points) {
        const QRectF bounds = boundsOf(points);
        rect = rect.isNull() ? bounds : rect | bounds;
    };
    for (const SiteWall& wall : project_.walls)
        add(wall.path);
    for (const SiteZone& zone : project_.zones)
        add(zone.outline);
    return rect;
}

QRectF SiteDocument::focusRect() const {
    QRectF rect = pictureRect();
    if (rect.isNull())
        rect = siteRect();
    for (const SiteCamera& camera : project_.cameras)
        rect |= QRectF(camera.position, QSizeF(0, 0));
    if (const QRectF shapes = shapesRect(); !shapes.isNull())
        rect |= shapes;
    const double margin = 0.05 * std::max(rect.width(), rect.height());
    return rect.adjusted(-margin, -margin, margin, margin);
}

void SiteDocument::markSaved(const QString& path) {
    path_ = path;
    undo_.setClean();
}

void SiteDocument::reset(Project project, const QString& path) {
    undo_.clear();
    project_ = std::move(project);
    ids_.clear();
    figures_.clear();
    for (int i = 0; i < project_.cameras.size(); ++i) {
        ids_.append(++lastId_);
        refigure(lastId_);
    }
    wallIds_.clear();
    for (int i = 0; i < project_.walls.size(); ++i)
        wallIds_.append(++lastId_);
    zoneIds_.clear();
    for (int i = 0; i < project_.zones.size(); ++i)
        zoneIds_.append(++lastId_);
    rebuildCoverage();
    path_ = path;
    undo_.setClean();
    emit projectReset();
    emit coverageChanged();
}

void SiteDocument::resetModified(Project project, const QString& path) {
    reset(std::move(project), path);
    undo_.resetClean();
    emit undo_.cleanChanged(false);
}

CameraId SiteDocument::insertCamera(int index, const SiteCamera& camera, CameraId id) {
    if (id == 0)
        id = ++lastId_;
    if (index < 0 || index > ids_.size())
        index = int(ids_.size());
    project_.cameras.insert(index, camera);
    ids_.insert(index, id);
    refigure(id);
    const bool covered = placeCamera(id);
    emit cameraInserted(id);
    if (covered)
        emit coverageChanged();
    return id;
}

void SiteDocument::removeCamera(CameraId id) {
    const int index = ids_.indexOf(id);
    if (index < 0)
        return;
    project_.cameras.removeAt(index);
    ids_.removeAt(index);
    figures_.remove(id);
    const bool covered = placeCamera(id);
    emit cameraRemoved(id);
    if (covered)
        emit coverageChanged();
}

void SiteDocument::setCamera(CameraId id, const SiteCamera& camera) {
    const int index = ids_.indexOf(id);
    if (index < 0)
        return;
    SiteCamera& stored = project_.cameras[index];
    // The figures follow from the lens and its mounting alone: a camera moved, turned or
    // renamed keeps them, and only their place on the plan changes.
    SiteCamera sameLens = stored;
    sameLens.name = camera.name;
    sameLens.position = camera.position;
    sameLens.direction = camera.direction;
    const bool lensChanged = !(sameLens == camera);
    const bool placeChanged =
        lensChanged || stored.position != camera.position || stored.direction != camera.direction;
    stored = camera;
    if (lensChanged)
        refigure(id);
    const bool covered = placeChanged && placeCamera(id);
    emit cameraChanged(id);
    if (covered)
        emit coverageChanged();
}

void SiteDocument::swapPicture(PlanPicture& picture) {
    std::swap(project_.picture, picture);
    emit planChanged();
}

void SiteDocument::setMetresPerPixel(double metresPerPixel) {
    project_.metresPerPixel = metresPerPixel;
    emit planChanged();
}

void SiteDocument::setUnits(site::Units units) {
    project_.units = units;
    for (CameraId id : std::as_const(ids_))
        refigure(id);
    emit presentationChanged();
}

void SiteDocument::setProfile(const std::string& key, const QHash<ZoneId, QString>& levels) {
    const site::Profile& before = profile();
    project_.profile = key;
    const site::Profile& after = profile();
    QList<ZoneId> changed;
    for (int i = 0; i < zoneIds_.size(); ++i) {
        QString& level = project_.zones[i].level;
        const QString now = levels.value(zoneIds_[i], mappedLevel(level, before, after));
        if (now != level) {
            level = now;
            changed.append(zoneIds_[i]);
        }
    }
    for (CameraId id : std::as_const(ids_))
        refigure(id);
    rebuildCoverage();
    for (ZoneId id : std::as_const(changed))
        emit zoneChanged(id);
    emit presentationChanged();
    emit coverageChanged();
}

WallId SiteDocument::insertWall(int index, const SiteWall& wall, WallId id) {
    if (id == 0)
        id = ++lastId_;
    if (index < 0 || index > wallIds_.size())
        index = int(wallIds_.size());
    project_.walls.insert(index, wall);
    wallIds_.insert(index, id);
    const bool covered = placeWall(id);
    emit wallInserted(id);
    if (covered)
        emit coverageChanged();
    return id;
}

void SiteDocument::removeWall(WallId id) {
    const int index = indexOfWall(id);
    if (index < 0)
        return;
    project_.walls.removeAt(index);
    wallIds_.removeAt(index);
    const bool covered = placeWall(id);
    emit wallRemoved(id);
    if (covered)
        emit coverageChanged();
}

void SiteDocument::setWall(WallId id, const SiteWall& wall) {
    const int index = indexOfWall(id);
    if (index < 0)
        return;
    project_.walls[index] = wall;
    const bool covered = placeWall(id);
    emit wallChanged(id);
    if (covered)
        emit coverageChanged();
}

ZoneId SiteDocument::insertZone(int index, const SiteZone& zone, ZoneId id) {
    if (id == 0)
        id = ++lastId_;
    if (index < 0 || index > zoneIds_.size())
        index = int(zoneIds_.size());
    project_.zones.insert(index, zone);
    zoneIds_.insert(index, id);
    const bool covered = placeZone(id);
    emit zoneInserted(id);
    if (covered)
        emit coverageChanged();
    return id;
}

void SiteDocument::removeZone(ZoneId id) {
    const int index = indexOfZone(id);
    if (index < 0)
        return;
    project_.zones.removeAt(index);
    zoneIds_.removeAt(index);
    const bool covered = placeZone(id);
    emit zoneRemoved(id);
    if (covered)
        emit coverageChanged();
}

void SiteDocument::setZone(ZoneId id, const SiteZone& zone) {
    const int index = indexOfZone(id);
    if (index < 0)
        return;
    project_.zones[index] = zone;
    const bool covered = placeZone(id);
    emit zoneChanged(id);
    if (covered)
        emit coverageChanged();
}

void SiteDocument::refreshTexts() {
    for (CameraId id : std::as_const(ids_))
        refigure(id);
    emit presentationChanged();
}

QString SiteDocument::freeCameraName() const {
    QSet<QString> taken;
    for (const SiteCamera& camera : project_.cameras)
        taken.insert(camera.name);
    for (int n = int(ids_.size()) + 1;; ++n) {
        const QString name = tr("Camera %1").arg(n);
        if (!taken.contains(name))
            return name;
    }
}

QString SiteDocument::freeZoneName() const {
    QSet<QString> taken;
    for (const SiteZone& zone : project_.zones)
        taken.insert(zone.name);
    for (int n = int(zoneIds_.size()) + 1;; ++n) {
        const QString name = tr("Zone %1").arg(n);
        if (!taken.contains(name))
            return name;
    }
}

void SiteDocument::refigure(CameraId id) {
    figures_.insert(id, figuresOf(camera(id), profile(), project_.units));
}

bool SiteDocument::placeCamera(CameraId id) {
    std::optional<site::PlacedCamera> placed;
    if (const int index = indexOf(id); index >= 0) {
        if (const CameraFigures& f = figures(id); f.camera)
            placed = placedCamera(project_.cameras[index], *f.camera);
    }
    return place(
        coverageCameras_, id, std::move(placed),
        [this](std::size_t at, site::PlacedCamera c) { return coverage_.setCamera(at, c); },
        [this](site::PlacedCamera c) { return coverage_.addCamera(c); },
        [this](std::size_t at) { coverage_.removeCamera(at); });
}

bool SiteDocument::placeWall(WallId id) {
    std::optional<site::Wall> wall;
    if (const int index = indexOfWall(id); index >= 0)
        wall = coverageWall(project_.walls[index]);
    return place(
        coverageWalls_, id, std::move(wall),
        [this](std::size_t at, site::Wall w) { return coverage_.setWall(at, std::move(w)); },
        [this](site::Wall w) { return coverage_.addWall(std::move(w)); },
        [this](std::size_t at) { coverage_.removeWall(at); });
}

bool SiteDocument::placeZone(ZoneId id) {
    std::optional<site::Zone> zone;
    if (const int index = indexOfZone(id); index >= 0)
        zone = coverageZone(project_.zones[index], coverage_.profile());
    return place(
        coverageZones_, id, std::move(zone),
        [this](std::size_t at, site::Zone z) { return coverage_.setZone(at, std::move(z)); },
        [this](site::Zone z) { return coverage_.addZone(std::move(z)); },
        [this](std::size_t at) { coverage_.removeZone(at); });
}

void SiteDocument::rebuildCoverage() {
    coverage_ = site::CoverageModel(profile());
    coverageCameras_.clear();
    coverageWalls_.clear();
    coverageZones_.clear();
    // Walls first: a camera added after them is worked out once, against all of them.
    for (WallId id : std::as_const(wallIds_))
        placeWall(id);
    for (CameraId id : std::as_const(ids_))
        placeCamera(id);
    for (ZoneId id : std::as_const(zoneIds_))
        placeZone(id);
}

} // namespace zorvane
