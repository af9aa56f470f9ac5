// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's answers to what the result view, its browse thread, its grid
// and the export writers ask of the shell (output bar, status pane, Cancel SQL, SQL history, the
// pending statement and run switches, the cancel request, the active node's connection, the
// Excel object, the date format), installed into AResultViewServices when the program is loaded.
#pragma once

class AProgramResultViewServices
{
public:
    // Installs the program's handlers: each asks the application object and its main frame, and
    // does nothing (or gives the default) while there is none.
    static void Install();
};
