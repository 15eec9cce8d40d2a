#include "ui/form1.h"

#include "ui/form2.h"

#include <QPushButton>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QWidget(owner, Qt::Window) {
    Button1 = new QPushButton(QStringLiteral(u"برگشت به محاسبه"), this);
    Button1->setGeometry(402, 263, 108, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::Button1Click() {
    hide();
    Form2->show();
}
