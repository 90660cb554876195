#include "gui/planner/plan_form.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

#include "data/shown_names.h"
#include "gui/planner/plan_city_list.h"
#include "gui/planner/plan_grid.h"
#include "gui/services/error_guard.h"
#include "gui/services/focus_return.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/list_focus.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "timecalc/calendar.h"
#include "timecalc/meeting_event.h"
#include "timecalc/plan_text.h"

namespace horavia {
namespace {

// A colour swatch and its word, for the legend under the hours. The swatch
// says its kind to a reader, who cannot see the colour.
QLabel* legend_entry(const QString& name, hour_kind kind, const QString& text, const QString& swatch_name,
                     QHBoxLayout* row, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setAccessibleName(swatch_name);
    const int side = swatch->fontMetrics().height();
    swatch->setFixedSize(side, side);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, plan_grid::kind_colour(kind));
    swatch->setPalette(p);
    swatch->setFrameShape(QFrame::Box);
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    row->addWidget(swatch);
    row->addWidget(label);
    return label;
}

// A word-wrapped line of the dialog. Fitting the dialog to its screen asks
// each such line its height at many widths, and the toolkit lays the text
// out anew for every question: the heights are kept for the text and font
// they were measured with.
class wrapped_label : public QLabel {
public:
    explicit wrapped_label(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

    int heightForWidth(int width) const override {
        if (text() != measured_text_ || font() != measured_font_) {
            heights_.clear();
            measured_text_ = text();
            measured_font_ = font();
        }
        const auto known = heights_.find(width);
        if (known != heights_.end())
            return known->second;
        const int height = QLabel::heightForWidth(width);
        heights_.emplace(width, height);
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::ContentsRectChange)
            heights_.clear();
        QLabel::changeEvent(event);
    }

private:
    mutable std::map<int, int> heights_;
    mutable QString measured_text_;
    mutable QFont measured_font_;
};

} // namespace

plan_form::plan_form(app_state& state, planner_state& memory, const services& sv, const shown_moment& moment,
                     std::function<void(std::int32_t)> set_here, QWidget* parent)
    : QDialog(parent), state_(state), memory_(memory), sv_(sv), set_here_(std::move(set_here)),
      date_(moment.here_date), here_minutes_(moment.here_minutes) {
    setObjectName(QStringLiteral("PlanForm"));
    setWindowTitle(tr("Plan a Meeting"));
    build_layout();
    wire_events();
    replan();
    fit_to_screen();
}

// A window starts at most two thirds of the screen wide unless told: the
// whole day shows, and the dialog is as big as it needs within the screen.
void plan_form::fit_to_screen() {
    QRect area(QPoint(0, 0), QSize(1366, 768));
    if (const QScreen* s = screen())
        area = s->availableGeometry();
    fit_to(area.size() * 19 / 20);
    if (isVisible())
        keep_on_screen(area);
}

