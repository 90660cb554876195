/*
 * Loads Qt's texts first and the window's own second, and picks the help page by testing which
 * file exists. Only the second load decides the result that callers see.
 */
#include "gui/services/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace horavia {

namespace {

bool install_one(QCoreApplication& app, const QString& file, const QString& dir) {
    auto* translator = new QTranslator(&app);
    // load() also tries shorter names, cut at "_" or ".", so a request for horavia_de_AT can be
    // met by horavia_de.qm. Once loaded, the translator lives as long as the application, its
    // parent.
    if (!translator->load(file, dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool install_translations(QCoreApplication& app, const std::string& language,
                          const QString& translations_dir) {
    if (language.empty())
        return false;
    const QString suffix = QString::fromStdString(language);
    // The part of Qt's texts the window shows, made at build time; Qt's whole file where it is missing.
    const QString qt_file = QStringLiteral("qtbase_") + suffix;
    if (!install_one(app, qt_file, translations_dir))
        install_one(app, qt_file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt searches the translator installed last first, so the window's texts win over Qt's.
    return install_one(app, QStringLiteral("horavia_") + suffix, translations_dir);
}

QString help_page_file(const QString& data_dir, const std::string& language) {
    if (!language.empty()) {
        // The names are simply joined, so data_dir must end with a separator.
        const QString own = data_dir + QStringLiteral("Horavia.") + QString::fromStdString(language) +
                            QStringLiteral(".html");
        if (QFileInfo::exists(own))
            return own;
    }
    return data_dir + QStringLiteral("Horavia.html");
}

} // namespace horavia
