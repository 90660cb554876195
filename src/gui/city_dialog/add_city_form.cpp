#include "gui/city_dialog/add_city_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "gui/city_dialog/city_find_field.h"
#include "gui/services/app_look.h"
#include "gui/services/error_guard.h"
#include "gui/services/focus_return.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/glyphs.h"
#include "gui/widgets/list_focus.h"
#include "platform/translation.h"

namespace horavia {

namespace {

// The find field's row above the controls the dialog had before it.
constexpr int find_row_height = 32;

// A caption in bold, as wide and high as its text.
QLabel* caption(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setFont(font_px("Arial", 15, true));
    const QSize size = l->sizeHint();
    return place(l, name, x, y, size.width(), size.height());
}

// Texts and places to pick from wear the tooltip colours.
void info_colours(QWidget* w, QPalette::ColorRole background) {
    QPalette p = w->palette();
    p.setColor(background, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    w->setPalette(p);
}

QLabel* value_label(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* l = place(new QLabel(parent), name, x, y, width, height);
    l->setFont(font_px("Arial", 12));
    // Drawn straight on the dialog, in the tooltip's text colour where that
    // reads on it.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, info_text_on_window(p, 4.5));
    l->setPalette(p);
    return l;
}

QListWidget* list_box(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* l = place(new QListWidget(parent), name, x, y, width, height);
    info_colours(l, QPalette::Base);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    keep_current_with_focus(l);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, QRect geometry) {
    QLineEdit* e = fixed_edit(parent, name, geometry, 32767);
    e->setFont(font_px("Arial", 15));
    return e;
}

QPushButton* bit_btn(QWidget* parent, const char* name, const QString& text, const QIcon& glyph, int x,
                     int y) {
    QPushButton* b = fixed_button(parent, name, text, {x, y, 69, 25});
    b->setIcon(glyph);
    b->setIconSize(QSize(18, 18));
    return b;
}

void fill(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& text : items) {
        auto* item = new QListWidgetItem(to_qstring(text), list);
        item->setSizeHint(QSize(0, 13));
    }
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// A long name is cut short with an ellipsis; the whole of it is the hint and
// what a reader hears. The question marks of no choice yet say so in words.
void set_value_text(QLabel* label, const QString& text, const QString& none) {
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setAccessibleName(text == QLatin1String("???") ? none : text);
}

void set_country_text(QLabel* label, const QString& text) {
    set_value_text(label, text, QCoreApplication::translate("horavia::add_city_form", "No country chosen"));
}

void set_zone_text(QLabel* label, const QString& text) {
    set_value_text(label, text, QCoreApplication::translate("horavia::add_city_form", "No zone chosen"));
}

// Editing opens on the city's own entry, chosen and in view, and a city of
// the catalogue shows its rows so; it is what the choice already holds, not a
// new choice.
void show_chosen(QListWidget* list, std::int32_t row) {
    if (row < 0 || row >= list->count())
        return;
    const QSignalBlocker quiet(list);
    choose_row(list, row);
}

} // namespace

add_city_form::add_city_form(app_state& state, city_dialog_state& memory, const services& sv,
                             city_dialog_mode mode, map_size map, city_markers markers, QWidget* parent)
    : QDialog(parent), state_(state), memory_(memory), sv_(sv), mode_(mode), map_(map),
      markers_(std::move(markers)) {
    setObjectName(QStringLiteral("AddCityForm"));
    build_layout();
    add_find_field();
    connect(country_list_box_, &QListWidget::itemSelectionChanged, this,
            [this] { country_list_box_click(); });
    connect(zone_list_box_, &QListWidget::itemSelectionChanged, this, [this] { zone_list_box_click(); });
    connect(ok_bit_btn_, &QPushButton::clicked, this, [this] { ok_bit_btn_click(); });
    connect(cancel_bit_btn_, &QPushButton::clicked, this, &QDialog::reject);
}

void add_city_form::build_layout() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(font_px("Arial", 11));
    setFixedSize(436, 219);
    move(162, 88);

