// The About box: its texts and icon, and the keys that close it.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>
#include <utility>

#include "gui/about/about_form.h"
#include "gui/services/app_icon.h"

using horavia::about_form;

class tst_about : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<about_form> box_;

    about_form* open() {
        box_ = std::make_unique<about_form>();
        box_->show();
        if (!QTest::qWaitForWindowExposed(box_.get()))
            qWarning("box not exposed");
        return box_.get();
    }
    QString label_text(const char* name) {
        QLabel* l = box_->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }

    QString shown_text(const char* name) {
        QTextDocument doc;
        doc.setHtml(label_text(name));
        return doc.toPlainText();
    }

private slots:
    void cleanup() { box_.reset(); }

    void shows_the_product_version_and_credits() {
        open();
        QCOMPARE(box_->windowTitle(), QStringLiteral("About"));
        QCOMPARE(label_text("ProductLabel"), QStringLiteral("Horavia"));
        QCOMPARE(label_text("VersionLabel"), QStringLiteral("V  e  r  s  i  o  n   1 . 0 2"));
        // A reader hears it as words, not spelt out.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(box_->findChild<QLabel*>(QStringLiteral("VersionLabel")))
                ->text(QAccessible::Name),
            QStringLiteral("Version 1.02"));
        QVERIFY(label_text("CreditLabel").contains(QStringLiteral("Horavia")));
        // The city catalogue's licence asks for this credit.
        QVERIFY(label_text("DataCreditLabel").contains(QStringLiteral("GeoNames, CC BY 4.0")));
        QCOMPARE(shown_text("AddressLabel"), QStringLiteral("https://horavia.org"));
        QCOMPARE(shown_text("EmailLabel"), QStringLiteral("contact@horavia.org"));
        QCOMPARE(box_->findChild<QPushButton*>(QStringLiteral("OKBitBtn"))->text(), QStringLiteral("&OK"));
    }

    // The web and mail addresses open in the browser and the mail program,
    // by the pointer or the keyboard.
    void the_addresses_are_links() {
        open();
        for (const auto& [name, target] : {std::pair{"AddressLabel", "https://horavia.org"},
                                           std::pair{"EmailLabel", "mailto:contact@horavia.org"}}) {
            QLabel* l = box_->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(l->openExternalLinks());
            QVERIFY(l->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
            QVERIFY(l->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
            QTextDocument doc;
            doc.setHtml(l->text());
            const QTextCharFormat link = doc.begin().begin().fragment().charFormat();
            QVERIFY2(link.isAnchor(), name);
            QCOMPARE(link.anchorHref(), QString::fromLatin1(target));
        }
    }

    // The icon is built into the program: no file beside it is needed.
    void shows_the_programs_icon() {
        const QIcon icon = horavia::app_icon();
        // The small sizes only: a window manager draws the icon small, and the
        // task bar and the launcher take the desktop entry's themed icon.
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
        open();
        const QPixmap shown = box_->findChild<QLabel*>(QStringLiteral("AboutIcon"))->pixmap();
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(shown.toImage(), icon.pixmap(QSize(32, 32)).toImage());
    }

    void enter_escape_and_ok_close_it_with_ok_data() {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("ok button") << 0;
    }
    void enter_escape_and_ok_close_it_with_ok() {
        QFETCH(int, key);
        open();
        if (key == 0)
            QTest::mouseClick(box_->findChild<QPushButton*>(QStringLiteral("OKBitBtn")), Qt::LeftButton);
        else
            QTest::keyClick(box_.get(), Qt::Key(key));
        QVERIFY(!box_->isVisible());
        QCOMPARE(box_->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_about)
#include "tst_about.moc"
