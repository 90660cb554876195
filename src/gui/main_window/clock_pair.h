#pragma once
// The Here and There clocks as a pair: which one is the input clock, whose
// caption stands out for it; the preset buttons; the time written onto a
// clock, and the other clock following a pass's moment; the weekday and
// daylight-saving labels; the title text of the last time written.
//
// It reads and writes the model's clocks (state.clocks) and the panels'
// controls, nothing else of the window: what else a preset changes (typing
// stops) is asked by a signal.

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

#include "gui/main_window/clock_panel.h"
#include "platform/services.h"

class QPushButton;
class QWidget;

namespace horavia {

struct app_state;
struct clock_labels;
struct shown_moment;

class clock_pair : public QObject {
    Q_OBJECT

public:
    // Builds both panels on `client`, the Here clock first. The state and the
    // services must outlive the part.
    clock_pair(QWidget* client, app_state& state, const services& sv);
    ~clock_pair() override;

    clock_panel& here() const { return *here_; }
    clock_panel& there() const { return *there_; }

    // At start: the 12- or 24-hour form, and both clocks on Now.
    void init_clocks();

    // Writes a time onto one clock's controls, and keeps it as the title text.
    void set_time_display(std::int32_t hours, std::int32_t minutes, bool am, bool here);
    // One clock on Now: the time at its own city (the home city's on the Here clock).
    void set_now(bool here);
    // The Here clock on `minutes` after midnight, as if set by hand: it
    // becomes the input clock. Typing is not stopped here.
    void set_here_minutes(std::int32_t minutes);
    // After a pass: the input clock's other clock shows the moment.
    void show_other_clock(const shown_moment& moment);
    // Copies what the pass wants shown onto the labels, touching a label only when it differs.
    void show_labels(const clock_labels& labels);

    // Makes the Here (true) or There clock the input clock.
    void set_here_there(bool here);
    // The input clock's caption stands out as an active title bar does.
    void set_caption_colours();

    // The last time written onto a clock, as the title shows it (" 9:05 am", "1430 hrs").
    const std::string& title_text() const { return title_text_; }

signals:
    // A preset set a clock: what was being typed there is finished.
    void preset_set();

private:
    void preset_click(QPushButton* button, bool here);
    clock_panel& clock(bool here) const { return here ? *here_ : *there_; }

    QWidget* client_;
    app_state& state_;
    const services& sv_;
    std::unique_ptr<clock_panel> here_;
    std::unique_ptr<clock_panel> there_;
    std::string title_text_;
};

} // namespace horavia
