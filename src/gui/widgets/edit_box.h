#pragma once
// A one-line edit that selects all of its text when it becomes the focused
// control other than by a click: focused by the program, by Tab, by a
// shortcut or a label's accelerator. Typing then replaces what it held, so
// the pointer passing over the map and "tok" typed next search for "tok".
// A click places the caret where it lands, and a window that comes back to
// the front (a box closed, a menu left) finds the edit as it was left.

#include <QLineEdit>

namespace horavia {

class edit_box : public QLineEdit {
    Q_OBJECT

public:
    explicit edit_box(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool left_with_window_ = false;  // the focus went with the window, and comes back with it
    bool clicked_unfocused_ = false; // pressed on before it had the focus: the focus comes from a click
};

} // namespace horavia
