#include "gui/about/about_form.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "gui/services/app_icon.h"
#include "gui/services/app_look.h"
#include "gui/services/focus_return.h"
#include "gui/widgets/fixed_layout.h"
#include "gui/widgets/glyphs.h"

namespace horavia {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
              Qt::Alignment alignment) {
    auto* l = place(new QLabel(text, parent), name, geometry.x(), geometry.y(), geometry.width(),
                    geometry.height());
    l->setFont(font);
    l->setAlignment(alignment);
    return l;
}

// An address to follow: the web page in the browser, the mail address in the
// mail program, by a click or by Tab and Enter.
QLabel* link_label(QWidget* parent, const char* name, const QString& target, const QString& shown,
                   QRect geometry, Qt::Alignment alignment) {
    QLabel* l =
        label(parent, name,
              QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped()),
              geometry, font_px("Arial", 12), alignment);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->setOpenExternalLinks(true);
    l->setAccessibleName(shown);
    return l;
}

// The tooltip's text colour, as long as it reads on the window. Large text
// reads at 3 : 1, body text asks 4.5 : 1.
void info_text_colour(QWidget* w, double contrast) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, info_text_on_window(p, contrast));
    w->setPalette(p);
}

QFrame* bevel(QWidget* parent, const char* name, QRect geometry) {
    auto* f =
        place(new QFrame(parent), name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
}

// "V  e  r  s  i  o  n   1 . 0 2" as "Version 1.02": three blanks part the
// words, one or two the letters.
QString unspaced(const QString& spaced) {
    QStringList words = spaced.split(QStringLiteral("   "), Qt::SkipEmptyParts);
    for (QString& w : words)
        w.remove(QLatin1Char(' '));
    return words.join(QLatin1Char(' '));
}

} // namespace

about_form::about_form(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    build_layout();
    connect(ok_bit_btn_, &QPushButton::clicked, this, &QDialog::accept);
    form_create();
}

void about_form::build_layout() {
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(font_px("Arial", 11));
    setFixedSize(251, 278); // a 259 x 305 window less its border and caption
    move(162, 93);

    main_group_box_ = place(new QGroupBox(this), "MainGroupBox", 0, 0, 251, 219);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    product_label_ = label(main_group_box_, "ProductLabel", QStringLiteral("Horavia"), {41, 14, 157, 45},
                           font_px("Arial", 33, true, true), centred);
    info_text_colour(product_label_, 3.0);
    version_label_ =
        label(main_group_box_, "VersionLabel", tr("V  e  r  s  i  o  n   %1").arg(QStringLiteral("1 . 0 2")),
              {57, 46, 114, 16}, font_px("Arial", 12), Qt::AlignLeft | Qt::AlignTop);
    // Read out as spaced it would be spelt letter by letter: a reader hears the words.
    version_label_->setAccessibleName(unspaced(version_label_->text()));
    // The spaced-out line was laid out for a narrower bitmap font: grow it to the right to fit.
    version_label_->resize(std::max(version_label_->width(), version_label_->sizeHint().width()),
                           version_label_->height());
    credit_bevel_ = bevel(main_group_box_, "CreditBevel", {57, 68, 128, 65});
    credit_label_ = label(main_group_box_, "CreditLabel", tr("© 2026 The Horavia developers"),
                          {72, 79, 101, 47}, font_px("Arial", 11), centred);
    credit_label_->setWordWrap(true);
    info_text_colour(credit_label_, 4.5);
    // The city catalogue's licence asks for its credit where the program names its makers.
    data_credit_label_ = label(main_group_box_, "DataCreditLabel", tr("Cities: GeoNames, CC BY 4.0"),
                               {3, 139, 242, 14}, font_px("Arial", 11), centred);
    address_label_ = link_label(main_group_box_, "AddressLabel", QStringLiteral("https://horavia.org"),
                                QStringLiteral("https://horavia.org"), {3, 160, 242, 14}, centred);
    email_label_ = link_label(main_group_box_, "EmailLabel", QStringLiteral("mailto:contact@horavia.org"),
                              QStringLiteral("contact@horavia.org"), {51, 180, 151, 15}, centred);

    ok_bit_btn_ = place(new QPushButton(ok_glyph(), tr("&OK"), this), "OKBitBtn", 8, 225, 53, 49);
    widen_to_caption(ok_bit_btn_, 170); // the icon's bevel starts at 188
    ok_bit_btn_->setIconSize(QSize(18, 18));
    ok_bit_btn_->setDefault(true);
    // The box opens on OK, so Enter closes it at once; Tab goes on to the links.
    ok_bit_btn_->setFocus();
    setTabOrder(ok_bit_btn_, address_label_);
    setTabOrder(address_label_, email_label_);
    icon_bevel_ = bevel(this, "IconBevel", {188, 225, 53, 49});
    about_icon_ = place(new QLabel(this), "AboutIcon", 198, 234, 33, 32);
    about_icon_->setAlignment(Qt::AlignCenter);
}

// The same icon as the main window and the task bar show.
void about_form::form_create() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = app_icon();
    about_icon_->setPixmap(icon.pixmap(QSize(32, 32)));
}

// OK is the cancel button too: Escape clicks it.
void about_form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ok_bit_btn_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void run_about_box(QWidget* parent) {
    const focus_return back;
    about_form box(parent);
    box.exec();
}

} // namespace horavia
