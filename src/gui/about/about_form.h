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
    QGroupBox* MainGroupBox = nullptr;
    QLabel* ProductLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QFrame* CreditBevel = nullptr;
    QLabel* CreditLabel = nullptr;
    QLabel* AddressLabel = nullptr;
    QLabel* EmailLabel = nullptr;
    QPushButton* OKBitBtn = nullptr;
    QFrame* IconBevel = nullptr;
    QLabel* AboutIcon = nullptr;
};

// Help, About of the main window: a box for this one opening, shown modally
// and released when it has closed.
void run_about_box(QWidget* parent);

} // namespace horavia
