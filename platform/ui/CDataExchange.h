// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDataExchange, the context of one UpdateData call: the direction, the window whose
// controls are read or filled, and the control last prepared, to which a failed check returns
// the focus. The DDX_/DDV_ functions (ui/DialogDataExchange.h) take it. No Qt.
#pragma once

#include "core/WinTypes.h"

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members, checked; FALSE: members to controls
    CWnd* m_pDlgWnd;         // the window whose controls are exchanged
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The control nIDC of the window, remembered as the last control. A missing control is a
    // programming error: CNotSupportedException.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit control, whose text a failed check selects.
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange after a failed check (whose message the user has seen): the focus goes back
    // to the last control (an edit gets its text selected); throws CUserException.
    [[noreturn]] void Fail();
};
