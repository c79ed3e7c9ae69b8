#pragma once

// One undo command for each kind of edit of a site. A gesture (a drag, a key held down, a
// value typed into one field) pushes a command at each step; the steps of one gesture
// merge into a single command, so one Undo takes the whole gesture back.

#include "sitedocument.hpp"

#include <QUndoCommand>

namespace zorvane {

// A number for a new gesture; commands that carry the same one merge.
int nextGesture();

// Adds a camera (a new one, a duplicate, one read from a CSV file).
class AddCameraCommand : public QUndoCommand {
public:
    AddCameraCommand(SiteDocument& document, const SiteCamera& camera,
                     QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;
    CameraId cameraId() const { return id_; }

private:
    SiteDocument& document_;
    SiteCamera camera_;
    CameraId id_ = 0;
};

class DeleteCameraCommand : public QUndoCommand {
public:
    DeleteCameraCommand(SiteDocument& document, CameraId id, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    SiteDocument& document_;
    CameraId id_;
    SiteCamera camera_;
    int index_;
};

// Changes a camera's settings. Moving and turning are edits of their own kind, so that the
// history names them; all three merge the steps of one gesture.
class EditCameraCommand : public QUndoCommand {
public:
    enum class Kind { Move = 1, Turn, Settings };
    EditCameraCommand(SiteDocument& document, CameraId id, const SiteCamera& after, Kind kind,
                      int gesture, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;
    int id() const override { return 1000 + int(kind_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    SiteDocument& document_;
    CameraId cameraId_;
    SiteCamera before_;
    SiteCamera after_;
    Kind kind_;
    int gesture_;
};

// How the commands below reach walls and zones in the document, and what the history
// calls their edits.
template <class Shape> struct ShapeEdits;
template <> struct ShapeEdits<SiteWall> {
    static const SiteWall& get(const SiteDocument& d, quint64 id) { return d.wall(id); }
    static int indexOf(const SiteDocument& d, quint64 id) { return d.indexOfWall(id); }
    static quint64 insert(SiteDocument& d, int index, const SiteWall& w, quint64 id) {
        return d.insertWall(index, w, id);
    }
    static void remove(SiteDocument& d, quint64 id) { d.removeWall(id); }
    static void set(SiteDocument& d, quint64 id, const SiteWall& w) { d.setWall(id, w); }
    static constexpr int kCommandId = 1100;
};
template <> struct ShapeEdits<SiteZone> {
    static const SiteZone& get(const SiteDocument& d, quint64 id) { return d.zone(id); }
    static int indexOf(const SiteDocument& d, quint64 id) { return d.indexOfZone(id); }
    static quint64 insert(SiteDocument& d, int index, const SiteZone& z, quint64 id) {
        return d.insertZone(index, z, id);
    }
    static void remove(SiteDocument& d, quint64 id) { d.removeZone(id); }
    static void set(SiteDocument& d, quint64 id, const SiteZone& z) { d.setZone(id, z); }
    static constexpr int kCommandId = 1200;
};

// Draws a wall or a zone, or takes one away.
template <class Shape> class AddShapeCommand : public QUndoCommand {
public:
    AddShapeCommand(SiteDocument& document, const Shape& shape, QUndoCommand* parent = nullptr);
    void redo() override { id_ = ShapeEdits<Shape>::insert(document_, -1, shape_, id_); }
    void undo() override { ShapeEdits<Shape>::remove(document_, id_); }
    quint64 shapeId() const { return id_; }

private:
    SiteDocument& document_;
    Shape shape_;
    quint64 id_ = 0;
};

template <class Shape> class DeleteShapeCommand : public QUndoCommand {
public:
    DeleteShapeCommand(SiteDocument& document, quint64 id, QUndoCommand* parent = nullptr);
    void redo() override { ShapeEdits<Shape>::remove(document_, id_); }
    void undo() override { ShapeEdits<Shape>::insert(document_, index_, shape_, id_); }

private:
    SiteDocument& document_;
    quint64 id_;
    Shape shape_;
    int index_;
};

// Moves a wall or a zone, or changes its settings (a wall's height; a zone's name, level
// and colour); the steps of one gesture merge.
template <class Shape> class EditShapeCommand : public QUndoCommand {
public:
    enum class Kind { Move = 1, Settings };
    EditShapeCommand(SiteDocument& document, quint64 id, const Shape& after, Kind kind, int gesture,
                     QUndoCommand* parent = nullptr);
    void redo() override { ShapeEdits<Shape>::set(document_, id_, after_); }
    void undo() override { ShapeEdits<Shape>::set(document_, id_, before_); }
    int id() const override { return ShapeEdits<Shape>::kCommandId + int(kind_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    SiteDocument& document_;
    quint64 id_;
    Shape before_;
    Shape after_;
    Kind kind_;
    int gesture_;
};

using AddWallCommand = AddShapeCommand<SiteWall>;
using AddZoneCommand = AddShapeCommand<SiteZone>;
using DeleteWallCommand = DeleteShapeCommand<SiteWall>;
using DeleteZoneCommand = DeleteShapeCommand<SiteZone>;
using EditWallCommand = EditShapeCommand<SiteWall>;
using EditZoneCommand = EditShapeCommand<SiteZone>;

// A wall or zone moved by `offset` metres.
SiteWall moved(SiteWall wall, QPointF offset);
SiteZone moved(SiteZone zone, QPointF offset);

// A new plan picture, or none.
class SetPlanPictureCommand : public QUndoCommand {
public:
    SetPlanPictureCommand(SiteDocument& document, PlanPicture picture,
                          QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    SiteDocument& document_;
    PlanPicture other_;
};

// A new scale for the plan. The cameras stay on the same spots of the picture, so their
// positions in metres scale with it.
class SetScaleCommand : public QUndoCommand {
public:
    SetScaleCommand(SiteDocument& document, double metresPerPixel, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(double factor, double metresPerPixel);

    SiteDocument& document_;
    double before_;
    double after_;
    QList<QPair<CameraId, QPointF>> positions_; // as they were before
    QList<QPair<WallId, SiteWall>> walls_;
    QList<QPair<ZoneId, SiteZone>> zones_;
};

class SetUnitsCommand : public QUndoCommand {
public:
    SetUnitsCommand(SiteDocument& document, site::Units units, QUndoCommand* parent = nullptr);
    void redo() override { document_.setUnits(after_); }
    void undo() override { document_.setUnits(before_); }

private:
    SiteDocument& document_;
    site::Units before_;
    site::Units after_;
};

// Another profile. A zone whose level the new profile lacks takes its nearest level, in
// the same step: undone, every zone has its old level again.
class SetProfileCommand : public QUndoCommand {
public:
    SetProfileCommand(SiteDocument& document, std::string key, QUndoCommand* parent = nullptr);
    void redo() override { document_.setProfile(after_, levelsAfter_); }
    void undo() override { document_.setProfile(before_, levelsBefore_); }

private:
    SiteDocument& document_;
    std::string before_;
    std::string after_;
    QHash<ZoneId, QString> levelsBefore_;
    QHash<ZoneId, QString> levelsAfter_;
};

} // namespace zorvane
