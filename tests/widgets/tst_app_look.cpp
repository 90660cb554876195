// The window takes the desktop's colours: under a light, a dark and a
// high-contrast palette the clock captions stay readable on the window, the
// active one stands out from the other, and the focus ring is drawn thick, an
// unticked box shows its edge and the About box its name.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTest>

#include <algorithm>
#include <memory>

#include "gui/about/about_form.h"
#include "gui/city_dialog/add_city_form.h"
#include "gui/services/app_look.h"
#include "support/form_driver.h"

using horavia::caption_colours;
using horavia::clock_caption_colours;
using horavia::contrast_ratio;

namespace {

// Checks colours by arithmetic on contrast ratios instead of by stored pictures. Data rows build
// palettes with palette_of and add the roles a test depends on; the test then asks
// clock_caption_colours directly, reads label and edit palettes from real windows built under that
// palette, or draws a style primitive into a small image and samples its pixels. The application's
// palette and style are shared by all tests in the process, so a palette set for a window is put
// back as soon as the window is built, before any check can leave the test early.
QPalette palette_of(QColor window, QColor text, QColor link, QColor highlight) {
    // Roles not set below, such as Base, Text and the tooltip pair, keep the style's standard
    // colours. A row whose test looks at those has to set them itself.
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Link, link);
    p.setColor(QPalette::Highlight, highlight);
    QColor placeholder = text;
    // 128 of 255 is about half opaque, so the hint's visible colour depends on what lies under it.
    placeholder.setAlpha(128);
    p.setColor(QPalette::PlaceholderText, placeholder);
    return p;
}

} // namespace

// Each private slot is a test; the one with the same name and _data runs first and fills the rows,
// and the test runs once per row.
class tst_app_look : public QObject {
    Q_OBJECT

private slots:
    void the_captions_read_on_every_theme_data() {
        QTest::addColumn<QPalette>("palette");
        // The caption colour expected for the active clock: the palette's link colour in every row
        // but the one whose link is too dark.
        QTest::addColumn<QColor>("active");
        QTest::newRow("light") << palette_of(QColor(239, 239, 239), Qt::black, QColor(0, 0, 255),
                                             QColor(48, 140, 198))
                               << QColor(0, 0, 255);
        QTest::newRow("dark") << palette_of(QColor(53, 53, 53), QColor(238, 238, 236), QColor(138, 180, 248),
                                            QColor(21, 83, 158))
                              << QColor(138, 180, 248);
        // A link colour that would not read on the window gives way to the window's text.
        QTest::newRow("dark with a dark link")
            << palette_of(QColor(40, 40, 40), QColor(230, 230, 230), QColor(0, 0, 160), QColor(21, 83, 158))
            << QColor(230, 230, 230);
        QTest::newRow("high contrast")
            << palette_of(Qt::black, Qt::white, Qt::yellow, Qt::cyan) << QColor(Qt::yellow);
    }
    void the_captions_read_on_every_theme() {
        QFETCH(QPalette, palette);
        QFETCH(QColor, active);
        const caption_colours c = clock_caption_colours(palette);
        const QColor window = palette.color(QPalette::Window);
        // The exact colour is checked first, so a link colour that reads well cannot be swapped
        // for the window's text unnoticed.
        QCOMPARE(c.active, active);
        QVERIFY(contrast_ratio(c.active, window) >= 4.5);
        QVERIFY(contrast_ratio(c.inactive, window) >= 2.5); // greyed, still legible
        // A translucent caption would mix with the window when painted, and the ratios above would
        // then describe a colour nobody sees.
        QVERIFY(c.inactive.alpha() == 255);
        // Both could pass the ratios with one and the same colour; the active clock would then not
        // stand out.
        QVERIFY(c.inactive != c.active);
    }

