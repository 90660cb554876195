// The floor that Horavia's whole-program figures are held against: a bare Qt
// Widgets window that costs what the toolkit costs and nothing more.
//
// It has the main window's shape: a fixed 628 x 351 client area under a menu
// bar, the same kinds and number of controls at the same places with the same
// captions, a 437 x 291 paint widget that draws the map picture stretched and
// follows the pointer without acting on it, and a 1 s timer that does nothing.
// It asks for no fonts, icons, palettes or tooltips of its own and reads no data.
//
// Usage: horavia_floor [PICTURE]   (default: the shipped world.bmp)
//        horavia_floor --work DATA_DIR
// With --work it is the work floor: the bare window plus only the work whose
// result a user sees, done the plainest way. It asks for the layout's fonts,
// reads the three data files of DATA_DIR (and its world.bmp) with the core's
// loaders, draws the picture and two markers onto a surface once, and on each
// pointer move finds the nearest city; only when that changes does it write
// the location line, the There clock's two edits and its two labels, and
// repaint the two markers' rectangles.
// With FLOOR_LOG_STATE=1 in the environment it writes each change of Qt's
// application state to stderr, so a script can see that a focus change made
// the program active or inactive.

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "data/app_state.h"
#include "data/data_files.h"
#include "data/location_text.h"
#include "platform/services.h"

namespace {

// A paint widget over the map picture; it tracks the pointer as the map does,
// so pointer moves reach it, and does nothing with them.
class picture_box : public QWidget {
public:
    picture_box(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (picture_.isNull())
            painter.fillRect(rect(), palette().window());
        else
            painter.drawImage(rect(), picture_);
    }

private:
    QImage picture_;
};

// The work floor's data: the tables, read as Horavia reads them.
class quiet_messages final : public horavia::message_service {
public:
    void show_message(const std::string&) override {}
    void show_error(const std::string&) override {}
    horavia::dialog_answer ask(horavia::dialog_kind, const std::string&, horavia::dialog_buttons) override {
        return horavia::dialog_answer::ok;
    }
};

// What a pointer move writes when the nearest city changes.
struct there_controls {
    QLabel* location = nullptr;
    QLineEdit* hours = nullptr;
    QLineEdit* minutes = nullptr;
    QLabel* weekday = nullptr;
    QLabel* daylight = nullptr;
};

// The work floor's map: a surface holding the stretched picture and the two
// markers, painted by copying; each move finds the nearest city.
class work_map : public QWidget {
public:
    work_map(const QImage& picture, const horavia::app_state& state, const there_controls* there,
             QWidget* parent)
        : QWidget(parent), state_(state), there_(there) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setGeometry(4, 56, 437, 291);
        backdrop_ = QImage(size(), QImage::Format_RGB32);
        backdrop_.fill(palette().color(QPalette::Window));
        if (!picture.isNull()) {
            QPainter p(&backdrop_);
            p.drawImage(backdrop_.rect(), picture);
        }
        surface_ = backdrop_.copy();
        marker(0, Qt::green);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r, surface_, r);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const horavia::tables& t = state_.data;
        std::int32_t nearest = 0;
        double best = 1e9;
        for (std::int32_t i = 0; i < t.city_count; ++i) {
            const double d = std::hypot(at.x() - t.city_table[i].x, at.y() - t.city_table[i].y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        if (nearest == current_)
            return;
        const std::int32_t old = current_;
        current_ = nearest;
        there_->location->setText(QString::fromLatin1(horavia::location_text(t, nearest)));
        const horavia::zone_rec& here_zone = horavia::zone_of_city(t, 0);
        const horavia::zone_rec& zone = horavia::zone_of_city(t, nearest);
        const int minutes = ((9 * 60 + (here_zone.offset - zone.offset) * 6) % 1440 + 1440) % 1440;
        there_->hours->setText(QString::number(minutes / 60));
        there_->minutes->setText(QString::number(minutes % 60).rightJustified(2, QLatin1Char('0')));
        there_->weekday->setText(minutes < 9 * 60 ? QStringLiteral("Today") : QStringLiteral("Tomorrow"));
        there_->daylight->setVisible(zone.dst_rule == 0);
        if (old > 0)
            wipe(old);
        marker(nearest, Qt::black);
    }

private:
    QRect box_of(std::int32_t city) const {
        const horavia::city_rec& c = horavia::city_at(state_.data, city);
        return QRect(c.x - 3, c.y - 3, 7, 7);
    }
    void marker(std::int32_t city, const QColor& fill) {
        QPainter p(&surface_);
        p.setPen(Qt::white);
        p.setBrush(fill);
        const QRect r = box_of(city);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
        update(r);
    }
    void wipe(std::int32_t city) {
        const QRect r = box_of(city);
        QPainter(&surface_).drawImage(r, backdrop_, r);
        update(r);
    }

    const horavia::app_state& state_;
    const there_controls* there_; // filled in once the clock panels are built
    QImage backdrop_;
    QImage surface_;
    std::int32_t current_ = 0;
};

// Two stacked arrow buttons drawn by the style, as a free-standing up-down control is.
class arrow_pair : public QWidget {
public:
    explicit arrow_pair(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = height() / 2;
        const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
        for (int i = 0; i < 2; ++i) {
            QStyleOptionButton button;
            button.initFrom(this);
            button.rect = halves[i];
            button.state |= QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
            QStyleOption glyph;
            glyph.initFrom(this);
            glyph.rect = button.rect.adjusted(3, 2, -3, -2);
            style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                                   &glyph, &painter, this);
        }
    }
};

