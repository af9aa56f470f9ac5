// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CAnimateCtrl, the animation control as MFC offers it: it plays an animation
// resource (animations/<id>.png, layout in CommCtrl.h) frame by frame, looped or a given number
// of times, centred in the control (ACS_CENTER) and over the parent's background
// (ACS_TRANSPARENT). Every member sends the animation message (ACM_ ...). Used by the FTP
// transfer progress window and the FTP browser's busy picture.
#pragma once

#include "ui/CWnd.h"
#include "ui/CommCtrl.h"

class CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    CAnimateCtrl();

    // Makes an animation child window (ACS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Opens the animation resource nID (or a named one) and shows its first frame; with
    // ACS_AUTOPLAY it plays at once, looped. FALSE when there is no such resource or it cannot be
    // read. Open(nullptr) closes the animation (the control shows nothing).
    BOOL Open(UINT nID);
    BOOL Open(LPCTSTR lpszName);
    BOOL Close() { return Open(static_cast<LPCTSTR>(nullptr)); }
    // Plays frames nFrom to nTo (0xFFFF: the last frame) nRep times (-1: without end).
    // FALSE when no animation is open.
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    // Shows frame nTo (0xFFFF: the last) without playing.
    BOOL Seek(UINT nTo);
    BOOL IsPlaying() const;
};
