#include "app/application.h"
#include "app/regional_settings.h"
#include "calc/arithmetic_environment.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QLocale>

int main() {
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettings::fromLocale(QLocale::system());
    Application application(regional);

    // The calculator comes first and is the main window; its creation stamps the start time.
    Form2 = new TForm2(regional);
    application.setMainWindow(Form2);
    Form1 = new TForm1(Form2);

    Form2->show();
    return application.exec();
}
