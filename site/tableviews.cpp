/*
 * Sets up the shared table behind the zone list: a sort proxy between the source model and the
 * view, single-row selection, in-place editing, and column widths refitted as the source changes.
 * Selection flows both ways. A row the user makes current is passed to rowChosen(), and
 * showSourceRow() makes current the row the plan selected. The syncing_ flag stops each direction
 * from echoing back into the other. Language changes reach the subclass through retranslate().
 */
#include "tableviews.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>

namespace zorvane {

DocumentTable::DocumentTable(QAbstractItemModel* source, int sortRole, int idRole, QWidget* parent)
    : QTableView(parent), sorted_(new QSortFilterProxyModel(this)) {
    sorted_->setSourceModel(source);
    sorted_->setSortRole(sortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(sorted_);
    setSortingEnabled(true);
    // Sorting on column -1 makes the proxy keep the source's own order until a header is clicked.
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table instead of stepping from cell to cell.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // Columns as wide as their texts, measured on the first rows only: a long table costs
    // no more.
    horizontalHeader()->setResizeContentsPrecision(50);
    const auto fit = [this] { resizeColumnsToContents(); };
    connect(source, &QAbstractItemModel::modelReset, this, fit);
    connect(source, &QAbstractItemModel::headerDataChanged, this, fit);
    // Insertions refit the columns only while the source holds at most 50 rows, the same rows the
    // widths are measured on; later rows leave the widths alone.
    connect(source, &QAbstractItemModel::rowsInserted, this, [source, fit] {
        if (source->rowCount() <= 50)
            fit();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, idRole](const QModelIndex& current) {
                // A change made by showSourceRow() is not reported back, and an invalid current
                // index (the selection cleared) chooses nothing.
                if (syncing_ || !current.isValid())
                    return;
                // syncing_ stays set while rowChosen() runs, so when the plan reports its new
                // selection back, showSourceRow() returns at once.
                const QScopedValueRollback busy(syncing_, true);
                rowChosen(current.data(idRole).value<quint64>());
            });
}

void DocumentTable::showSourceRow(int sourceRow) {
    if (syncing_)
        return;
    const QScopedValueRollback busy(syncing_, true);
    // A negative row, such as rowOf() giving -1 for an id the table lacks, clears the selection.
    if (sourceRow < 0) {
        selectionModel()->clearSelection();
        return;
    }
    // The view shows the proxy's sorted order, so the source row is mapped through the proxy
    // before it is selected.
    const QModelIndex index = sorted_->mapFromSource(sorted_->sourceModel()->index(sourceRow, 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void DocumentTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTableView::changeEvent(event);
}

} // namespace zorvane
