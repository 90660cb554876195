// The Plan dialog's opening, as a person meets it: the main window is up
// (its fonts and data loaded, as after a start) and the Plan command runs;
// the time is from the command to the dialog's first frame, its painting
// done. Runs on the offscreen platform, with a screen of 1920 x 1080, over a
// copy of the shipped data.
//
// Usage: horavia_plan_open_probe [OPENINGS]   (default 5)
// Prints one line per opening, "open N MS ms", the first being the first in
// this process (what bench/probe_features.sh reports as the first opening).
// Under valgrind --tool=callgrind --collect-atstart=no it counts only the
// openings themselves, from the command to the first frame.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HORAVIA_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define HORAVIA_COUNT_TOGGLE() ((void)0)
#endif

#include "data/app_state.h"
#include "gui/main_window/main_form.h"
#include "support/fakes.h"

namespace {

// Ends an opening at the dialog's first frame: once its first paint has run,
// the next turn of the event loop (the frame is out by then) stops the clock
// and closes the dialog.
class first_frame_watch : public QObject {
public:
    QElapsedTimer clock;
    qint64 elapsed_ns = -1;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || elapsed_ns >= 0 || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->objectName() != QStringLiteral("PlanForm"))
            return false;
        elapsed_ns = 0; // the first paint is under way
        QTimer::singleShot(0, window, [this, window] {
            HORAVIA_COUNT_TOGGLE();
            elapsed_ns = clock.nsecsElapsed();
            static_cast<QDialog*>(window)->reject();
        });
        return false;
    }
};

bool copy_shipped_data(const QString& to) {
    const QDir from(QStringLiteral(HORAVIA_SHIPPED_DIR));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(name), to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

} // namespace

// The offscreen platform's own screen is 800 x 600, where the dialog would
// try font after font to fit: the probe's is a common desktop's.
bool use_a_desktop_screen(const QString& folder) {
    QFile config(folder + QStringLiteral("/screen.json"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + config.fileName()).toLocal8Bit());
    return true;
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid() || !use_a_desktop_screen(dir.path())) {
        std::fprintf(stderr, "cannot write to a temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    if (!copy_shipped_data(dir.path())) {
        std::fprintf(stderr, "cannot copy the shipped data to a temporary folder\n");
        return 1;
    }
    horavia::testing::fake_world world;
    horavia::app_state state;
    auto form = std::make_unique<horavia::main_form>(state, world.sv, dir.path() + QLatin1Char('/'));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    QTest::qWait(200); // the start's own work after the first frame
    QAction* plan = form->findChild<QAction*>(QStringLiteral("PlanItm"));
    if (plan == nullptr) {
        std::fprintf(stderr, "no Plan command (PlanItm)\n");
        return 1;
    }

    first_frame_watch watch;
    app.installEventFilter(&watch);
    for (int i = 1; i <= openings; ++i) {
        watch.elapsed_ns = -1;
        HORAVIA_COUNT_TOGGLE();
        watch.clock.start();
        plan->trigger(); // returns once the dialog has closed
        if (watch.elapsed_ns <= 0) {
            std::fprintf(stderr, "the Plan dialog showed no frame\n");
            return 1;
        }
        std::printf("open %d %.2f ms\n", i, static_cast<double>(watch.elapsed_ns) / 1e6);
        QTest::qWait(50);
    }
    app.removeEventFilter(&watch);
    form.reset();
    return 0;
}
