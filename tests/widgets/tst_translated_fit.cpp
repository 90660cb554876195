// Every language fits, and the help follows it: in the fixed main window, the city dialog, the About
// box and the Plan dialog, no caption of a label or a button is wider than
// its control once translated, English included. The window's texts come
// from the compiled .qm files, the core's words from the compiled catalogues,
// under each language's own locale, as a user of that language sees them.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <memory>

#include "data/app_state.h"
#include "gui/about/about_form.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/planner/plan_form.h"
#include "gui/services/translations.h"
#include "platform/translation.h"
#include "support/form_driver.h"
#include "timecalc/shown_moment.h"

using horavia::testing::form_driver;

namespace {

// What a caption shows: its accelerator marks gone.
QString shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// "MainForm/InfoPanel/SearchLabel 'Suche' 52 > 49" for each caption wider than its control.
QStringList clipped(QWidget* top) {
    QStringList found;
    const auto report = [&found](QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            found << QStringLiteral("%1 '%2' %3 > %4").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (QLabel* l : top->findChildren<QLabel*>()) {
        // Wrapping labels and rich text find their own lines; a value label elides on purpose.
        if (!l->isVisibleTo(top) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) ||
            l->objectName().endsWith(QLatin1String("ValLabel")))
            continue;
        const QString text = shown(l->text());
        // What is drawn: the letters' ink, from the text's origin. An italic
        // letter's last pixel may lean into the frame's margin, as the English
        // captions the layout was drawn for do ("Search", "Day").
        const int ink = l->fontMetrics().tightBoundingRect(text).right();
        report(l, text, ink, l->contentsRect().width());
        // Nor does it run under the control beside it (a frame behind it does not count).
        const int line = l->fontMetrics().height();
        const int text_top = (l->alignment() & Qt::AlignTop) ? l->contentsRect().y()
                             : (l->alignment() & Qt::AlignBottom)
                                 ? l->contentsRect().bottom() + 1 - line
                                 : l->contentsRect().y() + (l->contentsRect().height() - line) / 2;
        // The letters' ink where the label's alignment puts them.
        const QFontMetrics fm = l->fontMetrics();
        const int advance = fm.horizontalAdvance(text);
        const int room = l->contentsRect().width();
        const int left = (l->alignment() & Qt::AlignHCenter) ? (room - advance) / 2
                         : (l->alignment() & Qt::AlignRight) ? room - advance
                                                             : 0;
        const QRect drawn = fm.tightBoundingRect(text).translated(l->x() + l->contentsRect().x() + left,
                                                                  l->y() + text_top + fm.ascent());
        for (QWidget* w : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == l || !w->isVisibleTo(top) || w->geometry().contains(l->geometry()) || w->x() <= l->x())
                continue;
            if (w->geometry().intersects(drawn))
                found << QStringLiteral("%1 '%2' runs under %3").arg(l->objectName(), text, w->objectName());
        }
    }
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(top) || b->text().isEmpty())
            continue;
        const QString text = shown(b->text());
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        // A push button's frame takes a few pixels on each side.
        report(b, text, b->fontMetrics().horizontalAdvance(text) + icon, b->width() - 4);
    }
    return found;
}

} // namespace

class tst_translated_fit : public QObject {
    Q_OBJECT

    std::unique_ptr<QTranslator> translator_;

    void use_language(const QString& language, const QString& locale) {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
        std::setlocale(LC_ALL, locale.toLatin1().constData());
        horavia::start_translation(language.toStdString(), HORAVIA_APP_DIR "/locale");
        if (language.isEmpty())
            return;
        translator_ = std::make_unique<QTranslator>();
        QVERIFY2(translator_->load(QStringLiteral("horavia_") + language,
                                   QStringLiteral(HORAVIA_APP_DIR "/translations")),
                 qPrintable(language));
        QCoreApplication::installTranslator(translator_.get());
    }

private slots:
    void cleanup() { use_language(QString(), QStringLiteral("C")); }

    // The help opens in the user's language where a page is shipped, else in English.
    void help_page_follows_the_language() {
        const QString dir = QStringLiteral(HORAVIA_SHIPPED_DIR "/");
        QCOMPARE(horavia::help_page_file(dir, "ja"), dir + QStringLiteral("Horavia.ja.html"));
        QCOMPARE(horavia::help_page_file(dir, "pt_BR"), dir + QStringLiteral("Horavia.pt_BR.html"));
        QCOMPARE(horavia::help_page_file(dir, "sv"), dir + QStringLiteral("Horavia.html"));
        QCOMPARE(horavia::help_page_file(dir, ""), dir + QStringLiteral("Horavia.html"));
    }

    void every_caption_fits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QString() << QStringLiteral("C");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("es_ES.UTF-8");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("fr_FR.UTF-8");
        QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("it_IT.UTF-8");
        QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("ja_JP.UTF-8");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("pt_BR.UTF-8");
    }

    void every_caption_fits() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        use_language(language, locale);
        form_driver d(QStringLiteral(HORAVIA_SHIPPED_DIR), {"country.dat", "zones.dat", "city.dat"});
        d.world.clock.time = {2027, 3, 10, 14, 5, 30};
        QVERIFY(d.start());
        QStringList faults = clipped(&d.form());

        horavia::city_dialog_state memory;
        horavia::add_city_form city(d.state, memory, d.world.sv, horavia::city_dialog_mode::add, {437, 291});
        city.show();
        QVERIFY(QTest::qWaitForWindowExposed(&city));
        faults << clipped(&city);

        horavia::about_form about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        faults << clipped(&about);

        horavia::planner_state plan_memory;
        const horavia::shown_moment moment = horavia::clocks_moment(
            d.state, d.state.clocks.display_year, d.form().parts().clocks.here().read_minutes(true));
        horavia::plan_form plan(d.state, plan_memory, d.world.sv, moment, {});
        plan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        faults << clipped(&plan);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(tst_translated_fit)
#include "tst_translated_fit.moc"
