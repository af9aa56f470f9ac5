// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportView, the document view filled by one report control. It gives every
// list window (session and lock monitors, the MySQL user manager, the forum thread list) the
// column fitting commands (Ctrl+Alt+1 to 4), a context menu with them, full screen and close; a
// report cannot be saved.
#pragma once

#include "Windows/AView.h"
#include "ReportCtrl/CReportCtrl.h"

#include <vector>

class AMenu;
class CImageList;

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

    // The set-up the monitors and the user manager share, on the control made by
    // OnInitialUpdate: selection shown without focus, both grid lines over the whole area
    // (0x0432), the images of bitmap nBitmap (16 pixels each, magenta the mask) into images and
    // the control, the four palette colours, one column per caption (column 0 the image column
    // and the nImageColumns after it 0x5090800, the others text) and the stored layout of
    // "Settings"/"ReportCtrl", or else every column at its own place with its width; the header's no-drop
    // cursor 106 and no header tips.
    void SetUpReport(CImageList& images, UINT nBitmap, const std::vector<CString>& captions,
                     const std::vector<int>& widths, int nImageColumns = 1);
    // A cell's text (at most 4095 bytes) and image (-1 when the cell has none).
    CString GetCellText(int iItem, int iColumn);
    int GetCellImage(int iItem, int iColumn);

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
