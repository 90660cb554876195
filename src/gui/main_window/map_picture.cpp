#include "gui/main_window/map_picture.h"

#include <QList>

#include <cstdint>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "gui/widgets/compact_picture.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/qt_canvas.h"
#include "map/map_obj.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/picture_file.h"

namespace horavia {

map_picture::map_picture(paint_box& box, app_state& state, const map_obj& map)
    : box_(box), state_(state), map_(map) {}

map_picture::~map_picture() = default;

// A picture that is missing, unreadable or cut short is no picture: the map
// is painted without one, and nothing is said. Only the picture at the map's
// own pixels is kept: a user's map of many times the pixels costs its file
// and its full size only while it is read, and every paint is a plain copy.
// A map of few colours, as the shipped one is, is kept at a byte a pixel.
void map_picture::load(const std::string& path) {
    QImage picture;
    {
        std::string bytes;
        try {
            bytes = read_whole_file(path);
        } catch (const io_error&) {
            return;
        }
        if (!picture_complete(bytes) || !picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                              static_cast<int>(bytes.size())))
            return;
    }
    QImage fitted(box_.surface_pixels(),
                  picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    fitted.setDevicePixelRatio(box_.devicePixelRatioF());
    fitted.fill(Qt::transparent);
    qt_canvas::stretch_onto(fitted, picture); // as a paint would stretch it, once
    world_bitmap_ = compact_picture(fitted);
}

void map_picture::paint() {
    if (state_.settings.day_night)
        draw_day_night_picture();
    else if (world_bitmap_)
        box_.draw_picture_stretched(*world_bitmap_);
}

void map_picture::day_night_changed() {
    if (!state_.settings.day_night) {
        drop_day_night_pictures();
        box_.full_paint();
    } else if (!shown_utc_minutes_) {
        // A clock that holds no number leaves no instant: the map is laid
        // down unshaded until the next pass, so that wipes have it to restore.
        box_.full_paint();
    }
}

void map_picture::follow_shown_moment(std::int64_t moment) {
    if (shown_utc_minutes_ == moment)
        return;
    shown_utc_minutes_ = moment;
    box_.full_paint();
}

void map_picture::drop_day_night_pictures() {
    day_picture_ = QImage();
    night_picture_ = QImage();
    shading_.reset();
    shaded_for_.reset();
}

namespace {

// A map picture of few colours that covers the surface pixel for pixel is
// its own day picture, and its night is kept at a byte a pixel too.
bool shades_at_a_byte(const QImage& picture, const QImage& surface) {
    return picture.format() == QImage::Format_Indexed8 && picture.size() == surface.size() &&
           picture.devicePixelRatio() == surface.devicePixelRatio() &&
           picture.colorCount() <= max_shaded_colours;
}

} // namespace

// Runs inside a full paint, on the surface just cleared to the background:
// the day picture is that background with the map stretched over it, the very
// pixels the map shows with the option off.
void map_picture::draw_day_night_picture() {
    const QImage& surface = box_.surface();
    if (day_picture_.size() != surface.size() ||
        day_picture_.devicePixelRatio() != surface.devicePixelRatio()) {
        drop_day_night_pictures();
        if (world_bitmap_ && shades_at_a_byte(*world_bitmap_, surface)) {
            day_picture_ = *world_bitmap_; // shared: it covers all of the background
        } else {
            day_picture_ = surface.copy();
            if (world_bitmap_)
                qt_canvas::stretch_onto(day_picture_, *world_bitmap_);
        }
    }
    const std::optional<std::int64_t> moment = shown_utc_minutes_;
    if (!moment) {
        box_.surface_canvas().draw_picture_as_is(day_picture_);
        return;
    }
    if (shaded_for_ != moment) {
        if (!shading_)
            shading_ =
                std::make_unique<day_night_shading>(map_.size(), day_picture_.width(), day_picture_.height());
        shading_->set_sun(subsolar_point(*moment));
        if (day_picture_.format() == QImage::Format_Indexed8)
            shade_indexed_night();
        else
            shade_night();
        shaded_for_ = moment;
    }
    box_.surface_canvas().draw_picture_as_is(night_picture_);
}

void map_picture::shade_night() {
    if (night_picture_.size() != day_picture_.size()) {
        night_picture_ = QImage(day_picture_.size(), QImage::Format_RGB32);
        night_picture_.setDevicePixelRatio(day_picture_.devicePixelRatio());
    }
    const QImage day = day_picture_.convertToFormat(QImage::Format_RGB32);
    shading_->shade(reinterpret_cast<const std::uint32_t*>(day.constBits()), day.bytesPerLine() / 4,
                    reinterpret_cast<std::uint32_t*>(night_picture_.bits()),
                    night_picture_.bytesPerLine() / 4);
}

void map_picture::shade_indexed_night() {
    if (night_picture_.size() != day_picture_.size()) {
        night_picture_ = QImage(day_picture_.size(), QImage::Format_Indexed8);
        night_picture_.setDevicePixelRatio(day_picture_.devicePixelRatio());
        const QList<QRgb> day_colours = day_picture_.colorTable();
        const std::vector<std::uint32_t> shades =
            night_palette(std::vector<std::uint32_t>(day_colours.begin(), day_colours.end()));
        night_picture_.setColorTable(QList<QRgb>(shades.begin(), shades.end()));
    }
    shading_->shade_indices(day_picture_.constBits(), day_picture_.bytesPerLine(), night_picture_.bits(),
                            night_picture_.bytesPerLine());
}

} // namespace horavia
