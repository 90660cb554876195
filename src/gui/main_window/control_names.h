#pragma once
// What assistive tools read of the main window: every control has a name
// (its caption, or for an edit and its up-down the value it holds) and a
// description (its hint); the map names the lock and the current city. The
// texts are the main window's and are translated under its name.

class QString;
class QWidget;

namespace horavia {

class clock_pair;
class paint_box;

// Names and describes the controls of `window`. Run again once start-up has
// set the hints of the hour format.
void name_controls(QWidget& window, const clock_pair& clocks, paint_box& map);
// The map's name, after a change of the lock or of the location line.
void name_map(paint_box& map, bool locked, const QString& location);

} // namespace horavia
