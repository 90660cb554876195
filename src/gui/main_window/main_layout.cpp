// The main window's controls at their fixed places: the layout was drawn for
// a 628 x 351 client area and fonts metric-compatible with Arial, Times New
// Roman and Courier New (Debian's Liberation fonts).

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "gui/main_window/main_form.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/up_down.h"

namespace horavia {
namespace {

QFont font_px(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

template <class W> W* place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = -1, int h = 17) {
    auto* l = new QLabel(caption, parent);
    if (w < 0)
        w = l->sizeHint().width();
    return place(l, name, x, y, w, h);
}

// Edits wear the tooltip colours, so the places to type stand out.
QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int h, int max_length) {
    auto* e = place(new QLineEdit(parent), name, x, y, w, h);
    e->setMaxLength(max_length);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    e->setPalette(p);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

// An entry edit with its font, design-time text and hint.
QLineEdit* entry_edit(QWidget* parent, const char* name, QRect geometry, int max_length, const QFont& font,
                      const QString& text, const QString& hint) {
    QLineEdit* e = edit(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height(), max_length);
    e->setFont(font);
    e->setText(text);
    e->setToolTip(hint);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* b = place(new QPushButton(caption, parent), name, x, y, w, h);
    b->setFocusPolicy(Qt::ClickFocus);  // no push button is a tab stop
    return b;
}

up_down* updown(QWidget* parent, const char* name, int x, int y, int w, int h, int min, int max, int pos) {
    auto* u = place(new up_down(parent), name, x, y, w, h);
    u->set_min(static_cast<std::int16_t>(min));
    u->set_max(static_cast<std::int16_t>(max));
    u->set_position(static_cast<std::int16_t>(pos));
    u->setToolTip(QStringLiteral("Hold down, to change quickly"));
    return u;
}

QString qname(const char* prefix, const char* rest) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(rest);
}

} // namespace

