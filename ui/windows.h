#pragma once

// The two windows of the run reach each other through these, without either window's file knowing
// the other's class.

class TForm1;
class TForm2;

// The one About window and the one calculator window of the run, each set when it is created.
extern TForm1* Form1;
extern TForm2* Form2;

// Shows the window as its own show() does; each is defined beside its window's class.
void Show(TForm1* window);
void Show(TForm2* window);