    country_label_ = caption(this, "CountryLabel", tr("Country"), 5, 6);
    country_val_label_ = value_label(this, "CountryValLabel", 5, 28, 144, 19);
    country_list_box_ = list_box(this, "CountryListBox", 4, 44, 141, 141);
    zone_label_ = caption(this, "ZoneLabel", tr("Zone"), 153, 6);
    zone_val_label_ = value_label(this, "ZoneValLabel", 153, 28, 280, 19);
    zone_list_box_ = list_box(this, "ZoneListBox", 152, 44, 281, 113);
    city_label_ = caption(this, "CityLabel", tr("City"), 152, 163);
    city_edit_ = edit(this, "CityEdit", {184, 160, 249, 25});
    label1_ = caption(this, "Label1", tr("Position on Map"), 152, 193);
    x_label_ = caption(this, "XLabel", tr("X"), 284, 193);
    x_edit_ = edit(this, "XEdit", {296, 190, 37, 25});
    y_label_ = caption(this, "YLabel", tr("Y"), 348, 193);
    y_edit_ = edit(this, "YEdit", {360, 190, 37, 25});

    ok_bit_btn_ = bit_btn(this, "OKBitBtn", tr("&OK"), ok_glyph(), 4, 190);
    ok_bit_btn_->setDefault(true);
    cancel_bit_btn_ = bit_btn(this, "CancelBitBtn", tr("&Cancel"), cancel_glyph(), 76, 190);
    cancel_bit_btn_->setAutoDefault(false);
    fit_buttons();

    // What a screen reader says for each: the lists and edits have no buddy label.
    country_list_box_->setAccessibleName(tr("Country"));
    zone_list_box_->setAccessibleName(tr("Time zone"));
    city_edit_->setAccessibleName(tr("City name"));
    x_edit_->setAccessibleName(tr("X"));
    y_edit_->setAccessibleName(tr("Y"));

