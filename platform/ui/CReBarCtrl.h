// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the rebar control's constants, the band record and messages (RBS_, RBBS_, RBBIM_,
// RB_) and CReBarCtrl, the control interface of a rebar window: it only sends RB_ messages, which
// CReBar answers (CReBar::GetReBarCtrl gives this view of the rebar). No Qt.
#pragma once

#include "ui/CWnd.h"

// Rebar styles (window style, low word).
#define RBS_TOOLTIPS 0x0100
#define RBS_VARHEIGHT 0x0200
#define RBS_BANDBORDERS 0x0400 // a line between the bands
#define RBS_FIXEDORDER 0x0800
#define RBS_REGISTERDROP 0x1000
#define RBS_AUTOSIZE 0x2000
#define RBS_VERTICALGRIPPER 0x4000
#define RBS_DBLCLKTOGGLE 0x8000

// Band styles.
#define RBBS_BREAK 0x00000001 // the band starts a new row
#define RBBS_FIXEDSIZE 0x00000002
#define RBBS_CHILDEDGE 0x00000004
#define RBBS_HIDDEN 0x00000008
#define RBBS_NOVERT 0x00000010
#define RBBS_FIXEDBMP 0x00000020
#define RBBS_VARIABLEHEIGHT 0x00000040
#define RBBS_GRIPPERALWAYS 0x00000080
#define RBBS_NOGRIPPER 0x00000100
#define RBBS_USECHEVRON 0x00000200

// Fields of REBARBANDINFO that a call reads or fills.
#define RBBIM_STYLE 0x00000001
#define RBBIM_COLORS 0x00000002
#define RBBIM_TEXT 0x00000004
#define RBBIM_IMAGE 0x00000008
#define RBBIM_CHILD 0x00000010
#define RBBIM_CHILDSIZE 0x00000020
#define RBBIM_SIZE 0x00000040
#define RBBIM_BACKGROUND 0x00000080
#define RBBIM_ID 0x00000100
#define RBBIM_IDEALSIZE 0x00000200
#define RBBIM_LPARAM 0x00000400
#define RBBIM_HEADERSIZE 0x00000800

typedef struct tagREBARBANDINFO
{
    UINT cbSize;
    UINT fMask;
    UINT fStyle;
    COLORREF clrFore;
    COLORREF clrBack;
    LPTSTR lpText; // RB_GETBANDINFO copies at most cch bytes (with the terminator) there
    UINT cch;
    int iImage;
    HWND hwndChild;
    UINT cxMinChild;
    UINT cyMinChild;
    UINT cx;
    HBITMAP hbmBack;
    UINT wID;
    UINT cyChild;
    UINT cyMaxChild;
    UINT cyIntegral;
    UINT cxIdeal;
    LPARAM lParam;
    UINT cxHeader;
} REBARBANDINFO, *LPREBARBANDINFO;
typedef const REBARBANDINFO* LPCREBARBANDINFO;
#define REBARBANDINFO_V3_SIZE sizeof(REBARBANDINFO)

#define RB_INSERTBAND (WM_USER + 1)
#define RB_DELETEBAND (WM_USER + 2)
#define RB_SETBANDINFO (WM_USER + 6)
#define RB_GETRECT (WM_USER + 9)
#define RB_GETBANDCOUNT (WM_USER + 12)
#define RB_GETROWCOUNT (WM_USER + 13)
#define RB_GETROWHEIGHT (WM_USER + 14)
#define RB_IDTOINDEX (WM_USER + 16)
#define RB_GETBARHEIGHT (WM_USER + 27)
#define RB_GETBANDINFO (WM_USER + 29)
#define RB_MINIMIZEBAND (WM_USER + 30)
#define RB_MAXIMIZEBAND (WM_USER + 31)
#define RB_SHOWBAND (WM_USER + 35)

class CReBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CReBarCtrl)
public:
    CReBarCtrl();

    UINT GetBandCount() const;
    BOOL GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const;
    BOOL SetBandInfo(UINT uBand, REBARBANDINFO* prbbi);
    // uIndex -1 appends.
    BOOL InsertBand(UINT uIndex, REBARBANDINFO* prbbi);
    BOOL DeleteBand(UINT uBand);
    BOOL GetRect(UINT uBand, LPRECT prc) const;
    UINT GetRowCount() const;
    UINT GetRowHeight(UINT uRow) const;
    UINT GetBarHeight() const;
    int IDToIndex(UINT uBandID) const;
    BOOL ShowBand(UINT uBand, BOOL fShow = TRUE);
    void MinimizeBand(UINT uBand);
    void MaximizeBand(UINT uBand);
};
