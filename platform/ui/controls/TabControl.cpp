// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TabControl and TabProc, the "SysTabControl32" window class (see TabControl_p.h).
#include "ui/controls/TabControl_p.h"
#include "core/Utf8.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CGdiObject.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/WinToolTip.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// Keeps a list of tabs, lays them out in one scrolled row or several wrapped rows, paints them and
// turns input into selection. TabProc creates the control in WM_NCCREATE, then splits messages
// between tabMessage (the TCM_ range) and windowMessage. Changes to tabs, metrics or selection end
// in Changed(), which marks the rectangles stale, scrolls, repaints and refreshes the tooltip
// tools; layout() recomputes m_rects only when stale. User input selects through SelectByUser,
// which asks and informs the parent, while SetCurrent sends no notification. A parent may destroy
// the window while notified, so the handle is checked before members are used again.
constexpr int kStripMargin = 2; // between the client edge and the tabs, and the raise of the selected tab

// Measuring and painting both take the font from here, so tab widths match the drawn text. The
// stock font stands in until the window has its own.
HFONT fontOf(WindowWidget* w)
{
    return w->font ? w->font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

void copyText(const CString& text, LPSTR buffer, int cb)
{
    AfxUtf8CopyOut(text, text.GetLength(), buffer, cb);
}
} // namespace

TabControl::TabControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    // StrongFocus lets the control take the focus by keyboard and by click; with TCS_FOCUSNEVER
    // the widget's policy is left as it was.
    if (!(cs.style & TCS_FOCUSNEVER))
        window->setFocusPolicy(Qt::StrongFocus);
}

// ---- Tabs --------------------------------------------------------------------------------------------

int TabControl::Insert(int index, const TCITEM& item)
{
    if (index < 0)
        return -1;
    // An index past the end appends: with 3 tabs, index 10 becomes 3. Negative indexes were
    // refused above.
    index = std::min(index, Count());
    Tab tab;
    // LPSTR_TEXTCALLBACK is a marker, not a readable pointer, so it must not be copied as a
    // string; it is stored as empty text, like null.
    if (item.mask & TCIF_TEXT)
        tab.text = item.pszText && item.pszText != LPSTR_TEXTCALLBACK ? item.pszText : "";
    if (item.mask & TCIF_IMAGE)
        tab.image = item.iImage;
    if (item.mask & TCIF_PARAM)
        tab.lParam = item.lParam;
    if (item.mask & TCIF_STATE)
        tab.state = item.dwState & item.dwStateMask;
    m_tabs.insert(m_tabs.begin() + index, tab);
    // The selection stays on the same tab; the first tab of an empty control becomes selected.
    if (m_current >= index)
        ++m_current;
    if (m_focus >= index)
        ++m_focus;
    // The test is on the selection, not on the count, so an insert while no tab is selected
    // selects tab 0, whichever tab that is.
    if (m_current < 0)
        m_current = m_focus = 0;
    Changed();
    return index;
}

bool TabControl::Delete(int index)
{
    if (index < 0 || index >= Count())
        return false;
    m_tabs.erase(m_tabs.begin() + index);
    // Deleting the selected tab leaves no tab selected, as on Windows.
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
    // The focus index is shifted separately because with TCS_BUTTONS it can be on another tab than
    // the selection.
    if (m_focus == index)
        m_focus = -1;
    else if (m_focus > index)
        --m_focus;
    // Keeps the first shown tab within the list; once the last tab is gone the inner max gives 0,
    // not -1.
    m_scroll = std::min(m_scroll, std::max(Count() - 1, 0));
    Changed();
    return true;
}

void TabControl::DeleteAll()
{
    m_tabs.clear();
    m_current = m_focus = -1;
    m_scroll = 0;
    Changed();
}

// Writes only the fields named in item.mask. For text the caller must supply pszText and its size
// in cchTextMax.
bool TabControl::Get(int index, TCITEM& item) const
{
    if (index < 0 || index >= Count())
        return false;
    const Tab& tab = m_tabs[static_cast<size_t>(index)];
    if (item.mask & TCIF_TEXT)
        copyText(tab.text, item.pszText, item.cchTextMax);
    if (item.mask & TCIF_IMAGE)
        item.iImage = tab.image;
    if (item.mask & TCIF_PARAM)
        item.lParam = tab.lParam;
    if (item.mask & TCIF_STATE)
        item.dwState = tab.state & item.dwStateMask;
    return true;
}

