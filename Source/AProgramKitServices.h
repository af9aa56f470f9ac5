// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's own answers to what the node and login kit asks of the shell
// (trace switch, preference store, main frame, work bar, output bar, the connection folder's
// choice, the form hand-over), installed into AKitServices when the program is loaded. The nodes
// and the logins stand below the shell, so the shell side is wired here.
#pragma once

class AProgramKitServices
{
public:
    // Installs the program's handlers: everything through the running application object and its
    // main frame; a handler answers as the default does while neither exists.
    static void Install();
};
