#pragma once
// The main window over a small data folder copied into a temporary directory,
// with injected time, ticks, locale and message answers, driven as a person
// drives it: keys go to the focused control, the pointer moves over and
// clicks controls found by their names. Everything goes through Qt's real
// event delivery (Qt Test), so the window's key preview and pointer handling
// see what they would see on a desktop.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <memory>

#include "data/app_state.h"
#include "gui/main_window/clock_pair.h"
#include "gui/main_window/clock_ticker.h"
#include "gui/main_window/keyboard_entry.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/pointer_focus.h"
#include "gui/widgets/up_down.h"
#include "support/fakes.h"

namespace horavia::testing {

class form_driver {
public:
    // `data_case` names a folder of tests/data holding country.dat, zones.dat and city.dat.
    explicit form_driver(const char* data_case)
        : form_driver(QStringLiteral(HORAVIA_TEST_DATA_DIR "/") + QString::fromLatin1(data_case),
                      {"country.dat", "zones.dat", "city.dat"}) {}
    // The named files of folder `from`, such as the shipped data.
    form_driver(const QString& from, std::initializer_list<const char*> files) {
        for (const char* f : files) {
            const QString source = from + QLatin1Char('/') + QString::fromLatin1(f);
            if (!QFile::copy(source, path(f)))
                qFatal("cannot copy %s", qPrintable(source));
        }
        world.clock.time = {2025, 6, 15, 14, 5, 30}; // a Sunday
    }

    fake_world world;
    app_state state;

    // Shows the window and waits until it is active, with the focus inside it.
    bool start() {
        form_ = std::make_unique<main_form>(state, world.sv, dir_.path() + QLatin1Char('/'));
        form_->parts().ticker.set_activity_probe([] { return true; });
        form_->show();
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }
    // Closes the window as the program does at exit: the settings and cities are saved.
    void stop() { form_.reset(); }
    main_form& form() { return *form_; }
    QString path(const char* name) const {
        return dir_.path() + QLatin1Char('/') + QString::fromLatin1(name);
    }

    template <class W = QWidget> W* find(const char* name) {
        W* w = form_->findChild<W*>(QString::fromLatin1(name));
        if (w == nullptr)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    up_down* updown(const char* name) { return find<up_down>(name); }
    QString text(const char* name) { return edit(name)->text(); }
    QString caption(const char* name) { return find<QLabel>(name)->text(); }
    QWidget* focused() { return QApplication::focusWidget(); }
    bool has_focus(const char* name) { return focused() == find(name); }

    // A pointer move over a control. Successive moves land on different pixels
    // near its centre, since a move to the pixel the pointer is on is no move.
    void move_over(const char* name) { move_over(find(name)); }
    void move_over(QWidget* w) {
        step_ = (step_ + 1) % 3;
        QTest::mouseMove(w, w->rect().center() + QPoint(step_ - 1, 0));
    }
    // Three moves rest the pointer on an edit: it is focused and its text selected.
    void rest_on(const char* name) {
        for (int i = 0; i < 3; ++i)
            move_over(name);
    }
    void click(const char* name, QPoint at = QPoint(-1, -1)) {
        QWidget* w = find(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, at.x() < 0 ? w->rect().center() : at);
    }
    // A click on an up-down's upper or lower arrow.
    void step(const char* name, bool up) {
        QWidget* w = find(name);
        click(name, QPoint(w->width() / 2, up ? 3 : w->height() - 4));
    }

    // Keys as typed: the press and the release each go to the control that has
    // the focus then (Ctrl+S moves it between them).
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyPress(focused(), k, mods);
        if (QWidget* w = focused()) // none once Ctrl+C has closed the window
            QTest::keyRelease(w, k, mods);
    }
    // Characters beyond ASCII arrive as a keyboard layout that has them sends them.
    void type(const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(focused(), c.toLatin1());
            } else {
                const auto code = c.unicode() < 256 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, focused(), code, QString(c), {});
            }
        }
    }

    // Empties the focused edit with backspaces, as a person would.
    void clear_focused() {
        if (auto* e = qobject_cast<QLineEdit*>(focused())) {
            e->end(false);
            for (qsizetype i = e->text().size(); i > 0; --i)
                key(Qt::Key_Backspace);
        }
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> v;
        for (const auto& m : world.messages.shown) {
            if (m.what == "error")
                v.push_back(m.text);
        }
        return v;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<main_form> form_;
    int step_ = 0;
};

} // namespace horavia::testing
