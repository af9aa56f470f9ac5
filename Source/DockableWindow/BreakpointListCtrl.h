// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: BreakpointListCtrl, the list of the breakpoint bar: one row per breakpoint of
// the application's list (index 0, the newest, first): the unit with the work tree's image of its
// kind, the line, and "Unchecked" (not sent yet), "Valid" or "Invalid". Delete (menu 1126 or the
// Delete key) and Delete all (1127) take entries out of the application's list; neither touches
// the server session nor the editor's marks. User-interface thread.
#pragma once

#include "ui/CListCtrl.h"

class AMainFrameServices;

class BreakpointListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(BreakpointListCtrl)

public:
    enum : UINT
    {
        kIdDeleteSelected = 1126,
        kIdDeleteAll = 1127,
    };

    BreakpointListCtrl();
    ~BreakpointListCtrl() override;

    // The rows anew from the application's breakpoint list.
    void Refresh();
    // While a row is selected (the first one each time): its breakpoint leaves the list and is
    // deleted, and the row goes. A row whose breakpoint is gone already just goes.
    void DeleteSelected();
    void DeleteAll();

    // The texts of a row for a breakpoint: the unit's label ("owner.name", the name without an
    // owner, nothing without a name), the image of its kind, the status text.
    static CString UnitLabel(const CString& owner, const CString& name);
    static int ImageOfKind(int nKind);
    static CString StatusText(const CString& number, int nSet);

    // The Delete key reaches the list before the main frame's accelerator does.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The work bar's node images of the frame (or of the running program's main frame, when none
    // is given), once the work bar has them.
    void UseNodeImages(AMainFrameServices* pFrame = nullptr);

protected:
    afx_msg void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDeleteSelected();
    afx_msg void OnDeleteAll();
    DECLARE_MESSAGE_MAP()
};
