#pragma once

// Hands the memory the program has freed back to the system. The C library keeps freed blocks
// for later use, and after a huge text has gone (a cleared field, an undo history started afresh)
// that can be tens of megabytes that the program no longer needs and the system does not get back.
void GiveBackFreedMemory();
