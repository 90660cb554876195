#pragma once
// A box or dialog hands the keyboard back to the control that had it when it
// closes. A window manager would activate the window below; without one (a
// kiosk, some tiling sessions) the focus goes nowhere and the next key is
// lost, so the window is activated again by the program itself.

#include <QPointer>
#include <QWidget>

namespace horavia {

class focus_return {
public:
    // Remembers the control that has the focus now.
    focus_return();
    // Gives it the focus again, its window made active, if it is still shown.
    ~focus_return();
    focus_return(const focus_return&) = delete;
    focus_return& operator=(const focus_return&) = delete;

private:
    QPointer<QWidget> control_;
};

} // namespace horavia
