// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CComboBoxEx, messages to an extended combo box (see CComboBoxEx.h).
#include "ui/CComboBoxEx.h"

#include "ui/CEdit.h"
#include "ui/CImageList.h"

// Adds the CBEM_ messages of the extended combo box, whose items can carry images, to what
// CComboBox offers. The object's handle is that of an outer window; the combo box and edit control
// inside it are reached through GetComboBoxCtrl and GetEditCtrl.
IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

namespace
{
LRESULT send(const CComboBoxEx* pBox, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pBox->GetSafeHwnd(), message, wParam, lParam);
}

} // namespace

CComboBoxEx::CComboBoxEx() = default;

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Goes straight to CWnd::Create, because CComboBox::Create would make a plain WC_COMBOBOX
    // window.
    return CWnd::Create(WC_COMBOBOXEX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    return static_cast<int>(send(this, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}
int CComboBoxEx::InsertItems(const COMBOBOXEXITEM* pItems, int nCount)
{
    return static_cast<int>(
        send(this, CBEM_INSERTITEMS, static_cast<WPARAM>(nCount), reinterpret_cast<LPARAM>(pItems)));
}
// Takes an index, so it does not override the base class hook of the same name;
// CComboBox::OnChildNotify still calls the hook for WM_DELETEITEM.
int CComboBoxEx::DeleteItem(int iIndex)
{
    return static_cast<int>(send(this, CBEM_DELETEITEM, static_cast<WPARAM>(iIndex)));
}
BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* pCBItem)
{
    return static_cast<BOOL>(send(this, CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}
BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* pCBItem)
{
    return static_cast<BOOL>(send(this, CBEM_SETITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}
DWORD CComboBoxEx::GetExtendedStyle() const
{
    return static_cast<DWORD>(send(this, CBEM_GETEXTENDEDSTYLE));
}
DWORD CComboBoxEx::SetExtendedStyle(DWORD dwExMask, DWORD dwExStyles)
{
    // Only the style bits in dwExMask change; a mask of 0 applies dwExStyles as a whole.
    return static_cast<DWORD>(send(this, CBEM_SETEXTENDEDSTYLE, dwExMask, dwExStyles));
}
BOOL CComboBoxEx::HasEditChanged()
{
    return static_cast<BOOL>(send(this, CBEM_HASEDITCHANGED));
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    // A null pImageList is sent as a null handle, and the reply is the list used before.
    const LRESULT old = send(this, CBEM_SETIMAGELIST, 0,
                             reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr));
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}

CImageList* CComboBoxEx::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, CBEM_GETIMAGELIST)));
}

CComboBox* CComboBoxEx::GetComboBoxCtrl()
{
    return CWnd::FromHandleAs<CComboBox>(reinterpret_cast<HWND>(send(this, CBEM_GETCOMBOCONTROL)));
}

CEdit* CComboBoxEx::GetEditCtrl()
{
    // A CBS_DROPDOWNLIST box has no edit control, so the handle in the reply is null there.
    return CWnd::FromHandleAs<CEdit>(reinterpret_cast<HWND>(send(this, CBEM_GETEDITCONTROL)));
}
