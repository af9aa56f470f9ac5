// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AListBox, the owner-drawn list box with icons and line records (see
// AListBox.h).
#include "Dialogs/Controls/AListBox.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace
{
const UINT kTextFlags = DT_EXPANDTABS | DT_WORDBREAK;

std::atomic<int> g_liveRecords{0};

AListBoxItemData* const kErrorRecord = reinterpret_cast<AListBoxItemData*>(static_cast<intptr_t>(LB_ERR));

// Draws the icon embossed as a disabled picture: its drawn pixels in the highlight colour one
// pixel right and down, then in the shadow colour in place.
void drawDisabledIcon(CDC* pDC, HICON hIcon, int x, int y, int cx, int cy)
{
    const COLORREF key = RGB(255, 0, 255);
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, cx, cy))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, cx, cy, key);
    memory.DrawIcon(0, 0, hIcon);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j < cy; ++j)
            for (int i = 0; i < cx; ++i)
                if (memory.GetPixel(i, j) != key)
                    pDC->SetPixel(x + i + (pass == 0 ? 1 : 0), y + j + (pass == 0 ? 1 : 0),
                                  pass == 0 ? highlight : shadow);
    memory.SelectObject(old);
}
} // namespace

BEGIN_MESSAGE_MAP(AListBox, CListBox)
ON_WM_DESTROY()
ON_MESSAGE(LB_DELETESTRING, OnDeleteStringMessage)
ON_MESSAGE(LB_RESETCONTENT, OnResetContentMessage)
END_MESSAGE_MAP()

AListBox::AListBox() = default;

int AListBox::GetLiveRecordCount()
{
    return g_liveRecords;
}

AListBox::~AListBox() = default;

AListBoxItemData* AListBox::GetItemRecord(int nIndex) const
{
    if (!m_hWnd)
        return nullptr;
    void* p = CListBox::GetItemDataPtr(nIndex);
    auto* record = static_cast<AListBoxItemData*>(p);
    return record == kErrorRecord ? nullptr : record;
}

void AListBox::attachRecord(int nIndex, int nImage)
{
    auto* record = new (std::nothrow) AListBoxItemData;
    if (!record)
        return; // the line stays without a record
    record->nImage = nImage;
    if (CListBox::SetItemDataPtr(nIndex, record) == LB_ERR)
        delete record;
    else
        ++g_liveRecords;
}

void AListBox::freeRecord(int nIndex)
{
    AListBoxItemData* record = GetItemRecord(nIndex);
    if (!record)
        return;
    CListBox::SetItemDataPtr(nIndex, nullptr);
    delete record;
    --g_liveRecords;
}

int AListBox::AddString(LPCTSTR lpszItem, int nImage)
{
    const int result = CListBox::AddString(lpszItem);
    if (result != LB_ERR && result != LB_ERRSPACE)
        attachRecord(result, nImage);
    return result;
}

int AListBox::InsertString(int nIndex, LPCTSTR lpszItem, int nImage)
{
    const int result = CListBox::InsertString(nIndex, lpszItem);
    if (result != LB_ERR && result != LB_ERRSPACE)
        attachRecord(result, nImage);
    return result;
}

int AListBox::DeleteString(UINT nIndex)
{
    return CListBox::DeleteString(nIndex);
}

void AListBox::ResetContent()
{
    CListBox::ResetContent();
}

// The records go with their lines however the lines are removed: through the members above or by
// a message sent to the list box (the dialog controller sends LB_DELETESTRING itself).
LRESULT AListBox::OnDeleteStringMessage(WPARAM wParam, LPARAM)
{
    freeRecord(static_cast<int>(wParam));
    return Default();
}

LRESULT AListBox::OnResetContentMessage(WPARAM, LPARAM)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        freeRecord(i);
    return Default();
}

int AListBox::SetItemData(int nIndex, DWORD dwData)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    AListBoxItemData* record = GetItemRecord(nIndex);
    if (!record)
    {
        attachRecord(nIndex, -1);
        record = GetItemRecord(nIndex);
        if (!record)
            return LB_ERR;
    }
    record->dwData = dwData;
    return 0;
}

DWORD AListBox::GetItemData(int nIndex) const
{
    const AListBoxItemData* record = GetItemRecord(nIndex);
    return record ? record->dwData : static_cast<DWORD>(-1);
}

void AListBox::SetImageList(CImageList* pImageList)
{
    m_pImageList = pImageList;
    m_cxImage = 0;
    m_cyImage = 0;
    if (pImageList && pImageList->GetSafeHandle())
        pImageList->GetIconSize(&m_cxImage, &m_cyImage);
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void AListBox::OnDestroy()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        freeRecord(i);
    CListBox::OnDestroy();
}

void AListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CString text;
    if (static_cast<int>(lpMeasureItemStruct->itemID) < GetCount())
        CListBox::GetText(static_cast<int>(lpMeasureItemStruct->itemID), text);
    CRect client;
    GetClientRect(&client);
    const int width = lpMeasureItemStruct->itemWidth > 0 ? static_cast<int>(lpMeasureItemStruct->itemWidth)
                                                         : client.Width();
    CRect rc(0, 0, width, 0);
    int height = 0;
    {
        CClientDC dc(this);
        CFont* font = GetFont();
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        height = dc.DrawText(text.IsEmpty() ? CString(" ") : text, &rc, DT_CALCRECT | kTextFlags);
        if (old)
            dc.SelectObject(old);
    }
    if (m_pImageList)
        height = std::max(height, m_cyImage + 4);
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(height + 4);
}

void AListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    // A line added by LB_ADDSTRING or LB_INSERTSTRING (the dialog controller's lists) has no
    // record: it is drawn as a plain line without an icon.
    static const AListBoxItemData kPlainLine;
    const AListBoxItemData* record = GetItemRecord(nIndex);
    if (!record && (nIndex < 0 || nIndex >= GetCount()))
        return;
    if (!record)
        record = &kPlainLine;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    const COLORREF crHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF crText = ::GetSysColor(COLOR_WINDOWTEXT);
    const UINT state = lpDrawItemStruct->itemState;
    const BOOL bSelected = (state & ODS_SELECTED) != 0;
    const BOOL bFocus = (state & ODS_FOCUS) != 0;
    const BOOL bDisabled = (state & ODS_DISABLED) != 0 || (record->dwState & 1) != 0;

    const CRect rcItem(lpDrawItemStruct->rcItem);
    CRect rcImage(rcItem);
    if (m_pImageList)
    {
        rcImage.right = rcImage.left + m_cxImage + 6;
        rcImage.bottom = rcImage.top + m_cyImage + 4;
    }
    else
    {
        rcImage.right = rcImage.left;
        rcImage.bottom = rcImage.top;
    }
    CRect rcTextArea(rcImage.right, rcItem.top, rcItem.right, rcItem.bottom);

    CString text;
    CListBox::GetText(nIndex, text);
    CRect rcText(rcTextArea);
    pDC->DrawText(text, &rcText, record->nFormat | DT_CALCRECT | kTextFlags);
    rcText.OffsetRect(0, (rcTextArea.Height() - rcText.Height()) / 2);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);

    if (m_pImageList)
        DrawImageBackground(nIndex, pDC, rcItem,
                            CRect(rcImage.left, rcItem.top, rcImage.right, rcItem.bottom), bDisabled,
                            bSelected, bSelected && !bDisabled ? crHighlight : crWindow);

    COLORREF crFore = crText;
    COLORREF crBack = crWindow;
    if (bDisabled)
        crFore = ::GetSysColor(COLOR_GRAYTEXT);
    else if (bSelected)
    {
        crFore = (~crText) & 0x00FFFFFF;
        crBack = crHighlight;
    }
    DrawTextBackground(nIndex, pDC, rcItem, rcTextArea, bDisabled, bSelected, crBack);
    if (m_pImageList)
        DrawItemImage(nIndex, pDC, rcItem, rcImage, record->nImage, bDisabled, bSelected);

    const COLORREF oldColor = pDC->SetTextColor(crFore);
    pDC->DrawText(text, &rcText, record->nFormat | kTextFlags);
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
    if (bFocus && !bDisabled)
        pDC->DrawFocusRect(&rcItem);
}

void AListBox::DrawTextBackground(int /*nIndex*/, CDC* pDC, const CRect& /*rcItem*/, const CRect& rcArea,
                                  BOOL /*bDisabled*/, BOOL /*bSelected*/, COLORREF crBack)
{
    pDC->SetBkColor(crBack);
    pDC->FillSolidRect(&rcArea, crBack);
}

void AListBox::DrawImageBackground(int /*nIndex*/, CDC* pDC, const CRect& /*rcItem*/, const CRect& rcArea,
                                   BOOL /*bDisabled*/, BOOL /*bSelected*/, COLORREF crBack)
{
    pDC->FillSolidRect(&rcArea, crBack);
}

void AListBox::DrawItemImage(int /*nIndex*/, CDC* pDC, const CRect& /*rcItem*/, const CRect& rcArea,
                             int nImage, BOOL bDisabled, BOOL /*bSelected*/)
{
    if (!m_pImageList || nImage < 0 || nImage >= m_pImageList->GetImageCount())
        return;
    HICON hIcon = m_pImageList->ExtractIcon(nImage);
    if (!hIcon)
        return;
    const int x = rcArea.left + 3;
    const int y = rcArea.top + 2;
    if (bDisabled)
        drawDisabledIcon(pDC, hIcon, x, y, m_cxImage, m_cyImage);
    else
        pDC->DrawIcon(x, y, hIcon);
    ::DestroyIcon(hIcon);
}
