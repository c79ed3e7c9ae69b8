#include "commands.hpp"

#include <QCoreApplication>

namespace zorvane {

namespace {

class CommandTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandTexts)

public:
    static QString of(EditCameraCommand::Kind kind, const QString& name) {
        switch (kind) {
        case EditCameraCommand::Kind::Move:
            return tr("Move %1").arg(name);
        case EditCameraCommand::Kind::Turn:
            return tr("Turn %1").arg(name);
        case EditCameraCommand::Kind::Settings:
            break;
        }
        return tr("Change %1").arg(name);
    }
    static QString add(const QString& name) { return tr("Add %1").arg(name); }
    static QString remove(const QString& name) { return tr("Delete %1").arg(name); }
    static QString picture() { return tr("Change the plan picture"); }
    static QString scale() { return tr("Set the scale"); }
    static QString units() { return tr("Change the units"); }
    static QString profile() { return tr("Change the profile"); }
    static QString add(const SiteWall&) { return tr("Draw Wall"); }
    static QString add(const SiteZone&) { return tr("Draw Zone"); }
    static QString remove(const SiteWall&) { return tr("Delete Wall"); }
    static QString remove(const SiteZone&) { return tr("Delete Zone"); }
    static QString move(const SiteWall&) { return tr("Move Wall"); }
    static QString move(const SiteZone&) { return tr("Move Zone"); }
    static QString settings(const SiteWall&) { return tr("Change Wall Height"); }
    static QString settings(const SiteZone&) { return tr("Change Zone"); }
};

} // namespace

int nextGesture() {
    static int last = 0;
    return ++last;
}

AddCameraCommand::AddCameraCommand(SiteDocument& document, const SiteCamera& camera,
                                   QUndoCommand* parent)
    : QUndoCommand(CommandTexts::add(camera.name), parent), document_(document), camera_(camera) {}

void AddCameraCommand::redo() {
    id_ = document_.insertCamera(-1, camera_, id_);
}

void AddCameraCommand::undo() {
    document_.removeCamera(id_);
}

DeleteCameraCommand::DeleteCameraCommand(SiteDocument& document, CameraId id, QUndoCommand* parent)
    : QUndoCommand(CommandTexts::remove(document.camera(id).name), parent), document_(document),
      id_(id), camera_(document.camera(id)), index_(document.indexOf(id)) {}

void DeleteCameraCommand::redo() {
    document_.removeCamera(id_);
}

void DeleteCameraCommand::undo() {
    document_.insertCamera(index_, camera_, id_);
}

EditCameraCommand::EditCameraCommand(SiteDocument& document, CameraId id, const SiteCamera& after,
                                     Kind kind, int gesture, QUndoCommand* parent)
    : QUndoCommand(CommandTexts::of(kind, after.name), parent), document_(document), cameraId_(id),
      before_(document.camera(id)), after_(after), kind_(kind), gesture_(gesture) {}

void EditCameraCommand::redo() {
    document_.setCamera(cameraId_, after_);
}

void EditCameraCommand::undo() {
    document_.setCamera(cameraId_, before_);
}

// Takes the next step of the same gesture on the same thing into `command`, which ends
// where that step ends; one that ends where it began undoes nothing and goes.
template <class Value>
bool mergeStep(QUndoCommand& command, const Value& before, Value& after, const Value& nextAfter,
               const QUndoCommand& next, bool sameGesture) {
    if (!sameGesture)
        return false;
    after = nextAfter;
    command.setText(next.text());
    if (after == before)
        command.setObsolete(true);
    return true;
}

bool EditCameraCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditCameraCommand*>(other);
    return mergeStep(*this, before_, after_, next->after_, *next,
                     next->cameraId_ == cameraId_ && next->gesture_ == gesture_);
}

template <class Shape>
AddShapeCommand<Shape>::AddShapeCommand(SiteDocument& document, const Shape& shape,
                                        QUndoCommand* parent)
    : QUndoCommand(CommandTexts::add(shape), parent), document_(document), shape_(shape) {}

