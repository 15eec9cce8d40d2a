#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;

// The About window: who commissioned and who made the program, two links, and the way back.
//
// It belongs to the calculator window: pass that window as the owner. The About window is then
// destroyed with it and is a dialog transient for it, which keeps it off the taskbar.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    QFrame* Panel4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    void Label8MouseMove();
    void Label8MouseLeave();
    void Label8Click();
    void Label1MouseMove();
    void Label1MouseLeave();
    void Label1Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box leads back to the calculator like Button1: the calculator is hidden while this
    // window is up, so merely hiding this one would leave the program running with no window.
    void closeEvent(QCloseEvent* event) override;
};

// The one About window of the run, set when it is created.
extern TForm1* Form1;
