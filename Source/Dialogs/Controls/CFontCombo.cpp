// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CFontCombo, the font name combo box (see the header).
#include "Dialogs/Controls/CFontCombo.h"

#include "ui/CDC.h"
#include "ui/CPrintDialog.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cstring>

namespace
{
constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewPeriod = 500; // ms
// Also the list index of the first item past a full recent part, as AddToRecent uses it.
constexpr int kRecentMax = 6;
} // namespace

BEGIN_MESSAGE_MAP(CFontCombo, CComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_CONTROL_REFLECT(CBN_SETFOCUS, OnSetFocus)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()

CFontCombo::CFontCombo() : m_bFixedPitchOnly(FALSE)
{
    m_mapFonts.InitHashTable(10);
    m_imageList.Create(IDB_FONTTYPE, 15, 1, RGB(255, 0, 255));
}

CFontCombo::~CFontCombo()
{
    // WM_DESTROY frees the records; a combo that never had a window frees them here.
    FreeFonts();
}

int CFontCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    FillFontList();
    return 0;
}

// Runs from WM_DESTROY and again from the destructor. Emptying the map after deleting the records
// makes the second run find nothing to delete.
void CFontCombo::FreeFonts()
{
    POSITION pos = m_mapFonts.GetStartPosition();
    while (pos)
    {
        CString name;
        void* p = nullptr;
        m_mapFonts.GetNextAssoc(pos, name, p);
        delete static_cast<CFontInfo*>(p);
    }
    m_mapFonts.RemoveAll();
}

void CFontCombo::OnDestroy()
{
    FreeFonts();
    CComboBox::OnDestroy();
}

// The map yields names in hash order, so each one is inserted before the first entry that collates
// after it: with Arial and Tahoma listed, Courier goes in at index 1. When no entry collates after
// it, the name goes through AddString.
void CFontCombo::FillFontList()
{
    if (!m_wndTip.GetSafeHwnd())
        m_wndTip.Create();
    EnumerateFonts(); // whatever was found is listed, also after a failure

    POSITION pos = m_mapFonts.GetStartPosition();
    while (pos)
    {
        CString name;
        void* p = nullptr;
        m_mapFonts.GetNextAssoc(pos, name, p);
        const int count = GetCount();
        int at = -1;
        for (int i = 0; i < count; ++i)
        {
            CString entry;
            GetLBText(i, entry);
            if (entry.Collate(name) > 0)
            {
                at = i;
                break;
            }
        }
        const int index = at < 0 ? AddString(name) : InsertString(at, name);
        // Item data tells the two parts of the list apart: 0 for the sorted part, 1 for the recent
        // names AddToRecent puts on top.
        if (index >= 0)
            SetItemData(index, 0);
    }
    SetTimer(kPreviewTimer, kPreviewPeriod, nullptr);
}

// Returns 1 even for a font it skips, because 0 would stop the enumeration and make EnumerateFonts
// report failure. Raster fonts are left out, and the printer pass takes only device fonts that are
// not TrueType.
int CALLBACK CFontCombo::EnumFontProc(const LOGFONT* lplf, const TEXTMETRIC*, DWORD dwType, LPARAM lParam)
{
    auto* pThis = reinterpret_cast<CFontCombo*>(lParam);
    if (dwType & RASTER_FONTTYPE)
        return 1;
    if (pThis->m_bFixedPitchOnly && !(lplf->lfPitchAndFamily & FIXED_PITCH))
        return 1;
    if (pThis->m_bPrinter)
    {
        if ((dwType & DEVICE_FONTTYPE) && !(dwType & TRUETYPE_FONTTYPE))
            pThis->AddFont(lplf->lfFaceName, 2);
    }
    else
        pThis->AddFont(lplf->lfFaceName, (dwType & TRUETYPE_FONTTYPE) ? 1 : 0);
    return 1;
}

// Runs the same callback over the screen and then the default printer, with m_bPrinter telling it
// which pass is on. The screen must come first, since AddFont keeps the first record of a name.
BOOL CFontCombo::EnumerateFonts()
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfCharSet = ANSI_CHARSET;

    m_bPrinter = FALSE;
    HDC hScreen = ::GetDC(nullptr);
    const int screen = ::EnumFontFamiliesEx(hScreen, &lf, EnumFontProc, reinterpret_cast<LPARAM>(this), 0);
    ::ReleaseDC(nullptr, hScreen);
    if (!screen)
        return FALSE;

    CPrintDialog printer(FALSE);
    if (!printer.GetDefaults())
        return TRUE; // no default printer: screen fonts only
    HDC hPrinter = printer.CreatePrinterDC();
    if (!hPrinter)
        return TRUE;
    m_bPrinter = TRUE;
    const int device = ::EnumFontFamiliesEx(hPrinter, &lf, EnumFontProc, reinterpret_cast<LPARAM>(this), 0);
    m_bPrinter = FALSE;
    // Attaching the printer's handle to a CDC lets DeleteDC dispose of it.
    CDC dc;
    dc.Attach(hPrinter);
    dc.DeleteDC();
    return device ? TRUE : FALSE;
}

void CFontCombo::AddFont(LPCTSTR lpszName, UINT nType)
{
    void* p = nullptr;
    if (m_mapFonts.Lookup(lpszName, p))
        return; // a name keeps its first record (the screen's kind)
    m_mapFonts.SetAt(lpszName, new CFontInfo(nType));
}

void CFontCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An item ID of -1 means there is no item to draw, as in an empty list.
    if (static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(&rc);
    // RestoreDC at the end undoes the text colour, background colour and background mode set
    // below.
    const int saved = pDC->SaveDC();

    if (lpDrawItemStruct->itemState & ODS_SELECTED)
    {
        pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else
        pDC->FillSolidRect(&rc, pDC->GetBkColor());
    pDC->SetBkMode(TRANSPARENT);

    const int item = static_cast<int>(lpDrawItemStruct->itemID);
    CString text;
    GetLBText(item, text);
    void* p = nullptr;
    if (m_mapFonts.Lookup(text, p) && p)
    {
        const UINT type = static_cast<CFontInfo*>(p)->m_nType;
        if (type & 0x1)
            m_imageList.Draw(pDC, 1, CPoint(rc.left, rc.top), ILD_TRANSPARENT);
        else if (type & 0x2)
            m_imageList.Draw(pDC, 0, CPoint(rc.left, rc.top), ILD_TRANSPARENT);
    }
    // The text starts 17 pixels in, past the 15-pixel mark, whether or not the font has one, so
    // the names line up.
    pDC->TextOut(rc.left + 17, rc.top, text);

    // The double rule under the last recent name.
    if (GetItemData(item) != 0 && item + 1 < GetCount() && GetItemData(item + 1) == 0)
    {
        // Reached only where item data changes from nonzero to 0. With three recent names, items
        // 0-2 hold 1 and item 3 holds 0, so item 2 draws the rule.
        TEXTMETRIC tm;
        pDC->GetTextMetrics(&tm);
        const int y = rc.top + tm.tmHeight;
        pDC->MoveTo(rc.left, y);
        pDC->LineTo(rc.right, y);
        pDC->MoveTo(rc.left, y + 2);
        pDC->LineTo(rc.right, y + 2);
    }
    pDC->RestoreDC(saved);
}

void CFontCombo::OnSetFocus()
{
    GetWindowText(m_strLastText);
}

// A current selection is accepted as it is. Otherwise the text must match a whole entry, ignoring
// case, or the text saved by OnSetFocus comes back.
void CFontCombo::ValidateText()
{
    if (GetCurSel() != CB_ERR)
        return;
    CString text;
    GetWindowText(text);
    if (FindStringExact(-1, text) == CB_ERR)
        SetWindowText(m_strLastText);
}

void CFontCombo::OnKillFocus()
{
    ValidateText();
}

void CFontCombo::OnCloseUp()
{
    ValidateText();
    CString name;
    const int sel = GetCurSel();
    if (sel != CB_ERR)
        GetLBText(sel, name);
    // Without a selection the name is still empty, and AddToRecent ignores it.
    AddToRecent(name);
    if (m_wndTip.GetSafeHwnd())
        m_wndTip.ShowWindow(SW_HIDE);
}

// A recent name is listed twice, on top and in its sorted place. The record's m_bRecent decides
// whether an existing top copy is moved or a new one is added, so it must change together with the
// list.
void CFontCombo::AddToRecent(LPCTSTR lpszName)
{
    void* p = nullptr;
    if (!lpszName || !*lpszName || !m_mapFonts.Lookup(lpszName, p) || !p)
        return;
    auto* pInfo = static_cast<CFontInfo*>(p);
    if (pInfo->m_bRecent)
    {
        // Only the name itself leaves its place: a longer name that begins with it stays.
        const int at = FindStringExact(-1, lpszName);
        // The search runs from the top, so it finds the recent copy before the sorted one, which
        // stays.
        if (at != CB_ERR)
            DeleteString(at);
        InsertString(0, lpszName);
        SetItemData(0, 1);
        // Deleting the selected item clears the combo's selection, so the name is selected again
        // at its new place.
        SetCurSel(0);
        return;
    }
    pInfo->m_bRecent = TRUE;
    InsertString(0, lpszName);
    SetItemData(0, 1);
    // Index 6 is the seventh item. If it holds 1 after the insertion, there are seven recent names
    // and it is the oldest; with only four it holds 0 and nothing is removed.
    if (GetCount() > kRecentMax && GetItemData(kRecentMax) == 1)
    {
        CString oldest;
        GetLBText(kRecentMax, oldest);
        void* q = nullptr;
        if (!oldest.IsEmpty() && m_mapFonts.Lookup(oldest, q) && q)
        {
            // Clearing the flag lets a later choice of this name add a new top copy.
            static_cast<CFontInfo*>(q)->m_bRecent = FALSE;
            DeleteString(kRecentMax);
        }
    }
}

// While the list is dropped, each tick places the preview beside the selected row, provided that
// row is scrolled into view.
void CFontCombo::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kPreviewTimer && GetDroppedState())
    {
        const int sel = GetCurSel();
        const int top = GetTopIndex();
        COMBOBOXINFO info;
        std::memset(&info, 0, sizeof info);
        // GetComboBoxInfo fails unless the structure's size is set first.
        info.cbSize = sizeof info;
        if (sel != CB_ERR && sel >= top && GetComboBoxInfo(&info) && info.hwndList)
        {
            CRect list;
            ::GetWindowRect(info.hwndList, &list);
            const int h = GetItemHeight(0);
            if (h > 0)
            {
                // Last row counted as visible: a list 164 high with rows of 16 and top index 10
                // gives 148 / 16 = 9, plus 10 = 19.
                const int last = (list.Height() - h) / h + top;
                if (sel <= last)
                {
                    CString text;
                    GetLBText(sel, text);
                    // Five pixels right of the list, level with the selected row's lower edge: for
                    // row 12 with top index 10 and height 16, that is 48 below the list's top.
                    m_wndTip.Show(list.right + 5, list.top + h * (sel - top + 1), text);
                }
            }
        }
    }
    CComboBox::OnTimer(nIDEvent);
}
