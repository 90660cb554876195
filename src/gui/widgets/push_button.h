#pragma once
// A push button that also tells when the left button went down on it and came
// up again, each after the button has done its own work: the press after the
// focus was taken, the release after its click. Qt's pressed() and released()
// signals come before those, so the window could not follow a click with them.

#include <QPushButton>

namespace horavia {

class push_button : public QPushButton {
    Q_OBJECT

public:
    explicit push_button(const QString& caption, QWidget* parent = nullptr) : QPushButton(caption, parent) {}

signals:
    void mouse_pressed();
    void mouse_released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace horavia
