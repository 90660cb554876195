// The city dialog on the offscreen platform: one keystroke in its find field
// from the edit's change to the filled drop-down (the catalogue's search and
// the list items); the first keystroke of a run, which opens the catalogue,
// alone and with the drop-down painted; and the dialog's opening, from its
// construction to its first painted frame.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/app_state.h"
#include "data/data_files.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/widgets/fixed_layout.h"
#include "platform/translation.h"
#include "support/fakes.h"

namespace horavia {
namespace {

struct dialog_fixture {
    app_state state;
    city_dialog_state memory; // what the window keeps between openings
    testing::fake_world world;
    std::unique_ptr<add_city_form> dialog;
    QLineEdit* find = nullptr;

    explicit dialog_fixture(bool open_now = true) {
        state.app_dir = HORAVIA_SHIPPED_DIR "/";
        load_countries(state, world.messages);
        load_zones(state, world.messages);
        state.data.city_count = 1;
        if (open_now)
            open();
    }
    void open() {
        dialog = std::make_unique<add_city_form>(state, memory, world.sv, city_dialog_mode::add, map_size{});
        dialog->show();
        find = dialog->findChild<QLineEdit*>(QStringLiteral("CityFindEdit"));
    }
    // What is pending: the frame painted (into the offscreen backing store).
    static void paint() { QApplication::processEvents(); }
};

// Add City's first opening in the process, as a person's first Ctrl+A meets
// it: the main window has started the font database and drawn its own
// Arial (stood for here by a label), the dialog's other faces and its
// widgets' code are new to the program. Registered first,
// so that a run of it alone (--benchmark_filter=dialog_first_open) is cold;
// each run of the program gives one figure.
void dialog_first_open(benchmark::State& s) {
    dialog_fixture f(false); // the tables, loaded at the program's start
    {
        QLabel window_text(QStringLiteral("London 12:00"));
        window_text.setFont(font_px("Arial", 16));
        window_text.show();
        dialog_fixture::paint();
    }
    for (auto _ : s) {
        f.open();
        dialog_fixture::paint();
    }
}
BENCHMARK(dialog_first_open)->Unit(benchmark::kMillisecond)->Iterations(1);

// Typing the last letter of `typed`: the text before it is there already.
void dialog_keystroke(benchmark::State& s, const char* typed) {
    dialog_fixture f;
    const QString all = QString::fromUtf8(typed);
    const QString before = all.left(all.size() - 1);
    f.find->setText(before + QStringLiteral("x")); // the catalogue is read before timing
    for (auto _ : s) {
        s.PauseTiming();
        f.find->setText(before);
        s.ResumeTiming();
        f.find->setText(all);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(dialog_keystroke, many, "sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dialog_keystroke, few, "porto")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dialog_keystroke, none, "qzx")->Unit(benchmark::kMicrosecond);

// The first two letters of a run: the catalogue is read, then searched;
// under another language than English its names in that language too.
void dialog_first_keystroke(benchmark::State& s, const char* language) {
    start_translation(language, "");
    for (auto _ : s) {
        s.PauseTiming();
        dialog_fixture f;
        f.find->setText(QStringLiteral("p"));
        s.ResumeTiming();
        f.find->setText(QStringLiteral("po"));
    }
    start_translation("", "");
}
BENCHMARK_CAPTURE(dialog_first_keystroke, english, "")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(dialog_first_keystroke, german, "de")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(dialog_first_keystroke, japanese, "ja")->Unit(benchmark::kMillisecond)->Iterations(20);

// The same, up to the drop-down painted.
void dialog_first_search_painted(benchmark::State& s) {
    for (auto _ : s) {
        s.PauseTiming();
        dialog_fixture f;
        f.find->setText(QStringLiteral("p"));
        dialog_fixture::paint();
        s.ResumeTiming();
        f.find->setText(QStringLiteral("po"));
        dialog_fixture::paint();
    }
}
BENCHMARK(dialog_first_search_painted)->Unit(benchmark::kMillisecond)->Iterations(20);

// Add City opened again, as the user opens it after the first time: built,
// shown and painted. The first opening of a run also loads the dialog's
// fonts, which the window's own first frame has not used.
void dialog_open(benchmark::State& s) {
    dialog_fixture f;
    dialog_fixture::paint();
    for (auto _ : s) {
        s.PauseTiming();
        f.dialog.reset();
        dialog_fixture::paint();
        s.ResumeTiming();
        f.open();
        dialog_fixture::paint();
    }
}
BENCHMARK(dialog_open)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace horavia
