// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColorBtnDlg, the colour button's pop-up (template 5100): twenty colours
// ordered by recent use and "Other..." for the colour dialog. The palette and its ranking are
// process-wide, shared by every colour button. No Qt; user-interface thread only.
#pragma once

#include "ui/CDialog.h"

class CColorBtn;

class CColorBtnDlg : public CDialog
{
public:
    CColorBtnDlg(UINT nIDTemplate, CWnd* pParent);
    ~CColorBtnDlg() override;

    // Releases the capture, then ends the dialog.
    void EndDialog(int nResult);

    // The shared palette (20 colours) and the recent-use rank of each entry (1 newest .. 20).
    static COLORREF s_crColors[20];
    static BYTE s_byUsed[20];
    // Puts both tables back to their first state (tests; a new process starts there).
    static void ResetColors();
    // Makes entry k the most recently used one: entries ranked before it move down one place.
    static void MarkUsed(int k);
    // The entry for colour c: the first holding it, else the least recently used one overwritten
    // with c. The ranks are not changed.
    static int EntryForColor(COLORREF c);

    CColorBtn* m_pParent = nullptr;
    int m_iColor = 0; // the entry chosen (0-19)

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnColor(UINT nID);
    afx_msg void OnOther();
    DECLARE_MESSAGE_MAP()

private:
    void forwardDown(CPoint point, bool bSkipSelf);
};
