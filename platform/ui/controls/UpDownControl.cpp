// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: UpDownControl and UpDownProc, the up-down window class (see UpDownControl_p.h).
#include "ui/controls/UpDownControl_p.h"

#include "core/StringFormat.h"
#include "ui/CDC.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <climits>
#include <map>
#include <cstdlib>
#include <string>

namespace tarvik::ui
{
namespace
{
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstDelay = 400;  // ms before a held arrow starts repeating
constexpr UINT kRepeatDelay = 100; // ms between repeats

// The number as the buddy shows it: thousands separated unless UDS_NOTHOUSANDS, hexadecimal in
// base 16.
CString formatPos(int nPos, int nBase, bool bThousands)
{
    if (nBase == 16)
        return AfxFormatString("0x%04X", static_cast<unsigned>(nPos) & 0xFFFF);
    const std::string digits = std::to_string(std::abs(static_cast<long long>(nPos)));
    std::string shown = nPos < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (bThousands && i > 0 && (digits.size() - i) % 3 == 0)
            shown.push_back(',');
        shown.push_back(digits[i]);
    }
    return CString(shown.c_str());
}

bool parsePos(const CString& text, int nBase, int& nPos)
{
    std::string s;
    for (char c : text.str())
    {
        if (c != ',' && c != ' ')
            s.push_back(c);
    }
    if (s.empty())
        return false;
    char* end = nullptr;
    const long value = std::strtol(s.c_str(), &end, nBase == 16 ? 16 : 10);
    if (!end || *end || value < INT_MIN || value > INT_MAX)
        return false;
    nPos = static_cast<int>(value);
    return true;
}
// Buddies whose arrow keys step their up-down control (UDS_ARROWKEYS): the buddy's window
// procedure is replaced, as the control subclasses its buddy on Windows (user-interface thread).
struct BuddyLink
{
    HWND spin;
    WNDPROC previous;
};
std::map<HWND, BuddyLink>& buddyLinks()
{
    static auto* links = new std::map<HWND, BuddyLink>;
    return *links;
}

LRESULT CALLBACK buddyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = buddyLinks().find(hWnd);
    if (it == buddyLinks().end())
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    const BuddyLink link = it->second;
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && link.spin)
    {
        if (UpDownControl* spin = ControlHost::OfType<UpDownControl>(link.spin);
            spin && IsWindowEnabled(link.spin))
        {
            spin->Step(wParam == VK_UP);
            return 0;
        }
    }
    if (message == WM_NCDESTROY)
        buddyLinks().erase(hWnd);
    const LRESULT result = CallWindowProc(link.previous, hWnd, message, wParam, lParam);
    return message == WM_GETDLGCODE ? result | DLGC_WANTARROWS : result;
}

// Gives a buddy back its own procedure. When a later subclass sits on top of ours, ours stays in
// the buddy's chain (and in the table, until the buddy goes) and only passes messages on.
void unlinkBuddy(HWND hBuddy, HWND hSpin)
{
    auto it = buddyLinks().find(hBuddy);
    if (it == buddyLinks().end() || it->second.spin != hSpin)
        return;
    if (IsWindow(hBuddy) && reinterpret_cast<WNDPROC>(GetWindowLongPtr(hBuddy, GWLP_WNDPROC)) != buddyProc)
    {
        it->second.spin = nullptr;
        return;
    }
    if (IsWindow(hBuddy))
        SetWindowLongPtr(hBuddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
    buddyLinks().erase(it);
}
} // namespace

UpDownControl::UpDownControl(WindowWidget* window) : ControlHost(window) {}

UpDownControl::~UpDownControl()
{
    if (buddy)
        unlinkBuddy(buddy, Handle());
}

bool UpDownControl::SyncFromBuddy()
{
    if (!buddy || !(Style() & UDS_SETBUDDYINT) || !IsWindow(buddy))
        return true;
    char text[64] = "";
    GetWindowText(buddy, text, sizeof text);
    int value = 0;
    if (!parsePos(CString(text), base, value) || value < std::min(lower, upper) ||
        value > std::max(lower, upper))
        return false;
    pos = value;
    return true;
}

void UpDownControl::SetPos(int nPos)
{
    pos = std::clamp(nPos, std::min(lower, upper), std::max(lower, upper));
    if (buddy && (Style() & UDS_SETBUDDYINT) && IsWindow(buddy))
        SetWindowText(buddy, formatPos(pos, base, !(Style() & UDS_NOTHOUSANDS)));
}

