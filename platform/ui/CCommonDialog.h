// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CCommonDialog, the base of the system dialog classes (CFileDialog, CColorDialog,
// CFontDialog, CPrintDialog). Each runs its dialog in DoModal and keeps the result in its
// Win32 record (m_ofn, m_cc, m_cf, m_pd). The base derives from CWnd for now and moves under
// CDialog when that exists; its public interface stays MFC's.
#pragma once

#include "ui/CWnd.h"

class CCommonDialog : public CWnd
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd = nullptr);

    // Runs the dialog; IDOK or IDCANCEL (also when the dialog could not run). Any thread: the
    // dialog itself runs on the user-interface thread.
    virtual INT_PTR DoModal() = 0;

    CWnd* m_pParentWnd = nullptr; // the owner; null: the program's main window

protected:
    // The owner's window handle as the dialogs take it: m_pParentWnd, else the main window.
    HWND PreModal() const;
};
