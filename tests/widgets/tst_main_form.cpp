// The main window on the offscreen platform, with injected time, ticks,
// locale and message answers, over a three-city world in a temporary folder.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "data/data_files.h"
#include "gui/main_window/clock_pair.h"
#include "gui/main_window/clock_ticker.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/map_picture.h"
#include "gui/main_window/window_menus.h"
#include "gui/widgets/help_viewer.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/up_down.h"
#include "platform/ini_file.h"
#include "support/fakes.h"
#include "support/paint_log.h"
#include "support/qt_file_bytes.h"
#include "support/shown_text.h"

using namespace horavia;
using horavia::testing::fake_world;
using horavia::testing::opens_at;
using horavia::testing::paint_log;
using horavia::testing::paints_settled;
using horavia::testing::read_bytes;
using horavia::testing::where_shown;
using horavia::testing::write_bytes;

namespace {

// City pixels of the fixture: Alpha (100, 100) in zone A, Beta (300, 200) in
// zone B (ten hours ahead), Gamma (300, 100) in zone A.
const QPoint alpha(100, 100), beta(300, 200), gamma_(300, 100);

// What the screen shows of a widget, read back from the screen: a grab() of
// the map would ask it for a full paint and hide what was drawn straight.
QImage on_screen(QWidget* w) {
    // grabWindow() takes its rectangle relative to the window whose id it is given, so the
    // widget's corner is first expressed in the coordinates of its top-level window.
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

} // namespace

// QtTest calls init() before and cleanup() after each test, so every test has its own folder,
// clock, ticks, messages and state. The window itself is built only by start(): a test first
// prepares files, locale or time, then starts, acts, and calls stop() when it wants to look at
// what the exit saved.
class tst_main_form : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<fake_world> world;
    // The window is built on *state and on world->sv and goes on using both, so they are declared
    // before it: members are destroyed in reverse order and the window goes first.
    std::unique_ptr<app_state> state;
    std::unique_ptr<main_form> form;

    QString path(const char* name) const {
        return dir->path() + QLatin1Char('/') + QString::fromLatin1(name);
    }