    setTabOrder(country_list_box_, zone_list_box_);
    setTabOrder(zone_list_box_, city_edit_);
    setTabOrder(city_edit_, x_edit_);
    setTabOrder(x_edit_, y_edit_);
}

// The buttons share the room under the country list with the label of the
// map position beside them; a translated caption that does not fit beside
// its glyph drops the glyph, then widens its button as far as that room goes.
void add_city_form::fit_buttons() {
    // A longer caption pushes its edit along: the city's name keeps the
    // dialog's right edge, the map position's X and Y move along as a row.
    clear_caption(city_label_, city_edit_, 6, true);
    clear_caption(label1_, x_label_, 10, false);
    clear_caption(x_label_, x_edit_, 3, false);
    y_label_->move(std::max(y_label_->x(), x_edit_->geometry().right() + 15), y_label_->y());
    clear_caption(y_label_, y_edit_, 3, false);
    const int room_right = label1_->x() - 2;
    for (QPushButton* b : {ok_bit_btn_, cancel_bit_btn_}) {
        if (!current_ui_language().empty() && caption_width(b) > b->width())
            b->setIcon(QIcon());
    }
    widen_to_caption(ok_bit_btn_, cancel_bit_btn_->x() - 3 - ok_bit_btn_->x());
    widen_to_caption(cancel_bit_btn_, room_right - cancel_bit_btn_->x());
}

// Every control keeps its place, one row lower, and the dialog grows by that
// row; the find field comes first in the tab order, before the lists.
void add_city_form::add_find_field() {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->move(w->x(), w->y() + find_row_height);
    setFixedSize(width(), height() + find_row_height);
    find_field_ = new city_find_field(this, state_, QRect(44, 4, 389, 25), ok_bit_btn_->y() - 4);
    find_field_->on_choose([this](const found_city& found) { city_find_choose(found); });
    setTabOrder(find_field_->edit(), country_list_box_);
}

int add_city_form::exec() {
    if (mode_ == city_dialog_mode::add && city_table_full(state_.data)) {
        sv_.messages.show_message(tr_text(msg_max_cities));
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void add_city_form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_)
        form_show();
}

void add_city_form::form_show() {
    shown_ = true;
    fill_lists();
    if (mode_ == city_dialog_mode::add) {
        show_fields(init_add_fields(state_, memory_));
    } else {
        // Painted over first, so that no marker stays behind if OK moves the city.
        if (markers_.wipe_location)
            markers_.wipe_location(state_.sel.curr_city_ind);
        show_fields(init_edit_fields(state_, memory_));
        const city_rec& c = city_at(state_.data, state_.sel.curr_city_ind);
        show_chosen(country_list_box_, c.country_ind);
        show_chosen(zone_list_box_, c.zone_ind);
    }
    // Adding starts where a new city is most quickly found: by its name.
    if (mode_ == city_dialog_mode::add)
        find_field_->edit()->setFocus();
    else
        country_list_box_->setFocus();
}

void add_city_form::fill_lists() {
    // Filling the lists must not count as a choice.
    const QSignalBlocker country_quiet(country_list_box_);
    const QSignalBlocker zone_quiet(zone_list_box_);
    fill(country_list_box_, country_list_items(state_.data));
    fill(zone_list_box_, zone_list_items(state_.data));
}

void add_city_form::show_fields(const city_fields& fields) {
    setWindowTitle(to_qstring(fields.caption));
    set_country_text(country_val_label_, to_qstring(fields.country_label));
    set_zone_text(zone_val_label_, to_qstring(fields.zone_label));
    city_edit_->setText(to_qstring(fields.name));
    x_edit_->setText(to_qstring(fields.x_text));
    y_edit_->setText(to_qstring(fields.y_text));
}

void add_city_form::country_list_box_click() {
    if (const std::optional<std::string> label =
            choose_country(state_, memory_, chosen_row(country_list_box_)))
        set_country_text(country_val_label_, to_qstring(*label));
}

void add_city_form::zone_list_box_click() {
    if (const std::optional<std::string> label = choose_zone(state_, memory_, chosen_row(zone_list_box_)))
        set_zone_text(zone_val_label_, to_qstring(*label));
}

// "city.dat" keeps the user's language's name where Windows-1252 holds it, else the catalogue's
// Latin one; the name field shows the user's language's either way.
void add_city_form::city_find_choose(const found_city& found) {
    catalogue_match city = found.city;
    city.name = stored_city_name(found);
    const city_fields fields = choose_catalogue_city(state_, memory_, city, found.local_name);
    set_country_text(country_val_label_, to_qstring(fields.country_label));
    set_zone_text(zone_val_label_, to_qstring(fields.zone_label));
    city_edit_->setText(to_qstring(fields.name));
    x_edit_->setText(to_qstring(fields.x_text));
    y_edit_->setText(to_qstring(fields.y_text));
    show_chosen(country_list_box_, memory_.sel_country_ind);
    show_chosen(zone_list_box_, memory_.sel_zone_ind);
}

// The dialog closes after OK also when storing failed: the error has been
// shown, and nothing of the typed city was kept. A name the table cannot
// spell is the exception: the dialog stays, with the name selected for
// retyping, so the rest of what was typed is not lost with it.
void add_city_form::ok_bit_btn_click() {
    setResult(Accepted);
    bool name_refused = false;
    bool declined = false;
    run_guarded(sv_, [this, &name_refused, &declined] {
        // Composed form first: a letter typed as base and accent is one Windows-1252 character.
        const typed_city typed{to_utf8(city_edit_->text().normalized(QString::NormalizationForm_C)),
                               to_utf8(x_edit_->text()), to_utf8(y_edit_->text())};
        // The same city twice is more often a slip than a wish: asked first, No the default.
        if (mode_ == city_dialog_mode::add) {
            if (const std::optional<std::int32_t> listed =
                    listed_duplicate(state_.data, memory_, typed.name)) {
                if (sv_.messages.ask(dialog_kind::warning, msg_duplicate_city(state_.data, *listed),
                                     dialog_buttons::yes_no_default_no) != dialog_answer::yes) {
                    declined = true;
                    return;
                }
            }
        }
        try {
            confirm_city_fields(state_, memory_, mode_, typed, map_);
        } catch (const city_name_error&) {
            name_refused = true;
            throw;
        }
    });
    if (declined) {
        setResult(0); // back to the dialog, to change the city or cancel
        return;
    }
    if (name_refused) {
        setResult(0);
        city_edit_->setFocus(Qt::OtherFocusReason);
        city_edit_->selectAll();
        return;
    }
    accept();
}

void add_city_form::done(int result) {
    QDialog::done(result);
    if (mode_ == city_dialog_mode::edit && shown_ && markers_.draw_location)
        markers_.draw_location(state_.sel.curr_city_ind);
}

void run_city_dialog(app_state& state, city_dialog_state& memory, const services& sv, city_dialog_mode mode,
                     map_size map, city_markers markers, QWidget* parent) {
    const focus_return back;
    add_city_form dialog(state, memory, sv, mode, map, std::move(markers), parent);
    dialog.exec();
}

} // namespace horavia