bool TabControl::Set(int index, const TCITEM& item)
{
    if (index < 0 || index >= Count())
        return false;
    Tab& tab = m_tabs[static_cast<size_t>(index)];
    if (item.mask & TCIF_TEXT)
        tab.text = item.pszText && item.pszText != LPSTR_TEXTCALLBACK ? item.pszText : "";
    if (item.mask & TCIF_IMAGE)
        tab.image = item.iImage;
    if (item.mask & TCIF_PARAM)
        tab.lParam = item.lParam;
    // Only the bits in dwStateMask change: state 3 with mask 1 and new value 0 becomes 2.
    if (item.mask & TCIF_STATE)
        tab.state = (tab.state & ~item.dwStateMask) | (item.dwState & item.dwStateMask);
    Changed();
    return true;
}

// ---- Selection ---------------------------------------------------------------------------------------

int TabControl::SetCurrent(int index)
{
    // An index out of range, -1 included, changes nothing, so this call cannot clear the
    // selection. A result of -1 can also mean that no tab was selected before.
    if (index < 0 || index >= Count())
        return -1;
    const int old = m_current;
    m_current = m_focus = index;
    Changed();
    return old;
}

// Asks with TCN_SELCHANGING, selects, then reports TCN_SELCHANGE. Choosing the tab that is already
// selected sends neither. Returns true only if the selection was changed.
bool TabControl::SelectByUser(int index)
{
    if (index < 0 || index >= Count() || index == m_current)
        return false;
    const HWND hWnd = Handle();
    NMHDR hdr = {};
    hdr.code = TCN_SELCHANGING;
    // A nonzero answer refuses the change. The parent may also have destroyed the window or
    // deleted tabs in its handler, so the handle is tested before Count() reads the object and the
    // index is tested again. The handle was copied beforehand for this reason.
    if (NotifyParent(hdr) != 0 || !::IsWindow(hWnd) || index >= Count())
        return false;
    SetCurrent(index);
    hdr.code = TCN_SELCHANGE;
    // The parent may destroy the window here too, so no member is used after this call.
    NotifyParent(hdr);
    return true;
}

void TabControl::SetFocusTab(int index)
{
    if (index < 0 || index >= Count())
        return;
    // Buttons move only the focus; tabs select what gets the focus.
    if (Style() & TCS_BUTTONS)
    {
        m_focus = index;
        Changed();
        return;
    }
    SelectByUser(index);
}

// ---- Layout ------------------------------------------------------------------------------------------

int TabControl::tabHeight()
{
    if (itemSize.cy > 0)
        return itemSize.cy;
    // Text is measured in a memory DC, so the height can be found outside painting.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(CFont::FromHandle(fontOf(Window())));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    // With a text height of 16 and a vertical padding of 3 this gives 16 + 6 + 1 = 23; an image 16
    // high needs 22, so 23 stays.
    int h = tm.tmHeight + 2 * padding.cy + 1;
    int cx = 0;
    int cy = 0;
    if (images && ImageList_GetIconSize(images, &cx, &cy))
        h = std::max(h, cy + 2 * padding.cy);
    return h;
}

int TabControl::tabWidth(const Tab& tab)
{
    const DWORD style = Style();
    // A set width counts only for fixed-width or owner-drawn tabs; the others are sized by their
    // content.
    if (itemSize.cx > 0 && (style & (TCS_FIXEDWIDTH | TCS_OWNERDRAWFIXED)))
        return itemSize.cx;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(CFont::FromHandle(fontOf(Window())));
    int w = tab.text.IsEmpty() ? 0 : dc.GetTextExtent(tab.text.GetString(), tab.text.GetLength()).cx;
    dc.SelectObject(old);
    int cx = 0;
    int cy = 0;
    // The 3 pixels are the gap between image and text that paintTab also leaves. Text 40 wide, an
    // image of 16 and a padding of 6 give 40 + 19 + 12 = 71.
    if (images && tab.image >= 0 && ImageList_GetIconSize(images, &cx, &cy))
        w += cx + 3;
    w += 2 * padding.cx;
    // A minimum of zero or less means no minimum.
    return std::max(w, minWidth > 0 ? minWidth : 0);
}

