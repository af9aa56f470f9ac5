// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The workbench program's entry, called by main(); the application object takes over from here
// as it is built.
#pragma once

// Runs the workbench with the command line and returns the process exit code.
int TarvikRunProgram(int argc, char** argv);
