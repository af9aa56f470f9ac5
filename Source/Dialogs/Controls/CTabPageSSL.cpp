// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: CTabPageSSL, the page of a tab control with dialog pages (see CTabPageSSL.h).
#include "Dialogs/Controls/CTabPageSSL.h"

namespace
{
// Command routing code passed on to the parent's routing.
constexpr int kParentRoutedCode = -2;
} // namespace

IMPLEMENT_DYNCREATE(CTabPageSSL, ADialog)

CTabPageSSL::CTabPageSSL()
{
    SetGripVisible(FALSE);
}

CTabPageSSL::CTabPageSSL(UINT nIDTemplate, CWnd* pParent) : ADialog(nIDTemplate, pParent)
{
    SetGripVisible(FALSE);
}

CTabPageSSL::~CTabPageSSL() = default;

BOOL CTabPageSSL::OnInitDialog()
{
    AllowRememberPlacement(FALSE);
    ADialog::OnInitDialog();
    SetMinimumSize(CSize(0, 0));
    return TRUE;
}

void CTabPageSSL::OnOK() {}

void CTabPageSSL::OnCancel() {}

BOOL CTabPageSSL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    ADialog::OnCommand(wParam, lParam);
    CWnd* parent = GetParent();
    return parent ? static_cast<BOOL>(parent->SendMessage(WM_COMMAND, wParam, lParam)) : FALSE;
}

BOOL CTabPageSSL::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* parent = GetParent();
    const LRESULT result = parent ? parent->SendMessage(WM_NOTIFY, wParam, lParam) : 0;
    if (pResult)
        *pResult = result;
    return static_cast<BOOL>(result);
}

BOOL CTabPageSSL::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == kParentRoutedCode)
    {
        CWnd* parent = GetParent();
        return parent ? parent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
    }
    return ADialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
