// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: StaticControl and StaticProc, the "Static" window class (see StaticControl_p.h).
#include "ui/controls/StaticControl_p.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <cstdlib>

namespace tarvik::ui
{
// Runs the static windows: StaticProc answers the messages, and the control object it creates in
// WM_NCCREATE holds the icon and bitmap handles and does the drawing. A change of text, font,
// image or enabled state only invalidates the window; the next WM_PAINT reaches Paint, which picks
// a branch by style type and leaves text and images to paintText and paintImage. WM_ERASEBKGND is
// answered without erasing, so the branch that paints, or the parent for SS_OWNERDRAW, has to
// cover the background.
StaticControl::StaticControl(WindowWidget* window) : ControlHost(window) {}

// Swaps the handle in its slot and returns the old one without freeing it, so the caller decides
// what becomes of it. Any type other than IMAGE_BITMAP goes to the icon slot, the same choice
// Image() makes.
HANDLE StaticControl::SetImage(UINT nType, HANDLE hImage)
{
    HANDLE& slot = nType == IMAGE_BITMAP ? m_bitmap : m_icon;
    const HANDLE old = slot;
    slot = hImage;
    InvalidateRect(Handle(), nullptr, TRUE);
    return old;
}

void StaticControl::Paint()
{
    const HWND hWnd = Handle();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    CDC* dc = CDC::FromHandle(hDC);
    if (!dc)
        return;
    RECT rc;
    GetClientRect(hWnd, &rc);
    const UINT type = Type();
    switch (type)
    {
    case SS_OWNERDRAW:
    {
        // Filled by position: itemID 0, the whole control as the action, and state 0 until the
        // disabled test below. No background is painted here, so the parent has to cover all of
        // rc.
        DRAWITEMSTRUCT dis = {ODT_STATIC, Id(), 0, ODA_DRAWENTIRE, 0, hWnd, hDC, rc, 0};
        if (Style() & WS_DISABLED)
            dis.itemState |= ODS_DISABLED;
        if (const HWND parent = Parent())
            SendMessage(parent, WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
        break;
    }
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    {
        // The names black, gray and white stand for system colours, so these shapes follow the
        // colour scheme instead of fixed values.
        const int index = (type == SS_BLACKRECT || type == SS_BLACKFRAME) ? COLOR_WINDOWFRAME
                          : (type == SS_GRAYRECT || type == SS_GRAYFRAME) ? COLOR_BTNSHADOW
                                                                          : COLOR_BTNHIGHLIGHT;
        CBrush* brush = CBrush::FromHandle(GetSysColorBrush(index));
        // Relies on the numeric order of the styles: the filled types (4 to 6) come before the
        // frame types (7 to 9).
        if (type <= SS_WHITERECT)
            dc->FillRect(&rc, brush);
        else
        {
            dc->FillRect(&rc, CBrush::FromHandle(CtlColor(WM_CTLCOLORSTATIC, hDC)));
            dc->FrameRect(&rc, brush);
        }
        break;
    }
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT:
    case SS_ETCHEDFRAME:
        dc->FillRect(&rc, CBrush::FromHandle(CtlColor(WM_CTLCOLORSTATIC, hDC)));
        // A horizontal or vertical line is one side of an etched rectangle, so it lies along the
        // top or left edge however large the control is.
        dc->DrawEdge(&rc, EDGE_ETCHED,
                     type == SS_ETCHEDHORZ   ? BF_TOP
                     : type == SS_ETCHEDVERT ? BF_LEFT
                                             : BF_RECT);
        break;
    case SS_ICON:
    case SS_BITMAP:
        paintImage(hDC, rc);
        break;
    default:
        paintText(hDC, rc);
        break;
    }
    // Drawn after the content, so the edge lies on top of whatever the branch painted.
    if (Style() & SS_SUNKEN)
        dc->DrawEdge(&rc, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(hWnd, &ps);
}

void StaticControl::paintText(HDC hDC, const RECT& rc)
{
    CDC* dc = CDC::FromHandle(hDC);
    const DWORD style = Style();
    // The parent chooses colours and may select a font; the window's font comes first.
    const HGDIOBJ oldFont = Window()->font ? dc->SelectObject(static_cast<HGDIOBJ>(Window()->font)) : nullptr;
    const HBRUSH brush = CtlColor(WM_CTLCOLORSTATIC, hDC);
    RECT area = rc;
    // A hollow brush paints nothing, and no erase came before, so the old text would show through
    // the new; the parent's background is drawn instead.
    if (IsHollow(brush))
        FillFromParent(hDC, area);
    else
        dc->FillRect(&area, CBrush::FromHandle(brush));
    UINT format = DT_EXPANDTABS;
    switch (Type())
    {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format |= DT_SINGLELINE;
        break;
    // Long lines are not wrapped, but line breaks in the text still start new lines because
    // DT_SINGLELINE is not set.
    case SS_LEFTNOWORDWRAP:
        break;
    default:
        format |= DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapping is taken out: SS_CENTER gives
    // DT_CENTER | DT_WORDBREAK, which becomes DT_CENTER | DT_VCENTER | DT_SINGLELINE.
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
    // The ellipsis styles are values of a two-bit field, not separate flags: SS_WORDELLIPSIS has
    // both the end and path bits set, so the masked value must be compared as a whole.
    switch (style & SS_ELLIPSISMASK)
    {
    case SS_ENDELLIPSIS:
        format |= DT_END_ELLIPSIS;
        break;
    case SS_PATHELLIPSIS:
        format |= DT_PATH_ELLIPSIS;
        break;
    case SS_WORDELLIPSIS:
        format |= DT_WORD_ELLIPSIS;
        break;
    default:
        break;
    }
    // Must come after the WM_CTLCOLORSTATIC request, so that gray replaces a text colour the
    // parent has set.
    if (style & WS_DISABLED)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(Window()->text, &area, format);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void StaticControl::paintImage(HDC hDC, const RECT& rc)
{
    CDC* dc = CDC::FromHandle(hDC);
    RECT area = rc;
    dc->FillRect(&area, CBrush::FromHandle(CtlColor(WM_CTLCOLORSTATIC, hDC)));
    const bool center = (Style() & SS_CENTERIMAGE) != 0;
    // Without an icon, an SS_ICON control falls through to the bitmap slot; an SS_BITMAP control
    // never looks at the icon slot.
    if (Type() == SS_ICON && m_icon)
    {
        const int cx = GetSystemMetrics(SM_CXICON);
        const int cy = GetSystemMetrics(SM_CYICON);
        // The client rectangle starts at 0, so rc.right is its width: 100 wide with a 32 pixel
        // icon gives x = 34.
        const int x = center ? (rc.right - cx) / 2 : 0;
        const int y = center ? (rc.bottom - cy) / 2 : 0;
        dc->DrawIcon(x, y, static_cast<HICON>(m_icon));
        return;
    }
    CBitmap* bitmap = m_bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(m_bitmap)) : nullptr;
    BITMAP bm = {};
    if (!bitmap || !bitmap->GetBitmap(&bm))
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return;
    CBitmap* old = memory.SelectObject(bitmap);
    // A bitmap larger than the control gets a negative origin and is cropped equally on both
    // sides: (20 - 32) / 2 = -6.
    const int x = center ? (rc.right - bm.bmWidth) / 2 : 0;
    const int y = center ? (rc.bottom - bm.bmHeight) / 2 : 0;
    dc->BitBlt(x, y, bm.bmWidth, bm.bmHeight, &memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before that DC goes away, and a bitmap can be selected
    // into only one DC at a time.
    memory.SelectObject(old);
}

// ---- The window procedure ------------------------------------------------------------------------

LRESULT CALLBACK StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        auto* s = new StaticControl(w);
        // An icon or bitmap static names its image resource in the window text ("#id" or a name).
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        const LPCTSTR name = cs ? cs->lpszName : nullptr;
        if (name && *name && (s->Type() == SS_ICON || s->Type() == SS_BITMAP))
        {
            // "#101" becomes resource number 101; any other text is taken as the resource name.
            const LPCTSTR resource = name[0] == '#' ? MAKEINTRESOURCE(std::atoi(name + 1)) : name;
            const UINT type = s->Type() == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP;
            s->SetImage(type, LoadImage(nullptr, resource, type, 0, 0, LR_SHARED));
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    // Finds the object created in WM_NCCREATE; a message that arrives while there is none gets
    // default handling.
    StaticControl* s = ControlHost::OfType<StaticControl>(hWnd);
    if (!s)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    const bool notify = (s->Style() & SS_NOTIFY) != 0;
    switch (message)
    {
    case WM_PAINT:
        s->Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // painting fills the whole control
    case WM_SETTEXT:
        ::DefWindowProc(hWnd, message, wParam, lParam);
        // Comes after the default handling, which stores the text that the repaint reads.
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case WM_SETFONT:
        s->Default(message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Only a static that reports clicks takes the mouse; the others let it through.
        return notify ? s->Default(message, wParam, lParam) : HTTRANSPARENT;
    case WM_ENABLE:
        InvalidateRect(hWnd, nullptr, TRUE);
        if (notify)
            s->NotifyCommand(wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_LBUTTONDOWN:
        if (notify)
            s->NotifyCommand(STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify)
            s->NotifyCommand(STN_DBLCLK);
        return 0;
    // The older message carries the handle in wParam and implies the icon type; STM_SETIMAGE has
    // the type in wParam and the handle in lParam.
    case STM_SETICON:
        return reinterpret_cast<LRESULT>(s->SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(s->Image(IMAGE_ICON));
    case STM_SETIMAGE:
        return reinterpret_cast<LRESULT>(
            s->SetImage(static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam)));
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(s->Image(static_cast<UINT>(wParam)));
    default:
        return s->Default(message, wParam, lParam);
    }
}

WNDCLASS StaticControlClass()
{
    WNDCLASS wc = {};
    // Without CS_DBLCLKS no WM_LBUTTONDBLCLK would arrive, and STN_DBLCLK would never be sent.
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = StaticProc;
    wc.lpszClassName = WC_STATIC;
    return wc;
}
} // namespace tarvik::ui
