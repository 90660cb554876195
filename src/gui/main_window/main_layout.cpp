// The main window's controls at their fixed places, drawn for a 628 x 351
// client area, and its menus.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "gui/main_window/main_form.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/glyphs.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/push_button.h"
#include "gui/widgets/up_down.h"

namespace horavia {

QFont main_form::date_font() {
    return font_px("Courier New", 16);
}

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
    here_ = std::make_unique<clock_panel>(client, true);
    there_ = std::make_unique<clock_panel>(client, false);
    build_menus();
    setFixedSize(sizeHint());
}

void main_form::build_map_panel(QWidget* client) {
    map_panel_ = place(new QFrame(client), "MapPanel", 0, 0, 445, 351);
    map_panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    map_panel_->setLineWidth(2);

    build_info_panel(map_panel_);

    map_paint_box_ = place(new paint_box(map_panel_), "MapPaintBox", 4, 56, 437, 291);
    map_paint_box_->setToolTip(
        QStringLiteral("Click to lock/unlock. Right click to add, edit or delete cities. "));

    close_bit_btn_ = fixed_button(map_panel_, "CloseBitBtn", QStringLiteral("&Close"), {8, 316, 65, 27});
    // Our own drawing: the style's standard icon would make Qt search the icon themes at start.
    close_bit_btn_->setIcon(cancel_glyph());
    close_bit_btn_->setToolTip(QStringLiteral("Close down Horavia. <Ctrl> C"));
    close_bit_btn_->raise(); // it sits over the map's lower left corner
}

void main_form::build_info_panel(QWidget* map_panel) {
    info_panel_ = place(new QFrame(map_panel), "InfoPanel", 4, 4, 437, 51);

    location_label_ = fixed_label(info_panel_, "LocationLabel", QStringLiteral("City"), 4, 3, 49);
    location_label_->setToolTip(QStringLiteral("Select by moving cursor over map, or using arrow keys."));
    location_val_label_ = fixed_label(info_panel_, "LocationValLabel", QString(), 56, 3, 381);

    search_label_ = fixed_label(info_panel_, "SearchLabel", QStringLiteral("&Search"), 4, 26, 49, 17);
    search_label_->setFont(font_px("Arial", 15, true, true));
    search_edit_ = fixed_edit(info_panel_, "SearchEdit", {56, 22, 125, 25}, 32767);
    search_edit_->setFont(font_px("Arial", 15));
    search_edit_->setText(QStringLiteral("xxx"));
    search_edit_->setToolTip(QStringLiteral("Type some characters, to search all city info. <Ctrl> S"));
    search_label_->setBuddy(search_edit_);
    search_button_ = fixed_button(info_panel_, "SearchButton", QStringLiteral("&Next"), {184, 22, 49, 23});
    search_button_->setFont(font_px("Arial", 15, true, true));
    search_button_->setEnabled(false);
    search_button_->setToolTip(QStringLiteral("Search for next occurrence. <Ctrl> N"));

    const QString date_hint =
        QStringLiteral("Time diff. can change according to date, due to Daylight Saving");
    const QFont date_font = main_form::date_font();
    day_label_ = fixed_label(info_panel_, "DayLabel", QStringLiteral("Day"), 245, 24);
    day_.edit =
        entry_edit(info_panel_, "DayEdit", {276, 20, 29, 26}, 2, date_font, QStringLiteral("1"), date_hint);
    day_.updown = fixed_updown(info_panel_, "DayUpDown", {305, 20, 13, 26}, 1, 31, 31);
    month_label_ = fixed_label(info_panel_, "MonthLabel", QStringLiteral("Month"), 328, 24);
    // Typing stops at three letters (main_entry.cpp); no limit here, because a
    // locale's short month name may be longer and the program writes it whole.
    month_.edit = entry_edit(info_panel_, "MonthEdit", {376, 20, 37, 26}, 32767, date_font,
                             QStringLiteral("1"), date_hint);
    month_.updown = fixed_updown(info_panel_, "MonthUpDown", {413, 20, 13, 26}, 1, 12, 12);
}

namespace {

QAction* menu_item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

void main_form::build_menus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("OptionsItm"));
    hints_itm_ = menu_item(options, "HintsItm", QStringLiteral("&Hints"));
    hints_itm_->setCheckable(true);
    hints_itm_->setChecked(true);
    exact_dst_itm_ = menu_item(options, "ExactDstItm", QStringLiteral("Exact &Daylight Saving"));
    exact_dst_itm_->setCheckable(true);
    exact_dst_itm_->setToolTip(QStringLiteral("Daylight saving from the system's time-zone database"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpItm"));
    index_itm_ = menu_item(help, "IndexItm", QStringLiteral("&Index"));
    about_itm_ = menu_item(help, "AboutItm", QStringLiteral("&About"));

    map_popup_menu_ = new QMenu(this);
    map_popup_menu_->setObjectName(QStringLiteral("MapPopupMenu"));
    add_city_itm_ = menu_item(map_popup_menu_, "AddCityItm", QStringLiteral("&Add City"));
    add_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    edit_city_itm_ = menu_item(map_popup_menu_, "EditCityItm", QStringLiteral("&Edit City"));
    edit_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    delete_city_itm_ = menu_item(map_popup_menu_, "DeleteCityItm", QStringLiteral("&Delete City"));
    delete_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    home_city_itm_ = menu_item(map_popup_menu_, "HomeCityItm", QStringLiteral("Home &Base"));
    home_city_itm_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
}

} // namespace horavia
