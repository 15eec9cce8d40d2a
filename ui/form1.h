#pragma once

#include <QWidget>

class QPushButton;

// The About window: who commissioned and who made the program, two links, and the way back.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);

    QPushButton* Button1 = nullptr;

    void Button1Click();
};

// The one About window of the run, set when it is created.
extern TForm1* Form1;
