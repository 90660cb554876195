// Qt's own texts in the user's language from the part of Qt's translations
// the build keeps beside the window's (translations/qtbase_<language>.qm):
// the standard buttons, the edits' and scroll bars' menus and the keys'
// names in the menus' shortcuts are all in it.

#include <QKeySequence>
#include <QTranslator>
#include <QtTest>

namespace {

struct shown_text {
    const char* context;
    const char* source;
};

// What the window shows of Qt's own.
constexpr shown_text window_texts[] = {
    {"QPlatformTheme", "OK"},
    {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "&No"},
    {"QLineEdit", "&Undo"},
    {"QLineEdit", "Select All"},
    {"QWidgetTextControl", "&Copy"},
    {"QScrollBar", "Scroll here"},
    {"QShortcut", "Ctrl"},
    {"QShortcut", "Shift"},
    {"QShortcut", "Alt"},
    {"QShortcut", "Esc"},
    {"QUnicodeControlCharacterMenu", "Insert Unicode control character"},
};

} // namespace

class tst_qt_translations : public QObject {
    Q_OBJECT

private slots:
    void every_shown_text_is_kept_data() {
        QTest::addColumn<QString>("language");
        for (const char* lang : {"de", "es", "fr", "it", "ja", "pt_BR"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }

    void every_shown_text_is_kept() {
        QFETCH(QString, language);
        QTranslator lean;
        QVERIFY(
            lean.load(QStringLiteral("qtbase_") + language, QStringLiteral(HORAVIA_APP_DIR "/translations")));
        for (const shown_text& t : window_texts)
            QVERIFY2(!lean.translate(t.context, t.source).isEmpty(), t.source);
    }

    void german_buttons_and_keys() {
        QTranslator lean;
        QVERIFY(lean.load(QStringLiteral("qtbase_de"), QStringLiteral(HORAVIA_APP_DIR "/translations")));
        QCoreApplication::installTranslator(&lean);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_H).toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+H"));
        QCoreApplication::removeTranslator(&lean);
    }

    // Printing, networks and file dialogs are left out: the file is a part.
    void what_the_window_never_shows_is_left_out() {
        QTranslator lean;
        QVERIFY(lean.load(QStringLiteral("qtbase_de"), QStringLiteral(HORAVIA_APP_DIR "/translations")));
        QVERIFY(lean.translate("QPrintDialog", "Print").isEmpty());
        QVERIFY(lean.translate("QFileDialog", "Back").isEmpty());
    }
};

QTEST_MAIN(tst_qt_translations)
#include "tst_qt_translations.moc"
