#include "schedule.hpp"

#include "commands.hpp"
#include "planscene.hpp"
#include "sitetexts.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <cmath>

namespace zorvane {

namespace {

QString sensorText(const SiteCamera& c, const QLocale& locale) {
    if (!c.sensor.isEmpty())
        return QStringLiteral("%1 %2").arg(c.sensor, SiteTexts::aspectName(c.aspect));
    return QStringLiteral("%1 × %2 mm")
        .arg(locale.toString(c.sensorWidthMm, 'g', 4), locale.toString(c.sensorHeightMm, 'g', 4));
}

QString number(double value, const QLocale& locale) {
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

const site::Band* bandOf(const CameraFigures& figures, std::size_t level) {
    for (const site::Band& band : figures.coverage.bands) {
        if (band.level == level)
            return &band;
    }
    return nullptr;
}

} // namespace

ScheduleModel::ScheduleModel(SiteDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    setObjectName(QStringLiteral("scheduleModel"));
    const auto reset = [this] {
        beginResetModel();
        rows_ = document_.cameraIds();
        levels_ = int(document_.profile().levels.size());
        endResetModel();
    };
    reset();
    connect(&document, &SiteDocument::projectReset, this, reset);
    connect(&document, &SiteDocument::presentationChanged, this, reset);
    connect(&document, &SiteDocument::cameraInserted, this, [this](CameraId id) {
        const int row = document_.indexOf(id);
        beginInsertRows({}, row, row);
        rows_.insert(row, id);
        endInsertRows();
    });
    connect(&document, &SiteDocument::cameraRemoved, this, [this](CameraId id) {
        const int row = rowOf(id);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    });
    connect(&document, &SiteDocument::cameraChanged, this, [this](CameraId id) {
        const int row = rowOf(id);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void ScheduleModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstLevel + levels_;
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString unit = SiteTexts::unitSymbol(document_.units());
    switch (section) {
    case Name:
        return tr("Name");
    case X:
        return tr("X (%1)").arg(unit);
    case Y:
        return tr("Y (%1)").arg(unit);
    case Direction:
        return tr("Direction (°)");
    case Sensor:
        return tr("Sensor");
    case Resolution:
        return tr("Resolution");
    case Focal:
        return tr("Focal length (mm)");
    case FocalRange:
        return tr("Lens range (mm)");
    case Height:
        return tr("Height (%1)").arg(unit);
    case Tilt:
        return tr("Tilt (°)");
    case Target:
        return tr("Target");
    case TargetHeight:
        return tr("Target height (%1)").arg(unit);
    case HorizontalAngle:
        return tr("Horizontal angle");
    case VerticalAngle:
        return tr("Vertical angle");
    case DeadZone:
        return tr("Dead zone");
    case FarEdge:
        return tr("Far edge");
    default:
        break;
    }
    const site::Profile& profile = document_.profile();
    const auto level = std::size_t(section - FirstLevel);
    if (level < profile.levels.size())
        return SiteTexts::levelName(profile.levels[level]);
    return {};
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() < HorizontalAngle)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const CameraId id = rows_[index.row()];
    if (!document_.contains(id))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return display(id, index.column());
    case Qt::EditRole:
        return editValue(id, index.column());
    case SortRole:
        return sortValue(id, index.column());
    case CameraIdRole:
        return QVariant::fromValue(id);
    case Qt::TextAlignmentRole:
        return index.column() == Name || index.column() == Sensor || index.column() == Target
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScheduleModel::display(CameraId id, int column) const {
    const SiteCamera& c = document_.camera(id);
    const CameraFigures& figures = document_.figures(id);
    const site::Units units = document_.units();
    const QLocale locale;
    const auto length = [&](double metres) { return SiteTexts::length(metres, units, locale); };
    switch (column) {
    case Name:
        return c.name;
    case X:
        return length(c.position.x());
    case Y:
        return length(c.position.y());
    case Direction:
        return SiteTexts::angle(c.direction, locale);
    case Sensor:
        return sensorText(c, locale);
    case Resolution:
        return QStringLiteral("%1 × %2").arg(c.resolutionWidth).arg(c.resolutionHeight);
    case Focal:
        return tr("%1 mm").arg(number(c.focalMm, locale));
    case FocalRange:
        return c.varifocal()
                   ? tr("%1–%2 mm").arg(number(c.focalMinMm, locale), number(c.focalMaxMm, locale))
                   : tr("fixed");
    case Height:
        return length(c.heightM);
    case Tilt:
        return SiteTexts::angle(c.tiltDeg, locale);
    case Target:
        return SiteTexts::targetName(c.target);
    case TargetHeight:
        return length(c.targetHeightM);
    default:
        break;
    }
    if (!figures.camera)
        return QStringLiteral("–");
    const site::View& view = figures.coverage.view;
    switch (column) {
    case HorizontalAngle:
        return SiteTexts::angle(view.horizontalDeg, locale);
    case VerticalAngle:
        return SiteTexts::angle(view.verticalDeg, locale);
    case DeadZone:
        return view.deadZone ? length(view.nearM) : tr("none");
    case FarEdge:
        return view.toHorizon ? tr("horizon") : length(view.farM);
    default:
        break;
    }
    const site::Band* band = bandOf(figures, std::size_t(column - FirstLevel));
    if (!band || !band->reached)
        return tr("not reached");
    return tr("%1 to %2").arg(length(band->fromM), length(band->toM));
}

QVariant ScheduleModel::sortValue(CameraId id, int column) const {
    const SiteCamera& c = document_.camera(id);
    const CameraFigures& figures = document_.figures(id);
    switch (column) {
    case Name:
        return c.name;
    case X:
        return c.position.x();
    case Y:
        return c.position.y();
    case Direction:
        return c.direction;
    case Sensor:
        return display(id, column);
    case Resolution:
        return double(c.resolutionWidth) * c.resolutionHeight;
    case Focal:
        return c.focalMm;
    case FocalRange:
        return c.varifocal() ? c.focalMaxMm / c.focalMinMm : 1.0;
    case Height:
        return c.heightM;
    case Tilt:
        return c.tiltDeg;
    case Target:
        return display(id, column);
    case TargetHeight:
        return c.targetHeightM;
    default:
        break;
    }
    if (!figures.camera)
        return -1.0;
    const site::View& view = figures.coverage.view;
    switch (column) {
    case HorizontalAngle:
        return view.horizontalDeg;
    case VerticalAngle:
        return view.verticalDeg;
    case DeadZone:
        return view.deadZone ? view.nearM : 0.0;
    case FarEdge:
        return view.toHorizon ? std::numeric_limits<double>::infinity() : view.farM;
    default:
        break;
    }
    const site::Band* band = bandOf(figures, std::size_t(column - FirstLevel));
    return band && band->reached ? band->toM : -1.0;
}

QVariant ScheduleModel::editValue(CameraId id, int column) const {
    const SiteCamera& c = document_.camera(id);
    const double perUnit = document_.units() == site::Units::Metric ? 1.0 : site::kMetresPerFoot;
    switch (column) {
    case Name:
        return c.name;
    case X:
        return c.position.x() / perUnit;
    case Y:
        return c.position.y() / perUnit;
    case Direction:
        return c.direction;
    case Resolution:
        return QStringLiteral("%1x%2").arg(c.resolutionWidth).arg(c.resolutionHeight);
    case Focal:
        return c.focalMm;
    case FocalRange:
        return c.varifocal() ? QStringLiteral("%1-%2").arg(c.focalMinMm).arg(c.focalMaxMm)
                             : QString();
    case Height:
        return c.heightM / perUnit;
    case Tilt:
        return c.tiltDeg;
    case TargetHeight:
        return c.targetHeightM / perUnit;
    case Sensor:
    case Target:
        return display(id, column);
    default:
        return {};
    }
}

bool ScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_.size())
        return false;
    const CameraId id = rows_[index.row()];
    SiteCamera c = document_.camera(id);
    const double perUnit = document_.units() == site::Units::Metric ? 1.0 : site::kMetresPerFoot;
    bool ok = true;
    const auto toNumber = [&](const QVariant& v) {
        bool good = false;
        double d = v.toDouble(&good);
        if (!good)
            d = QLocale().toDouble(v.toString(), &good);
        ok = ok && good && std::isfinite(d);
        return d;
    };
    auto kind = EditCameraCommand::Kind::Settings;
    switch (index.column()) {
    case Name:
        c.name = value.toString().trimmed();
        break;
    case X:
        c.position.setX(toNumber(value) * perUnit);
        kind = EditCameraCommand::Kind::Move;
        break;
    case Y:
        c.position.setY(toNumber(value) * perUnit);
        kind = EditCameraCommand::Kind::Move;
        break;
    case Direction:
        c.direction = normalisedDirection(toNumber(value));
        kind = EditCameraCommand::Kind::Turn;
        break;
    case Sensor: {
        // A format of the catalogue and its aspect, as the cell shows them: "1/3\" 4:3".
        const QString text = value.toString().trimmed();
        const qsizetype space = text.lastIndexOf(u' ');
        const auto aspect = site::parseAspect(text.mid(space + 1).toStdString());
        const auto format = space > 0 && aspect
                                ? site::findSensor(text.left(space).toStdString(), *aspect)
                                : site::Outcome<site::SensorFormat>(site::Failure{});
        ok = format.ok();
        if (ok) {
            c.sensor = QString::fromUtf8(format->name);
            c.aspect = format->aspect;
            c.sensorWidthMm = c.sensorHeightMm = 0;
        }
        break;
    }
    case Resolution: {
        static const QRegularExpression pattern(
            QStringLiteral("^\\s*(\\d+)\\s*[x×X]\\s*(\\d+)\\s*$"));
        const auto match = pattern.match(value.toString());
        ok = match.hasMatch();
        if (ok) {
            c.resolutionWidth = match.captured(1).toInt(&ok);
            c.resolutionHeight = ok ? match.captured(2).toInt(&ok) : 0;
        }
        break;
    }
    case Focal:
        c.focalMm = toNumber(value);
        break;
    case FocalRange: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            c.focalMinMm = c.focalMaxMm = 0;
            break;
        }
        const QStringList ends = text.split(QRegularExpression(QStringLiteral("\\s*[-–]\\s*")));
        ok = ends.size() == 2;
        if (ok) {
            c.focalMinMm = toNumber(ends[0]);
            c.focalMaxMm = toNumber(ends[1]);
            c.focalMm = std::clamp(c.focalMm, c.focalMinMm, std::max(c.focalMinMm, c.focalMaxMm));
        }
        break;
    }
    case Height:
        c.heightM = toNumber(value) * perUnit;
        break;
    case Tilt:
        c.tiltDeg = toNumber(value);
        break;
    case Target:
        c.target = value.toString();
        if (const auto target = site::findTarget(c.target.toStdString()))
            c.targetHeightM = target->heightM;
        break;
    case TargetHeight:
        c.targetHeightM = toNumber(value) * perUnit;
        break;
    default:
        return false;
    }
    if (!ok || !cameraProblem(c).isEmpty())
        return false;
    if (c == document_.camera(id))
        return true;
    document_.undoStack().push(new EditCameraCommand(document_, id, c, kind, nextGesture()));
    return true;
}

