// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CCommonDialog, the base of the system dialog classes.
#include "ui/CCommonDialog.h"

#include "ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CWnd)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}

HWND CCommonDialog::PreModal() const
{
    if (m_pParentWnd != nullptr)
        return m_pParentWnd->GetSafeHwnd();
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->GetSafeHwnd() : nullptr;
}
