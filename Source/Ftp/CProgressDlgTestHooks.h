// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test hook of the transfer progress window: every line and position a transfer thread gives
// its CProgressDlg, in order, on the transfer thread, whether or not the window shows it (the
// window shows only the newest state at each refresh). Tests only.
#pragma once

#include "core/CString.h"

#include <functional>

class CProgressDlg;

enum AFX_PROGRESS_PART
{
    AFX_PROGRESS_STATUS,     // the first line (text)
    AFX_PROGRESS_SUB_STATUS, // the second line (text)
    AFX_PROGRESS_POS,        // a position (nPos)
};
typedef std::function<void(const CProgressDlg* pDlg, AFX_PROGRESS_PART part, const CString& text, int nPos)>
    AFX_PROGRESS_HOOK;
// Installs the hook (an empty function removes it); returns the previous one.
AFX_PROGRESS_HOOK AfxSetProgressDlgHook(AFX_PROGRESS_HOOK hook);
