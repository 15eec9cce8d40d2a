#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QFrame;
class QKeyEvent;
class QLabel;
struct RegionalSettings;

// A text field as the calculator's windows use it. Entering it from another control (Tab,
// Shift+Tab, a click, a shortcut, a programmatic move) selects its whole text, except when the
// entry is a left mouse press, which places the caret instead, and then runs OnEnter. The focus
// coming back because the window is re-activated (after a message box, another window or another
// program) is not an entry: nothing is selected and OnEnter does not run.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    TEdit(const QString& text, Qt::LayoutDirection direction, QWidget* parent);

    // Runs once the field has taken the focus and that has been announced, from the event loop
    // (a queued call). A failure it raises leaves the field with the focus and its text as it was.
    std::function<void()> OnEnter;

protected:
    bool event(QEvent* event) override;
};

// A push button as the calculator's windows use it. Space clicks it, as any button, and so do
// Enter and Return while it has the focus, as desktop users expect. It never becomes a default
// button, not even while it has the focus, so Enter in a text field still starts nothing.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The calculator window: two cup-test trials in, slope, intercept and liquid limit out, each
// result computed when the focus enters its field.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // `regional` is the run's regional settings record; the window reads it at every
    // calculation, so it must outlive the window.
    explicit TForm2(const RegionalSettings& regional, QWidget* parent = nullptr);
    ~TForm2() override;

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;

    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label14 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;

    QFrame* Panel3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;

    QFrame* Panel4 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button2 = nullptr;

    QLabel* Labeltime = nullptr;
    QLabel* Labelhistory = nullptr;

    void FormCreate();
    void Edit5Enter();
    void Edit6Enter();
    void Edit7Enter();
    void Button1Click();
    void Button2Click();
    void Button4Click();

private:
    const RegionalSettings& regional_;
};

// The one calculator window of the run, set when it is created.
extern TForm2* Form2;
