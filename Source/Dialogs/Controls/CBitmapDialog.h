// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CBitmapDialog, a dialog whose client area shows a bitmap (drawn once at the
// top left corner) under transparent statics, check boxes and group boxes; trackbars keep their
// own background. The splash window derives from it. No Qt; user-interface thread only.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CDialog.h"

class CBitmapDialog : public CDialog
{
public:
    // The first bitmap source given is used: a resource name, else a resource id, else a bitmap
    // object (kept by the caller, see AttachBitmap). No source: the default background.
    CBitmapDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr, LPCTSTR lpszResourceName = nullptr,
                  UINT nIDResource = 0, CBitmap* pBitmap = nullptr);
    ~CBitmapDialog() override;

    // A bitmap resource by name, or without one the bitmap file lpszFileName (copied). FALSE
    // (and no bitmap) when it cannot be loaded.
    BOOL LoadBitmap(LPCTSTR lpszResourceName, LPCTSTR lpszFileName = nullptr);
    // A bitmap resource by id; FALSE (and no bitmap) when it does not exist.
    BOOL SetBitmap(UINT nIDResource);
    // A copy of pBitmap owned by the dialog; FALSE (and no bitmap) when it cannot be made.
    BOOL CopyBitmap(CBitmap* pBitmap);
    // Uses pBitmap as it is: the caller keeps it alive while the dialog uses it and deletes it.
    void AttachBitmap(CBitmap* pBitmap);
    // Drops the bitmap (deleting it when the dialog owns it).
    void FreeBitmap();

protected:
    // Makes pBitmap (null for none) the background, owned when bOwns, and shapes the window to it.
    void UseBitmap(CBitmap* pBitmap, BOOL bOwns);
    void UpdateRegion();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CBitmap* m_pBitmap = nullptr; // the background bitmap, or null
    BOOL m_bHasBitmap = FALSE;    // decides whether the background is painted from the bitmap
    BOOL m_bOwnsBitmap = FALSE;   // the dialog made m_pBitmap and deletes it
    HBRUSH m_hNullBrush;          // NULL_BRUSH, the answer for transparent controls
};