void UpDownControl::SetBuddy(HWND hBuddy)
{
    if (buddy)
        unlinkBuddy(buddy, Handle());
    buddy = hBuddy;
    const DWORD style = Style();
    if (buddy && (style & UDS_ARROWKEYS) && IsWindow(buddy))
    {
        // Our procedure is in the buddy's chain once at most: a buddy already hooked (for another
        // spin, or by an earlier link now under a later subclass) just changes hands.
        auto it = buddyLinks().find(buddy);
        if (it != buddyLinks().end())
            it->second.spin = Handle();
        else
        {
            const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC));
            buddyLinks()[buddy] = BuddyLink{Handle(), previous};
            SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buddyProc));
        }
    }
    if (!buddy || !(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)))
        return;
    // The arrows sit against the buddy's side, as high as the buddy, which gives up the room.
    RECT mine;
    RECT other;
    GetWindowRect(Handle(), &mine);
    GetWindowRect(buddy, &other);
    const HWND parent = Parent();
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&other), 2);
    const int width = mine.right - mine.left;
    const int height = other.bottom - other.top;
    const int buddyWidth = std::max<int>(other.right - other.left - width, 0);
    if (style & UDS_ALIGNRIGHT)
    {
        MoveWindow(buddy, other.left, other.top, buddyWidth, height, TRUE);
        MoveWindow(Handle(), other.left + buddyWidth, other.top, width, height, TRUE);
    }
    else
    {
        MoveWindow(Handle(), other.left, other.top, width, height, TRUE);
        MoveWindow(buddy, other.left + width, other.top, buddyWidth, height, TRUE);
    }
}

void UpDownControl::Step(bool bUp)
{
    SyncFromBuddy();
    const int direction = upper >= lower ? 1 : -1;
    NMUPDOWN nm = {};
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = pos;
    nm.iDelta = (bUp ? 1 : -1) * direction * std::max(increment, 1);
    const HWND hWnd = Handle();
    if (NotifyParent(nm.hdr) || !IsWindow(hWnd))
        return; // refused
    const int low = std::min(lower, upper);
    const int high = std::max(lower, upper);
    long long next = static_cast<long long>(pos) + nm.iDelta;
    if (next > high)
        next = (Style() & UDS_WRAP) ? low : high;
    else if (next < low)
        next = (Style() & UDS_WRAP) ? high : low;
    if (next == pos && !(Style() & UDS_WRAP))
        return;
    SetPos(static_cast<int>(next));
    if (IsWindow(hWnd))
        scrolled(SB_THUMBPOSITION);
}

void UpDownControl::scrolled(UINT code)
{
    const HWND parent = Parent();
    if (!parent)
        return;
    const UINT message = (Style() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(parent, message, MAKEWPARAM(code, static_cast<WORD>(pos)),
                reinterpret_cast<LPARAM>(Handle()));
}

bool UpDownControl::upHalf(LPARAM lParam) const
{
    RECT rc;
    GetClientRect(Handle(), &rc);
    if (Style() & UDS_HORZ)
        return GET_X_LPARAM(lParam) >= rc.right / 2; // the right arrow counts up
    return GET_Y_LPARAM(lParam) < rc.bottom / 2;
}

void UpDownControl::Mouse(UINT message, LPARAM lParam)
{
    const HWND hWnd = Handle();
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        if (!IsWindowEnabled(hWnd))
            return;
        const bool up = upHalf(lParam);
        m_pressed = up ? 1 : -1;
        m_repeats = 0;
        SetCapture(hWnd);
        InvalidateRect(hWnd, nullptr, FALSE);
        Step(up);
        if (IsWindow(hWnd))
            SetTimer(hWnd, kRepeatTimer, kFirstDelay, nullptr);
        break;
    }
    case WM_LBUTTONUP:
        if (!m_pressed)
            return;
        m_pressed = 0;
        KillTimer(hWnd, kRepeatTimer);
        if (GetCapture() == hWnd)
            ReleaseCapture();
        InvalidateRect(hWnd, nullptr, FALSE);
        scrolled(SB_ENDSCROLL);
        break;
    default:
        break;
    }
}

void UpDownControl::Timer()
{
    if (!m_pressed)
    {
        KillTimer(Handle(), kRepeatTimer);
        return;
    }
    if (m_repeats++ == 0)
        SetTimer(Handle(), kRepeatTimer, kRepeatDelay, nullptr);
    Step(m_pressed > 0);
}

