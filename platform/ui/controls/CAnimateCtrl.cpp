// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CAnimateCtrl, messages to an animation control (see CAnimateCtrl.h).
#include "ui/CAnimateCtrl.h"

// Drives an animation control by turning each call into an ACM_ message to m_hWnd and casting the
// reply to BOOL, so the window has to exist first.
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

CAnimateCtrl::CAnimateCtrl() = default;

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(ANIMATE_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(UINT nID)
{
    return Open(MAKEINTRESOURCE(nID));
}

BOOL CAnimateCtrl::Open(LPCTSTR lpszName)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, ACM_OPEN, 0, reinterpret_cast<LPARAM>(lpszName)));
}

BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep)
{
    // The start frame goes in the low word and the end frame in the high word, 16 bits each: an
    // nTo of -1 arrives as 65535.
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, ACM_PLAY, static_cast<WPARAM>(nRep), MAKELPARAM(nFrom, nTo)));
}

BOOL CAnimateCtrl::Stop()
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, ACM_STOP, 0, 0));
}

BOOL CAnimateCtrl::Seek(UINT nTo)
{
    // Seeking is a play of one frame, once: Seek(5) plays from 5 to 5.
    return static_cast<BOOL>(::SendMessage(m_hWnd, ACM_PLAY, 1, MAKELPARAM(nTo, nTo)));
}

BOOL CAnimateCtrl::IsPlaying() const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, ACM_ISPLAYING, 0, 0));
}
