// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: PropertyList, the two-column property editor (see PropertyList.h).
#include "Windows/PropertyList.h"
#include "core/FileNames.h"

#include "core/Diagnostics.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CColorDialog.h"
#include "ui/CDC.h"
#include "ui/CFileDialog.h"
#include "ui/CFontDialog.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(PropertyList, CListBox)
ON_WM_CREATE()
ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelchange)
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_CBN_KILLFOCUS(PropertyList::kComboId, OnKillfocusCmbBox)
ON_CBN_SELCHANGE(PropertyList::kComboId, OnSelchangeCmbBox)
ON_EN_KILLFOCUS(PropertyList::kEditId, OnKillfocusEditBox)
ON_EN_CHANGE(PropertyList::kEditId, OnChangeEditBox)
ON_BN_CLICKED(PropertyList::kButtonId, OnButton)
END_MESSAGE_MAP()

PropertyList::PropertyList() = default;

PropertyList::~PropertyList()
{
    if (::IsWindow(m_editBox.GetSafeHwnd()))
        m_editBox.DestroyWindow();
    if (::IsWindow(m_cmbBox.GetSafeHwnd()))
        m_cmbBox.DestroyWindow();
    if (::IsWindow(m_btnCtrl.GetSafeHwnd()))
        m_btnCtrl.DestroyWindow();
    if (::IsWindow(m_btnValue.GetSafeHwnd()))
        m_btnValue.DestroyWindow();
    m_SSerif8Font.DeleteObject();
}

BOOL PropertyList::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CListBox::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~(LBS_OWNERDRAWVARIABLE | LBS_SORT);
    cs.style |= LBS_OWNERDRAWFIXED;
    return TRUE;
}

void PropertyList::prepare()
{
    m_bTracking = FALSE;
    m_nDivider = 0;
    m_hCursorSize = ::LoadCursor(nullptr, IDC_SIZEWE);
    if (!m_SSerif8Font.GetSafeHandle())
        m_SSerif8Font.CreatePointFont(80, "MS Sans Serif");
}

int PropertyList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    prepare();
    SetItemHeight(0, kRowHeight);
    return 0;
}

void PropertyList::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    prepare();
    if (GetSafeHwnd())
        SetItemHeight(0, kRowHeight);
}

void PropertyList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kRowHeight;
}

int PropertyList::AddItem(PropertyItem* pItem)
{
    const int nIndex = AddString("");
    if (nIndex >= 0)
        SetItemDataPtr(nIndex, pItem);
    return nIndex;
}

void PropertyList::SetOwner(CWnd* pForm, int nControlId)
{
    m_pOwnerForm = pForm;
    m_nOwnerId = nControlId;
}

PropertyItem* PropertyList::currentItem() const
{
    if (m_curSel < 0 || m_curSel >= GetCount())
        return nullptr;
    void* pData = GetItemDataPtr(m_curSel);
    return pData == reinterpret_cast<void*>(static_cast<intptr_t>(LB_ERR))
               ? nullptr
               : static_cast<PropertyItem*>(pData);
}

// ---- Drawing ---------------------------------------------------------------------------------------------

