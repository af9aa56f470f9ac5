// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the XMessageBox kit, message boxes beyond MessageBox: further buttons ("Yes to
// All", "No to All"), buttons with texts of the caller's own, and a check box with which the
// user asks for the answer to be remembered ("Don't ask me again"). The program's question and
// hint boxes use it. Boxes are modal Qt dialogs; tests answer them through
// XMessageBoxTestHooks.h. No Qt.
#pragma once

#include "core/CString.h"
#include "core/WinStyles.h"
#include "core/WinTypes.h"

// ---- Extra styles, combined with the MB_ styles -------------------------------------------------
#define MB_YESTOALL 0x01000000L       // a "Yes to &All" button after Yes (answer IDYESTOALL)
#define MB_NOTOALL 0x02000000L        // a "No to A&ll" button after No (answer IDNOTOALL)
#define MB_DONOTASKAGAIN 0x04000000L  // check box "Don't ask me again"
#define MB_DONOTTELLAGAIN 0x08000000L // check box "Don't tell me again"
#define MB_DONOTSHOWAGAIN 0x10000000L // check box "Never show this message again ..."
#define MB_XCHECKMASK (MB_DONOTASKAGAIN | MB_DONOTTELLAGAIN | MB_DONOTSHOWAGAIN)

// ---- Answers besides IDOK ... IDCONTINUE -----------------------------------------------------------
#define IDYESTOALL 14
#define IDNOTOALL 15
#define IDCUSTOM1 23
#define IDCUSTOM2 24
#define IDCUSTOM3 25
#define IDCUSTOM4 26

// What the caller may set beyond the style; every member is optional.
struct XMSGBOXPARAMS
{
    // Texts of up to four buttons, separated by "\n", that replace the style's button set; they
    // answer IDCUSTOM1 ... IDCUSTOM4. "&" marks a mnemonic.
    CString strCustomButtons;
    // The check box's text instead of the one its style bit gives.
    CString strCheckBoxText;
    // The answer of the default button instead of the one MB_DEFBUTTONn selects.
    int nDefaultButton = 0;
};

// Shows the box over hWnd (or the active window) and returns the answer, with the check box's
// style bit (MB_DONOTASKAGAIN, ...) added when the user ticked it. Escape answers IDCANCEL when
// the box has a Cancel button, IDOK when its only button is OK, and does nothing otherwise.
// lpszCaption null: "Error". Returns 0 with ERROR_INVALID_PARAMETER for an unknown button set.
// On a headless platform with no test hook the default button answers at once, unticked.
// User-interface thread.
int XMessageBox(HWND hWnd, LPCTSTR lpszMessage, LPCTSTR lpszCaption = nullptr,
                UINT nStyle = MB_OK | MB_ICONEXCLAMATION, XMSGBOXPARAMS* pParams = nullptr);
