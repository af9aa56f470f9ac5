// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportView, the document view filled by one report control. It gives every
// list window (session and lock monitors, the MySQL user manager, the forum thread list) the
// column fitting commands (Ctrl+Alt+1 to 4), a context menu with them, full screen and close; a
// report cannot be saved.
#pragma once

#include "AView.h"
#include "CReportCtrl.h"

class AMenu;

// Column fitting commands of every report view.
#define ID_REPORT_FIT_BEST 8904     // the larger of caption and widest cell text
#define ID_REPORT_FIT_HEADER 8905   // the caption
#define ID_REPORT_FIT_VALUES 8906   // the widest cell text
#define ID_REPORT_FIT_CONSTANT 8907 // 100 pixels

class CReportView : public AView
{
    DECLARE_DYNCREATE(CReportView)
public:
    ~CReportView() override;

    CReportCtrl& GetReportCtrl() { return m_wndReport; }
    // With fewer than two rows selected: the fitting commands and the derived view's own in a popup
    // at the screen point, commands to this view. FALSE when nothing was shown.
    BOOL ShowContextMenu(CWnd* pWnd, CPoint point);
    // The width command nCommand gives column c: captions and cells measured on the view's DC.
    int GetFitWidth(UINT nCommand, int iColumn);

    // Derived views add their own commands to the context menu.
    virtual void AddContextMenuItems(AMenu* pMenu);
    // Removes the detail rows under an expanded row (nothing here).
    virtual void CollapseItem(int iRow);
    // Inserts an expanded row's detail rows and returns how many; -1 here.
    virtual int ExpandItem(int iRow);

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL DestroyWindow() override;

protected:
    CReportView();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSave();
    afx_msg void OnUpdateSave(CCmdUI* pCmdUI);
    afx_msg void OnFitColumns(UINT nCommand);
    DECLARE_MESSAGE_MAP()

    CReportCtrl m_wndReport;
    BOOL m_bCreated = FALSE;
};