// Works in two passes: the first finds each tab's row and unscrolled x, the second turns them into
// rectangles. It returns at once unless m_dirty is set, so whoever changes an input must set the
// flag, normally through Changed().
void TabControl::layout()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    RECT client;
    ::GetClientRect(Handle(), &client);
    const DWORD style = Style();
    const int h = tabHeight();
    const int gap = (style & TCS_BUTTONS) ? 3 : 0;
    // The lower bound keeps the limit right of the margin even when the client area is empty.
    const int right = std::max<int>(client.right - kStripMargin, kStripMargin + 1);
    m_rects.assign(m_tabs.size(), RECT{});
    std::vector<int> rowOf(m_tabs.size(), 0);
    std::vector<int> xs(m_tabs.size(), 0);
    int x = kStripMargin;
    int row = 0;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        const int w = tabWidth(m_tabs[i]);
        // Wraps only if the row already holds a tab, so one wider than the control gets its own
        // row without an empty one before it. In a client area 100 wide the limit is 98: tabs of
        // 40 start at 2 and 42, and the third would end at 122, so it starts row 1 at x = 2.
        if ((style & TCS_MULTILINE) && x > kStripMargin && x + w > right)
        {
            ++row;
            x = kStripMargin;
        }
        rowOf[i] = row;
        xs[i] = x;
        x += w + gap;
        m_rects[i].right = w; // width for now
    }
    m_rows = row + 1;
    // A single row is shifted so that the first shown tab starts at the margin.
    const int shift = (!(style & TCS_MULTILINE) && m_scroll > 0 && m_scroll < Count())
                          ? xs[static_cast<size_t>(m_scroll)] - kStripMargin
                          : 0;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        RECT& rc = m_rects[i];
        const int w = rc.right;
        rc.left = xs[i] - shift;
        rc.right = rc.left + w;
        const int r = rowOf[i];
        // Row 0 is next to the control's outer edge: at the bottom with TCS_BOTTOM, where further
        // rows stack upwards, otherwise at the top.
        if (style & TCS_BOTTOM)
        {
            rc.bottom = client.bottom - kStripMargin - r * (h + gap);
            rc.top = rc.bottom - h;
        }
        else
        {
            rc.top = kStripMargin + r * (h + gap);
            rc.bottom = rc.top + h;
        }
    }
}

int TabControl::RowCount()
{
    layout();
    // An empty list is answered here, since layout() counts one row even without tabs.
    return m_tabs.empty() ? 0 : m_rows;
}

bool TabControl::ItemRect(int index, RECT& rc)
{
    if (index < 0 || index >= Count())
        return false;
    layout();
    rc = m_rects[static_cast<size_t>(index)];
    return true;
}

// Sets info.flags and returns the tab index, or -1. The right and bottom edges are exclusive, so a
// point on the border of two adjoining tabs belongs to the right one.
int TabControl::HitTest(TCHITTESTINFO& info)
{
    layout();
    info.flags = TCHT_NOWHERE;
    for (int i = 0; i < Count(); ++i)
    {
        const RECT& rc = m_rects[static_cast<size_t>(i)];
        if (info.pt.x >= rc.left && info.pt.x < rc.right && info.pt.y >= rc.top && info.pt.y < rc.bottom)
        {
            info.flags = TCHT_ONITEMLABEL;
            int cx = 0;
            int cy = 0;
            const Tab& tab = m_tabs[static_cast<size_t>(i)];
            // The icon zone runs from the tab's left edge, padding included, to the end of the
            // image; the rest counts as label.
            if (images && tab.image >= 0 && ImageList_GetIconSize(images, &cx, &cy) &&
                info.pt.x < rc.left + padding.cx + cx)
                info.flags = TCHT_ONITEMICON;
            return i;
        }
    }
    return -1;
}

// Converts between the control's rectangle and the page area inside it. With one row 20 high the
// strip is 22, so (0, 0, 200, 100) becomes (2, 24, 198, 98), and bLarger turns that back. The row
// count comes from the control's present layout, not from rc. An empty control still reserves one
// row.
void TabControl::AdjustRect(bool bLarger, RECT& rc)
{
    layout();
    const int strip = (m_tabs.empty() ? 1 : m_rows) * tabHeight() + kStripMargin;
    const int sign = bLarger ? -1 : 1;
    rc.left += sign * kStripMargin;
    rc.right -= sign * kStripMargin;
    if (Style() & TCS_BOTTOM)
    {
        rc.top += sign * kStripMargin;
        rc.bottom -= sign * (strip + kStripMargin);
    }
    else
    {
        rc.top += sign * (strip + kStripMargin);
        rc.bottom -= sign * kStripMargin;
    }
}

