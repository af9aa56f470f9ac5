// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AHintDialog, the hint dialog: a text and the check box "Never show this
// message again ...", remembered per hint id as "Dialog_<id>" = "hidden" under
// HKEY_LOCAL_MACHINE\Software\Tarvik\Dialogs. AUtil::ShowInformation uses it for hints.
// Until the dialog framework gives it its own template (dialog 5194), it shows as an
// information box of the XMessageBox kit with that check box. User-interface thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class CWnd;

class AHintDialog
{
public:
    explicit AHintDialog(CWnd* pParent = nullptr);

    // The text to show and the id under which a suppression is remembered.
    void SetMessage(LPCTSTR lpszText, int nHintID);
    // FALSE when the user asked never to see this hint again; TRUE otherwise, also when the key
    // does not exist.
    BOOL IsShowable(int nHintID);
    // Shows the hint; OK with the box ticked remembers "hidden" (the key is created when missing).
    // Returns IDOK.
    int DoModal();

private:
    static CString ValueName(int nHintID);

    CWnd* m_pParent;
    CString m_text;
    int m_nHintID = 0;
};
