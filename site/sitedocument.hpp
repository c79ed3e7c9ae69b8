#pragma once

#include "coverage.hpp"
#include "projectfile.hpp"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QUndoStack>

namespace zorvane {

// A camera's identity for as long as the document lives: undo and redo bring a camera back
// under the same one, so the views find it again.
using CameraId = quint64;
// The same for walls and zones.
using WallId = quint64;
using ZoneId = quint64;

// The site being edited: the project, what the engine worked out for each camera, the file
// it came from and its undo history. Every change a user makes goes through an undo
// command (commands.hpp), which calls the setters below; the views listen to the signals.
class SiteDocument : public QObject {
    Q_OBJECT

public:
    explicit SiteDocument(QObject* parent = nullptr);
    ~SiteDocument() override;

    const Project& project() const { return project_; }
    const site::Profile& profile() const;
    site::Units units() const { return project_.units; }

    const QList<CameraId>& cameraIds() const { return ids_; }
    int indexOf(CameraId id) const { return ids_.indexOf(id); }
    bool contains(CameraId id) const { return figures_.contains(id); }
    const SiteCamera& camera(CameraId id) const;
    const CameraFigures& figures(CameraId id) const { return *figures_.find(id); }

    const QList<WallId>& wallIds() const { return wallIds_; }
    int indexOfWall(WallId id) const { return wallIds_.indexOf(id); }
    bool containsWall(WallId id) const { return wallIds_.contains(id); }
    const SiteWall& wall(WallId id) const;
    const QList<ZoneId>& zoneIds() const { return zoneIds_; }
    int indexOfZone(ZoneId id) const { return zoneIds_.indexOf(id); }
    bool containsZone(ZoneId id) const { return zoneIds_.contains(id); }
    const SiteZone& zone(ZoneId id) const;

    // The coverage check of the site, always in step with it. A camera whose settings give
    // no figures is not in it, nor a zone the check refuses; the check numbers the rest in
    // its own order, which the functions below translate (-1 or 0 for one not in it).
    const site::CoverageModel& coverage() const { return coverage_; }
    int coverageIndexOfCamera(CameraId id) const { return int(coverageCameras_.indexOf(id)); }
    int coverageIndexOfWall(WallId id) const { return int(coverageWalls_.indexOf(id)); }
    int coverageIndexOfZone(ZoneId id) const { return int(coverageZones_.indexOf(id)); }
    CameraId cameraAtCoverageIndex(std::size_t index) const;
    ZoneId zoneAtCoverageIndex(std::size_t index) const;

    // The plan picture's extent, metres; empty without a picture.
    QRectF pictureRect() const;
    // Everything there is to see: the picture and every camera with its coverage.
    QRectF siteRect() const;
    // What "the site" is when it is shown whole: the plan picture and every camera on it,
    // with a margin; a coverage reaching far beyond the plan is cut at its edge. Without a
    // picture, the site rectangle with the same margin, so that the names beside the
    // cameras at its edge still show.
    QRectF focusRect() const;

    QUndoStack& undoStack() { return undo_; }
    bool isModified() const { return !undo_.isClean(); }
    const QString& filePath() const { return path_; }
    // After a save under `path`: the document is unmodified from here.
    void markSaved(const QString& path);

    // A new project in place of this one, its history cleared; `path` is where it is
    // saved (empty for a new site).
    void reset(Project project, const QString& path);
    // The same for changes brought back after a crash: modified until saved.
    void resetModified(Project project, const QString& path);

    // The edits, for the undo commands alone.
    CameraId insertCamera(int index, const SiteCamera& camera, CameraId id = 0);
    void removeCamera(CameraId id);
    void setCamera(CameraId id, const SiteCamera& camera);
    void swapPicture(PlanPicture& picture);
    void setMetresPerPixel(double metresPerPixel);
    void setUnits(site::Units units);
    // Zones keep the level `levels` gives them; any other zone whose level the new
    // profile lacks takes the nearest one it has (mappedLevel).
    void setProfile(const std::string& key, const QHash<ZoneId, QString>& levels = {});
    WallId insertWall(int index, const SiteWall& wall, WallId id = 0);
    void removeWall(WallId id);
    void setWall(WallId id, const SiteWall& wall);
    ZoneId insertZone(int index, const SiteZone& zone, ZoneId id = 0);
    void removeZone(ZoneId id);
    void setZone(ZoneId id, const SiteZone& zone);

    // Works every camera's figures out again, for texts in another language.
    void refreshTexts();

    // A name no camera has yet ("Camera 4"), no zone has yet ("Zone 2").
    QString freeCameraName() const;
    QString freeZoneName() const;

signals:
    void cameraInserted(zorvane::CameraId id);
    void cameraRemoved(zorvane::CameraId id);
    void cameraChanged(zorvane::CameraId id);
    // The picture or its scale.
    void planChanged();
    // The units or the profile: every camera's figures and texts.
    void presentationChanged();
    void wallInserted(zorvane::WallId id);
    void wallRemoved(zorvane::WallId id);
    void wallChanged(zorvane::WallId id);
    void zoneInserted(zorvane::ZoneId id);
    void zoneRemoved(zorvane::ZoneId id);
    void zoneChanged(zorvane::ZoneId id);
    // A whole new project.
    void projectReset();
    // After any edit that may change what the coverage check finds, the views of its
    // results last: the camera, wall or zone signal comes first.
    void coverageChanged();

private:
    void refigure(CameraId id);
    // Every wall's and zone's extent.
    QRectF shapesRect() const;
    // Brings the coverage check up to date for one camera, wall or zone as the project
    // now holds it (or no longer holds it); answers whether the check changed.
    bool placeCamera(CameraId id);
    bool placeWall(WallId id);
    bool placeZone(ZoneId id);
    void rebuildCoverage();

    Project project_;
    QList<CameraId> ids_;
    QList<WallId> wallIds_;
    QList<ZoneId> zoneIds_;
    site::CoverageModel coverage_;
    QList<CameraId> coverageCameras_; // the check's cameras, walls and zones, in its order
    QList<WallId> coverageWalls_;
    QList<ZoneId> coverageZones_;
    QHash<CameraId, CameraFigures> figures_;
    CameraId lastId_ = 0;
    QUndoStack undo_;
    QString path_;
};

} // namespace zorvane
