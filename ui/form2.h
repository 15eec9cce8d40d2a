#pragma once

#include <QWidget>

class FittedLabel;
class QFrame;
class TButton;
class TEdit;
struct RegionalSettings;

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
    FittedLabel* Label1 = nullptr;
    FittedLabel* Label4 = nullptr;
    FittedLabel* Label5 = nullptr;
    FittedLabel* Label9 = nullptr;
    FittedLabel* Label13 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;

    QFrame* Panel2 = nullptr;
    FittedLabel* Label2 = nullptr;
    FittedLabel* Label6 = nullptr;
    FittedLabel* Label7 = nullptr;
    FittedLabel* Label8 = nullptr;
    FittedLabel* Label14 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;

    QFrame* Panel3 = nullptr;
    FittedLabel* Label3 = nullptr;
    FittedLabel* Label10 = nullptr;
    FittedLabel* Label11 = nullptr;
    FittedLabel* Label12 = nullptr;
    FittedLabel* Label15 = nullptr;
    FittedLabel* Label16 = nullptr;
    FittedLabel* Label17 = nullptr;
    FittedLabel* Label18 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;

    QFrame* Panel4 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button2 = nullptr;

    FittedLabel* Labeltime = nullptr;
    FittedLabel* Labelhistory = nullptr;

    void FormCreate();
    void Edit5Enter();
    void Edit6Enter();
    void Edit7Enter();
    void Button1Click();
    void Button2Click();
    void Button4Click();

private:
    // The steps of building the window, in the order the constructor takes them.
    void CreateControls();
    void NameForScreenReaders();
    void ChainTabOrder();
    void ConnectHandlers();

    const RegionalSettings& regional_;
};

// The run's one calculator window, set by its constructor and cleared when it goes.
extern TForm2* Form2;