// A dialog that grows as cities are ticked grows downwards and to the right,
// and no window manager moves it back: its lower edge, with the buttons, would
// leave the screen. (Where the compositor places windows, the move is ignored.)
void plan_form::keep_on_screen(const QRect& area) {
    const QRect frame = frameGeometry();
    const int dx = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    const int dy = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void plan_form::fit_to(QSize room) {
    const QMargins m = layout()->contentsMargins();
    const int inner = room.width() - m.left() - m.right();
    // The strips get the height the rest of the dialog leaves them, and the
    // rest's wrapped lines take more of it as the dialog gets narrower: so
    // it is measured at the full font, then again at the width the strips
    // settle on.
    grid_->fit_within(QSize(inner, QWIDGETSIZE_MAX));
    for (int pass = 0; pass < 2; ++pass) {
        // With dozens of cities the lines in words alone would fill the
        // screen: the strips keep a third of it, and the lines wrap short.
        const int rest = height_at(wanted_width(room)) - grid_->minimumHeight();
        grid_->fit_within(QSize(inner, std::max(room.height() - rest, room.height() / 3)));
    }
    const int width = wanted_width(room);
    resize(QSize(width, height_at(width)).expandedTo(isVisible() ? size() : QSize()).boundedTo(room));
}

int plan_form::wanted_width(QSize room) {
    layout()->activate();
    return std::min(room.width(), layout()->totalSizeHint().width());
}

int plan_form::height_at(int width) {
    layout()->activate();
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->totalSizeHint().height();
}

void plan_form::build_layout() {
    // The hours take the whole width; the city list sits under them, beside
    // the legend, the answer and the buttons.
    auto* outer = new QVBoxLayout(this);
    date_label_ = new QLabel(this);
    date_label_->setObjectName(QStringLiteral("PlanDateLabel"));
    outer->addWidget(date_label_);
    grid_ = new plan_grid(this);
    outer->addWidget(grid_);

    auto* lower = new QHBoxLayout;
    auto* list_column = new QVBoxLayout;
    auto* cities_label = new QLabel(tr("Cit&ies"), this);
    cities_ = new plan_city_list(state_, state_.sel.home_city_ind, state_.sel.curr_city_ind,
                                 memory_.ticked_names, this);
    cities_->setFixedWidth(cities_->fontMetrics().averageCharWidth() * 24);
    cities_->setMinimumHeight(cities_->fontMetrics().height() * 8);
    cities_->setAccessibleName(tr("Cities"));
    keep_current_with_focus(cities_);
    cities_label->setBuddy(cities_);
    list_column->addWidget(cities_label);
    list_column->addWidget(cities_, 1);
    lower->addLayout(list_column);
    auto* right = new QVBoxLayout;
    lower->addLayout(right, 1);
    outer->addLayout(lower, 1);

    auto* legend = new QHBoxLayout;
    // The legend's hours follow the clocks in every translation; English
    // keeps the 24-hour span it has always shown.
    const bool legend_hrs24 = state_.clocks.hrs24_mode || current_ui_language().empty();
    work_from_spin_ = new QSpinBox(this);
    work_from_spin_->setObjectName(QStringLiteral("PlanWorkFromSpin"));
    work_from_spin_->setRange(0, 23);
    work_from_spin_->setValue(std::clamp(memory_.work_from_hour, 0, 23));
    work_from_spin_->setAccessibleName(tr("Working hours from"));
    work_to_spin_ = new QSpinBox(this);
    work_to_spin_->setObjectName(QStringLiteral("PlanWorkToSpin"));
    work_to_spin_->setRange(work_from_spin_->value() + 1, 24);
    work_to_spin_->setValue(memory_.work_to_hour);
    work_to_spin_->setAccessibleName(tr("Working hours to"));
    legend_entry(QStringLiteral("PlanWorkingLegend"), hour_kind::working,
                 tr("Working, Monday to Friday, &from"), tr("Colour of working hours"), legend, this)
        ->setBuddy(work_from_spin_);
    legend->addWidget(work_from_spin_);
    auto* to_label = new QLabel(tr("&to"), this);
    to_label->setBuddy(work_to_spin_);
    legend->addWidget(to_label);
    legend->addWidget(work_to_spin_);
    legend->addSpacing(fontMetrics().averageCharWidth() * 3);
    legend_entry(QStringLiteral("PlanWakingLegend"), hour_kind::waking,
                 tr("Waking, %1").arg(to_qstring(plan_hours_text(waking_hours, legend_hrs24))),
                 tr("Colour of waking hours"), legend, this);
    legend->addSpacing(fontMetrics().averageCharWidth() * 3);
    legend_entry(QStringLiteral("PlanNightLegend"), hour_kind::night, tr("Night"),
                 tr("Colour of night hours"), legend, this);
    legend->addStretch(1);
    right->addLayout(legend);

    overlap_label_ = new wrapped_label(this);
    overlap_label_->setObjectName(QStringLiteral("PlanOverlapLabel"));
    overlap_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(overlap_label_);
    right->addStretch(1);

    auto* bottom = new QHBoxLayout;
    // With many cities the line is longer than any screen is wide: it wraps.
    hour_label_ = new wrapped_label(this);
    hour_label_->setObjectName(QStringLiteral("PlanHourLabel"));
    hour_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bottom->addWidget(hour_label_, 1);
    copy_button_ = new QPushButton(tr("&Copy"), this);
    copy_button_->setObjectName(QStringLiteral("PlanCopyButton"));
    copy_button_->setToolTip(tr("Copy the chosen hour as a line of text"));
    bottom->addWidget(copy_button_);
    calendar_button_ = new QPushButton(tr("Save to Cal&endar..."), this);
    calendar_button_->setObjectName(QStringLiteral("PlanCalendarButton"));
    calendar_button_->setToolTip(tr("Save the chosen hour as an event for a calendar program"));
    bottom->addWidget(calendar_button_);
    close_button_ = new QPushButton(tr("C&lose"), this);
    close_button_->setObjectName(QStringLiteral("PlanCloseButton"));
    close_button_->setDefault(true);
    bottom->addWidget(close_button_);
    right->addLayout(bottom);

    // The keyboard goes through the dialog as the eye reads it.
    setTabOrder(grid_, cities_);
    setTabOrder(cities_, work_from_spin_);
    setTabOrder(work_from_spin_, work_to_spin_);
    setTabOrder(work_to_spin_, copy_button_);
    setTabOrder(copy_button_, calendar_button_);
    setTabOrder(calendar_button_, close_button_);
    grid_->setFocus();
}

void plan_form::wire_events() {
    connect(grid_, &plan_grid::hour_clicked, this, [this](int row) { plan_grid_hour_clicked(row); });
    connect(cities_, &plan_city_list::cities_changed, this, [this] { replan(); });
    // Working hours never end before they start: the end moves on with the start.
    connect(work_from_spin_, &QSpinBox::valueChanged, this, [this](int from) {
        const QSignalBlocker hold(work_to_spin_);
        work_to_spin_->setMinimum(from + 1);
        replan();
    });
    connect(work_to_spin_, &QSpinBox::valueChanged, this, [this] { replan(); });
    connect(copy_button_, &QPushButton::clicked, this, [this] { copy_button_click(); });
    connect(calendar_button_, &QPushButton::clicked, this, [this] { calendar_button_click(); });
    connect(close_button_, &QPushButton::clicked, this, &QDialog::accept);
}

void plan_form::replan() {
    run_guarded(sv_, [this] {
        const std::vector<std::int32_t> cities = cities_->chosen_cities();
        names_.clear();
        for (std::int32_t c : cities)
            names_.push_back(shown_city_name(city_at(state_.data, c)));
        const day_span working{work_from_spin_->value() * 60, work_to_spin_->value() * 60};
        memory_ = {cities_->ticked_names(), work_from_spin_->value(), work_to_spin_->value()};
        const plan_request request = city_plan_request(state_, cities, date_, working);
        plan_ = plan_day(request);
        const bool hrs24 = state_.clocks.hrs24_mode;
        date_label_->setText(to_qstring(plan_heading_text(request, names_.front(), sv_.locale)));
        grid_->show_plan(plan_, names_, hrs24);
        if (!grid_->chosen())
            grid_->set_chosen(plan_row_at(plan_, here_minutes_));
        overlap_label_->setText(to_qstring(plan_summary_text(plan_, names_, hrs24)));
        show_chosen();
        if (isVisible())
            fit_to_screen();
    });
}

void plan_form::show_chosen() {
    const std::optional<std::size_t> row = grid_->chosen();
    copy_button_->setEnabled(row.has_value());
    calendar_button_->setEnabled(row.has_value());
    hour_label_->setText(
        row ? to_qstring(plan_hour_line(plan_, *row, names_, state_.clocks.hrs24_mode, sv_.locale))
            : QString());
}

// The argument is a row of the plan, which the grid shows as a column.
void plan_form::plan_grid_hour_clicked(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= plan_.rows.size())
        return;
    // The choice and its line are updated before the callback, so they stand if it throws.
    grid_->set_chosen(static_cast<std::size_t>(row));
    show_chosen();
    // An empty function would throw when called. A click on the hour that is 14:00 at home passes
    // 840, whichever city's cell was clicked.
    if (set_here_)
        set_here_(plan_.rows[static_cast<std::size_t>(row)].cells.front().minutes);
}

