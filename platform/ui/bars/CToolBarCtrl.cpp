// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CToolBarCtrl — the TB_ messages of the toolbar control (see CToolBarCtrl.h).
#include "ui/CToolBarCtrl.h"

#include "ui/CImageList.h"

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

namespace
{
LRESULT send(const CToolBarCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}

CImageList* imageList(LRESULT lResult)
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(lResult));
}

LPARAM handleOf(CImageList* pImageList)
{
    return reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr);
}
} // namespace

CToolBarCtrl::CToolBarCtrl() = default;

BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable)
{
    return static_cast<BOOL>(send(this, TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
}

BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck)
{
    return static_cast<BOOL>(send(this, TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
}

BOOL CToolBarCtrl::PressButton(int nID, BOOL bPress)
{
    return static_cast<BOOL>(send(this, TB_PRESSBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bPress, 0)));
}

BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide)
{
    return static_cast<BOOL>(send(this, TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
}

BOOL CToolBarCtrl::IsButtonEnabled(int nID) const
{
    return static_cast<BOOL>(send(this, TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)));
}

BOOL CToolBarCtrl::IsButtonChecked(int nID) const
{
    return static_cast<BOOL>(send(this, TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)));
}

BOOL CToolBarCtrl::IsButtonPressed(int nID) const
{
    return static_cast<BOOL>(send(this, TB_ISBUTTONPRESSED, static_cast<WPARAM>(nID)));
}

BOOL CToolBarCtrl::IsButtonHidden(int nID) const
{
    return static_cast<BOOL>(send(this, TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID)));
}

BOOL CToolBarCtrl::SetState(int nID, UINT nState)
{
    return static_cast<BOOL>(send(this, TB_SETSTATE, static_cast<WPARAM>(nID), MAKELPARAM(nState, 0)));
}

int CToolBarCtrl::GetState(int nID) const
{
    return static_cast<int>(send(this, TB_GETSTATE, static_cast<WPARAM>(nID)));
}

BOOL CToolBarCtrl::AddButtons(int nNumButtons, LPTBBUTTON lpButtons)
{
    return static_cast<BOOL>(
        send(this, TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(lpButtons)));
}

BOOL CToolBarCtrl::InsertButton(int nIndex, LPTBBUTTON lpButton)
{
    return static_cast<BOOL>(
        send(this, TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
}

BOOL CToolBarCtrl::DeleteButton(int nIndex)
{
    return static_cast<BOOL>(send(this, TB_DELETEBUTTON, static_cast<WPARAM>(nIndex)));
}

BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const
{
    return static_cast<BOOL>(
        send(this, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
}

int CToolBarCtrl::GetButtonCount() const
{
    return static_cast<int>(send(this, TB_BUTTONCOUNT));
}

UINT CToolBarCtrl::CommandToIndex(UINT nID) const
{
    return static_cast<UINT>(send(this, TB_COMMANDTOINDEX, nID));
}

BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(
        send(this, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CToolBarCtrl::GetRect(int nID, LPRECT lpRect) const
{
    return static_cast<BOOL>(
        send(this, TB_GETRECT, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CToolBarCtrl::SetButtonSize(CSize size)
{
    return static_cast<BOOL>(send(this, TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

BOOL CToolBarCtrl::SetBitmapSize(CSize size)
{
    return static_cast<BOOL>(send(this, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

CSize CToolBarCtrl::GetButtonSize() const
{
    const DWORD dw = static_cast<DWORD>(send(this, TB_GETBUTTONSIZE));
    return CSize(LOWORD(dw), HIWORD(dw));
}

void CToolBarCtrl::AutoSize()
{
    send(this, TB_AUTOSIZE);
}

CImageList* CToolBarCtrl::SetImageList(CImageList* pImageList)
{
    return imageList(send(this, TB_SETIMAGELIST, 0, handleOf(pImageList)));
}

CImageList* CToolBarCtrl::GetImageList() const
{
    return imageList(send(this, TB_GETIMAGELIST));
}

CImageList* CToolBarCtrl::SetHotImageList(CImageList* pImageList)
{
    return imageList(send(this, TB_SETHOTIMAGELIST, 0, handleOf(pImageList)));
}

CImageList* CToolBarCtrl::GetHotImageList() const
{
    return imageList(send(this, TB_GETHOTIMAGELIST));
}

CImageList* CToolBarCtrl::SetDisabledImageList(CImageList* pImageList)
{
    return imageList(send(this, TB_SETDISABLEDIMAGELIST, 0, handleOf(pImageList)));
}

CImageList* CToolBarCtrl::GetDisabledImageList() const
{
    return imageList(send(this, TB_GETDISABLEDIMAGELIST));
}

DWORD CToolBarCtrl::SetExtendedStyle(DWORD dwExStyle)
{
    return static_cast<DWORD>(send(this, TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(dwExStyle)));
}

DWORD CToolBarCtrl::GetExtendedStyle() const
{
    return static_cast<DWORD>(send(this, TB_GETEXTENDEDSTYLE));
}
