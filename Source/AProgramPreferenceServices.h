// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's own answers to what the preference store asks of the windows
// (its error and information boxes, the output bar's font), installed into APreferenceServices
// when the program is loaded. The settings sit below every window, so the window side is wired here.
#pragma once

class AProgramPreferenceServices
{
public:
    // Installs the program's handlers: boxes through AUtil (arrow cursor, owned by the main
    // window), the output font through the main frame's output bar once it exists.
    static void Install();
};
