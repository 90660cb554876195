#pragma once
// A free-standing pair of up and down arrows, stacked, holding a 16-bit
// position between a minimum and a maximum. It has no buddy edit: the owner
// copies the position into its edits itself.

#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace horavia {

class up_down : public QWidget {
    Q_OBJECT

public:
    explicit up_down(QWidget* parent = nullptr);

    std::int16_t min() const { return min_; }
    std::int16_t max() const { return max_; }
    std::int16_t increment() const { return increment_; }
    // Changing the bounds leaves the stored position alone; position() reads
    // it held within the bounds in force, so lowering Max below the position
    // reads as Max, and raising Max again brings the old position back.
    // With Min above Max the two swap roles.
    // Each tells position_changed() when the position it reads moves.
    void set_min(std::int16_t value);
    void set_max(std::int16_t value);
    void set_range(std::int16_t min, std::int16_t max);
    // The step of one click; the upper arrow adds it, the lower subtracts it.
    void set_increment(std::int16_t value) { increment_ = value; }

    // Always within Min..Max.
    std::int16_t position() const;
    // Held at the nearest bound; raises no clicked().
    void set_position(std::int16_t value);

    // How long an arrow must be held before it repeats, and the time between
    // repeats, in milliseconds. They start as the style's spin-box timing.
    void set_repeat_timing(int delay_ms, int interval_ms);

    QSize sizeHint() const override;

signals:
    // After each step that changed the position, repeats included.
    void clicked(bool up);
    // Whenever position() reads another value: a step, a set position or a
    // bound that moved past it. It comes before clicked(), so that an owner
    // keeping a copy of the position has it current in its click handlers.
    void position_changed();
    // A left-button press, after its first step; the matching release.
    void mouse_pressed();
    void mouse_released();
    // After the steps of a turn of the mouse wheel over it (up adds).
    void wheel_turned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class arrow { none, up, down };

    QRect arrow_rect(arrow which) const;
    arrow arrow_at(QPoint pos) const;
    int low() const;
    int high() const;
    void step(bool up);
    void position_moved_from(int before);
    void tell_assistive_tools();
    void repeat_step();
    void cancel_hold();

    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t position_ = 0; // as last set or stepped; may lie outside new bounds
    std::int16_t increment_ = 1;

    arrow held_ = arrow::none; // the arrow the left button went down on
    int wheel_delta_ = 0;      // wheel turns not yet a whole notch, in eighths of a degree
    bool over_held_ = false;   // the pointer is still on it: repeats run only then
    int repeat_delay_ms_;
    int repeat_interval_ms_;
    QTimer repeat_timer_;
};

} // namespace horavia
