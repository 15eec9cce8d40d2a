#pragma once

#include "ui/windows.h"

#include <QWidget>

class QFrame;
class QLabel;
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
