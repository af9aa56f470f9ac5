// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: message boxes — AfxMessageBox, ::MessageBox (CWnd::MessageBox calls it) and
// MessageBeep, with the Windows button sets, icons, default buttons and answers. Boxes are modal
// Qt dialogs; tests answer them through the hooks of MessageBoxTestHooks.h. No Qt.
//
// Keyboard as on Windows: Return presses the focused button (at first the default one), a
// button's underlined letter presses it, and Escape answers IDCANCEL when the box has a Cancel
// button, IDOK when it has only OK, and does nothing otherwise (MB_YESNO, MB_ABORTRETRYIGNORE),
// where the box cannot be closed from its title bar either.
#pragma once

#include "core/CString.h"
#include "core/WinStyles.h"
#include "core/WinTypes.h"

// Shows a box with lpText and the title lpCaption (null: "Error", as Windows does) and waits for
// the answer: IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDTRYAGAIN or IDCONTINUE.
// uType combines one button set (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, MB_RETRYCANCEL,
// MB_ABORTRETRYIGNORE, MB_CANCELTRYCONTINUE), at most one icon (MB_ICONERROR/STOP/HAND,
// MB_ICONWARNING/EXCLAMATION, MB_ICONINFORMATION/ASTERISK, MB_ICONQUESTION) and a default button
// (MB_DEFBUTTON1..4; one past the last button means the first). Returns 0 and sets
// ERROR_INVALID_PARAMETER for an unknown button set. The box is modal for the whole program and
// placed over hWnd's window (or the active one). Called on another thread, the box is shown by
// the user-interface thread and this thread waits for the answer (0 when that thread has ended).
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);

// The program's message box: titled with the application's name (AfxSetMessageBoxTitle). Without
// an icon in nType, MB_OK and MB_OKCANCEL boxes get MB_ICONEXCLAMATION and MB_YESNO and
// MB_YESNOCANCEL boxes MB_ICONQUESTION, as MFC programs expect. nIDHelp is accepted for source
// compatibility; boxes have no help button.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The same with the text of string resource nIDPrompt (an unknown id is reported as a failed
// assertion and shows an empty text).
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// The title of AfxMessageBox boxes; the application class sets it to the program's name. Until it
// is set, the name the toolkit knows the program by. Thread-safe.
void AfxSetMessageBoxTitle(LPCTSTR lpszTitle);
CString AfxGetMessageBoxTitle();

// Plays the system's alert sound. uType (MB_OK, MB_ICONxxx, 0xFFFFFFFF) is accepted and ignored.
BOOL MessageBeep(UINT uType);
