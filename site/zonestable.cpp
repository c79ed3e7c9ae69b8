/*
 * Feeds the zones table. ZonesModel keeps the zone ids in the document's order and turns each into
 * five columns: the name, the required level and the coverage check's findings, with extra roles
 * for sorting, the id and the level key. It follows the document's signals. It inserts, removes or
 * refreshes single rows, and resets whole on a project reset or presentation change. Coverage and
 * camera changes are collapsed into one queued refresh of the result columns. Name and level edits
 * go back to the document as undo commands. ZonesDelegate offers the profile's levels in a combo
 * box, and ZonesView ties the table's selection to the plan scene's.
 */
#include "zonestable.hpp"

#include "commands.hpp"
#include "planscene.hpp"
#include "sitetexts.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

namespace zorvane {

namespace {

// Null when the key names no level of the profile; this both picks the shown level name and
// refuses edits to unknown keys.
const site::Level* levelOf(const site::Profile& profile, const QString& key) {
    const auto index = levelIndex(profile, key);
    return index ? &profile.levels[*index] : nullptr;
}

} // namespace

ZonesModel::ZonesModel(SiteDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    setObjectName(QStringLiteral("zonesModel"));
    // Rereads every zone id; used at construction and whenever the whole project or its
    // presentation changes.
    const auto reset = [this] {
        beginResetModel();
        rows_ = document_.zoneIds();
        endResetModel();
    };
    reset();
    connect(&document, &SiteDocument::projectReset, this, reset);
    connect(&document, &SiteDocument::presentationChanged, this, reset);
    // The row is the zone's index in the document, so rows_ keeps the document's order.
    connect(&document, &SiteDocument::zoneInserted, this, [this](ZoneId id) {
        const int row = document_.indexOfZone(id);
        beginInsertRows({}, row, row);
        rows_.insert(row, id);
        endInsertRows();
    });
    // A zone the model never listed leaves the rows untouched.
    connect(&document, &SiteDocument::zoneRemoved, this, [this](ZoneId id) {
        const int row = rowOf(id);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    });
    // Every column of the row is refreshed, since a name, level or outline change can alter any of
    // them.
    connect(&document, &SiteDocument::zoneChanged, this, [this](ZoneId id) {
        const int row = rowOf(id);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    });
    connect(&document, &SiteDocument::coverageChanged, this, &ZonesModel::checkChanged);
    // A camera's new name, which changes no answer of the check.
    connect(&document, &SiteDocument::cameraChanged, this, &ZonesModel::checkChanged);
}

// pending_ keeps one queued call per turn: a drag that moves a camera thirty times before control
// returns to the event loop yields one showResults(). An empty table has nothing to refresh.
void ZonesModel::checkChanged() {
    if (pending_ || rows_.isEmpty())
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &ZonesModel::showResults, Qt::QueuedConnection);
}

void ZonesModel::showResults() {
    // pending_ is cleared first so the next change queues a new refresh; rows may have gone in the
    // meantime, hence the second check.
    pending_ = false;
    if (!rows_.isEmpty())
        emit dataChanged(index(0, Covered), index(rowCount() - 1, Cameras));
}

void ZonesModel::retranslate() {
    // Texts are translated when asked for, so the headers and every cell are announced as changed.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int ZonesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ZonesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ZonesModel::percent(double share, const QLocale& locale) {
    // A share of 0.425 becomes 42.5 with one decimal, "42.5 %" in an English locale.
    return tr("%1 %").arg(locale.toString(share * 100, 'f', 1));
}

const site::ZoneResult* ZonesModel::resultOf(ZoneId id) const {
    // A negative index means the check holds no result for this zone.
    const int index = document_.coverageIndexOfZone(id);
    return index < 0 ? nullptr : &document_.coverage().zoneResult(std::size_t(index));
}

QVariant ZonesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const ZoneId id = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return display(id, index.column());
    // Editing starts from the stored name and level key, not from the level's shown name.
    case Qt::EditRole:
        if (index.column() == Name)
            return document_.zone(id).name;
        if (index.column() == Level)
            return document_.zone(id).level;
        return display(id, index.column());
    case LevelKeyRole:
        return document_.zone(id).level;
    case SortRole:
        return sortValue(id, index.column());
    case ZoneIdRole:
        return QVariant::fromValue(id);
    case Qt::TextAlignmentRole:
        if (index.column() == Covered)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::DecorationRole:
        // The Name cell carries the zone's colour.
        if (index.column() == Name)
            return document_.zone(id).colour;
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Result && !resultOf(id))
            return tr("The check cannot take this zone: its outline crosses itself or encloses "
                      "no area, or the profile has no such level.");
        if (index.column() == Covered) {
            if (const site::ZoneResult* result = resultOf(id); result && !result->exact)
                return tr("A part of a camera's view could not be worked out and counts as "
                          "not covered: the zone is covered at least this much.");
        }
        return {};
    default:
        return {};
    }
}

