// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's own answers to what connections and cursors ask of the rest
// of the program (message boxes, hints, trace, data folder, settings, workers, the debugging mark),
// installed into AConnectionServices at start-up. The connection layer sits below every window,
// so the window side is wired here.
#pragma once

class AProgramConnectionServices
{
public:
    // Installs the program's handlers: boxes owned by the main window (arrow cursor first), trace
    // lines through TraceLog while the trace file exists, the data folder from the XMLPath
    // setting (the settings folder when unset), output lines to the main frame's output bar (to
    // standard error while there is no main frame), hints as the program's hint boxes, the OCI8
    // preference, the application's debugging mark, the describe helper and the worker list.
    static void Install();
};