void PropertyList::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (static_cast<int>(lpDIS->itemID) < 0 || static_cast<int>(lpDIS->itemID) >= GetCount())
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    const CRect rectFull = lpDIS->rcItem;
    if (m_nDivider == 0)
        m_nDivider = rectFull.Width() / 2;
    CRect rect = rectFull;
    rect.left = rectFull.left;
    rect.right = m_nDivider - 1;
    CRect rect2 = rectFull;
    rect2.left = m_nDivider;

    auto* pItem = reinterpret_cast<PropertyItem*>(lpDIS->itemData);
    if (pItem && lpDIS->itemData != static_cast<ULONG_PTR>(LB_ERR))
    {
        pDC->FillSolidRect(&rect, RGB(192, 192, 192));
        pDC->DrawEdge(&rect, EDGE_SUNKEN, BF_BOTTOMRIGHT);
        pDC->DrawEdge(&rect2, EDGE_SUNKEN, BF_BOTTOM);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CRect rectName = rect;
        rectName.DeflateRect(3, 3);
        pDC->DrawText(pItem->m_propName, &rectName, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        CRect rectValue = rect2;
        rectValue.left = m_nDivider + 3;
        rectValue.top += 3;
        pDC->DrawText(pItem->m_curValue, &rectValue, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        pDC->SetBkMode(nOldMode);
    }

    if (m_bFirstPaint)
    {
        m_bFirstPaint = FALSE;
        if (m_nOwnerId != -1)
        {
            SetCurSel(0);
            ShowEditor();
        }
    }
}

// ---- Editors ---------------------------------------------------------------------------------------------

void PropertyList::OnSelchange()
{
    ShowEditor();
}

void PropertyList::ShowEditor()
{
    m_curSel = GetCurSel();
    if (m_curSel == LB_ERR)
    {
        m_curSel = -1;
        return;
    }
    PropertyItem* pItem = currentItem();
    if (!pItem)
        return;
    CRect rect;
    GetItemRect(m_curSel, &rect);
    rect.left = m_nDivider;

    if (::IsWindow(m_btnCtrl.GetSafeHwnd()))
        m_btnCtrl.ShowWindow(SW_HIDE);

    switch (pItem->m_nItemType)
    {
    case PropertyItem::kChoice:
        showChoiceBox(pItem, rect);
        break;
    case PropertyItem::kEdit:
    case PropertyItem::kReadOnly:
        showEditBox(pItem, rect);
        break;
    case PropertyItem::kValueButton:
        showValueButton(pItem, rect);
        break;
    default:
        showChooserButton(rect);
        break;
    }
}

void PropertyList::showChoiceBox(PropertyItem* pItem, CRect rect)
{
    rect.bottom += 100;
    if (::IsWindow(m_cmbBox.GetSafeHwnd()))
        m_cmbBox.MoveWindow(&rect);
    else
    {
        m_cmbBox.Create(CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT | WS_VISIBLE | WS_CHILD | WS_BORDER, rect,
                        this, kComboId);
        m_cmbBox.SetFont(&m_SSerif8Font);
    }
    m_cmbBox.ResetContent();
    m_cmbBox.AddString("");
    // Each entry ends with "|"; text after the last "|" is no entry.
    const CString& choices = pItem->m_cmbItems;
    int nStart = 0;
    for (int nBar = choices.Find('|'); nBar != -1; nBar = choices.Find('|', nStart))
    {
        m_cmbBox.AddString(choices.Mid(nStart, nBar - nStart));
        nStart = nBar + 1;
    }
    m_cmbBox.ShowWindow(SW_SHOW);
    m_cmbBox.SetFocus();
    int nFound = 0;
    for (int i = 0; i < m_cmbBox.GetCount(); ++i)
    {
        CString entry;
        m_cmbBox.GetLBText(i, entry);
        if (entry == pItem->m_curValue)
        {
            nFound = i;
            break;
        }
    }
    m_cmbBox.SetCurSel(nFound);
}

void PropertyList::showEditBox(PropertyItem* pItem, CRect rect)
{
    rect.bottom -= 3;
    if (::IsWindow(m_editBox.GetSafeHwnd()))
        m_editBox.MoveWindow(&rect);
    else
    {
        m_editBox.Create(ES_LEFT | ES_AUTOHSCROLL | WS_VISIBLE | WS_CHILD | WS_BORDER, rect, this, kEditId);
        m_editBox.SetFont(&m_SSerif8Font);
    }
    const BOOL bReadOnly = pItem->m_nItemType == PropertyItem::kReadOnly;
    m_editBox.SetReadOnly(bReadOnly);
    m_editBox.ShowWindow(SW_SHOW);
    m_editBox.SetFocus();
    const CString value = pItem->m_curValue;
    m_editBox.SetWindowText(value);
    if (!bReadOnly)
        m_editBox.SetOriginal(m_pOwnerForm, value);
}

void PropertyList::showValueButton(PropertyItem* pItem, CRect rect)
{
    rect.bottom -= 3;
    showButton(m_btnValue, rect);
    m_btnValue.SetWindowText(pItem->m_curValue);
}

void PropertyList::showChooserButton(CRect rect)
{
    if (rect.Width() > 25)
        rect.left = rect.right - 25;
    rect.bottom -= 3;
    showButton(m_btnCtrl, rect);
}

void PropertyList::showButton(CButton& button, const CRect& rect)
{
    if (::IsWindow(button.GetSafeHwnd()))
        button.MoveWindow(&rect);
    else
    {
        button.Create("...", BS_PUSHBUTTON | WS_VISIBLE | WS_CHILD, rect, this, kButtonId);
        button.SetFont(&m_SSerif8Font);
    }
    button.ShowWindow(SW_SHOW);
    button.SetFocus();
}

void PropertyList::HideEditBox()
{
    if (::IsWindow(m_editBox.GetSafeHwnd()))
        m_editBox.ShowWindow(SW_HIDE);
    Invalidate();
}

void PropertyList::OnKillfocusCmbBox()
{
    m_cmbBox.ShowWindow(SW_HIDE);
    Invalidate();
}

void PropertyList::OnKillfocusEditBox()
{
    HideEditBox();
}

void PropertyList::OnSelchangeCmbBox()
{
    PropertyItem* pItem = currentItem();
    if (!pItem || !::IsWindow(m_cmbBox.GetSafeHwnd()))
        return;
    const int nIndex = m_cmbBox.GetCurSel();
    if (nIndex == CB_ERR)
        return;
    CString selStr;
    m_cmbBox.GetLBText(nIndex, selStr);
    pItem->m_curValue = selStr;
}

void PropertyList::OnChangeEditBox()
{
    if (PropertyItem* pItem = currentItem())
        m_editBox.GetWindowText(pItem->m_curValue);
}

// ---- The "..." button ------------------------------------------------------------------------------------

namespace
{
// The number between nFrom and nTo (exclusive) of a colour value, taken modulo 256; 0 when a
// delimiter is missing (nTo -1).
BYTE colorPart(const CString& value, int nFrom, int nTo)
{
    if (nFrom < 0 || nFrom > value.GetLength() || nTo < nFrom)
        return 0;
    return static_cast<BYTE>(std::atoi(value.Mid(nFrom, nTo - nFrom)) % 256);
}
} // namespace

void PropertyList::takeChoice(PropertyItem* pItem, const CString& value)
{
    m_btnCtrl.ShowWindow(SW_HIDE);
    pItem->m_curValue = value;
    Invalidate(TRUE);
}

void PropertyList::chooseColor(PropertyItem* pItem)
{
    COLORREF initClr = RGB(0, 0, 0);
    const CString& value = pItem->m_curValue;
    if (value.Find("RGB") > -1)
    {
        // "RGB(" red "," green "," blue ")"; a part without its delimiter reads as 0.
        const int nComma1 = value.Find(',', 3);
        const int nComma2 = nComma1 >= 0 ? value.Find(',', nComma1 + 1) : -1;
        const int nClose = nComma2 >= 0 ? value.Find(')', nComma2 + 1) : -1;
        const BYTE red = colorPart(value, 4, nComma1);
        const BYTE green = nComma1 >= 0 ? colorPart(value, nComma1 + 1, nComma2) : 0;
        const BYTE blue = nComma2 >= 0 ? colorPart(value, nComma2 + 1, nClose) : 0;
        initClr = RGB(red, green, blue);
    }
    CColorDialog dlg(initClr, 0, this);
    if (dlg.DoModal() != IDOK)
        return;
    const COLORREF selClr = dlg.GetColor();
    CString clrStr;
    clrStr.Format("RGB(%d,%d,%d)", GetRValue(selClr), GetGValue(selClr), GetBValue(selClr));
    takeChoice(pItem, clrStr);
}

void PropertyList::chooseFile(PropertyItem* pItem)
{
    CString initialDir;
    const CString& value = pItem->m_curValue;
    if (!value.IsEmpty())
    {
        // The folder of the current value: its text before the last separator.
        const int nStart = AfxFileNameStart(value);
        if (nStart > 1)
            initialDir = value.Left(nStart - 1);
    }
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Gif Files (*.gif)|*.gif||", this);
    dlg.m_ofn.lpstrTitle = "Select file";
    if (!initialDir.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = initialDir.GetString();
    if (dlg.DoModal() != IDOK)
        return;
    takeChoice(pItem, dlg.GetPathName());
}

void PropertyList::chooseFont(PropertyItem* pItem)
{
    CFontDialog dlg(nullptr, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    if (dlg.DoModal() != IDOK)
        return;
    takeChoice(pItem, dlg.GetFaceName());
}

void PropertyList::OnButton()
{
    PropertyItem* pItem = currentItem();
    if (!pItem)
        return;
    switch (pItem->m_nItemType)
    {
    case PropertyItem::kColor:
        chooseColor(pItem);
        break;
    case PropertyItem::kFile:
        chooseFile(pItem);
        break;
    case PropertyItem::kFont:
        chooseFont(pItem);
        break;
    default:
        break;
    }
}

// ---- The divider -----------------------------------------------------------------------------------------

void PropertyList::invertLine(int x)
{
    CClientDC dc(this);
    const int nOldMode = dc.SetROP2(R2_NOT);
    dc.MoveTo(x, m_nDivTop);
    dc.LineTo(x, m_nDivBtm);
    dc.SetROP2(nOldMode);
}

int PropertyList::clampDrag(int x) const
{
    // The cursor stays within the window less the margin on both sides while dragging.
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint left(rectWindow.left + kDragMargin, 0);
    CPoint right(rectWindow.right - kDragMargin, 0);
    ScreenToClient(&left);
    ScreenToClient(&right);
    return std::clamp(x, static_cast<int>(left.x),
                      std::max(static_cast<int>(left.x), static_cast<int>(right.x)));
}

void PropertyList::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (point.x >= m_nDivider - kDividerReach && point.x <= m_nDivider + kDividerReach)
    {
        ::SetCursor(m_hCursorSize);
        if (::IsWindow(m_cmbBox.GetSafeHwnd()))
            m_cmbBox.ShowWindow(SW_HIDE);
        if (::IsWindow(m_editBox.GetSafeHwnd()))
            m_editBox.ShowWindow(SW_HIDE);
        CRect rectClient;
        GetClientRect(&rectClient);
        m_bTracking = TRUE;
        m_nDivTop = rectClient.top;
        m_nDivBtm = rectClient.bottom;
        m_nOldDivX = clampDrag(point.x);
        SetCapture();
        invertLine(m_nOldDivX);
    }
    else
    {
        m_bTracking = FALSE;
        CListBox::OnLButtonDown(nFlags, point);
    }
}

void PropertyList::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking)
    {
        const int x = clampDrag(point.x);
        invertLine(m_nOldDivX);
        m_nOldDivX = x;
        invertLine(x);
    }
    else if (point.x >= m_nDivider - kDividerReach && point.x <= m_nDivider + kDividerReach)
        ::SetCursor(m_hCursorSize);
    else
        CListBox::OnMouseMove(nFlags, point);
}

void PropertyList::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking)
    {
        m_bTracking = FALSE;
        if (GetCapture() == this)
            ::ReleaseCapture();
        const int x = clampDrag(point.x);
        invertLine(x);
        m_nDivider = x;
        Invalidate(TRUE);
        return;
    }
    BOOL bOutside = FALSE;
    const UINT nItem = ItemFromPoint(point, bOutside);
    if (!bOutside)
        m_curSel = static_cast<int>(nItem);
    CListBox::OnLButtonUp(nFlags, point);
}