// Has to follow every change that affects the tabs' size, number or look. Adjusts m_scroll before
// repainting, since the tool rectangles and the next paint depend on it.
void TabControl::Changed()
{
    m_dirty = true;
    // A single row keeps the selected tab in view.
    if (!(Style() & TCS_MULTILINE) && m_current >= 0)
    {
        // A selected tab left of the first shown one becomes the first shown.
        if (m_current < m_scroll)
            m_scroll = m_current;
        RECT client;
        ::GetClientRect(Handle(), &client);
        layout();
        // Each step moves the row by one tab, so the layout must be redone before the test. With
        // tabs of 40 in 100 pixels, tab 2 ends at 122; scrolling by one brings that to 82, below
        // the limit of 98. The loop ends at the selected tab itself, so one that is too wide shows
        // its left part.
        while (m_scroll < m_current &&
               m_rects[static_cast<size_t>(m_current)].right > client.right - kStripMargin)
        {
            ++m_scroll;
            m_dirty = true;
            layout();
        }
        m_dirty = true;
    }
    ::InvalidateRect(Handle(), nullptr, TRUE);
    UpdateTools();
}

void TabControl::UpdateTools()
{
    if (!toolTips || !::IsWindow(toolTips))
        return;
    layout();
    // One tool per tab, its id the tab's index; texts come from the parent when asked.
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = Handle();
    // The ids run from 0 without gaps, so the first one not found ends the removal. This also
    // clears ids beyond the present count: after going from 5 tabs to 3, tools 0 to 4 are removed
    // and 0 to 2 added.
    for (UINT id = 0;; ++id)
    {
        ti.uId = id;
        if (!::SendMessage(toolTips, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&ti)))
            break;
        ::SendMessage(toolTips, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    }
    for (int i = 0; i < Count(); ++i)
    {
        TOOLINFO add = {};
        add.cbSize = sizeof add;
        add.hwnd = Handle();
        add.uId = static_cast<UINT_PTR>(i);
        add.rect = m_rects[static_cast<size_t>(i)];
        add.lpszText = LPSTR_TEXTCALLBACK;
        ::SendMessage(toolTips, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&add));
    }
}

// ---- Painting ----------------------------------------------------------------------------------------

void TabControl::paintTab(CDC* pDC, int index, const RECT& rc)
{
    const DWORD style = Style();
    const bool selected = index == m_current;
    const Tab& tab = m_tabs[static_cast<size_t>(index)];
    // The parent draws first and the border follows below; the control's own image, text and focus
    // rectangle are then skipped.
    if (style & TCS_OWNERDRAWFIXED)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_TAB;
        dis.CtlID = Id();
        dis.itemID = static_cast<UINT>(index);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = selected ? ODS_SELECTED : 0;
        dis.hwndItem = Handle();
        dis.hDC = pDC->GetSafeHdc();
        dis.rcItem = rc;
        // Inside the frame the parent draws on.
        ::InflateRect(&dis.rcItem, -2, -2);
        dis.itemData = static_cast<ULONG_PTR>(tab.lParam);
        if (const HWND hParent = Parent())
            ::SendMessage(hParent, WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
    }
    RECT r = rc;
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
    if (style & TCS_BUTTONS)
    {
        // Swapping the light and dark sides makes the selected button look pressed. A flat button
        // gets an edge only when selected.
        if (!(style & TCS_FLATBUTTONS) || selected)
            pDC->Draw3dRect(&r, selected ? dark : light, selected ? light : dark);
    }
    else if (style & TCS_BOTTOM)
    {
        // The side towards the page gets no line, here the top and in the other branch the bottom,
        // so the tab stays open to the page.
        pDC->FillSolidRect(r.left, r.top, 1, r.bottom - r.top - 1, light);
        pDC->FillSolidRect(r.left + 1, r.bottom - 1, r.right - r.left - 2, 1, dark);
        pDC->FillSolidRect(r.right - 1, r.top, 1, r.bottom - r.top - 1, dark);
    }
    else
    {
        pDC->FillSolidRect(r.left, r.top + 1, 1, r.bottom - r.top - 1, light);
        pDC->FillSolidRect(r.left + 1, r.top, r.right - r.left - 2, 1, light);
        pDC->FillSolidRect(r.right - 1, r.top + 1, 1, r.bottom - r.top - 1, dark);
    }
    if (style & TCS_OWNERDRAWFIXED)
        return;
    int x = r.left + padding.cx;
    int cx = 0;
    int cy = 0;
    if (images && tab.image >= 0 && ImageList_GetIconSize(images, &cx, &cy))
    {
        CImageList::FromHandle(images)->Draw(pDC, tab.image, POINT{x, r.top + (r.bottom - r.top - cy) / 2},
                                             ILD_TRANSPARENT);
        x += cx + 3;
    }
    RECT text = {x, r.top, r.right - padding.cx, r.bottom};
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor((tab.state & TCIS_HIGHLIGHTED) ? COLOR_HIGHLIGHT : COLOR_BTNTEXT));
    // cx is nonzero only if the tab has an image: the text then follows it on the left, otherwise
    // it is centred. DT_NOPREFIX shows an ampersand as it is.
    pDC->DrawText(tab.text, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (cx ? DT_LEFT : DT_CENTER));
    if (index == m_focus && ::GetFocus() == Handle() && !(style & TCS_FOCUSNEVER))
    {
        RECT focus = r;
        ::InflateRect(&focus, -3, -3);
        pDC->DrawFocusRect(&focus);
    }
}

