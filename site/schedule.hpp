#pragma once

#include "sitedocument.hpp"
#include "tableviews.hpp"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

class QSortFilterProxyModel;

namespace zorvane {

class PlanScene;

// Every camera of the site in a row: its settings, which can be edited in place, and what
// the engine works out for it, as the properties panel shows them.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Name,
        X,
        Y,
        Direction,
        Sensor,
        Resolution,
        Focal,
        FocalRange,
        Height,
        Tilt,
        Target,
        TargetHeight,
        HorizontalAngle,
        VerticalAngle,
        DeadZone,
        FarEdge,
        FirstLevel
    };
    // The value a column sorts by: a number where the column shows one.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int CameraIdRole = Qt::UserRole + 1;

    explicit ScheduleModel(SiteDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int rowOf(CameraId id) const { return int(rows_.indexOf(id)); }
    CameraId cameraAt(int row) const { return rows_.value(row); }

    // The texts follow the language.
    void retranslate();

private:
    QVariant display(CameraId id, int column) const;
    QVariant sortValue(CameraId id, int column) const;
    QVariant editValue(CameraId id, int column) const;

    SiteDocument& document_;
    QList<CameraId> rows_;
    int levels_ = 0;
};

// The schedule on screen: sortable, a row a camera, its selection the plan's.
class ScheduleView : public DocumentTable {
    Q_OBJECT

public:
    ScheduleView(SiteDocument& document, PlanScene& scene, QWidget* parent = nullptr);

    void retranslate() override;

protected:
    void rowChosen(quint64 id) override;

private:
    void showSelection(CameraId id);

    ScheduleModel* model_;
    PlanScene& scene_;
};

// Sensor and target cells are chosen from their lists.
class ScheduleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

} // namespace zorvane