template <class W> W* place(W* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
    return w;
}

QFrame* panel(QWidget* parent, int x, int y, int w, int h, int line_width) {
    auto* f = place(new QFrame(parent), x, y, w, h);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(line_width);
    return f;
}

QLabel* label(QWidget* parent, const char* caption, int x, int y, int w, int h = 17) {
    return place(new QLabel(QString::fromLatin1(caption), parent), x, y, w, h);
}

// The layout's fonts, asked for only by the work floor.
bool with_fonts = false;
QFont font_px(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
void use_font(QWidget* w, const char* family, int pixels, bool bold = false, bool italic = false) {
    if (with_fonts)
        w->setFont(font_px(family, pixels, bold, italic));
}

QLineEdit* edit(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* e = place(new QLineEdit(QString::fromLatin1(text), parent), x, y, w, h);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

QPushButton* button(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* b = place(new QPushButton(QString::fromLatin1(caption), parent), x, y, w, h);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

there_controls build_clock_panel(QWidget* client, bool here) {
    there_controls controls;
    QFrame* p = panel(client, 444, here ? 0 : 176, 181, 175, 6);
    QLabel* caption = label(p, here ? "------ &Here -------" : "----- &There -------", 8, 14, 165, 27);
    use_font(caption, "Arial", 19, true, true);
    caption->setAlignment(Qt::AlignCenter);
    place(new QFrame(p), 12, 46, 157, 99)->setFrameStyle(QFrame::Box | QFrame::Sunken);

    static const char* const captions[6] = {"Now", "6am", "9am", "12pm", "3pm", "6pm"};
    static constexpr int places[6][2] = {{67, 74}, {17, 74}, {17, 52}, {67, 52}, {117, 52}, {117, 74}};
    for (int i = 0; i < 6; ++i)
        button(p, captions[i], places[i][0], places[i][1], 46, 20);

    QLineEdit* hours = edit(p, "24", 16, 96, 31, 29);
    place(new arrow_pair(p), 45, 97, 18, 26);
    QLineEdit* minutes = edit(p, "15", 66, 96, 31, 29);
    use_font(hours, "Times New Roman", 24);
    use_font(minutes, "Times New Roman", 24);
    place(new arrow_pair(p), 95, 97, 18, 26);
    button(p, "a&m", 117, 96, 46, 28);
    caption->setBuddy(hours);
    controls.hours = hours;
    controls.minutes = minutes;
    controls.weekday = label(p, "Today", 16, 125, 153);
    controls.daylight = label(p, "* Daylight Savings Time", 12, 150, 155);
    controls.daylight->setVisible(false);
    return controls;
}

// With `state` (the work floor) the map is a work_map that writes `there`.
QLabel* build_map_panel(QWidget* client, const QImage& picture, const horavia::app_state* state,
                        there_controls* there) {
    QFrame* map_panel = panel(client, 0, 0, 445, 351, 2);

    auto* info = place(new QFrame(map_panel), 4, 4, 437, 51);
    label(info, "City", 4, 3, 49);
    QLabel* location = label(info, "", 56, 3, 381);
    QLabel* search_label = label(info, "&Search", 4, 26, 49);
    QLineEdit* search = edit(info, "xxx", 56, 22, 125, 25);
    search_label->setBuddy(search);
    use_font(search_label, "Arial", 15, true, true);
    use_font(search, "Arial", 15);
    QPushButton* next = button(info, "&Next", 184, 22, 49, 23);
    next->setEnabled(false);
    use_font(next, "Arial", 15, true, true);
    label(info, "Day", 245, 24, 28);
    use_font(edit(info, "1", 276, 20, 29, 26), "Courier New", 16);
    place(new arrow_pair(info), 305, 20, 13, 26);
    label(info, "Month", 328, 24, 45);
    use_font(edit(info, "1", 376, 20, 37, 26), "Courier New", 16);
    place(new arrow_pair(info), 413, 20, 13, 26);

    if (state != nullptr) {
        there->location = location;
        new work_map(picture, *state, there, map_panel);
    } else {
        place(new picture_box(picture, map_panel), 4, 56, 437, 291);
    }
    button(map_panel, "&Close", 8, 316, 65, 27)->raise();
    return location;
}

void build_menus(QMainWindow& window) {
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Hints"))->setCheckable(true);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Index"));
    help->addAction(QStringLiteral("&About"))->setEnabled(false);

    auto* popup = new QMenu(&window);
    const char* const captions[4] = {"&Add City", "&Edit City", "&Delete City", "Home &Base"};
    const Qt::Key keys[4] = {Qt::Key_A, Qt::Key_E, Qt::Key_D, Qt::Key_B};
    for (int i = 0; i < 4; ++i) {
        QAction* a = popup->addAction(QString::fromLatin1(captions[i]));
        a->setShortcut(QKeySequence(Qt::CTRL | keys[i]));
        a->setEnabled(false);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("FLOOR_LOG_STATE") != 0) {
        QObject::connect(&app, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState s) {
            std::fprintf(stderr, "application state: %s\n",
                         s == Qt::ApplicationActive ? "active" : "inactive");
        });
    }

    const bool work = argc > 2 && QLatin1String(argv[1]) == QLatin1String("--work");
    std::unique_ptr<horavia::app_state> state;
    QString picture_file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HORAVIA_SHIPPED_DIR "/world.bmp");
    if (work) {
        with_fonts = true;
        state = std::make_unique<horavia::app_state>();
        state->app_dir = std::string(argv[2]) + "/";
        quiet_messages messages;
        horavia::load_countries(*state, messages);
        horavia::load_zones(*state, messages);
        horavia::load_cities(*state, messages, horavia::map_size{437, 291});
        picture_file = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/world.bmp");
    }
    const QImage picture(picture_file);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(628, 351);
    window.setCentralWidget(client);
    if (with_fonts)
        window.setFont(font_px("Arial", 11));
    there_controls there;
    build_map_panel(client, picture, state.get(), &there);
    build_clock_panel(client, true);
    const there_controls clock = build_clock_panel(client, false);
    there.hours = clock.hours;
    there.minutes = clock.minutes;
    there.weekday = clock.weekday;
    there.daylight = clock.daylight;
    build_menus(window);
    window.setFixedSize(window.sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());

    QTimer idle_timer;
    QObject::connect(&idle_timer, &QTimer::timeout, [] {});
    idle_timer.start(1000);

    window.show();
    return QApplication::exec();
}
