#pragma once
// The About box: the product name, the version, the credit lines and the
// program's icon. OK, Enter, Escape and the close box close it.

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace horavia {

class about_form : public QDialog {
    Q_OBJECT

public:
    explicit about_form(QWidget* parent = nullptr);

    void form_create();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_layout();

    // Controls, named as their objectName.
    QGroupBox* main_group_box_ = nullptr;
    QLabel* product_label_ = nullptr;
    QLabel* version_label_ = nullptr;
    QFrame* credit_bevel_ = nullptr;
    QLabel* credit_label_ = nullptr;
    QLabel* data_credit_label_ = nullptr;
    QLabel* address_label_ = nullptr;
    QLabel* email_label_ = nullptr;
    QPushButton* ok_bit_btn_ = nullptr;
    QFrame* icon_bevel_ = nullptr;
    QLabel* about_icon_ = nullptr;
};

// Help, About of the main window: a box for this one opening, shown modally
// and released when it has closed.
void run_about_box(QWidget* parent);

} // namespace horavia
