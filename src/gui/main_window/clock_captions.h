#pragma once
// The captions of a clock's am/pm button, with their accelerators. They are
// the form's own: the core takes the half of the day as a flag.

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <string>

namespace horavia {

// The clock panel shows them translated; the clock as shown keeps these.
inline constexpr const char* caption_am = QT_TRANSLATE_NOOP("clock_panel", "a&m");
inline constexpr const char* caption_pm = QT_TRANSLATE_NOOP("clock_panel", "p&m");
inline constexpr const char* caption_hrs = QT_TRANSLATE_NOOP("clock_panel", "hrs");

// Only the exact morning caption reads as am; in 24-hour mode the button
// shows caption_hrs and its half is not read.
inline bool caption_is_pm(const QString& caption) {
    return caption != QLatin1String(caption_am);
}
inline bool caption_is_pm(const std::string& caption) {
    return caption != caption_am;
}

} // namespace horavia
