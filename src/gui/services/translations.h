#pragma once
// Loads the window's translation and Qt's own (its standard buttons, the
// text edits' menu) for the language the core chose, so that the window and
// the core's words speak one language.

#include <QString>

#include <string>

class QCoreApplication;

namespace horavia {

// Installs "horavia_<language>.qm" from `translations_dir` and Qt's texts
// for the window, "qtbase_<language>.qm": the part of them the window shows,
// from `translations_dir`, or else Qt's whole file from Qt's own folder.
// English ("") installs none:
// the source texts are the English ones. A file that is missing leaves its
// texts English. Returns whether the window's translation was installed.
bool install_translations(QCoreApplication& app, const std::string& language,
                          const QString& translations_dir);

// The help page for `language`: "Horavia.<language>.html" in `data_dir` when
// it is there, else the English "Horavia.html".
QString help_page_file(const QString& data_dir, const std::string& language);

} // namespace horavia
