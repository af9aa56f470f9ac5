// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: what the preference store needs of the rest of the program in one place: the
// message boxes by string id, the string texts, the stored-password form and the trace. Used by
// APreferenceStore only; tests read the boxes through the platform's message-box records. The
// boxes and the output font are the program's: it installs them (AProgramPreferenceServices); until
// then boxes are the platform's, owned by the main window, and the font is left alone.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class APreferenceServices
{
public:
    // The program's implementations. Any member may be null: the default above is used then.
    struct Handlers
    {
        // The error box (title 5001) and the information box (title 5005) with a text.
        void (*showError)(const CString& text) = nullptr;
        void (*showInformation)(const CString& text) = nullptr;
        // Gives the main frame's output bar the output-window font of the preferences again.
        void (*applyOutputFont)() = nullptr;
    };
    // Installs the handlers and returns the ones installed before.
    static Handlers Install(const Handlers& handlers);

    // The error box (title 5001) with a text or the text of a string id.
    static void ShowError(const CString& text);
    static void ShowErrorById(UINT nID);
    // The information box (title 5005) with the text of a string id.
    static void ShowInformationById(UINT nID);
    // The text of a string id.
    static CString LoadText(UINT nID);

    // The stored form of a password and back (ASecretBox). Unscramble gives an empty text for a
    // stored form that is not ours (or made with another key), never the text itself.
    static CString ScrambleText(const CString& text);
    static CString UnscrambleText(const CString& stored);

    // One trace entry; the caller's finished text, never a secret.
    static void Trace(const CString& text);

    // Gives the main frame's output bar the output-window font of the preferences again; nothing
    // before the main frame exists.
    static void ApplyOutputFont();
};
