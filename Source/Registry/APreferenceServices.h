// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: what the preference store needs of the rest of the program in one place: the
// message boxes by string id, the string texts, the stored-password form and the trace. Used by
// APreferenceStore only; tests read the boxes through the platform's message-box records.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class APreferenceServices
{
public:
    // The error box (title 5001) with a text or the text of a string id.
    static void ShowError(const CString& text);
    static void ShowErrorById(UINT nID);
    // The information box (title 5005) with the text of a string id.
    static void ShowInformationById(UINT nID);
    // The text of a string id.
    static CString LoadText(UINT nID);

    // The stored form of a password and back. Unscramble gives an empty text for a stored form
    // that is not ours (or made with another key) and traces why, never the text itself.
    static CString ScrambleText(const CString& text);
    static CString UnscrambleText(const CString& stored);

    // One trace entry; the caller's finished text, never a secret.
    static void Trace(const CString& text);

    // Gives the main frame's output bar the output-window font of the preferences again; nothing
    // before the main frame exists.
    static void ApplyOutputFont();
};