ScheduleView::ScheduleView(SiteDocument& document, PlanScene& scene, QWidget* parent)
    : DocumentTable(new ScheduleModel(document), ScheduleModel::SortRole,
                    ScheduleModel::CameraIdRole, parent),
      model_(static_cast<ScheduleModel*>(sorted_->sourceModel())), scene_(scene) {
    setObjectName(QStringLiteral("scheduleTable"));
    model_->setParent(this);
    setItemDelegate(new ScheduleDelegate(this));
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setDefaultSectionSize(110);
    connect(&scene, &PlanScene::selectedCameraChanged, this, &ScheduleView::showSelection);
    connect(sorted_, &QAbstractItemModel::rowsInserted, this,
            [this] { showSelection(scene_.selectedCamera()); });
    retranslate();
}

void ScheduleView::rowChosen(quint64 id) {
    scene_.selectCamera(id);
}

void ScheduleView::showSelection(CameraId id) {
    showSourceRow(model_->rowOf(id));
}

void ScheduleView::retranslate() {
    setAccessibleName(tr("Schedule of cameras"));
    model_->retranslate();
}

QWidget* ScheduleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (index.column() == ScheduleModel::Sensor) {
        auto* combo = new QComboBox(parent);
        for (const site::SensorFormat& format : site::sensorCatalogue())
            combo->addItem(QStringLiteral("%1 %2").arg(QString::fromUtf8(format.name),
                                                       SiteTexts::aspectName(format.aspect)));
        return combo;
    }
    if (index.column() == ScheduleModel::Target) {
        auto* combo = new QComboBox(parent);
        for (const site::Target& target : site::targetCatalogue()) {
            const QString key = QString::fromUtf8(target.key);
            combo->addItem(SiteTexts::targetName(key), key);
        }
        return combo;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ScheduleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(
            std::max(0, combo->findText(index.data(Qt::DisplayRole).toString())));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ScheduleDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index,
                       index.column() == ScheduleModel::Sensor ? QVariant(combo->currentText())
                                                               : combo->currentData(),
                       Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace zorvane