void TabControl::Paint(CDC* pDC)
{
    // Brings m_rects up to date, since the loops below read it directly.
    layout();
    RECT client;
    ::GetClientRect(Handle(), &client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    const DWORD style = Style();
    if (!(style & TCS_BUTTONS))
    {
        RECT page = client;
        AdjustRect(false, page);
        ::InflateRect(&page, kStripMargin, kStripMargin);
        pDC->Draw3dRect(&page, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
    }
    pDC->SelectObject(CFont::FromHandle(fontOf(Window())));
    for (int i = 0; i < Count(); ++i)
    {
        // The selected tab is left for last because it is enlarged over its neighbours, which
        // would otherwise paint over it.
        if (i != m_current)
            paintTab(pDC, i, m_rects[static_cast<size_t>(i)]);
    }
    if (m_current >= 0 && m_current < Count())
    {
        // The selected tab stands out: a little larger, joined to the page.
        RECT rc = m_rects[static_cast<size_t>(m_current)];
        if (!(style & TCS_BUTTONS))
        {
            ::InflateRect(&rc, kStripMargin, 0);
            if (style & TCS_BOTTOM)
            {
                // The one pixel towards the page covers the frame line there, which joins tab and
                // page; the margin on the other side is the raise.
                rc.top -= 1;
                rc.bottom += kStripMargin;
            }
            else
            {
                rc.top -= kStripMargin;
                rc.bottom += 1;
            }
            pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
        }
        paintTab(pDC, m_current, rc);
    }
}

// ---- Input -------------------------------------------------------------------------------------------

LRESULT TabControl::OnKeyDown(WPARAM vk)
{
    NMTCKEYDOWN kd = {};
    kd.hdr.code = TCN_KEYDOWN;
    kd.wVKey = static_cast<WORD>(vk);
    const HWND hWnd = Handle();
    // The parent hears of the key before it takes effect and may destroy the window or delete
    // tabs, hence the test that follows.
    NotifyParent(kd.hdr);
    if (!::IsWindow(hWnd) || Count() == 0)
        return 0;
    // If neither focus nor selection exists this is -1, and the limits below lead both arrow
    // directions to tab 0.
    const int from = m_focus >= 0 ? m_focus : m_current;
    switch (vk)
    {
    case VK_LEFT:
    case VK_UP:
        SetFocusTab(std::max(from - 1, 0));
        break;
    case VK_RIGHT:
    case VK_DOWN:
        SetFocusTab(std::min(from + 1, Count() - 1));
        break;
    case VK_HOME:
        SetFocusTab(0);
        break;
    case VK_END:
        SetFocusTab(Count() - 1);
        break;
    case VK_SPACE:
    case VK_RETURN:
        // With TCS_BUTTONS the arrows moved only the focus, so these keys do the selecting. Plain
        // tabs were already selected on the way.
        if (Style() & TCS_BUTTONS)
            SelectByUser(m_focus);
        break;
    default:
        return Default(WM_KEYDOWN, vk, 0);
    }
    return 0;
}

void TabControl::OnButtonDown(UINT message, LPARAM lParam)
{
    TCHITTESTINFO info = {};
    info.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int index = HitTest(info);
    const DWORD style = Style();
    const HWND hWnd = Handle();
    // Buttons take the focus on a click only with TCS_FOCUSONBUTTONDOWN, plain tabs whenever
    // TCS_FOCUSNEVER is absent. A right click neither focuses nor selects.
    if (message == WM_LBUTTONDOWN && index >= 0 && !(style & TCS_FOCUSNEVER) &&
        (!(style & TCS_BUTTONS) || (style & TCS_FOCUSONBUTTONDOWN)) && ::GetFocus() != hWnd)
        ::SetFocus(hWnd);
    // The focus change runs the program's handlers, which may destroy the window, so the handle is
    // tested again before the selection.
    if (message == WM_LBUTTONDOWN && index >= 0 && ::IsWindow(hWnd))
        SelectByUser(index);
}

void TabControl::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    NMHDR hdr = {};
    hdr.code = message == WM_LBUTTONUP ? NM_CLICK : NM_RCLICK;
    const HWND hWnd = Handle();
    // On Windows the default handling of WM_RBUTTONUP produces WM_CONTEXTMENU; a nonzero answer to
    // NM_RCLICK suppresses that.
    if (NotifyParent(hdr) == 0 && message == WM_RBUTTONUP && ::IsWindow(hWnd))
        ::DefWindowProc(hWnd, message, wParam, lParam);
}

// The tools are added without TTF_SUBCLASS, so the tip window does not watch the mouse itself and
// needs each move relayed.
void TabControl::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!toolTips || !::IsWindow(toolTips))
        return;
    MSG msg = {};
    msg.hwnd = Handle();
    msg.message = WM_MOUSEMOVE;
    msg.wParam = wParam;
    msg.lParam = lParam;
    ::SendMessage(toolTips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT tabMessage(TabControl* t, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Most messages carry the tab index in wParam; those that use it otherwise read wParam
    // directly.
    const int index = static_cast<int>(wParam);
    switch (message)
    {
    case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(t->images);
    case TCM_SETIMAGELIST:
    {
        // The previous list goes back to the sender and is not destroyed here.
        HIMAGELIST old = t->images;
        t->images = reinterpret_cast<HIMAGELIST>(lParam);
        t->Changed();
        return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETITEMCOUNT:
        return t->Count();
    case TCM_GETITEM:
        return lParam && t->Get(index, *reinterpret_cast<TCITEM*>(lParam));
    case TCM_SETITEM:
        return lParam && t->Set(index, *reinterpret_cast<const TCITEM*>(lParam));
    case TCM_INSERTITEM:
        return lParam ? t->Insert(index, *reinterpret_cast<const TCITEM*>(lParam)) : -1;
    case TCM_DELETEITEM:
        return t->Delete(index);
    case TCM_DELETEALLITEMS:
        t->DeleteAll();
        return TRUE;
    case TCM_GETITEMRECT:
        return lParam && t->ItemRect(index, *reinterpret_cast<RECT*>(lParam));
    case TCM_GETCURSEL:
        return t->Current();
    case TCM_SETCURSEL:
        return t->SetCurrent(index);
    case TCM_GETCURFOCUS:
        return t->Focus();
    case TCM_SETCURFOCUS:
        t->SetFocusTab(index);
        return 0;
    case TCM_HITTEST:
        return lParam ? t->HitTest(*reinterpret_cast<TCHITTESTINFO*>(lParam)) : -1;
    case TCM_ADJUSTRECT:
        if (lParam)
            t->AdjustRect(wParam != 0, *reinterpret_cast<RECT*>(lParam));
        return 0;
    case TCM_SETITEMSIZE:
    {
        // Width is in the low word and height in the high word, in the result as in lParam. A zero
        // leaves that dimension to be measured.
        const LRESULT old = MAKELONG(t->itemSize.cx, t->itemSize.cy);
        t->itemSize = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
        t->Changed();
        return old;
    }
    case TCM_SETPADDING:
        t->padding = {static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
        t->Changed();
        return 0;
    case TCM_SETMINTABWIDTH:
    {
        const int old = t->minWidth;
        t->minWidth = static_cast<int>(lParam);
        t->Changed();
        return old;
    }
    case TCM_GETROWCOUNT:
        return t->RowCount();
    case TCM_GETTOOLTIPS:
        return reinterpret_cast<LRESULT>(t->toolTips);
    case TCM_SETTOOLTIPS:
        t->toolTips = reinterpret_cast<HWND>(wParam);
        t->UpdateTools();
        return 0;
    case TCM_GETEXTENDEDSTYLE:
        return static_cast<LRESULT>(t->exStyle);
    case TCM_SETEXTENDEDSTYLE:
    {
        const DWORD old = t->exStyle;
        // A zero mask means that all bits are replaced; otherwise only the masked ones change.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
        t->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        t->Changed();
        return static_cast<LRESULT>(old);
    }
    case TCM_HIGHLIGHTITEM:
    {
        // Going through Set() with just this bit in the mask leaves the tab's other state bits
        // alone and also repaints.
        TCITEM item = {};
        item.mask = TCIF_STATE;
        item.dwStateMask = TCIS_HIGHLIGHTED;
        item.dwState = LOWORD(lParam) ? TCIS_HIGHLIGHTED : 0;
        return t->Set(index, item);
    }
    case TCM_DESELECTALL:
    case TCM_REMOVEIMAGE:
    case TCM_SETITEMEXTRA:
        t->Changed();
        return TRUE;
    default:
        return 0;
    }
}

LRESULT windowMessage(TabControl* t, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // A DC passed in wParam is drawn on directly; BeginPaint and EndPaint are used only when
        // the control gets its own.
        if (wParam)
        {
            t->Paint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
            return 0;
        }
        else
        {
            PAINTSTRUCT ps;
            if (HDC hdc = ::BeginPaint(hWnd, &ps))
                t->Paint(CDC::FromHandle(hdc));
            ::EndPaint(hWnd, &ps);
            return 0;
        }
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return TRUE;
    case WM_SIZE:
        // Row wrapping, scrolling and the position of bottom tabs depend on the client size.
        t->Changed();
        return t->Default(message, wParam, lParam);
    case WM_KEYDOWN:
        return t->OnKeyDown(wParam);
    case WM_GETDLGCODE:
        // Makes a dialog leave the arrow keys to the control, where OnKeyDown uses them.
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        t->OnButtonDown(message, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        t->OnButtonUp(message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        t->OnMouseMove(wParam, lParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    {
        ::InvalidateRect(hWnd, nullptr, TRUE);
        NMHDR hdr = {};
        hdr.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        t->NotifyParent(hdr);
        return 0;
    }
    case WM_NOTIFY:
    {
        // The tips ask for tab texts: the parent answers, with the tab index as idFrom.
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr && t->toolTips && hdr->hwndFrom == t->toolTips && ::GetParent(hWnd))
            return ::SendMessage(::GetParent(hWnd), WM_NOTIFY, hdr->idFrom, lParam);
        return 0;
    }
    case WM_DESTROY:
        // Destroys the tip window only with TCS_TOOLTIPS, the style under which WM_CREATE makes
        // one. Without that style a window given by TCM_SETTOOLTIPS is left to the program.
        if (t->toolTips && (t->Style() & TCS_TOOLTIPS) && ::IsWindow(t->toolTips))
            ::DestroyWindow(t->toolTips);
        // From here on UpdateTools and OnMouseMove return at once.
        t->toolTips = nullptr;
        return t->Default(message, wParam, lParam);
    default:
        return t->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK TabProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here; later messages find the object through
        // ControlHost::OfType.
        new TabControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    TabControl* t = ControlHost::OfType<TabControl>(hWnd);
    if (!t)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // The tip window needs this window as its parent, so it is created here and not in the
    // constructor. The list has no tabs yet, so no tools are added; Insert does that through
    // Changed().
    if (message == WM_CREATE && (t->Style() & TCS_TOOLTIPS))
    {
        t->toolTips = ::CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hWnd,
                                       nullptr, nullptr, nullptr);
        return t->Default(message, wParam, lParam);
    }
    // The whole range goes to tabMessage, which answers 0 to numbers it does not know instead of
    // passing them to the default handling.
    if (message >= TCM_FIRST && message < TCM_FIRST + 0x100)
        return tabMessage(t, message, wParam, lParam);
    return windowMessage(t, hWnd, message, wParam, lParam);
}

WNDCLASS TabControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TabProc;
    // A class brush given as a system colour is the colour index plus one, so that index 0 is not
    // taken for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = WC_TABCONTROL;
    return wc;
}
} // namespace tarvik::ui
