// Day and night on the map: the option, following the instant the clocks
// show, and the shaded picture that a full paint lays down.
//
// Nothing here runs while the option is off. On, the shading follows the
// update cycle: every pass works out the instant the clocks show, and the map
// is repainted only when that instant changed, so while the clocks follow the
// time it is repainted once a minute, at the timer's own ticks (in the
// background, its one wake-up a minute).

#include <QAction>

#include <cstdint>

#include "gui/main_window/main_form.h"
#include "gui/main_window/window_menus.h"
#include "gui/widgets/paint_box.h"
#include "timecalc/shown_moment.h"

namespace horavia {

void main_form::day_night_itm_click() {
    state_.settings.day_night = !state_.settings.day_night;
    menus_->show_settings();
    state_.clocks.shown_utc_minutes.reset();
    if (state_.settings.day_night) {
        guarded([this] {
            const std::int32_t t = get_time_from_display(state_.clocks.here_active);
            follow_shown_moment(clocks_moment(state_, state_.clocks.display_year, t).utc_minutes);
        });
        // A clock that holds no number leaves no instant: the map is laid
        // down unshaded until the next pass, so that wipes have it to restore.
        if (!state_.clocks.shown_utc_minutes)
            map_paint_box_->full_paint();
    } else {
        drop_day_night_pictures();
        map_paint_box_->full_paint();
    }
}

void main_form::follow_shown_moment(std::int64_t moment) {
    if (state_.clocks.shown_utc_minutes == moment)
        return;
    state_.clocks.shown_utc_minutes = moment;
    map_paint_box_->full_paint();
}

void main_form::drop_day_night_pictures() {
    day_picture_ = QImage();
    night_picture_ = QImage();
    shading_.reset();
    shaded_for_.reset();
}

// Runs inside a full paint, on the surface just cleared to the background:
// the day picture is that background with the map stretched over it, the very
// pixels the map shows with the option off.
void main_form::draw_day_night_picture() {
    const QImage& surface = map_paint_box_->surface();
    if (day_picture_.size() != surface.size() ||
        day_picture_.devicePixelRatio() != surface.devicePixelRatio()) {
        drop_day_night_pictures();
        day_picture_ = surface.copy();
        if (world_bitmap_)
            qt_canvas::stretch_onto(day_picture_, *world_bitmap_);
    }
    const std::optional<std::int64_t> moment = state_.clocks.shown_utc_minutes;
    if (!moment) {
        map_paint_box_->surface_canvas().draw_picture_as_is(day_picture_);
        return;
    }
    if (shaded_for_ != moment) {
        if (!shading_)
            shading_ = std::make_unique<day_night_shading>(map_obj_->size(), day_picture_.width(),
                                                           day_picture_.height());
        shading_->set_sun(subsolar_point(*moment));
        if (night_picture_.size() != day_picture_.size()) {
            night_picture_ = QImage(day_picture_.size(), QImage::Format_RGB32);
            night_picture_.setDevicePixelRatio(day_picture_.devicePixelRatio());
        }
        const QImage day = day_picture_.convertToFormat(QImage::Format_RGB32);
        shading_->shade(reinterpret_cast<const std::uint32_t*>(day.constBits()), day.bytesPerLine() / 4,
                        reinterpret_cast<std::uint32_t*>(night_picture_.bits()),
                        night_picture_.bytesPerLine() / 4);
        shaded_for_ = moment;
    }
    map_paint_box_->surface_canvas().draw_picture_as_is(night_picture_);
}

} // namespace horavia
