#pragma once

#include <QLabel>
#include <QWidget>

class QCloseEvent;
class QFrame;
class QShowEvent;
class TButton;

// A label as wide as its text and as high as its font, fitted again whenever its font changes (a
// link turns bold under the pointer). A left-to-right label keeps its left edge in place, a
// right-to-left label its right edge, so that the text stays where the reader's eye starts.
class FittedLabel : public QLabel {
public:
    // edge: the left edge for a left-to-right label, the right edge (left + width) otherwise.
    FittedLabel(const QString& text, Qt::LayoutDirection direction, int edge, int top,
                QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();

    int edge_;
    int top_;
};

// One of the About window's two links, reading left to right. Tab reaches it, and a screen reader
// knows it as a link it can press. What opening it means is the window's business: the link only
// reports a press that comes from assistive technology.
class LinkLabel final : public FittedLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, int left, int top, QWidget* parent);

    void press();

signals:
    void pressed();
};

// The About window: who commissioned and who made the program, two links, and the way back.
//
// Everything in it can be done from the keyboard: Tab leads from the Back button to the two
// links, and Enter, Return or Space opens a link as a click does. A screen reader knows the links
// as links it can press.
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
    TButton* Button1 = nullptr;

    void Label8MouseMove();
    void Label8MouseLeave();
    void Label8Click();
    void Label8Enter();
    void Label8Exit();
    void Label1MouseMove();
    void Label1MouseLeave();
    void Label1Click();
    void Label1Enter();
    void Label1Exit();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box leads back to the calculator like Button1: the calculator is hidden while this
    // window is up, so merely hiding this one would leave the program running with no window.
    void closeEvent(QCloseEvent* event) override;
    // Each time the window comes up the focus starts on Button1, wherever it was left before.
    void showEvent(QShowEvent* event) override;
};

// The one About window of the run, set when it is created.
extern TForm1* Form1;
