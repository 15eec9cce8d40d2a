#include "ui/create_windows.h"

#include "shell/application.h"
#include "ui/form1.h"
#include "ui/form2.h"

void CreateWindows(Application& application) {
    // The calculator comes first and is the main window; its creation stamps the start time.
    application.setMainWindow(new TForm2(application.regionalSettings()));
    new TForm1(Form2);
}
