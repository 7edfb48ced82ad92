#pragma once

// The program's run once the application object exists: the heap policy and the look,
// the lock on the data folder, the recovery of a change a crash cut off, the first-run
// files, the frame and its event loop, and the end on a signal or a logout as on Exit.
// Gives the exit code.
int runProgram();
