#pragma once

// The program's two windows and how they are put together. The program, its window tests, its
// screenshot tool and its benchmarks all start from CreateWindows, so that each of them meets the
// windows as the user does.

class Application;
class TForm1;
class TForm2;

// The one About window and the one calculator window of the run, each set by its window's
// constructor and cleared when that window goes.
extern TForm1* Form1;
extern TForm2* Form2;

// Creates the calculator, the main window of `application`, then the About window it owns,
// hidden; neither is shown yet. The calculator stamps the start time as it is created and reads
// the application's regional settings record from then on. The application destroys both at
// exit; deleting Form2 destroys both before that.
void CreateWindows(Application& application);