void UpDownControl::Paint()
{
    const HWND hWnd = Handle();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (CDC* dc = CDC::FromHandle(hDC))
    {
        RECT rc;
        GetClientRect(hWnd, &rc);
        const bool horizontal = (Style() & UDS_HORZ) != 0;
        RECT first = rc;
        RECT second = rc;
        if (horizontal)
            first.right = second.left = rc.right / 2;
        else
            first.bottom = second.top = rc.bottom / 2;
        const UINT disabled = IsWindowEnabled(hWnd) ? 0 : DFCS_INACTIVE;
        // first: up (or left, which counts down), second: down (or right, which counts up)
        const bool firstPressed = horizontal ? m_pressed < 0 : m_pressed > 0;
        const bool secondPressed = horizontal ? m_pressed > 0 : m_pressed < 0;
        dc->DrawFrameControl(&first, DFC_SCROLL,
                             (horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | disabled |
                                 (firstPressed ? DFCS_PUSHED : 0));
        dc->DrawFrameControl(&second, DFC_SCROLL,
                             (horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | disabled |
                                 (secondPressed ? DFCS_PUSHED : 0));
    }
    EndPaint(hWnd, &ps);
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT rangeMessage(UpDownControl* u, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case UDM_SETRANGE:
        u->upper = static_cast<short>(LOWORD(lParam));
        u->lower = static_cast<short>(HIWORD(lParam));
        u->pos = std::clamp(u->pos, std::min(u->lower, u->upper), std::max(u->lower, u->upper));
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<short>(u->upper), static_cast<short>(u->lower));
    case UDM_SETRANGE32:
        u->lower = static_cast<int>(wParam);
        u->upper = static_cast<int>(lParam);
        u->pos = std::clamp(u->pos, std::min(u->lower, u->upper), std::max(u->lower, u->upper));
        return 0;
    case UDM_GETRANGE32:
        if (auto* p = reinterpret_cast<LPINT>(wParam))
            *p = u->lower;
        if (auto* p = reinterpret_cast<LPINT>(lParam))
            *p = u->upper;
        return 0;
    default:
        return u->Default(message, wParam, lParam);
    }
}

LRESULT updownMessage(UpDownControl* u, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case UDM_SETPOS:
    case UDM_SETPOS32:
    {
        u->SyncFromBuddy();
        const int old = u->pos;
        u->SetPos(message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam));
        return old;
    }
    case UDM_GETPOS:
    {
        const bool ok = u->SyncFromBuddy();
        return MAKELONG(static_cast<short>(u->pos), ok ? 0 : 1);
    }
    case UDM_GETPOS32:
    {
        const bool ok = u->SyncFromBuddy();
        if (auto* error = reinterpret_cast<BOOL*>(lParam))
            *error = ok ? FALSE : TRUE;
        return u->pos;
    }
    case UDM_SETBUDDY:
    {
        const HWND old = u->buddy;
        u->SetBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(u->buddy);
    case UDM_SETBASE:
    {
        if (wParam != 10 && wParam != 16)
            return 0;
        const int old = u->base;
        u->base = static_cast<int>(wParam);
        u->SetPos(u->pos);
        return old;
    }
    case UDM_GETBASE:
        return u->base;
    case UDM_SETACCEL:
    {
        const auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
        if (!accel || wParam == 0)
            return FALSE;
        u->increment = static_cast<int>(accel[0].nInc);
        return TRUE;
    }
    case UDM_GETACCEL:
        if (auto* accel = reinterpret_cast<UDACCEL*>(lParam); accel && wParam > 0)
        {
            accel[0].nSec = 0;
            accel[0].nInc = static_cast<UINT>(u->increment);
            return 1;
        }
        return 0;
    default:
        return rangeMessage(u, message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new UpDownControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    UpDownControl* u = ControlHost::OfType<UpDownControl>(hWnd);
    if (!u)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_CREATE:
        // UDS_AUTOBUDDY: the window made just before this one is the buddy.
        if (u->Style() & UDS_AUTOBUDDY)
        {
            if (const HWND prev = GetWindow(hWnd, GW_HWNDPREV))
            {
                u->SetBuddy(prev);
                u->SetPos(u->pos);
            }
        }
        return 0;
    case WM_PAINT:
        u->Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        u->Mouse(message, lParam);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
        {
            u->Timer();
            return 0;
        }
        return u->Default(message, wParam, lParam);
    case WM_ENABLE:
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_DESTROY:
        u->SetBuddy(nullptr);
        return u->Default(message, wParam, lParam);
    default:
        return updownMessage(u, message, wParam, lParam);
    }
}

WNDCLASS UpDownControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = UpDownProc;
    wc.lpszClassName = UPDOWN_CLASS;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    return wc;
}
} // namespace tarvik::ui