QVariant ZonesModel::display(ZoneId id, int column) const {
    const SiteZone& zone = document_.zone(id);
    switch (column) {
    case Name:
        return zone.name;
    case Level: {
        // A key missing from the profile is shown as the key itself.
        const site::Level* level = levelOf(document_.profile(), zone.level);
        return level ? SiteTexts::levelName(*level) : zone.level;
    }
    default:
        break;
    }
    const site::ZoneResult* result = resultOf(id);
    // Without a result only the Result column shows text ("Not checked"); Covered and Cameras stay
    // blank.
    if (!result)
        return column == Result ? tr("Not checked") : QString();
    switch (column) {
    case Covered:
        return result->exact ? percent(result->coveredShare)
                             : tr("at least %1").arg(percent(result->coveredShare));
    case Result:
        return result->pass ? tr("Pass") : tr("Fail");
    case Cameras: {
        QStringList names;
        // The result lists cameras by coverage index; each is mapped to a camera id, and an id the
        // document does not hold is left out.
        for (std::size_t camera : result->cameras) {
            const CameraId cameraId = document_.cameraAtCoverageIndex(camera);
            if (document_.contains(cameraId))
                names.append(document_.camera(cameraId).name);
        }
        return names.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

// Numeric keys sort by profile order, share and outcome rather than by text. Unchecked zones get
// -1, so they come before every checked one in ascending order. A level key the profile lacks
// sorts as the first level.
QVariant ZonesModel::sortValue(ZoneId id, int column) const {
    const site::ZoneResult* result = resultOf(id);
    switch (column) {
    case Level:
        return int(levelIndex(document_.profile(), document_.zone(id).level).value_or(0));
    case Covered:
        return result ? result->coveredShare : -1.0;
    case Result:
        // Fail is 0, Pass is 1.
        return result ? int(result->pass) : -1;
    default:
        return display(id, column);
    }
}

QVariant ZonesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display and tooltip texts are answered here; everything else goes to the
    // base class.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Zone");
    case Level:
        return tr("Required Level");
    case Covered:
        return tr("Covered");
    case Result:
        return tr("Result");
    case Cameras:
        return tr("Cameras");
    default:
        return {};
    }
}

Qt::ItemFlags ZonesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Name || index.column() == Level)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ZonesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_.size())
        return false;
    const ZoneId id = rows_[index.row()];
    SiteZone zone = document_.zone(id);
    if (index.column() == Name) {
        // Whitespace is trimmed and collapsed and the length capped; "   " becomes empty and is
        // refused.
        const QString name = value.toString().simplified().left(limits::kMaxNameLength);
        if (name.isEmpty())
            return false;
        zone.name = name;
    } else if (index.column() == Level) {
        const QString key = value.toString();
        if (!levelOf(document_.profile(), key))
            return false;
        zone.level = key;
    } else {
        return false;
    }
    // An unchanged zone reports success without pushing a command, so no empty undo step appears.
    if (zone == document_.zone(id))
        return true;
    // The change reaches the document only as a command on its undo stack.
    document_.undoStack().push(
        new EditZoneCommand(document_, id, zone, EditZoneCommand::Kind::Settings, nextGesture()));
    return true;
}

ZonesView::ZonesView(SiteDocument& document, PlanScene& scene, QWidget* parent)
    : DocumentTable(new ZonesModel(document), ZonesModel::SortRole, ZonesModel::ZoneIdRole, parent),
      model_(static_cast<ZonesModel*>(sorted_->sourceModel())), scene_(scene) {
    setObjectName(QStringLiteral("zonesTable"));
    model_->setParent(this);
    setItemDelegate(new ZonesDelegate(document, this));
    horizontalHeader()->setStretchLastSection(true);
    connect(&scene, &PlanScene::selectedZoneChanged, this, &ZonesView::showSelection);
    // A zone can be selected on the plan before its row exists; once rows arrive the scene's
    // selection is shown again.
    connect(sorted_, &QAbstractItemModel::rowsInserted, this,
            [this] { showSelection(scene_.selectedZone()); });
    retranslate();
}

void ZonesView::rowChosen(quint64 id) {
    // The scene then reports the selection back through showSelection(), which showSourceRow()
    // ignores while the table is syncing.
    scene_.selectZone(id);
}

void ZonesView::showSelection(ZoneId id) {
    showSourceRow(model_->rowOf(id));
}

void ZonesView::retranslate() {
    setAccessibleName(tr("Zones and their coverage"));
    model_->retranslate();
}

QWidget* ZonesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    if (index.column() != ZonesModel::Level)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // Only the Level column gets a combo box: shown names, each item carrying its level's key as
    // data.
    auto* combo = new QComboBox(parent);
    combo->setAccessibleName(ZonesModel::tr("Required Level"));
    for (const site::Level& level : document_.profile().levels)
        combo->addItem(SiteTexts::levelName(level), QString::fromStdString(level.key));
    return combo;
}

void ZonesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findData() gives -1 for a key the profile lacks; the first level is offered then.
        combo->setCurrentIndex(std::max(0, combo->findData(index.data(ZonesModel::LevelKeyRole))));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ZonesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The item's key goes through setData(), which checks it against the profile again.
        model->setData(index, combo->currentData(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace zorvane
