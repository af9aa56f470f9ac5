// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: AnimateControl and AnimateProc, the animation window class (see AnimateControl_p.h).
#include "ui/controls/AnimateControl_p.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/gdi/CDC_p.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// Play starts this timer, AnimateProc passes its ticks to Step, and Stop kills it. Other timer ids
// go to the default handling.
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kLastFrame = 0xFFFF;
} // namespace

AnimateControl::AnimateControl(WindowWidget* window) : ControlHost(window) {}

// Closes whatever is open before it loads, so a failed load leaves the control empty. The image is
// a horizontal strip, cut here into equally wide frames.
bool AnimateControl::Open(LPCTSTR lpszName)
{
    // Has to come before the frames are cleared: it ends the timer and, if something was playing,
    // sends ACN_STOP.
    Stop();
    m_frames.clear();
    m_nFrame = 0;
    InvalidateRect(Handle(), nullptr, TRUE);
    if (!lpszName)
        return true;
    const CString path = CResourceManager::Instance().FindImage("animations", lpszName);
    QImage strip;
    if (path.IsEmpty() || !strip.load(QString::fromUtf8(path.GetString())) || strip.isNull())
        return false;
    strip = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool ok = false;
    int count = strip.text(QStringLiteral("Frames")).toInt(&ok);
    // Without a usable "Frames" text the frames are taken as square: a 192 x 32 strip gives 6. A
    // strip narrower than it is high counts as one frame.
    if (!ok || count <= 0)
        count = std::max(1, strip.width() / std::max(1, strip.height()));
    // Integer division leaves out surplus columns: 100 pixels in 3 frames give 33 each and drop
    // the last column. More frames than columns gives 0 and fails below.
    const int width = strip.width() / count;
    if (width <= 0)
        return false;
    const int interval = strip.text(QStringLiteral("Interval")).toInt(&ok);
    m_nInterval = ok && interval > 0 ? interval : 100;
    for (int i = 0; i < count; ++i)
        m_frames.push_back(strip.copy(i * width, 0, width, strip.height()));
    if (Style() & ACS_AUTOPLAY)
        Play(0, kLastFrame, -1);
    return true;
}

bool AnimateControl::Play(UINT nFrom, UINT nTo, int nRep)
{
    if (m_frames.empty())
        return false;
    const int last = static_cast<int>(m_frames.size()) - 1;
    // Both ends are limited to the existing frames and put in order: with 8 frames, 5 to 2 plays 2
    // to 5, and 0 to 100 plays 0 to 7.
    m_nFrom = std::min(static_cast<int>(nFrom), last);
    m_nTo = nTo == kLastFrame ? last : std::min(static_cast<int>(nTo), last);
    if (m_nTo < m_nFrom)
        std::swap(m_nFrom, m_nTo);
    m_nFrame = m_nFrom;
    InvalidateRect(Handle(), nullptr, TRUE);
    if (nRep == 0)
        return true;
    // A seek (one play of one frame) only shows the frame.
    if (nRep == 1 && m_nFrom == m_nTo)
        return true;
    // The play now starting is already taken off: 3 plays leave 2 in m_nRepeat.
    m_nRepeat = nRep < 0 ? -1 : nRep - 1;
    // A new range given while playing does not send a second ACN_START.
    if (!m_bPlaying)
    {
        m_bPlaying = true;
        NotifyCommand(ACN_START);
    }
    ::SetTimer(Handle(), kFrameTimer, static_cast<UINT>(m_nInterval), nullptr);
    return true;
}

bool AnimateControl::Stop(bool bNotify)
{
    if (!m_bPlaying)
        return true;
    m_bPlaying = false;
    ::KillTimer(Handle(), kFrameTimer);
    if (bNotify)
        NotifyCommand(ACN_STOP);
    return true;
}

// At the end of the range it either starts the next play or stops. Two plays of frames 0 to 2 show
// 0, 1, 2, 0, 1, 2; the tick after that calls Stop, and frame 2 stays on view. A repeat count of
// -1 is never reduced, so it never runs out.
void AnimateControl::Step()
{
    // A tick that still arrives after Stop must not move the frame.
    if (!m_bPlaying)
        return;
    if (m_nFrame < m_nTo)
        ++m_nFrame;
    else if (m_nRepeat != 0)
    {
        if (m_nRepeat > 0)
            --m_nRepeat;
        m_nFrame = m_nFrom;
    }
    else
    {
        Stop();
        return;
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

void AnimateControl::Paint()
{
    const HWND hWnd = Handle();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    CDC* dc = CDC::FromHandle(hDC);
    if (!dc)
        return;
    CRect rc;
    GetClientRect(hWnd, &rc);
    if (Style() & ACS_TRANSPARENT)
        dc->FillRect(&rc, CBrush::FromHandle(CtlColor(WM_CTLCOLORSTATIC, hDC)));
    else
        dc->FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    if (!m_frames.empty())
    {
        const QImage& frame =
            m_frames[static_cast<size_t>(std::clamp(m_nFrame, 0, int(m_frames.size()) - 1))];
        const bool center = (Style() & ACS_CENTER) != 0;
        // The offset turns negative for a frame larger than the control: 48 pixels in 40 start at
        // -4, which cuts off both sides equally.
        const int x = center ? (rc.Width() - frame.width()) / 2 : 0;
        const int y = center ? (rc.Height() - frame.height()) / 2 : 0;
        CDCPrivate* p = CDCPrivate::fromHandle(hDC);
        if (QPainter* painter = p ? p->painter() : nullptr)
            painter->drawImage(p->toDevice(x, y), frame);
    }
    EndPaint(hWnd, &ps);
}

// ---- The window procedure ------------------------------------------------------------------------

LRESULT CALLBACK AnimateProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        // The pointer is not kept here; later messages find the control through
        // ControlHost::OfType.
        new AnimateControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    AnimateControl* a = ControlHost::OfType<AnimateControl>(hWnd);
    if (!a)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
        a->Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // painting fills the whole control
    case WM_TIMER:
        if (wParam == kFrameTimer)
        {
            a->Step();
            return 0;
        }
        return a->Default(message, wParam, lParam);
    case ACM_OPEN:
        return a->Open(reinterpret_cast<LPCTSTR>(lParam)) ? TRUE : FALSE;
    case ACM_PLAY:
        // The low word of lParam is the first frame, the high word the last, and wParam the number
        // of plays: 0xFFFF0000 with -1 loops over the whole animation.
        return a->Play(LOWORD(lParam), HIWORD(lParam), static_cast<int>(wParam)) ? TRUE : FALSE;
    case ACM_STOP:
        return a->Stop() ? TRUE : FALSE;
    case ACM_ISPLAYING:
        return a->IsPlaying() ? TRUE : FALSE;
    case WM_DESTROY:
        a->Stop(false);
        return a->Default(message, wParam, lParam);
    default:
        return a->Default(message, wParam, lParam);
    }
}

WNDCLASS AnimateControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_PARENTDC;
    wc.lpfnWndProc = AnimateProc;
    wc.lpszClassName = ANIMATE_CLASS;
    // A class background given as a system colour is its index plus one, so that index 0 differs
    // from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    return wc;
}
} // namespace tarvik::ui
