#pragma once

#include <QWidget>

// The calculator window.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

// The one calculator window of the run, set when it is created.
extern TForm2* Form2;
