// Start-up and shut-down: the program directory, the tables, the map picture,
// the settings file and the first state of both clocks and the date.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/main_window/main_form.h"
#include "platform/ini_file.h"
#include "gui/widgets/paint_box.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/up_down.h"
#include "timecalc/clock_values.h"

namespace horavia {
namespace {

constexpr const char* settings_name = "Horavia.ini";
constexpr const char* section = "Params";

} // namespace

void main_form::form_create() {
    state_.app_dir = to_utf8(app_dir_);
    help_file_ = app_dir_ + QStringLiteral("Horavia.html");
    state_.clocks.hrs24_mode = read_time_format(sv_.locale);

    map_obj_ = std::make_unique<map_obj>(state_, sv_, MapPaintBox->surface_canvas(),
                                           map_size{MapPaintBox->width(), MapPaintBox->height()});
    // A data file that cannot be read is reported once; the window still opens
    // with what was loaded, and "city.dat" is then left alone at exit.
    guarded([this] { map_obj_->load_tables(); });

    QImage picture;
    if (picture.load(app_dir_ + QStringLiteral("world.bmp")))
        world_bitmap_ = std::move(picture);

    state_.entry.button_down = false;
    state_.entry.typing = false;
    state_.entry.last_edit_tick = 0;
    state_.entry.edit_hover_count = 0;
    state_.search.searching = false;
    state_.search.search_next_ind = 0;
}

// The city table is saved even when the settings cannot be written: losing the
// user's cities over a settings file would be the worse failure.
void main_form::form_destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    ClockTimer.stop();
    guarded([this] { save_settings(); });
    if (map_obj_)
        guarded([this] { map_obj_->save_cities(); });
    map_obj_.reset();
    world_bitmap_.reset();
}

void main_form::load_settings() {
    const ini_file ini(to_utf8(app_dir_) + settings_name);
    hints_on_ = ini.read_bool(section, "Hints", true);
    HintsItm->setChecked(hints_on_);
    state_.sel.home_city_ind = ini.read_integer(section, "Home City Index", 0);
    state_.sel.curr_city_ind = ini.read_integer(section, "Current City Index", 0);
    // Inverted here: the lock toggle that start-up runs next turns it back and applies it.
    state_.settings.map_locked = !ini.read_bool(section, "Locked", false);
    state_.settings.hint_form_setting = ini.read_bool(section, "Hint Form", true);
    bring_indices_into_table();
}

// A settings file from another city list may name cities that are not there:
// such an index goes to the nearest end of the table.
void main_form::bring_indices_into_table() {
    const std::int32_t last = std::max(state_.data.city_count - 1, 0);
    state_.sel.home_city_ind = std::clamp(state_.sel.home_city_ind, 0, last);
    state_.sel.curr_city_ind = std::clamp(state_.sel.curr_city_ind, 0, last);
}

void main_form::save_settings() {
    ini_file ini(to_utf8(app_dir_) + settings_name);
    ini.write_bool(section, "Hints", hints_on_);
    ini.write_integer(section, "Home City Index", state_.sel.home_city_ind);
    ini.write_integer(section, "Current City Index", state_.sel.curr_city_ind);
    ini.write_bool(section, "Locked", state_.settings.map_locked);
    ini.write_bool(section, "Hint Form", state_.settings.hint_form_setting);
}

void main_form::init_clocks() {
    static const char* const captions12[6] = {"Now", "6 am", "9 am", "12 pm", "3 pm", "6 pm"};
    static const char* const captions24[6] = {"Now", "0600", "0900", "1200", "1500", "1800"};
    const bool h24 = state_.clocks.hrs24_mode;
    here_.buttons[0]->setText(QStringLiteral("Now"));
    for (clock_controls* c : {&here_, &there_}) {
        c->hrs_updown->setFixedWidth(18);
        c->hrs_updown->set_min(h24 ? 0 : 1);
        c->hrs_updown->set_max(h24 ? 23 : 12);
        c->hrs_updown->set_position(12);
        for (int i = 1; i < 6; ++i)
            c->buttons[i]->setText(QString::fromLatin1(h24 ? captions24[i] : captions12[i]));
        c->mins_updown->setFixedWidth(18);
        c->mins_updown->set_increment(5);
        c->mins_updown->set_position(30);
        if (h24) {
            c->ampm_button->setText(QString::fromLatin1(caption_hrs));
            c->ampm_button->setToolTip(QString());
        } else {
            c->ampm_button->setText(QString::fromLatin1(caption_am));
        }
    }
    here_button_click(here_.buttons[0]);
    there_button_click(there_.buttons[0]);
}

void main_form::init_date() {
    const local_time today = sv_.clock.now();
    DayUpDown->set_position(static_cast<std::int16_t>(today.day));
    DayUpDown->setFixedWidth(18);
    DayEdit->setText(QString::number(today.day).rightJustified(2, QLatin1Char(' ')));
    MonthUpDown->set_position(static_cast<std::int16_t>(today.month));
    MonthUpDown->setFixedWidth(18);
    MonthEdit->setText(to_qstring(sv_.locale.short_month_name(today.month)));
    state_.clocks.display_date = today.month * 100 + today.day;
}

} // namespace horavia
