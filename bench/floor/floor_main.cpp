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
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <cstdio>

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

void build_clock_panel(QWidget* client, bool here) {
    QFrame* p = panel(client, 444, here ? 0 : 176, 181, 175, 6);
    QLabel* caption = label(p, here ? "------ &Here -------" : "----- &There -------", 8, 14, 165, 27);
    caption->setAlignment(Qt::AlignCenter);
    place(new QFrame(p), 12, 46, 157, 99)->setFrameStyle(QFrame::Box | QFrame::Sunken);

    static const char* const captions[6] = {"Now", "6am", "9am", "12pm", "3pm", "6pm"};
    static constexpr int places[6][2] = {{67, 74}, {17, 74}, {17, 52}, {67, 52}, {117, 52}, {117, 74}};
    for (int i = 0; i < 6; ++i)
        button(p, captions[i], places[i][0], places[i][1], 46, 20);

    QLineEdit* hours = edit(p, "24", 16, 96, 31, 29);
    place(new arrow_pair(p), 45, 97, 18, 26);
    edit(p, "15", 66, 96, 31, 29);
    place(new arrow_pair(p), 95, 97, 18, 26);
    button(p, "a&m", 117, 96, 46, 28);
    caption->setBuddy(hours);
    label(p, "Today", 16, 125, 153);
    label(p, "* Daylight Savings Time", 12, 150, 155)->setVisible(false);
}

void build_map_panel(QWidget* client, const QImage& picture) {
    QFrame* map_panel = panel(client, 0, 0, 445, 351, 2);

    auto* info = place(new QFrame(map_panel), 4, 4, 437, 51);
    label(info, "City", 4, 3, 49);
    label(info, "", 56, 3, 381);
    QLabel* search_label = label(info, "&Search", 4, 26, 49);
    QLineEdit* search = edit(info, "xxx", 56, 22, 125, 25);
    search_label->setBuddy(search);
    button(info, "&Next", 184, 22, 49, 23)->setEnabled(false);
    label(info, "Day", 245, 24, 28);
    edit(info, "1", 276, 20, 29, 26);
    place(new arrow_pair(info), 305, 20, 13, 26);
    label(info, "Month", 328, 24, 45);
    edit(info, "1", 376, 20, 37, 26);
    place(new arrow_pair(info), 413, 20, 13, 26);

    place(new picture_box(picture, map_panel), 4, 56, 437, 291);
    button(map_panel, "&Close", 8, 316, 65, 27)->raise();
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

    const QString picture_file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HORAVIA_SHIPPED_DIR "/world.bmp");
    const QImage picture(picture_file);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(628, 351);
    window.setCentralWidget(client);
    build_map_panel(client, picture);
    build_clock_panel(client, true);
    build_clock_panel(client, false);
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
