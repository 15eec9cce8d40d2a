#pragma once

// How the program's two windows are put together. The program, its window tests, its screenshot
// tool and its benchmarks all start from CreateWindows, so that each of them meets the windows as
// the user does. The windows themselves are Form2 (ui/form2.h) and Form1 (ui/form1.h).

class Application;

// Creates the calculator, the main window of `application`, then the About window it owns,
// hidden; neither is shown yet. The calculator stamps the start time as it is created and reads
// the application's regional settings record from then on. The application destroys both at
// exit; deleting Form2 destroys both before that.
void CreateWindows(Application& application);