template <class Shape>
DeleteShapeCommand<Shape>::DeleteShapeCommand(SiteDocument& document, quint64 id,
                                              QUndoCommand* parent)
    : QUndoCommand(CommandTexts::remove(ShapeEdits<Shape>::get(document, id)), parent),
      document_(document), id_(id), shape_(ShapeEdits<Shape>::get(document, id)),
      index_(ShapeEdits<Shape>::indexOf(document, id)) {}

template <class Shape>
EditShapeCommand<Shape>::EditShapeCommand(SiteDocument& document, quint64 id, const Shape& after,
                                          Kind kind, int gesture, QUndoCommand* parent)
    : QUndoCommand(kind == Kind::Move ? CommandTexts::move(after) : CommandTexts::settings(after),
                   parent),
      document_(document), id_(id), before_(ShapeEdits<Shape>::get(document, id)), after_(after),
      kind_(kind), gesture_(gesture) {}

template <class Shape> bool EditShapeCommand<Shape>::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditShapeCommand*>(other);
    return mergeStep(*this, before_, after_, next->after_, *next,
                     next->id_ == id_ && next->gesture_ == gesture_);
}

template class AddShapeCommand<SiteWall>;
template class AddShapeCommand<SiteZone>;
template class DeleteShapeCommand<SiteWall>;
template class DeleteShapeCommand<SiteZone>;
template class EditShapeCommand<SiteWall>;
template class EditShapeCommand<SiteZone>;

SiteWall moved(SiteWall wall, QPointF offset) {
    for (QPointF& p : wall.path)
        p += offset;
    return wall;
}

SiteZone moved(SiteZone zone, QPointF offset) {
    for (QPointF& p : zone.outline)
        p += offset;
    return zone;
}

SetPlanPictureCommand::SetPlanPictureCommand(SiteDocument& document, PlanPicture picture,
                                             QUndoCommand* parent)
    : QUndoCommand(CommandTexts::picture(), parent), document_(document),
      other_(std::move(picture)) {}

void SetPlanPictureCommand::redo() {
    document_.swapPicture(other_);
}

void SetPlanPictureCommand::undo() {
    document_.swapPicture(other_);
}

SetScaleCommand::SetScaleCommand(SiteDocument& document, double metresPerPixel,
                                 QUndoCommand* parent)
    : QUndoCommand(CommandTexts::scale(), parent), document_(document),
      before_(document.project().metresPerPixel), after_(metresPerPixel) {
    for (CameraId id : document.cameraIds())
        positions_.append({id, document.camera(id).position});
    for (WallId id : document.wallIds())
        walls_.append({id, document.wall(id)});
    for (ZoneId id : document.zoneIds())
        zones_.append({id, document.zone(id)});
}

void SetScaleCommand::redo() {
    apply(after_ / before_, after_);
}

void SetScaleCommand::undo() {
    apply(1.0, before_);
}

void SetScaleCommand::apply(double factor, double metresPerPixel) {
    for (const auto& [id, position] : std::as_const(positions_)) {
        SiteCamera camera = document_.camera(id);
        camera.position = position * factor;
        document_.setCamera(id, camera);
    }
    for (auto [id, wall] : std::as_const(walls_)) {
        for (QPointF& p : wall.path)
            p *= factor;
        document_.setWall(id, wall);
    }
    for (auto [id, zone] : std::as_const(zones_)) {
        for (QPointF& p : zone.outline)
            p *= factor;
        document_.setZone(id, zone);
    }
    document_.setMetresPerPixel(metresPerPixel);
}

SetUnitsCommand::SetUnitsCommand(SiteDocument& document, site::Units units, QUndoCommand* parent)
    : QUndoCommand(CommandTexts::units(), parent), document_(document), before_(document.units()),
      after_(units) {}

SetProfileCommand::SetProfileCommand(SiteDocument& document, std::string key, QUndoCommand* parent)
    : QUndoCommand(CommandTexts::profile(), parent), document_(document),
      before_(document.project().profile), after_(std::move(key)) {
    const site::Profile& from = document.profile();
    const site::Profile& to = profileOrDefault(after_);
    for (ZoneId id : document.zoneIds()) {
        const QString& level = document.zone(id).level;
        levelsBefore_.insert(id, level);
        levelsAfter_.insert(id, mappedLevel(level, from, to));
    }
}

} // namespace zorvane
