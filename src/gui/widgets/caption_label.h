#pragma once
// A label whose caption shows an underlined letter ("------ &Here -------")
// but that takes no Alt key for it: it names no control to focus, so Alt and
// that letter stay free for the menu bar (Alt+H is the Help menu). A plain
// label would either show the "&" itself or, given a buddy, grab the key.

#include <QLabel>

namespace horavia {

class caption_label : public QLabel {
    Q_OBJECT

public:
    explicit caption_label(const QString& caption, QWidget* parent = nullptr) : QLabel(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace horavia
