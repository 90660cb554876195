#pragma once
// A list's current item reads as focused to assistive tools whether or not
// the list has the keyboard focus, so a choice made in two lists by program
// would leave three objects claiming the focus. These keep a list's current
// item only while the list has the focus: the choice lives in the selection.

class QAbstractItemView;
class QListWidget;

namespace horavia {

// From now on `view` takes its current item from its selection (or where it
// was) when it gets the focus and drops it when it loses the focus.
void keep_current_with_focus(QAbstractItemView* view);

// Selects `row` of `list` alone and brings it into view, moving the current
// item only when the list has the focus. A row outside the list selects nothing.
void choose_row(QListWidget* list, int row);

// The selected row of a single-selection list, or -1.
int chosen_row(const QListWidget* list);

} // namespace horavia
