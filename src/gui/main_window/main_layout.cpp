// The main window's controls at their fixed places, drawn for a 628 x 351
// client area, and its menu bar.

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "gui/main_window/clock_pair.h"
#include "gui/main_window/date_controls.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/search_controls.h"
#include "gui/main_window/window_menus.h"
#include "gui/services/text_qt.h"
#include "gui/services/translations.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/glyphs.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/push_button.h"
#include "platform/translation.h"
#include "timecalc/zone_now.h"

namespace horavia {

void main_form::build_layout() {
    setWindowTitle(QStringLiteral("Horavia"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(font_px("Arial", 11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(628, 351);
    setCentralWidget(client);

    build_map_panel(client);
    clocks_ = std::make_unique<clock_pair>(client, state_, sv_);
    menus_ = std::make_unique<window_menus>(
        this, state_, sv_, help_page_file(to_qstring(state_.app_dir), current_ui_language()));
    setFixedSize(sizeHint());
}

void main_form::build_map_panel(QWidget* client) {
    map_panel_ = place(new QFrame(client), "MapPanel", 0, 0, 445, 351);
    map_panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    map_panel_->setLineWidth(2);

    build_info_panel(map_panel_);

    map_paint_box_ = place(new paint_box(map_panel_), "MapPaintBox", 4, 56, 437, 291);
    map_paint_box_->setToolTip(tr("Click to lock/unlock. Right click to add, edit or delete cities. "));

    close_bit_btn_ = fixed_button(map_panel_, "CloseBitBtn", tr("&Close"), {8, 316, 65, 27});
    // Our own drawing: the style's standard icon would make Qt search the icon themes at start.
    close_bit_btn_->setIcon(cancel_glyph());
    close_bit_btn_->setToolTip(tr("Close down Horavia. <Ctrl> C"));
    widen_to_caption(close_bit_btn_, 100);
    close_bit_btn_->raise(); // it sits over the map's lower left corner
}

void main_form::build_info_panel(QWidget* map_panel) {
    info_panel_ = place(new QFrame(map_panel), "InfoPanel", 4, 4, 437, 51);

    location_label_ = fixed_label(info_panel_, "LocationLabel", tr("City"), 4, 3, 49);
    location_label_->setToolTip(tr("Select by moving cursor over map, or using arrow keys."));
    location_val_label_ = fixed_label(info_panel_, "LocationValLabel", QString(), 56, 3, 381);

    // Made in this order, the search edit comes first in the panel's tab order.
    search_ = std::make_unique<search_controls>(info_panel_, state_.data, sv_, [this](std::int32_t city_ind) {
        update_time_spoken(city_pos(city_ind));
    });
    date_ = std::make_unique<date_controls>(info_panel_, sv_, state_.clocks.date_shown);
    date_->set_today_source([this] {
        const local_time now = now_at_city(state_, state_.sel.home_city_ind, sv_.clock.now());
        return civil_date{now.year, now.month, now.day};
    });
}

} // namespace horavia
