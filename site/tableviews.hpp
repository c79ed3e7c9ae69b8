#pragma once

#include <QTableView>

class QSortFilterProxyModel;

namespace zorvane {

// A table of the document's cameras or zones: a row each, sorted by `sortRole` once a
// header is clicked (the document's order until then), one row selected at a time and
// that selection the plan's, cells edited in place.
class DocumentTable : public QTableView {
    Q_OBJECT

protected:
    // `idRole` gives a row's id, for rowChosen().
    DocumentTable(QAbstractItemModel* source, int sortRole, int idRole, QWidget* parent);

    // The user chose the row of `id`: the plan selects it.
    virtual void rowChosen(quint64 id) = 0;
    // The texts in the window's language, again when it changes.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;
    // The plan selected what `sourceRow` of the source shows (nothing when negative).
    void showSourceRow(int sourceRow);

    QSortFilterProxyModel* sorted_;

private:
    bool syncing_ = false;
};

} // namespace zorvane