void main_form::build_layout() {
    setWindowTitle(QStringLiteral("Horavia"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(font_px("Arial", 11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(628, 351);
    setCentralWidget(client);

    build_map_panel(client);
    build_clock_panel(client, here_, true);
    build_clock_panel(client, there_, false);
    build_menus();
    setFixedSize(sizeHint());
}

void main_form::build_map_panel(QWidget* client) {
    MapPanel = place(new QFrame(client), "MapPanel", 0, 0, 445, 351);
    MapPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MapPanel->setLineWidth(2);

    build_info_panel(MapPanel);

    MapPaintBox = place(new paint_box(MapPanel), "MapPaintBox", 4, 56, 437, 291);
    MapPaintBox->setToolTip(QStringLiteral("Click to lock/unlock. Right click to add, edit or delete cities. "));

    CloseBitBtn = button(MapPanel, "CloseBitBtn", QStringLiteral("&Close"), 8, 316, 65, 27);
    CloseBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    CloseBitBtn->setToolTip(QStringLiteral("Close down Horavia. <Ctrl> C"));
    CloseBitBtn->raise();  // it sits over the map's lower left corner
}

void main_form::build_info_panel(QWidget* map_panel) {
    InfoPanel = place(new QFrame(map_panel), "InfoPanel", 4, 4, 437, 51);

    LocationLabel = label(InfoPanel, "LocationLabel", QStringLiteral("City"), 4, 3, 49);
    LocationLabel->setToolTip(QStringLiteral("Select by moving cursor over map, or using arrow keys."));
    LocationValLabel = label(InfoPanel, "LocationValLabel", QString(), 56, 3, 381);

    SearchLabel = label(InfoPanel, "SearchLabel", QStringLiteral("&Search"), 4, 26, 49, 17);
    SearchLabel->setFont(font_px("Arial", 15, true, true));
    SearchEdit = edit(InfoPanel, "SearchEdit", 56, 22, 125, 25, 32767);
    SearchEdit->setFont(font_px("Arial", 15));
    SearchEdit->setText(QStringLiteral("xxx"));
    SearchEdit->setToolTip(QStringLiteral("Type some characters, to search all city info. <Ctrl> S"));
    SearchLabel->setBuddy(SearchEdit);
    SearchButton = button(InfoPanel, "SearchButton", QStringLiteral("&Next"), 184, 22, 49, 23);
    SearchButton->setFont(font_px("Arial", 15, true, true));
    SearchButton->setEnabled(false);
    SearchButton->setToolTip(QStringLiteral("Search for next occurrence. <Ctrl> N"));

    const QString date_hint = QStringLiteral("Time diff. can change according to date, due to Daylight Saving");
    DayLabel = label(InfoPanel, "DayLabel", QStringLiteral("Day"), 245, 24);
    const QFont date_font = font_px("Courier New", 16);
    DayEdit = entry_edit(InfoPanel, "DayEdit", {276, 20, 29, 26}, 2, date_font, QStringLiteral("1"), date_hint);
    DayUpDown = updown(InfoPanel, "DayUpDown", 305, 20, 13, 26, 1, 31, 31);
    MonthLabel = label(InfoPanel, "MonthLabel", QStringLiteral("Month"), 328, 24);
    MonthEdit = entry_edit(InfoPanel, "MonthEdit", {376, 20, 37, 26}, 3, date_font, QStringLiteral("1"), date_hint);
    MonthUpDown = updown(InfoPanel, "MonthUpDown", 413, 20, 13, 26, 1, 12, 12);
}

void main_form::build_clock_panel(QWidget* client, clock_controls& c, bool here) {
    const char* p = here ? "Here" : "There";
    auto n = [p](const char* rest) { return qname(p, rest).toLatin1(); };

    c.panel = place(new QFrame(client), n("ClockPanel").constData(), 444, here ? 0 : 176, 181, 175);
    c.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.panel->setLineWidth(6);

    c.label = label(c.panel, n("Label").constData(),
                    here ? QStringLiteral("------ &Here -------") : QStringLiteral("----- &There -------"), 8, 14,
                    165, 27);
    c.label->setAlignment(Qt::AlignCenter);
    c.label->setFont(font_px("Arial", 19, true, true));
    c.label->setToolTip(here ? QStringLiteral("Time at your 'home base' city. <Ctrl> H")
                             : QStringLiteral("Time at another city. <Ctrl> T"));

    c.bevel = place(new QFrame(c.panel), n("Bevel").constData(), 12, 46, 157, 99);
    c.bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    static constexpr int column_x[3] = {17, 67, 117};
    // Upper row: 9 am, 12 pm, 3 pm; lower row: 6 am, Now, 6 pm.
    static constexpr int places[6][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}};  // column, row
    static const char* const captions[6] = {"Now", "6am", "9am", "12pm", "3pm", "6pm"};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = n("Button") + QByteArray::number(i);
        c.buttons[i] = button(c.panel, name.constData(), QString::fromLatin1(captions[i]), column_x[places[i][0]],
                              places[i][1] == 0 ? 52 : 74, 46, 20);
        c.buttons[i]->setToolTip(here ? QStringLiteral("Click me to set Here clock")
                                      : QStringLiteral("Click me to set There clock"));
    }

    const QFont clock_font = font_px("Times New Roman", 24);
    c.hrs_edit = entry_edit(c.panel, n("HrsEdit").constData(), {16, 96, 31, 29}, 2, clock_font,
                            QStringLiteral("24"), QStringLiteral("Hours"));
    c.hrs_updown = updown(c.panel, n("HrsUpDown").constData(), 45, 97, 18, 26, 1, 12, 1);
    c.mins_edit = entry_edit(c.panel, n("MinsEdit").constData(), {66, 96, 31, 29}, 2, clock_font,
                             QStringLiteral("15"), QStringLiteral("Minutes"));
    c.mins_updown = updown(c.panel, n("MinsUpDown").constData(), 95, 97, 18, 26, 0, 59, 0);
    c.ampm_button = button(c.panel, n("AMPMButton").constData(), QStringLiteral("a&m"), 117, 96, 46, 28);
    c.ampm_button->setToolTip(QStringLiteral("Click to change. <Ctrl> M"));
    setTabOrder(c.hrs_edit, c.mins_edit);
    c.label->setBuddy(c.hrs_edit);  // shows the accelerator and gives Alt+H / Alt+T a target

    // The weekday text is longer than the design width; let it use the bevel's width.
    c.dow_label = label(c.panel, n("DOWLabel").constData(), QStringLiteral("Today"), 16, 125, 153, 17);
    c.daysav_label = label(c.panel, n("DaySavLabel").constData(), QStringLiteral("* Daylight Savings Time"), 12,
                           150, 155, 17);
    c.daysav_label->setVisible(false);
}

void main_form::build_menus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("OptionsItm"));
    HintsItm = options->addAction(QStringLiteral("&Hints"));
    HintsItm->setObjectName(QStringLiteral("HintsItm"));
    HintsItm->setCheckable(true);
    HintsItm->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpItm"));
    IndexItm = help->addAction(QStringLiteral("&Index"));
    IndexItm->setObjectName(QStringLiteral("IndexItm"));
    AboutItm = help->addAction(QStringLiteral("&About"));
    AboutItm->setObjectName(QStringLiteral("AboutItm"));
    AboutItm->setEnabled(false);  // the About box comes with its own change

    // The city commands arrive with the city dialog; until then they are shown but disabled.
    MapPopupMenu = new QMenu(this);
    MapPopupMenu->setObjectName(QStringLiteral("MapPopupMenu"));
    struct entry {
        const char* name;
        const char* caption;
        QKeySequence key;
    };
    const entry entries[] = {{"AddCityItm", "&Add City", QKeySequence(Qt::CTRL | Qt::Key_A)},
                             {"EditCityItm", "&Edit City", QKeySequence(Qt::CTRL | Qt::Key_E)},
                             {"DeleteCityItm", "&Delete City", QKeySequence(Qt::CTRL | Qt::Key_D)},
                             {"HomeCityItm", "Home &Base", QKeySequence(Qt::CTRL | Qt::Key_B)}};
    for (const entry& e : entries) {
        QAction* a = MapPopupMenu->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcut(e.key);
        a->setEnabled(false);
    }
}

} // namespace horavia
