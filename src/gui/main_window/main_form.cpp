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

TMainForm::TMainForm(app_state& state, const services& sv, const QString& app_dir, QWidget* parent)
    : QMainWindow(parent), state_(state), sv_(sv), app_dir_(app_dir),
      app_active_([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      app_title_(QGuiApplication::applicationDisplayName()) {
    setObjectName(QStringLiteral("MainForm"));
    build_layout();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
    connect_events();
    qApp->installEventFilter(this);
    ClockTimer.setInterval(1000);
    ClockTimer.start();
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    FormDestroy();
}

// Errors of the file routines and conversions end the running handler and
// reach the user as the application's error report.
void TMainForm::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        sv_.messages.show_error(std::string(e.what()) + ".");
    }
}

void TMainForm::connect_events() {
    MapPaintBox->set_paint_handler([this] { MapPaintBoxPaint(); });
    connect(MapPaintBox, &paint_box::mouse_moved, this, [this](int x, int y) { MapPaintBoxMouseMove(x, y); });
    connect(MapPaintBox, &paint_box::clicked, this, [this] { MapPaintBoxClick(); });
    connect(&ClockTimer, &QTimer::timeout, this, [this] { ClockTimerTimer(); });
    connect(CloseBitBtn, &QPushButton::clicked, this, [this] { CloseBitBtnClick(); });
    connect(HintsItm, &QAction::triggered, this, [this] { HintsItmClick(); });
    connect(IndexItm, &QAction::triggered, this, [this] { IndexItmClick(); });
    for (clock_controls* c : {&here_, &there_}) {
        for (QLineEdit* e : {c->hrs_edit, c->mins_edit})
            connect(e, &QLineEdit::textChanged, this, [this, e] { EditChange(e); });
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        FormShow();
        MapPaintBox->invalidate();  // the first full paint follows the restored settings
    }
}

// The right-button menu opens anywhere on the window, but only while the map is unlocked.
void TMainForm::contextMenuEvent(QContextMenuEvent* event) {
    if (popup_enabled_)
        MapPopupMenu->popup(event->globalPos());
    event->accept();
}

// With hints off, no tooltip of this window is shown.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !hints_on_) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

map_point TMainForm::city_pos(std::int32_t city_ind) const {
    const t_city_rec& c = city_at(state_.data, city_ind);
    return {c.x, c.y};
}

// Qt names an X11 window "caption — display name": the display name carries the
// application title. The leading blank of an hour below 10 is only padding there.
void TMainForm::set_application_title(const QString& title) {
    app_title_ = title;
    ++title_writes_;
    QGuiApplication::setApplicationDisplayName(title.trimmed());
    if (QWindow* w = windowHandle())
        w->setTitle(windowTitle());  // the display name alone does not rename an existing window
}

void TMainForm::CloseBitBtnClick() { close(); }

// The menu's own toggle has already flipped the check mark when this runs from
// a click; inverting the hint state keeps both in step either way.
void TMainForm::HintsItmClick() {
    hints_on_ = !hints_on_;
    HintsItm->setChecked(hints_on_);
}

void TMainForm::IndexItmClick() {
    if (!help_)
        help_ = new help_viewer(this);
    if (!help_->show_help(help_file_, QStringLiteral("main")))
        sv_.messages.show_message("Unable to open Help file)");
}

} // namespace horavia