    void start() {
        form = std::make_unique<main_form>(*state, world->sv, dir->path() + QLatin1Char('/'));
        // The probe stands in for the application's real activation state. Without a true answer
        // the timer would follow its background rule and work only in seconds 0 and 1, while the
        // fixture's clock stands at second 30. Tests of the background replace the probe after
        // start().
        form->parts().ticker.set_activity_probe([] { return true; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Destroying the window is what runs the exit save, so the files in the folder have their
    // final content only after this call.
    void stop() { form.reset(); }

    QLineEdit* edit(const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Reads a panel as one string, the way it is displayed: a 12-hour value below ten keeps its
    // leading blank and the button's text keeps its mnemonic mark, so 14:05 gives " 2:05 p&m".
    QString clock_text(const clock_panel& c) {
        return c.hrs_edit()->text() + QLatin1Char(':') + c.mins_edit()->text() + QLatin1Char(' ') +
               c.ampm_button()->text();
    }
    // Reads the paint box's own drawing surface and not the screen, so a marker drawn straight
    // onto it is seen at once, without waiting for the event loop.
    QColor pixel(QPoint p) { return QColor(form->parts().map_paint_box->surface().pixel(p)); }

private slots:
    void init() {
        // The new folder holds just the three data files. There is no settings file, map picture
        // or help file unless a test adds one, and several tests rest on that absence.
        dir = std::make_unique<QTemporaryDir>();
        for (const char* f : {"country.dat", "zones.dat", "city.dat"})
            QVERIFY(QFile::copy(QStringLiteral(HORAVIA_TEST_DATA_DIR "/main_small/") + QString::fromLatin1(f),
                                path(f)));
        world = std::make_unique<fake_world>();
        world->clock.time = {2025, 6, 15, 14, 5, 30}; // a Sunday
        state = std::make_unique<app_state>();
    }
    void cleanup() {
        // The window has to go before the folder: its exit save still writes there, also in tests
        // that never call stop().
        form.reset();
        dir.reset();
    }

    void starts_without_settings_file_and_writes_the_five_keys_at_exit() {
        start();
        QVERIFY(state->settings.hints_on);
        QCOMPARE(state->sel.home_city_ind, 0);
        QCOMPARE(state->sel.curr_city_ind, 0);
        QVERIFY(!state->settings.map_locked);
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:05 p&m"));
        QCOMPARE(clock_text(form->parts().clocks.there()), QStringLiteral(" 2:05 p&m"));
        QCOMPARE(form->parts().clocks.title_text(), std::string(" 2:05 pm"));
        QCOMPARE(form->parts().clocks.here().dow_label()->text(), QStringLiteral("Today  (Sunday)"));
        QCOMPARE(edit("DayEdit")->text(), QStringLiteral("15"));
        QCOMPARE(edit("MonthEdit")->text(), QStringLiteral("Jun"));
        // The date is kept as month times 100 plus day: 15 June is 6 * 100 + 15 = 615.
        QCOMPARE(state->clocks.display_date, 615);
        QVERIFY(world->messages.shown.empty());
        stop();
        // The whole file is compared byte by byte, so the order of the keys, the section name and
        // the CR LF line ends are all part of what is checked.
        QCOMPARE(read_bytes(path("Horavia.ini")),
                 QByteArray("[Params]\r\nHints=1\r\nHome City Index=0\r\nCurrent City Index=0\r\n"
                            "Locked=0\r\nHint Form=1\r\n"));
    }

    void restores_the_lock_and_keeps_other_lines_of_the_settings_file() {
        // The values are written in forms the program reads but does not write: 0x02 must be taken
        // as city 2 and "yes" as on. The comment, the foreign section and the unknown key are
        // there to be found again after the save.
        QVERIFY(write_bytes(path("Horavia.ini"), "; mine\r\n[Other]\r\nfoo=bar\r\n[Params]\r\nLocked=1\r\n"
                                                 "Current City Index=0x02\r\nExtra=keep\r\nHints=yes\r\n"));
        start();
        QVERIFY(state->settings.map_locked);
        QVERIFY(edit("SearchEdit")->isReadOnly());
        QCOMPARE(state->sel.curr_city_ind, 2);
        QVERIFY(state->settings.hints_on);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LocationValLabel"))->text(),
                 QStringLiteral("Gamma, (UTC) Zone A, Land"));
        // "Locked" in navy somewhere in the bottom strip of the map.
        bool navy = false;
        // The scan covers rows 240 to 290 of the 291 and columns 180 to 299, and stops at the
        // first pixel of exactly navy. It asks only that the word was drawn there, not for its
        // exact place, which depends on the font.
        const QImage& img = form->parts().map_paint_box->surface();
        for (int y = 240; y < 291 && !navy; ++y)
            for (int x = 180; x < 300 && !navy; ++x)
                navy = QColor(img.pixel(x, y)) == QColor(0, 0, 128);
        QVERIFY(navy);

        // While locked the pointer changes nothing; a click unlocks.
        form->map_paint_box_mouse_move(beta.x(), beta.y());
        QCOMPARE(state->sel.curr_city_ind, 2);
        QCOMPARE(state->sel.last_mouse_pos, (map_point{0, 0}));
        form->map_paint_box_click();
        QVERIFY(!state->settings.map_locked);
        QVERIFY(!edit("SearchEdit")->isReadOnly());
        stop();
        // Keys already in the file are rewritten where they stand, in the program's own form: 0x02
        // becomes 2 and "yes" becomes 1. Keys the file lacked, here the home city and the hint
        // form, are appended to the end of the section.
        QCOMPARE(read_bytes(path("Horavia.ini")),
                 QByteArray("; mine\r\n[Other]\r\nfoo=bar\r\n[Params]\r\nLocked=0\r\nCurrent City Index=2\r\n"
                            "Extra=keep\r\nHints=1\r\nHome City Index=0\r\nHint Form=1\r\n"));
    }

    void settings_indices_outside_the_table_are_brought_into_it() {
        QVERIFY(write_bytes(path("Horavia.ini"),
                            "[Params]\r\nHome City Index=-5\r\nCurrent City Index=99\r\nHints=0\r\n"));
        start();
        // The table has three cities, so valid indices run from 0 to 2: -5 is raised to 0 and 99
        // is lowered to 2.
        QCOMPARE(state->sel.home_city_ind, 0);
        QCOMPARE(state->sel.curr_city_ind, 2);
        QVERIFY(!state->settings.hints_on);
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("HintsItm"))->isChecked());
    }

    void pointer_moves_follow_the_nearest_city_and_touch_markers_only_on_change() {
        start();
        // Home and current city are both Alpha at the start. The pixel has to be the home marker's
        // green and not the black of the current marker.
        QCOMPARE(pixel(alpha), QColor(0, 255, 0)); // home marker

        form->map_paint_box_mouse_move(beta.x() + 5, beta.y() - 4);
        QCOMPARE(state->sel.curr_city_ind, 1);
        // The stored position is the pointer's own, (300 + 5, 200 - 4), and not that of the city
        // it snapped to.
        QCOMPARE(state->sel.last_mouse_pos, (map_point{305, 196}));
        // Zone B is ten hours ahead of zone A: Sunday 14:05 plus ten hours is 00:05 on Monday, so
        // the hour, the am/pm button and the day label all have to change.
        QCOMPARE(clock_text(form->parts().clocks.there()), QStringLiteral("12:05 a&m"));
        QCOMPARE(form->parts().clocks.there().dow_label()->text(), QStringLiteral("Tomorrow  (Monday)"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LocationValLabel"))->text(),
                 QStringLiteral("Beta, (UTC+10:00) Zone B, Other"));
        QCOMPARE(pixel(beta), QColor(0, 0, 0));
        QCOMPARE(pixel(alpha), QColor(0, 255, 0)); // the home marker stays

        // Paint a red dot over Beta's marker: a move that keeps Beta must leave it.
        canvas& surface = form->parts().map_paint_box->surface_canvas();
        surface.set_pen_colour({255, 0, 0});
        surface.set_brush_colour({255, 0, 0});
        surface.ellipse(beta.x() - 3, beta.y() - 3, beta.x() + 3, beta.y() + 3);
        // (297, 203) is still nearest to Beta. If the move redrew the marker of an unchanged city,
        // its black would replace the red dot.
        form->map_paint_box_mouse_move(beta.x() - 3, beta.y() + 3);
        QCOMPARE(pixel(beta), QColor(255, 0, 0));

        form->map_paint_box_mouse_move(gamma_.x(), gamma_.y());
        QCOMPARE(state->sel.curr_city_ind, 2);
        // No map picture is loaded in this test, so the bare map has one colour and the corner
        // pixel (1, 1), far from every city, can serve as the reference.
        QCOMPARE(pixel(beta), pixel(QPoint(1, 1))); // wiped back to the bare map
        QCOMPARE(pixel(gamma_), QColor(0, 0, 0));
        QCOMPARE(clock_text(form->parts().clocks.there()), QStringLiteral(" 2:05 p&m"));
    }

    void pointer_moves_repaint_only_the_markers_and_an_exposed_window_paints_the_map_anew() {
        start();
        // The paints caused by opening the window must be over before the log begins, or their
        // full area would be counted as if the pointer had caused it.
        QTRY_VERIFY(paints_settled(form->parts().map_paint_box));
        paint_log log(form->parts().map_paint_box);
        // Across the map from Alpha past Gamma down to Beta: two changes of city.
        for (int x = 100; x <= 300; x += 4)
            QTest::mouseMove(form->parts().map_paint_box, QPoint(x, 100));
        // Along the top row the nearest city changes from Alpha to Gamma past x = 200, halfway
        // between them. On the way down it changes from Gamma to Beta past y = 150, at the step to
        // 152.
        for (int y = 100; y <= 200; y += 4)
            QTest::mouseMove(form->parts().map_paint_box, QPoint(300, y));
        QCOMPARE(state->sel.curr_city_ind, 1);
        QTRY_VERIFY(paints_settled(form->parts().map_paint_box));
        // Each change wipes one marker and draws one: 6 x 6 pixels each.
        QVERIFY2(log.area() <= 4 * 36, qPrintable(QString::number(log.area())));
        // The area is bounded by 4 * 36 = 144 pixels, where a single full paint of the map would
        // log 437 * 291 = 127167. Gamma was current only in passing, so its place must be bare
        // again.
        QCOMPARE(pixel(gamma_), pixel(QPoint(1, 1))); // wiped back to the bare map, and no full paint since

        // A full paint draws the current marker at Beta again: paint one over it first to see it happen.
        canvas& surface = form->parts().map_paint_box->surface_canvas();
        surface.set_pen_colour({255, 0, 0});
        surface.set_brush_colour({255, 0, 0});
        surface.ellipse(beta.x() - 3, beta.y() - 3, beta.x() + 3, beta.y() + 3);
        QExposeEvent expose(QRegion(form->rect()));
        // sendEvent() delivers the event before it returns, so the pixels can be checked on the
        // next line without waiting.
        QCoreApplication::sendEvent(form->windowHandle(), &expose);
        QCOMPARE(pixel(beta), QColor(0, 0, 0));
        QCOMPARE(pixel(alpha), QColor(0, 255, 0));
    }

    // A map of sea and of land striped with a darker line, as the coasts are:
    // a marker wiped in any one colour would leave a disc on one or the other.
    static QImage striped_map() {
        // The picture has exactly the size of the map's paint box, so it is drawn unscaled and can
        // be compared pixel for pixel. Columns below 200 are sea, which puts Alpha (x = 100) on
        // the sea and Gamma (x = 300) on the land. Every third diagonal is dark: at (299, 100) the
        // sum 399 divides by 3, at (300, 100) the sum 400 does not. Any 6 x 6 box on the land
        // therefore holds both colours.
        QImage picture(437, 291, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y,
                                 x < 200       ? qRgb(0, 255, 255)
                                 : (x + y) % 3 ? qRgb(128, 128, 64)
                                               : qRgb(64, 64, 32));
        return picture;
    }

    void a_wiped_marker_leaves_the_pictures_own_pixels_on_sea_and_on_land() {
        const QImage picture = striped_map();
        QVERIFY(picture.save(path("world.bmp"), "BMP"));
        // Beta is home, so Alpha (on the sea) and Gamma (on the striped land) are the ones wiped.
        QVERIFY(
            write_bytes(path("Horavia.ini"), "[Params]\r\nHome City Index=1\r\nCurrent City Index=0\r\n"));
        start();
        QTRY_VERIFY(paints_settled(form->parts().map_paint_box));
        // Each call grabs the screen afresh, which QTRY_COMPARE relies on when it evaluates the
        // expression again. The box runs from 3 pixels before the city to 2 after it, the 6 x 6
        // pixels of a marker. The conversion gives both images the same format, since images of
        // different formats do not compare equal.
        const auto shown_box = [this](QPoint c) {
            const QImage shown = on_screen(form->parts().map_paint_box);
            return shown.copy(c.x() - 3, c.y() - 3, 6, 6).convertToFormat(QImage::Format_RGB32);
        };
        const auto picture_box = [&picture](QPoint c) { return picture.copy(c.x() - 3, c.y() - 3, 6, 6); };
        QVERIFY(shown_box(alpha) != picture_box(alpha)); // Alpha's marker is up

        form->map_paint_box_mouse_move(gamma_.x(), gamma_.y());
        QCOMPARE(state->sel.curr_city_ind, 2);
        // The wipe reaches the screen through the event loop, so this comparison is retried,
        // whereas the state on the line before has changed at once.
        QTRY_COMPARE(shown_box(alpha), picture_box(alpha)); // on the sea
        QVERIFY(shown_box(gamma_) != picture_box(gamma_));

        form->map_paint_box_mouse_move(alpha.x(), alpha.y());
        QCOMPARE(state->sel.curr_city_ind, 0);
        QTRY_COMPARE(shown_box(gamma_), picture_box(gamma_)); // on the land and its stripes
    }

    void the_here_clock_follows_time_only_ten_whole_seconds_after_an_edit() {
        start();
        QCOMPARE(form->parts().entry.last_edit_tick(), std::uint64_t{0});
        world->clock.time.minute = 6;
        // The rule counts whole seconds and needs more than ten of them: 10999 ms is second 10,
        // 11000 ms is second 11. With the last edit at tick 0, only the second value lets the
        // timer move the clock.
        world->ticks.ms = 10999; // 10 whole seconds: not yet more than ten
        form->clock_timer_timer();
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:05 p&m"));
        world->ticks.ms = 11000;
        form->clock_timer_timer();
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:06 p&m"));

        // A change in a clock edit restarts the grace period.
        world->ticks.ms = 20500;
        form->parts().clocks.here().mins_edit()->setText(QStringLiteral("40"));
        QCOMPARE(form->parts().entry.last_edit_tick(), std::uint64_t{20500});
        // Both ticks are cut to whole seconds before they are subtracted. The edit at 20500 ms
        // lies in second 20. At 30999 ms the difference is 30 - 20 = 10 and the edit stays; at
        // 31000 ms it is 31 - 20 = 11 and the clock follows the time again, although only 10.5
        // seconds have passed. Cutting the difference instead would give 10 and fail here.
        world->ticks.ms = 30999;
        form->clock_timer_timer();
        QCOMPARE(form->parts().clocks.here().mins_edit()->text(), QStringLiteral("40"));
        world->ticks.ms = 31000;
        form->clock_timer_timer();
        QCOMPARE(form->parts().clocks.here().mins_edit()->text(), QStringLiteral("06"));
    }

    void with_the_there_clock_active_the_timer_resets_no_clock() {
        start();
        state->clocks.here_active = false;
        world->clock.time.minute = 30;
        // Sixty seconds are well past the grace period, so it is the active There clock alone that
        // keeps the timer from touching the Here clock.
        world->ticks.ms = 60000;
        form->clock_timer_timer();
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:05 p&m"));
    }

    void in_the_background_the_timer_works_only_in_seconds_0_and_1() {
        start();
        bool active = false;
        form->parts().ticker.set_activity_probe([&active] { return active; });
        // The tick is past the ten-second grace period, which leaves the second of the minute as
        // the only thing that can hold the timer back. In second 2 neither the clock nor the title
        // is touched, so the title still has its starting text.
        world->ticks.ms = 60000;
        world->clock.time = {2025, 6, 15, 14, 7, 2};
        form->clock_timer_timer();
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:05 p&m"));
        QCOMPARE(form->parts().ticker.title(), QStringLiteral("Horavia"));
        world->clock.time.second = 1;
        form->clock_timer_timer();
        QCOMPARE(clock_text(form->parts().clocks.here()), QStringLiteral(" 2:07 p&m"));
        QCOMPARE(form->parts().ticker.title(), QStringLiteral(" 2:07 pm"));
        // Second 0 is the other second in which the background timer works. The tick moves on as
        // well, so that the grace period plays no part.
        world->clock.time = {2025, 6, 15, 14, 8, 0};
        world->ticks.ms = 120000;
        form->clock_timer_timer();
        QCOMPARE(form->parts().ticker.title(), QStringLiteral(" 2:08 pm"));
    }

    void in_the_background_the_timer_sleeps_until_the_next_minute() {
        start();
        bool active = false;
        form->parts().ticker.set_activity_probe([&active] { return active; });
        world->clock.time = {2025, 6, 15, 14, 7, 20, 300};
        form->clock_timer_timer();
        // At 20.300 seconds past the minute, 40000 - 300 = 39700 ms remain. The 50 ms on top make
        // 39750 and put the wake-up just after the minute has changed, not just before it.
        QCOMPARE(form->parts().ticker.interval(), 40 * 1000 - 300 + 50); // wakes 50 ms into 14:08
        active = true;
        // Coming to the foreground must shorten the interval at once. If that waited for the next
        // timer call, the clock could stand still for the rest of a minute.
        form->parts().ticker.application_state_changed(true);
        QCOMPARE(form->parts().ticker.interval(), 1000);
        form->clock_timer_timer();
        QCOMPARE(form->parts().ticker.interval(), 1000);
    }

    void the_title_is_written_only_when_it_changed() {
        start();
        form->clock_timer_timer();
        QCOMPARE(form->parts().ticker.title(), QStringLiteral(" 2:05 pm"));
        // The separator ends in a blank and the hour begins with one, which gives two blanks after
        // the dash.
        QCOMPARE(form->windowTitle(), QStringLiteral("Horavia \u2014  2:05 pm")); // blank kept
        const int writes = form->parts().ticker.title_writes();
        form->clock_timer_timer();
        form->clock_timer_timer();
        QCOMPARE(form->parts().ticker.title_writes(), writes);
        world->clock.time.minute = 6;
        // Past the grace period, so this call takes the Here clock to 2:06. The title then has a
        // new text, and exactly one write is added.
        world->ticks.ms = 20000;
        form->clock_timer_timer();
        QCOMPARE(form->parts().ticker.title_writes(), writes + 1);
    }

    void a_missing_map_picture_is_silent_and_the_markers_still_show() {
        start();
        QVERIFY(!form->parts().picture.has_picture());
        QVERIFY(world->messages.shown.empty());
        QCOMPARE(pixel(alpha), QColor(0, 255, 0));
    }

    // Qt decodes what is there and leaves the rest black: a cut picture counts as none.
    void a_map_picture_cut_short_counts_as_missing() {
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(QColor(0, 255, 255));
        QVERIFY(small.save(path("world.bmp"), "BMP"));
        QFile cut(path("world.bmp"));
        // The bytes come off the end of the file, where the pixel rows are. The header at the
        // front stays whole and still promises a 10 x 10 picture.
        QVERIFY(cut.resize(cut.size() - 40));
        start();
        QVERIFY(!form->parts().picture.has_picture());
        QVERIFY(world->messages.shown.empty());
    }

    void a_map_picture_is_drawn_stretched_under_the_markers() {
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(QColor(0, 255, 255));
        QVERIFY(small.save(path("world.bmp"), "BMP"));
        start();
        QVERIFY(form->parts().picture.has_picture());
        // This point lies far outside the picture's own 10 x 10 pixels, so it is cyan only if the
        // picture was stretched over the map.
        QCOMPARE(pixel(QPoint(430, 10)), QColor(0, 255, 255));
        QCOMPARE(pixel(alpha), QColor(0, 255, 0));
    }

    // A user's map of four times the pixels shows what the map's own size
    // shows: each of its pixel squares lands on one pixel of the map.
    void a_larger_map_picture_is_drawn_at_the_maps_pixels() {
        const QImage picture = striped_map();
        // Doubling each side gives 874 x 582. The fast transformation repeats pixels without
        // blending, so each source pixel becomes a 2 x 2 square of one colour, and a drawing that
        // mixed neighbouring squares would change the stripes.
        QVERIFY(picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(path("world.bmp"), "BMP"));
        start();
        QVERIFY(form->parts().picture.has_picture());
        QTRY_VERIFY(paints_settled(form->parts().map_paint_box));
        const QImage shown = on_screen(form->parts().map_paint_box).convertToFormat(QImage::Format_RGB32);
        for (const int y : {30, 150, 250}) // rows clear of the markers
            QCOMPARE(shown.copy(0, y, 437, 1), picture.copy(0, y, 437, 1));
    }

    void a_failed_load_is_reported_once_and_city_file_is_left_alone() {
        QVERIFY(QFile::remove(path("zones.dat")));
        const QByteArray before = read_bytes(path("city.dat"));
        start();
        QCOMPARE(world->messages.shown.size(), std::size_t{1});
        // The error's own text, then the file it could not find.
        QCOMPARE(world->messages.shown[0].text, "File not found.\n" + path("zones.dat").toStdString());
        QVERIFY(form->isVisible());
        // With no city to snap to, a pointer move runs to its end without an error.
        form->map_paint_box_mouse_move(200, 200);
        QCOMPARE(world->messages.shown.size(), std::size_t{1});
        // The pointer's position is still recorded, while the current city and the There clock
        // keep their starting values.
        QCOMPARE(state->sel.last_mouse_pos, (map_point{200, 200}));
        QCOMPARE(state->sel.curr_city_ind, 0);
        QCOMPARE(clock_text(form->parts().clocks.there()), QStringLiteral(" 2:05 p&m"));
        stop();
        // The cities never came into memory, so an exit save of the city file would replace the
        // user's list with an empty one. The bytes must be the same as before the start.
        QCOMPARE(read_bytes(path("city.dat")), before);
    }

    // Whatever the load did not read stays as the files hold it: the city file
    // and the settings' indices, here written in a form the program never writes.
    void a_failed_load_leaves_the_settings_indices_as_they_were() {
        // The other keys already have the values and the form the program would write. The
        // hexadecimal home index is what would show up as a difference if the indices were saved
        // after the failed load.
        const QByteArray settings = "[Params]\r\nHints=1\r\nHome City Index=0x02\r\nCurrent City Index=1\r\n"
                                    "Locked=0\r\nHint Form=1\r\n";
        QVERIFY(write_bytes(path("Horavia.ini"), settings));
        // The added city has an "x" where its third number belongs, which makes the load fail
        // after the three good cities.
        QVERIFY(write_bytes(path("city.dat"), read_bytes(path("city.dat")) + "Broken\r\n1 2 x 4\r\n"));
        start();
        QCOMPARE(world->messages.shown.size(), std::size_t{1});
        // The file at fault is named under the error's text.
        QCOMPARE(world->messages.shown[0].text, "Invalid numeric input.\n" + path("city.dat").toStdString());
        stop();
        QCOMPARE(read_bytes(path("Horavia.ini")), settings);
    }

    // The program's own start: a city file that loads in part is kept before
    // the exit save could make the loss permanent.
    void a_damaged_city_file_is_kept_beside_and_the_user_told_where() {
        // The literal is split after the escape on purpose: a hexadecimal escape takes every hex
        // digit that follows, so "\x1aC" would read the C of "Cities" as part of it.
        const QByteArray damaged = read_bytes(path("city.dat")) + "\x1a"
                                                                  "Cities after the end mark\r\n";
        QVERIFY(write_bytes(path("city.dat"), damaged));
        start();
        QCOMPARE(world->messages.shown.size(), std::size_t{1});
        QCOMPARE(world->messages.shown[0].text,
                 msg_damaged_city_file_kept((dir->path() + QStringLiteral("/city.dat.bak")).toStdString()));
        stop();
        QCOMPARE(read_bytes(path("city.dat.bak")), damaged);
        // Reading stops at the end mark, and the exit save writes only what was read. The mark and
        // everything after it survive in the .bak copy alone.
        QVERIFY(!read_bytes(path("city.dat")).contains('\x1a'));
    }

    // Another Horavia (or an editor) saved both files while this window ran,
    // and this window changed its own: nothing is overwritten without asking.
    // Each question's default keeps the other program's file, and this
    // window's side goes beside it; Yes keeps the other side there instead.
    void files_changed_by_another_program_are_not_overwritten_unasked_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("the default") << false;
        QTest::newRow("yes") << true;
    }
    void files_changed_by_another_program_are_not_overwritten_unasked() {
        QFETCH(bool, yes);
        QVERIFY(write_bytes(path("Horavia.ini"), "[Params]\r\nHints=1\r\n"));
        start();
        // Written after start(), so the window has already read the older content and these bytes
        // differ from it, as another program's save would.
        const QByteArray cities = read_bytes(path("city.dat")) + "Theirs\r\n    0     0       0       0\r\n";
        const QByteArray settings = "[Params]\r\nHints=1\r\nHome City Index=2\r\n";
        QVERIFY(write_bytes(path("city.dat"), cities));
        QVERIFY(write_bytes(path("Horavia.ini"), settings));
        form->parts().menus.hints_itm_click(); // hints off: a change of this window's
        // The window needs changes of its own in both files. Without them it would leave the other
        // program's versions alone and ask nothing.
        state->data.city_table[1].name = "Mine";
        world->messages.shown.clear();
        if (yes)
            world->messages.answers = {dialog_answer::yes, dialog_answer::yes};
        stop();
        QCOMPARE(world->messages.shown.size(), std::size_t{2});
        const std::string ini_path = path("Horavia.ini").toStdString();
        const std::string dat_path = path("city.dat").toStdString();
        QCOMPARE(world->messages.shown[0].text,
                 "Another program has changed \"Horavia.ini\" since Horavia read it. Replace it with this "
                 "window's "
                 "settings?\n" +
                     ini_path + "\n\nYes replaces it and keeps the other program's version as " + ini_path +
                     ".bak.\nNo (the default) leaves the file as the other program saved it and keeps this "
                     "window's settings as " +
                     ini_path + ".bak.");
        QVERIFY(world->messages.shown[1].text.find("\"city.dat\"") != std::string::npos);
        QVERIFY(world->messages.shown[1].text.find(dat_path + ".bak.") != std::string::npos);
        // Whichever side is not kept in the file itself goes to its .bak, so the place to look for
        // this window's version swaps with the answer. The other program's versions are compared
        // whole, because they must be moved or left without any change.
        const QByteArray mine_cities = yes ? read_bytes(path("city.dat")) : read_bytes(path("city.dat.bak"));
        QVERIFY(mine_cities.contains("Mine"));
        QVERIFY(!mine_cities.contains("Theirs"));
        QCOMPARE(read_bytes(path(yes ? "city.dat.bak" : "city.dat")), cities);
        QCOMPARE(read_bytes(path(yes ? "Horavia.ini.bak" : "Horavia.ini")), settings);
        QVERIFY(read_bytes(path(yes ? "Horavia.ini" : "Horavia.ini.bak")).contains("Hints=0"));
    }

    // Changed there only: the other program's files simply stay.
    void files_changed_only_by_another_program_stay_theirs_without_a_question() {
        start();
        const QByteArray cities = read_bytes(path("city.dat")) + "Theirs\r\n    0     0       0       0\r\n";
        const QByteArray settings = "[Params]\r\nHints=1\r\nHome City Index=2\r\n";
        QVERIFY(write_bytes(path("city.dat"), cities));
        // There was no settings file at the start, so this one is new to the window. As the window
        // has changed no setting, it leaves the file as it is and does not add its own keys.
        QVERIFY(write_bytes(path("Horavia.ini"), settings));
        world->messages.shown.clear();
        stop();
        QCOMPARE(read_bytes(path("city.dat")), cities);
        QCOMPARE(read_bytes(path("Horavia.ini")), settings);
        QVERIFY(world->messages.shown.empty());
    }

    void settings_that_cannot_be_written_are_reported_and_cities_still_saved() {
        // Positions that are not yet their pixels' file values: saving rewrites them.
        QVERIFY(write_bytes(path("city.dat"), "Alpha\r\n0 0 2289 3437\r\n"));
        // A folder with the file's name makes opening it for writing fail whatever rights the user
        // running the test has.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Horavia.ini"))); // a folder in the way
        start();
        stop();
        QCOMPARE(world->messages.shown.size(), std::size_t{1});
        QCOMPARE(world->messages.shown[0].text,
                 "Unable to write to " + (dir->path() + QStringLiteral("/Horavia.ini.")).toStdString());
        // A position is saved from its map pixel, so 2289 comes back as 2288 and 3437 as 3436. The
        // changed digits and the padded columns prove that the city file was written after the
        // settings had failed.
        QCOMPARE(read_bytes(path("city.dat")), QByteArray("Alpha\r\n    0     0    2288    3436\r\n"));
    }

    void the_time_format_sets_ranges_presets_and_the_am_pm_button_data() {
        QTest::addColumn<bool>("hrs24");
        QTest::addColumn<int>("hrs_min");
        QTest::addColumn<int>("hrs_max");
        QTest::addColumn<QStringList>("presets"); // buttons 0..5
        QTest::addColumn<QString>("ampm");
        QTest::addColumn<bool>("ampm_tip");
        QTest::addColumn<QString>("hrs");
        QTest::addColumn<QString>("title");
        QTest::newRow("12-hour clock")
            << false << 1 << 12
            << QStringList{QStringLiteral("Now"),   QStringLiteral("6 am"), QStringLiteral("9 am"),
                           QStringLiteral("12 pm"), QStringLiteral("3 pm"), QStringLiteral("6 pm")}
            << QStringLiteral("p&m") << true << QStringLiteral(" 2") << QStringLiteral(" 2:05 pm");
        QTest::newRow("24-hour clock")
            << true << 0 << 23
            << QStringList{QStringLiteral("Now"),  QStringLiteral("0600"), QStringLiteral("0900"),
                           QStringLiteral("1200"), QStringLiteral("1500"), QStringLiteral("1800")}
            << QStringLiteral("hrs") << false << QStringLiteral("14") << QStringLiteral("1405 hrs");
    }
    void the_time_format_sets_ranges_presets_and_the_am_pm_button() {
        QFETCH(bool, hrs24);
        QFETCH(int, hrs_min);
        QFETCH(int, hrs_max);
        QFETCH(QStringList, presets);
        QFETCH(QString, ampm);
        QFETCH(bool, ampm_tip);
        QFETCH(QString, hrs);
        QFETCH(QString, title);

        world->locale.hrs24 = hrs24;
        start();
        for (const clock_panel* c : {&form->parts().clocks.here(), &form->parts().clocks.there()}) {
            QCOMPARE(int(c->hrs_updown()->min()), hrs_min);
            QCOMPARE(int(c->hrs_updown()->max()), hrs_max);
            QCOMPARE(int(c->mins_updown()->min()), 0);
            QCOMPARE(int(c->mins_updown()->max()), 59);
            QCOMPARE(int(c->mins_updown()->increment()), 5);
            // The captions are collected in button order and compared as one list, so a missing,
            // extra or misplaced button fails as well as a wrong text.
            QStringList shown;
            for (const QPushButton* b : c->buttons())
                shown << b->text();
            QCOMPARE(shown, presets);
            QCOMPARE(c->ampm_button()->text(), ampm);
            QCOMPARE(!c->ampm_button()->toolTip().isEmpty(), ampm_tip);
            QCOMPARE(c->hrs_edit()->text(), hrs);
            QCOMPARE(c->mins_edit()->text(), QStringLiteral("05"));
        }
        QCOMPARE(QString::fromStdString(form->parts().clocks.title_text()), title);
    }

    void a_day_below_ten_has_a_blank_before_it() {
        world->clock.time = {2025, 3, 4, 9, 0, 0};
        start();
        QCOMPARE(edit("DayEdit")->text(), QStringLiteral(" 4"));
        QCOMPARE(edit("MonthEdit")->text(), QStringLiteral("Mar"));
    }

    void help_opens_at_its_main_topic_data() {
        QTest::addColumn<QByteArray>("html"); // empty: the shipped help file
        QTest::addColumn<QString>("heading"); // the first text of the topic
        QTest::newRow("shipped help") << QByteArray() << QStringLiteral("Horavia");
        QTest::newRow("topic far down the file")
            << horavia::testing::help_with_main_far_down() << QStringLiteral("Using Horavia");
    }
    void help_opens_at_its_main_topic() {
        QFETCH(QByteArray, html);
        QFETCH(QString, heading);
        if (html.isEmpty())
            QVERIFY(QFile::copy(QStringLiteral(HORAVIA_SHIPPED_DIR "/Horavia.html"), path("Horavia.html")));
        else
            QVERIFY(write_bytes(path("Horavia.html"), html));
        start();
        form->parts().menus.index_itm_click();
        QVERIFY(world->messages.shown.empty());
        const auto* viewer = form->findChild<help_viewer*>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->browser()->source().toLocalFile(), path("Horavia.html"));
        QCOMPARE(viewer->browser()->source().fragment(), QStringLiteral("main"));
        // The text is laid out and scrolled through the event loop, so the position is retried.
        // The row with the topic far down the file is the one that fails if the viewer merely
        // opens at the top.
        QTRY_VERIFY2(opens_at(*viewer->browser(), heading),
                     qPrintable(where_shown(*viewer->browser(), heading)));
    }

