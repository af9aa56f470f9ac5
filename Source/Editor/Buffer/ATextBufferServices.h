// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: ATextBufferServices, what the text buffer and the syntax classes ask of the windows
// above them while they read and write files: an error box, a question, the busy cursor. One
// table of handlers that the windows-and-controls floor installs when the program is loaded
// (AUtilBase answers with its boxes and cursor); until then, and in a program that installs
// nothing, the boxes show nothing, a question is answered No and the cursor stays.
// User-interface thread.
#pragma once

#include "core/WinTypes.h"

class ATextBufferServices
{
public:
    struct Handlers
    {
        // The error box with the text, and with the text of a string id.
        void (*showError)(LPCTSTR lpszText) = nullptr;
        void (*showErrorById)(UINT nID) = nullptr;
        // A Yes/No question; IDYES or IDNO.
        int (*askQuestion)(LPCTSTR lpszText) = nullptr;
        // One of the standard cursors (IDC_WAIT, IDC_APPSTARTING, IDC_ARROW ...).
        void (*setCursor)(LPCTSTR lpszStandardID) = nullptr;
    };

    // Installs the handlers and returns the ones installed before.
    static Handlers Install(const Handlers& handlers);

    static void ShowError(LPCTSTR lpszText);
    static void ShowErrorById(UINT nID);
    static int AskQuestion(LPCTSTR lpszText);
    static void SetCursor(LPCTSTR lpszStandardID);
};