void plan_form::copy_button_click() {
    // The text is built with the same arguments as the hour label, so the copy matches what is
    // shown.
    if (const std::optional<std::size_t> row = grid_->chosen())
        QGuiApplication::clipboard()->setText(
            to_qstring(plan_hour_line(plan_, *row, names_, state_.clocks.hrs24_mode, sv_.locale)));
}

void plan_form::calendar_button_click() {
    const std::optional<std::size_t> row = grid_->chosen();
    if (!row)
        return;
    const meeting m = meeting_of_plan_row(plan_, *row, names_);
    const civil_date& d = m.clocks.front().date;
    const QString suggested = QStringLiteral("meeting-%1-%2-%3.ics")
                                  .arg(d.year, 4, 10, QLatin1Char('0'))
                                  .arg(d.month, 2, 10, QLatin1Char('0'))
                                  .arg(d.day, 2, 10, QLatin1Char('0'));
    const QString path = ask_save_path_
                             ? ask_save_path_(this, suggested)
                             : QFileDialog::getSaveFileName(this, tr("Save to Calendar"), suggested,
                                                            tr("Calendar files (*.ics)"));
    if (path.isEmpty())
        return;
    const std::int64_t stamp = utc_seconds_of(sv_.clock.now());
    const QString version = QCoreApplication::applicationVersion();
    const std::string product =
        "-//Horavia//Horavia" + (version.isEmpty() ? std::string() : " " + version.toStdString()) + "//EN";
    const std::string text = meeting_calendar(m, state_.clocks.hrs24_mode, sv_.locale, stamp, product);
    // A failed write is reported and leaves a file that was there whole.
    run_guarded(sv_, [&] { replace_file(path.toStdString(), text); });
}

void run_plan_dialog(app_state& state, planner_state& memory, const services& sv, const shown_moment& moment,
                     std::function<void(std::int32_t)> set_here, QWidget* parent) {
    const focus_return back;
    plan_form form(state, memory, sv, moment, std::move(set_here), parent);
    form.exec();
}

} // namespace horavia
