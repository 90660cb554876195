#include "gui/main_window/main_form.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/errors.h"
#include "gui/widgets/help_viewer.h"
#include "gui/widgets/paint_box.h"
#include "gui/services/text_qt.h"
#include "gui/widgets/up_down.h"

namespace horavia {

main_form::main_form(app_state& state, const services& sv, const QString& app_dir, QWidget* parent)
    : QMainWindow(parent), state_(state), sv_(sv), app_dir_(app_dir),
      app_active_([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      app_title_(QGuiApplication::applicationDisplayName()) {
    setObjectName(QStringLiteral("MainForm"));
    build_layout();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    form_create();
    connect_events();
    qApp->installEventFilter(this);
    ClockTimer.setInterval(1000);
    ClockTimer.start();
}

main_form::~main_form() {
    qApp->removeEventFilter(this);
    form_destroy();
}

// Errors of the file routines and conversions end the running handler and
// reach the user as the application's error report.
void main_form::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        sv_.messages.show_error(std::string(e.what()) + ".");
    }
}

void main_form::connect_events() {
    MapPaintBox->set_paint_handler([this] { map_paint_box_paint(); });
    connect(MapPaintBox, &paint_box::mouse_moved, this, [this](int x, int y) { map_paint_box_mouse_move(x, y); });
    connect(MapPaintBox, &paint_box::clicked, this, [this] { map_paint_box_click(); });
    connect(&ClockTimer, &QTimer::timeout, this, [this] { clock_timer_timer(); });
    connect(CloseBitBtn, &QPushButton::clicked, this, [this] { close_bit_btn_click(); });
    connect(HintsItm, &QAction::triggered, this, [this] { hints_itm_click(); });
    connect(IndexItm, &QAction::triggered, this, [this] { index_itm_click(); });
    for (clock_controls* c : {&here_, &there_}) {
        for (QLineEdit* e : {c->hrs_edit, c->mins_edit})
            connect(e, &QLineEdit::textChanged, this, [this, e] { edit_change(e); });
    }
}

void main_form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        form_show();
        MapPaintBox->invalidate();  // the first full paint follows the restored settings
    }
}

// The right-button menu opens anywhere on the window, but only while the map is unlocked.
void main_form::contextMenuEvent(QContextMenuEvent* event) {
    if (popup_enabled_)
        MapPopupMenu->popup(event->globalPos());
    event->accept();
}

// With hints off, no tooltip of this window is shown.
bool main_form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !hints_on_) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

map_point main_form::city_pos(std::int32_t city_ind) const {
    const city_rec& c = city_at(state_.data, city_ind);
    return {c.x, c.y};
}

// Qt names an X11 window "caption — display name": the display name carries the
// application title. The leading blank of an hour below 10 is only padding there.
void main_form::set_application_title(const QString& title) {
    app_title_ = title;
    ++title_writes_;
    QGuiApplication::setApplicationDisplayName(title.trimmed());
    if (QWindow* w = windowHandle())
        w->setTitle(windowTitle());  // the display name alone does not rename an existing window
}

void main_form::close_bit_btn_click() { close(); }

// The menu's own toggle has already flipped the check mark when this runs from
// a click; inverting the hint state keeps both in step either way.
void main_form::hints_itm_click() {
    hints_on_ = !hints_on_;
    HintsItm->setChecked(hints_on_);
}

void main_form::index_itm_click() {
    if (!help_)
        help_ = new help_viewer(this);
    if (!help_->show_help(help_file_, QStringLiteral("main")))
        sv_.messages.show_message("Unable to open Help file)");
}

} // namespace horavia
