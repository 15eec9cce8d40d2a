#pragma once

#include <QWidget>

class FittedLabel;
class LinkLabel;
class QCloseEvent;
class QFrame;
class QLabel;
class QShowEvent;
class TButton;

// The About window: who commissioned and who made the program, two links, and the way back.
//
// Everything in it can be done from the keyboard: Tab leads from the Back button to the two
// links, and Enter, Return or Space opens a link as a click does. A screen reader knows the links
// as links it can press.
//
// It belongs to the calculator window: pass that window as the owner. The About window is then
// destroyed with it, and its Back button returns to it. It is a window of its own, not a dialog,
// listed on the taskbar while it is the one shown (see the constructor).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    QFrame* Panel4 = nullptr;
    FittedLabel* Label3 = nullptr;
    FittedLabel* Label4 = nullptr;
    // The one label of fixed size, so not fitted to its text.
    QLabel* Label5 = nullptr;
    FittedLabel* Label6 = nullptr;
    FittedLabel* Label7 = nullptr;
    LinkLabel* Label8 = nullptr;
    QFrame* Panel1 = nullptr;
    LinkLabel* Label1 = nullptr;
    FittedLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;

    // The links draw their own looks under the pointer (LinkLabel); the window opens their pages.
    void Label8Click();
    void Label1Click();
    void Button1Click();

protected:
    // The close box leads back to the calculator like Button1: the calculator is hidden while this
    // window is up, so merely hiding this one would leave the program running with no window.
    void closeEvent(QCloseEvent* event) override;
    // Each time the window comes up the focus starts on Button1, wherever it was left before.
    void showEvent(QShowEvent* event) override;
};

// The run's one About window, set by its constructor and cleared when it goes.
extern TForm1* Form1;
