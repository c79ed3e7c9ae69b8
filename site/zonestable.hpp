#pragma once

#include "sitedocument.hpp"
#include "tableviews.hpp"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

class QSortFilterProxyModel;

namespace zorvane {

class PlanScene;

// Every zone of the site in a row with what the coverage check finds for it: the share
// covered at its required level, whether it passes and the cameras that cover it. Its
// name and level can be edited in place.
class ZonesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Level, Covered, Result, Cameras, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int ZoneIdRole = Qt::UserRole + 1;
    // A level cell's key ("identify") for the editor.
    static constexpr int LevelKeyRole = Qt::UserRole + 2;

    explicit ZonesModel(SiteDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int rowOf(ZoneId id) const { return int(rows_.indexOf(id)); }
    ZoneId zoneAt(int row) const { return rows_.value(row); }

    // "42.5 %" in the user's locale; a share of 0 to 1.
    static QString percent(double share, const QLocale& locale = {});

    void retranslate();

private:
    const site::ZoneResult* resultOf(ZoneId id) const;
    QVariant display(ZoneId id, int column) const;
    QVariant sortValue(ZoneId id, int column) const;
    // The check's answers are shown again once the events of this turn are handled: a
    // drag moves a camera many times before anyone reads the table.
    void checkChanged();
    void showResults();

    SiteDocument& document_;
    QList<ZoneId> rows_;
    bool pending_ = false;
};

// The zones on screen: sortable, a row a zone, its selection the plan's.
class ZonesView : public DocumentTable {
    Q_OBJECT

public:
    ZonesView(SiteDocument& document, PlanScene& scene, QWidget* parent = nullptr);

    ZonesModel& zonesModel() { return *model_; }
    void retranslate() override;

protected:
    void rowChosen(quint64 id) override;

private:
    void showSelection(ZoneId id);

    ZonesModel* model_;
    PlanScene& scene_;
};

// A zone's required level is chosen from the profile's levels.
class ZonesDelegate : public QStyledItemDelegate {
public:
    ZonesDelegate(SiteDocument& document, QObject* parent)
        : QStyledItemDelegate(parent), document_(document) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    SiteDocument& document_;
};

} // namespace zorvane
