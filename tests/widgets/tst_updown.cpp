// The up-down arrow pair: stepping, bounds, signals and their order.

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

#include "gui/widgets/up_down.h"

using horavia::up_down;

// Drives an up_down control with synthetic mouse events and compares the position it reads with
// the signals it sends. init builds a fresh window and control before each test and cleanup
// destroys them, so no range, timing or connection carries over. Most tests call configure first
// and attach their signal spies afterwards, which keeps the set-up out of the counts. The tests go
// from single clicks and bounds through the order of signals to repeating while an arrow is held,
// and end with focus.
class tst_updown : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window_;
    // A child of window_, which deletes it; init sets the pointer anew before each test.
    up_down* arrows_ = nullptr;

    // The upper and the lower half of the 18 x 26 control.
    static QPoint up_point() { return {9, 5}; }
    // The control is 26 high, so its middle is at y = 13: y = 20 falls below it and y = 5 above.
    static QPoint down_point() { return {9, 20}; }
    QPoint point(bool up) const { return up ? up_point() : down_point(); }

    // The range goes first because set_position holds its value to the bounds in force; the other
    // order would measure the new position against the old range. Arguments must fit in 16 bits,
    // since the casts would change larger ones.
    void configure(int min, int max, int position, int increment) {
        arrows_->set_range(static_cast<std::int16_t>(min), static_cast<std::int16_t>(max));
        arrows_->set_position(static_cast<std::int16_t>(position));
        arrows_->set_increment(static_cast<std::int16_t>(increment));
    }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(100, 60);
        arrows_ = new up_down(window_.get());
        arrows_->setGeometry(10, 10, 18, 26);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Deleting the window deletes the control too, which also ends the connections the tests made
    // to its signals.
    void cleanup() { window_.reset(); }

    void a_click_steps_and_stops_at_the_bounds_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("signalled");

        QTest::newRow("up adds one") << 0 << 100 << 50 << 1 << true << 51 << true;
        QTest::newRow("down subtracts one") << 0 << 100 << 50 << 1 << false << 49 << true;
        QTest::newRow("up at Max stays, silent") << 1 << 12 << 12 << 1 << true << 12 << false;
        QTest::newRow("down at Min stays, silent") << 1 << 12 << 1 << 1 << false << 1 << false;
        // 57 + 5 = 62 is held to 59. The position still moved, so the shortened step signals,
        // unlike a click made at the bound itself.
        QTest::newRow("up past Max gives Max") << 0 << 59 << 57 << 5 << true << 59 << true;
        QTest::newRow("down past Min gives Min") << 0 << 59 << 3 << 5 << false << 0 << true;
        QTest::newRow("no wrap from Max") << 0 << 23 << 23 << 1 << true << 23 << false;
        QTest::newRow("negative range") << -10 << -5 << -6 << 2 << true << -5 << true;
        // 32767 + 1 does not fit in 16 bits; a sum kept in that width would wrap to -32768 instead
        // of staying at the bound.
        QTest::newRow("16-bit extremes") << -32768 << 32767 << 32767 << 1 << true << 32767 << false;
    }
    void a_click_steps_and_stops_at_the_bounds() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(int, increment);
        QFETCH(bool, up);
        QFETCH(int, expected);
        QFETCH(bool, signalled);

        configure(min, max, start, increment);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, point(up));

        QCOMPARE(int(arrows_->position()), expected);
        QCOMPARE(clicks.count(), signalled ? 1 : 0);
        // The signal carries the direction of the arrow; the argument exists only when a signal
        // was sent, hence the condition.
        if (signalled)
            QCOMPARE(clicks.at(0).at(0).toBool(), up);
    }

    void minutes_step_by_five_and_stop_at_55_plus_the_rest() {
        configure(0, 59, 50, 5);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        QCOMPARE(int(arrows_->position()), 55);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        // 55 + 5 = 60 passes the bound, so this step covers only 4.
        QCOMPARE(int(arrows_->position()), 59);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        QCOMPARE(int(arrows_->position()), 59);
        // Three clicks but two signals: the third found the position already at 59.
        QCOMPARE(clicks.count(), 2);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, down_point());
        // Steps count from the current position and not from multiples of the increment, so 59 - 5
        // gives 54, not 55.
        QCOMPARE(int(arrows_->position()), 54);
    }

    void set_position_holds_the_value_at_the_nearest_bound_without_a_signal() {
        configure(1, 31, 15, 1);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        arrows_->set_position(40);
        QCOMPARE(int(arrows_->position()), 31);
        arrows_->set_position(-3);
        QCOMPARE(int(arrows_->position()), 1);
        arrows_->set_position(20);
        QCOMPARE(int(arrows_->position()), 20);
        QCOMPARE(clicks.count(), 0);
    }

    void position_reads_within_bounds_changed_after_it_was_set() {
        configure(0, 59, 50, 1);
        arrows_->set_max(40);
        QCOMPARE(int(arrows_->position()), 40);
        arrows_->set_max(59);
        QCOMPARE(int(arrows_->position()), 50); // the stored position is kept

        arrows_->set_min(55);
        // The stored 50 now lies below the minimum, so it reads as 55.
        QCOMPARE(int(arrows_->position()), 55);
        // A step starts from the position as read, not from the stored one.
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        // 55 + 1 = 56. A step from the stored 50 would give 51, which still reads as 55.
        QCOMPARE(int(arrows_->position()), 56);
        QCOMPARE(clicks.count(), 1);
    }

    // An owner that keeps a copy of the position hears of every change of
    // what position() reads, and of nothing else.
    void position_changed_follows_what_position_reads() {
        configure(0, 59, 50, 1);
        QSignalSpy changes(arrows_, &up_down::position_changed);
        // None of these three calls alters the reading: 50 is set again, and it lies within both 0
        // to 55 and 10 to 55.
        arrows_->set_position(50);
        arrows_->set_max(55);
        arrows_->set_min(10);
        QCOMPARE(changes.count(), 0);
        arrows_->set_max(40); // reads 40 now
        QCOMPARE(changes.count(), 1);
        arrows_->set_range(0, 59); // back to the stored 50
        QCOMPARE(changes.count(), 2);
        arrows_->set_position(12);
        QCOMPARE(changes.count(), 3);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        // This runs while clicked is being sent, so finding the fourth change already counted
        // shows that position_changed comes before clicked.
        connect(arrows_, &up_down::clicked, this, [&] { QCOMPARE(changes.count(), 4); });
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(changes.count(), 4);
    }

    void press_steps_before_its_signal_and_release_follows() {
        configure(0, 10, 5, 1);
        arrows_->set_repeat_timing(60000, 60000); // no repeat during this test
        QStringList events;
        connect(arrows_, &up_down::mouse_pressed, this, [&] { events << QStringLiteral("pressed"); });
        connect(arrows_, &up_down::mouse_released, this, [&] { events << QStringLiteral("released"); });
        connect(arrows_, &up_down::clicked, this, [&](bool up) {
            // The position is read inside the handler, so "down4" shows that the step from 5 was
            // complete before clicked went out.
            events << (up ? QStringLiteral("up") : QStringLiteral("down")) +
                          QString::number(arrows_->position());
        });

        QTest::mousePress(arrows_, Qt::LeftButton, {}, down_point());
        QCOMPARE(events, QStringList({QStringLiteral("down4"), QStringLiteral("pressed")}));
        QTest::mouseRelease(arrows_, Qt::LeftButton, {}, down_point());
        QCOMPARE(events, QStringList({QStringLiteral("down4"), QStringLiteral("pressed"),
                                      QStringLiteral("released")}));
    }

    void a_press_at_a_bound_still_signals_press_and_release() {
        configure(0, 10, 10, 1);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QSignalSpy pressed(arrows_, &up_down::mouse_pressed);
        QSignalSpy released(arrows_, &up_down::mouse_released);
        // Position 10 is already the maximum, so the click makes no step, yet an owner that tracks
        // the button still gets both ends of the press.
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
    }

    void holding_an_arrow_repeats_until_released() {
        configure(0, 1000, 0, 1);
        arrows_->set_repeat_timing(1, 1);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QTest::mousePress(arrows_, Qt::LeftButton, {}, up_point());
        // The press itself accounts for one step, so reaching 5 takes repeats as well.
        QTRY_VERIFY(arrows_->position() >= 5);
        QTest::mouseRelease(arrows_, Qt::LeftButton, {}, up_point());
        const int held = arrows_->position();
        // Starting at 0 with an increment of 1, the position equals the number of steps made.
        QCOMPARE(clicks.count(), held); // one signal per step, repeats included
        QTest::qWait(20);
        QCOMPARE(int(arrows_->position()), held); // no step after the release
    }

    void repeating_stops_at_the_bound_without_more_signals() {
        configure(0, 4, 0, 1);
        arrows_->set_repeat_timing(1, 1);
        QSignalSpy clicks(arrows_, &up_down::clicked);
        QTest::mousePress(arrows_, Qt::LeftButton, {}, up_point());
        QTRY_COMPARE(int(arrows_->position()), 4);
        // The button stays down for 20 ms more with a repeat time of 1 ms, which leaves room for
        // surplus signals to show up in the count.
        QTest::qWait(20);
        QTest::mouseRelease(arrows_, Qt::LeftButton, {}, up_point());
        QCOMPARE(clicks.count(), 4);
    }

    void repeating_pauses_while_the_pointer_is_off_the_held_arrow() {
        configure(0, 1000, 0, 1);
        arrows_->set_repeat_timing(1, 1);
        QTest::mousePress(arrows_, Qt::LeftButton, {}, up_point());
        QTest::mouseMove(arrows_, down_point());
        // Read after the move, so that steps made while the pointer was still on the arrow are not
        // taken for steps during the pause.
        const int paused = arrows_->position();
        QTest::qWait(20);
        QCOMPARE(int(arrows_->position()), paused);
        QTest::mouseMove(arrows_, up_point());
        // The button was never released, so the position must rise again without a new press.
        QTRY_VERIFY(arrows_->position() > paused);
        QTest::mouseRelease(arrows_, Qt::LeftButton, {}, up_point());
    }

    // The owner focuses it after a step that changed it; a press alone takes
    // no focus, so one on an arrow at its limit changes nothing at all.
    void takes_no_focus_by_itself_and_ignores_arrow_keys() {
        configure(0, 10, 5, 1);
        QTest::mouseClick(arrows_, Qt::LeftButton, {}, up_point());
        QVERIFY(!arrows_->hasFocus());
        QCOMPARE(arrows_->focusPolicy(), Qt::NoFocus);
        // The NoFocus policy bars focus by click and Tab only; a direct call can still give it.
        arrows_->setFocus();
        QTest::keyClick(arrows_, Qt::Key_Up);
        QTest::keyClick(arrows_, Qt::Key_Down);
        QCOMPARE(int(arrows_->position()), 6);
    }
};

QTEST_MAIN(tst_updown)
#include "tst_updown.moc"