    void hints_toggle_from_the_menu_and_are_saved() {
        QVERIFY(write_bytes(path("Horavia.ini"), "[Params]\r\nHints=0\r\n"));
        start();
        QVERIFY(!state->settings.hints_on);
        form->findChild<QAction*>(QStringLiteral("HintsItm"))->trigger();
        QVERIFY(state->settings.hints_on);
        QVERIFY(form->findChild<QAction*>(QStringLiteral("HintsItm"))->isChecked());
        stop();
        QVERIFY(read_bytes(path("Horavia.ini")).startsWith("[Params]\r\nHints=1\r\n"));
    }

    // A hint is what a control shows when the pointer rests on it.
    static bool shows_hint(QWidget* w) {
        // The hint shown before goes at once (hideText would wait a moment).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Qt keeps its hint window in a class of its own that it does not export, so it is
            // found among the top-level widgets by its object name.
            if (top->objectName() == QLatin1String("qtooltip_label"))
                top->hide();
        }
        if (QToolTip::isVisible())
            return false;
        const QPoint middle(w->width() / 2, w->height() / 2);
        QCursor::setPos(w->mapToGlobal(middle));
        QCoreApplication::processEvents(); // the pointer's arrival, which would hide a hint shown before it
        QHelpEvent rest(QEvent::ToolTip, middle, w->mapToGlobal(middle));
        QApplication::sendEvent(w, &rest);
        // Comparing the text makes sure that the visible hint belongs to this control and not to
        // another one.
        return QToolTip::isVisible() && QToolTip::text() == w->toolTip();
    }

    void with_hints_off_no_control_of_the_window_shows_its_hint() {
        QVERIFY(write_bytes(path("Horavia.ini"), "[Params]\r\nHints=0\r\n"));
        start();
        const QStringList controls = {QStringLiteral("MapPaintBox"),  QStringLiteral("CloseBitBtn"),
                                      QStringLiteral("SearchEdit"),   QStringLiteral("DayEdit"),
                                      QStringLiteral("HereHrsEdit"),  QStringLiteral("ThereButton2"),
                                      QStringLiteral("LocationLabel")};
        for (const QString& name : controls) {
            auto* w = form->findChild<QWidget*>(name);
            // A control without a hint text would pass the next check for the wrong reason, so
            // each must have one.
            QVERIFY2(w != nullptr && !w->toolTip().isEmpty(), qPrintable(name));
            QVERIFY2(!shows_hint(w), qPrintable(name));
        }
        // Another window keeps its hints: only this window's are switched off.
        QPushButton other(QStringLiteral("Other"));
        other.setToolTip(QStringLiteral("Another window's hint"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // This also proves that shows_hint() can succeed here at all while the main window's hints
        // are off. Otherwise the failures expected above would mean little.
        QVERIFY(shows_hint(&other));

        form->parts().menus.hints_itm_click();
        for (const QString& name : controls)
            QVERIFY2(shows_hint(form->findChild<QWidget*>(name)), qPrintable(name));
        form->parts().menus.hints_itm_click();
        QVERIFY(!shows_hint(form->findChild<QWidget*>(QStringLiteral("MapPaintBox"))));
        QToolTip::hideText();
    }

    void the_close_button_closes_the_window() {
        start();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("CloseBitBtn")), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void help_that_cannot_be_shown_says_so() {
        start();
        // The fixture copies no help file into the folder, so there is nothing for the viewer to
        // open.
        form->parts().menus.index_itm_click();
        QCOMPARE(world->messages.shown.back().text, std::string("Unable to open Help file)"));
    }

    void controls_stand_where_the_layout_puts_them() {
        start();
        QCOMPARE(form->centralWidget()->size(), QSize(628, 351));
        QCOMPARE(form->parts().map_paint_box->size(), QSize(437, 291));
        // geometry() is relative to the widget's parent, so the figures for a panel and for the
        // controls inside it do not share one origin.
        auto geom = [this](const char* n) {
            return form->findChild<QWidget*>(QString::fromLatin1(n))->geometry();
        };
        QCOMPARE(geom("HereClockPanel"), QRect(444, 0, 181, 175));
        // The two panels fill the height of the central widget with one row between them: the
        // first covers rows 0 to 174, and the second starts at 176 and ends at 176 + 175 = 351.
        QCOMPARE(geom("ThereClockPanel"), QRect(444, 176, 181, 175));
        QCOMPARE(geom("CloseBitBtn"), QRect(8, 316, 65, 27));
        QCOMPARE(geom("HereHrsEdit"), QRect(16, 96, 31, 29));
        QCOMPARE(geom("ThereButton2"), QRect(17, 52, 46, 20));
        QCOMPARE(geom("ThereButton0"), QRect(67, 74, 46, 20));
        QCOMPARE(geom("SearchEdit"), QRect(56, 22, 125, 25));
        QCOMPARE(geom("MonthUpDown").width(), 18);
        // The timer has not run yet, so the title is still the bare name without a time.
        QCOMPARE(form->windowTitle(), QStringLiteral("Horavia"));
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_main_form)
#include "tst_main_form.moc"
