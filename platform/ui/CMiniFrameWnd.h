// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMiniFrameWnd, a frame with a small caption (a tool window), for floating
// palettes and the floating frames of docking bars.
#pragma once

#include "ui/CFrameWnd.h"

// Mini-frame styles.
#define MFS_SYNCACTIVE 0x00000100L  // the frame looks active while its owner is
#define MFS_4THICKFRAME 0x00000200L // sizable frame without the corners
#define MFS_THICKFRAME 0x00000400L  // sizable frame
#define MFS_MOVEFRAME 0x00000800L   // the whole frame moves the window
#define MFS_BLOCKSYSMENU 0x00001000L

class CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();

    // A tool window owned by pParentWnd; MFS_THICKFRAME makes it sizable. FALSE on failure.
    BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = nullptr, UINT nID = 0);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
