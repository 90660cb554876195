#include "gui/widgets/list_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QListWidget>
#include <QObject>

namespace horavia {
namespace {

class current_with_focus final : public QObject {
public:
    explicit current_with_focus(QAbstractItemView* view) : QObject(view), view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the view is being destroyed its base class's destructor
        // still sends the focus out; by then the object is no longer a view
        // (its own destructor has run), so the cast fails and nothing of it is read.
        if (watched != view_ || qobject_cast<QAbstractItemView*>(watched) == nullptr ||
            view_->selectionModel() == nullptr)
            return false;
        QItemSelectionModel* sel = view_->selectionModel();
        if (event->type() == QEvent::FocusIn) {
            const QModelIndexList chosen = sel->selectedIndexes();
            if (!chosen.isEmpty() && sel->currentIndex() != chosen.first())
                sel->setCurrentIndex(chosen.first(), QItemSelectionModel::NoUpdate);
            else if (!sel->currentIndex().isValid() && place_ >= 0 && place_ < view_->model()->rowCount())
                sel->setCurrentIndex(view_->model()->index(place_, 0), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusOut) {
            // A menu opened from the list keeps it the reader's place.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
                place_ = sel->currentIndex().isValid() ? sel->currentIndex().row() : place_;
                sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
        }
        return false;
    }

private:
    QAbstractItemView* view_;
    int place_ = -1; // the current row when the focus left, for its return
};

} // namespace

void keep_current_with_focus(QAbstractItemView* view) {
    view->installEventFilter(new current_with_focus(view));
}

void choose_row(QListWidget* list, int row) {
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        return;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    if (list->hasFocus())
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int chosen_row(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

} // namespace horavia