    // The desktop's palette reaches the window, and the captions read on it.
    // With HORAVIA_SHOT_DIR set, each look is saved there as a picture to look at.
    void the_window_wears_the_desktop_palette_data() {
        QTest::addColumn<QPalette>("palette");
        QPalette dark =
            palette_of(QColor(53, 53, 53), QColor(238, 238, 236), QColor(138, 180, 248), QColor(21, 83, 158));
        // palette_of leaves Base and Text alone, but the edits checked below are drawn with them,
        // so a dark theme has to bring its own.
        dark.setColor(QPalette::Base, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, QColor(238, 238, 236));
        dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
        dark.setColor(QPalette::ToolTipText, QColor(255, 255, 255));
        QTest::newRow("dark") << dark;
        QPalette high = palette_of(Qt::black, Qt::white, Qt::yellow, Qt::cyan);
        high.setColor(QPalette::Base, Qt::black);
        high.setColor(QPalette::Text, Qt::white);
        high.setColor(QPalette::HighlightedText, Qt::black);
        high.setColor(QPalette::ToolTipBase, Qt::black);
        high.setColor(QPalette::ToolTipText, Qt::yellow);
        QTest::newRow("high-contrast") << high;
        // A dark window whose tooltips stay light, as the desktop's dark theme hands them over.
        QPalette light_tips =
            palette_of(QColor(53, 53, 53), QColor(238, 238, 236), QColor(138, 180, 248), QColor(21, 83, 158));
        light_tips.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
        light_tips.setColor(QPalette::ToolTipText, Qt::black);
        QTest::newRow("dark with light tooltips") << light_tips;
    }
    void the_window_wears_the_desktop_palette() {
        QFETCH(QPalette, palette);
        // Kept so that the shared palette can be put back for the tests that follow.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        horavia::testing::form_driver d("main_small");
        // The result is only stored here. QVERIFY returns from the test when it fails, so testing
        // it before the palette is restored would leave this row's colours to the later tests.
        const bool started = d.start();
        QApplication::setPalette(before);
        QVERIFY(started);
        const QColor window = palette.color(QPalette::Window);
        // Read after the application has its old palette again, so a pass means that the window
        // held on to the colours it was started with.
        QCOMPARE(d.form().palette().color(QPalette::Window), window);
        for (const char* name : {"HereLabel", "ThereLabel"}) {
            const QColor caption = d.find<QLabel>(name)->palette().color(QPalette::WindowText);
            // One limit serves both captions, the greyed one included, so it is the lower of the
            // two limits used in the caption test.
            QVERIFY2(contrast_ratio(caption, window) >= 2.5, name);
        }
        auto* edit = d.find<QLineEdit>("HereHrsEdit");
        QVERIFY(contrast_ratio(edit->palette().color(QPalette::Text),
                               edit->palette().color(QPalette::Base)) >= 4.5);
        // An empty edit's hint, half its text's colour over the edit's, still reads.
        const QPalette search = d.find<QLineEdit>("SearchEdit")->palette();
        // The hint is read from an edit in the window, not from the row's palette, so what the
        // program does to it on the way counts too.
        const QColor hint = search.color(QPalette::PlaceholderText);
        const QColor base = search.color(QPalette::Base);
        const double a = hint.alphaF();
        // Mixes hint and base by the hint's alpha, as painting does. A red of 238 at alpha 128
        // over a base of 45 gives 238 x 0.502 + 45 x 0.498, about 142; it is this mixed colour
        // that has to stand out.
        const QColor seen = QColor::fromRgbF(static_cast<float>(hint.redF() * a + base.redF() * (1 - a)),
                                             static_cast<float>(hint.greenF() * a + base.greenF() * (1 - a)),
                                             static_cast<float>(hint.blueF() * a + base.blueF() * (1 - a)));
        QVERIFY2(contrast_ratio(seen, base) >= 3.0, qPrintable(seen.name()));
        // The row's tag goes into the file name, as in theme-high-contrast.png, so the rows don't
        // overwrite each other.
        if (const QByteArray dir = qgetenv("HORAVIA_SHOT_DIR"); !dir.isEmpty())
            d.form().grab().save(
                QDir(QString::fromLocal8Bit(dir))
                    .filePath(
                        QStringLiteral("theme-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    }

    // An unticked box, as the Plan dialog's city list draws it, shows its edge
    // on a dark theme; on a light one the toolkit's own box stays as it was.
    void an_unticked_box_shows_on_every_theme_data() {
        QTest::addColumn<QPalette>("palette");
        // False: the drawing must equal plain Fusion's pixel for pixel. True: only the edge's
        // contrast is tested, not its exact look.
        QTest::addColumn<bool>("redrawn");
        QPalette light = palette_of(QColor(239, 239, 239), Qt::black, Qt::blue, QColor(48, 140, 198));
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QTest::newRow("light") << light << false;
        QPalette dark =
            palette_of(QColor(53, 53, 53), QColor(238, 238, 236), QColor(138, 180, 248), QColor(21, 83, 158));
        dark.setColor(QPalette::Base, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, QColor(238, 238, 236));
        QTest::newRow("dark") << dark << true;
        QPalette high = palette_of(Qt::black, Qt::white, Qt::yellow, Qt::cyan);
        high.setColor(QPalette::Base, Qt::black);
        high.setColor(QPalette::Text, Qt::white);
        QTest::newRow("high-contrast") << high << true;
    }
    void an_unticked_box_shows_on_every_theme() {
        QFETCH(QPalette, palette);
        QFETCH(bool, redrawn);
        // A Fusion style of its own, never given to the application, as the untouched side of the
        // comparison.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        // Setting a style replaces the one in place, so the ring is installed after it. Naming
        // Fusion also gives both drawings the same base, whatever style the desktop would choose.
        QApplication::setStyle(QStringLiteral("Fusion"));
        horavia::install_focus_ring();
        auto draw = [&palette](const QStyle* style) {
            QImage image(20, 20, QImage::Format_RGB32);
            // The box is drawn over the list's background, the colour its edge is later measured
            // against.
            image.fill(palette.color(QPalette::Base));
            QStyleOptionViewItem option;
            // The square covers pixels 3 to 15 both ways and leaves a margin of background around
            // it.
            option.rect = QRect(3, 3, 13, 13);
            option.palette = palette;
            // State_Off is the unticked state; without State_Enabled the box could come out
            // greyed.
            option.state = QStyle::State_Enabled | QStyle::State_Off;
            QPainter painter(&image);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter);
            return image;
        };
        const QImage theirs = draw(plain.get());
        const QImage ours = draw(QApplication::style());
        if (!redrawn) {
            QCOMPARE(ours, theirs);
            return;
        }
        // The left edge, half-way down, stands out from the list's background.
        const QColor base = palette.color(QPalette::Base);
        double best = 1.0;
        // Row 9 is the middle of 3 to 15, away from the corners. Columns 2 to 5 reach from just
        // outside the box to just inside it, so the edge is found wherever the style puts its
        // line, and the strongest pixel counts. The start value 1.0 is the ratio of two equal
        // colours.
        for (int x = 2; x < 6; ++x)
            best = std::max(best, contrast_ratio(ours.pixelColor(x, 9), base));
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

    // The About box's name and credit keep the tooltip's text colour where it
    // reads on the window, and take the window's text where it would not.
    void the_about_box_reads_on_every_theme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("tooltip_colour");
        QPalette light = palette_of(QColor(239, 239, 239), Qt::black, Qt::blue, QColor(48, 140, 198));
        // Deliberately not black: the window's text is black in this row, and with equal colours
        // the test could not tell which of the two the label took.
        light.setColor(QPalette::ToolTipText, QColor(20, 20, 60));
        QTest::newRow("light") << light << true;
        QPalette dark =
            palette_of(QColor(53, 53, 53), QColor(238, 238, 236), QColor(138, 180, 248), QColor(21, 83, 158));
        dark.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
        dark.setColor(QPalette::ToolTipText, Qt::black);
        QTest::newRow("dark with light tooltips") << dark << false;
    }
    void the_about_box_reads_on_every_theme() {
        QFETCH(QPalette, palette);
        QFETCH(bool, tooltip_colour);
        // The box is built between the two setPalette calls and no check stands between them, so
        // the shared palette is restored on every path.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        horavia::about_form box;
        QApplication::setPalette(before);
        for (const char* name : {"ProductLabel", "CreditLabel"}) {
            const QPalette p = box.findChild<QLabel*>(QString::fromLatin1(name))->palette();
            const QColor text = p.color(QPalette::WindowText);
            // Compares in both directions: the label must have the tooltip's colour in the light
            // row and must not have it in the dark one, where black would lie on a window of 53,
            // 53, 53.
            QCOMPARE(text == palette.color(QPalette::ToolTipText), tooltip_colour);
            // Measured against the label's own window colour, not the row's.
            QVERIFY2(contrast_ratio(text, p.color(QPalette::Window)) >= 4.5, name);
        }
    }

    // So do the city dialog's chosen country and zone, drawn on the dialog.
    void the_city_dialogs_values_read_on_every_theme_data() { the_about_box_reads_on_every_theme_data(); }
    void the_city_dialogs_values_read_on_every_theme() {
        QFETCH(QPalette, palette);
        QFETCH(bool, tooltip_colour);
        horavia::testing::form_driver d("main_small");
        // Started before the palette is changed, so a failure here may leave the test at once with
        // nothing to restore.
        QVERIFY(d.start());
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        horavia::city_dialog_state memory;
        // The dialog is never shown; its labels have their colours once it is built. The empty
        // last argument gives it no marker callbacks.
        horavia::add_city_form dialog(d.state, memory, d.world.sv, horavia::city_dialog_mode::add,
                                      horavia::map_size{437, 291}, {});
        QApplication::setPalette(before);
        for (const char* name : {"CountryValLabel", "ZoneValLabel"}) {
            const QPalette p = dialog.findChild<QLabel*>(QString::fromLatin1(name))->palette();
            const QColor text = p.color(QPalette::WindowText);
            QCOMPARE(text == palette.color(QPalette::ToolTipText), tooltip_colour);
            QVERIFY2(contrast_ratio(text, p.color(QPalette::Window)) >= 4.5, name);
        }
    }

    void the_focus_ring_is_two_pixels_of_the_highlight() {
        horavia::install_focus_ring();
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionFocusRect option;
        option.rect = image.rect();
        // A strong blue on white: the ring's pixels can then be told from the background by their
        // red part alone, which is 0 in one and 255 in the other.
        option.palette = palette_of(Qt::white, Qt::black, Qt::blue, QColor(0, 90, 200));
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
        // Ends the painting before the image is read.
        painter.end();
        // Both pixels of the left edge, half-way down, carry the ring's colour.
        for (int x : {0, 1}) {
            const QColor c = image.pixelColor(x, 10);
            // Bounds rather than the exact 0, 90, 200 leave room for smoothing. White fails on its
            // red of 255.
            QVERIFY2(c.blue() > 150 && c.red() < 120, qPrintable(c.name()));
        }
        // Column 3 must still be background, which keeps the ring from growing inwards; column 2
        // is left open.
        QCOMPARE(image.pixelColor(3, 10), QColor(Qt::white));
    }
};

// Supplies main with a QApplication, which the palettes, styles and widgets here depend on.
QTEST_MAIN(tst_app_look)
#include "tst_app_look.moc"
