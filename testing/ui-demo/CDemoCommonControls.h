// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoCommonControls, a window owned by the frame that
// shows the common controls — a tab strip whose pages hold a tree (with tips and label editing),
// a date picker with a month calendar, and a rich edit with coloured words.
#pragma once

#include "ui/CDateTimeCtrl.h"
#include "ui/CMonthCalCtrl.h"
#include "ui/CRichEditCtrl.h"
#include "ui/CTabCtrl.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CTreeCtrl.h"

class CDemoCommonControls : public CWnd
{
public:
    BOOL Create(CWnd* pOwner);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeEndEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ShowPage(int nPage);
    void FillTree();
    void FillText();

    CTabCtrl m_tabs;
    CTreeCtrl m_tree;
    CToolTipCtrl m_tips;
    CDateTimeCtrl m_date;
    CMonthCalCtrl m_calendar;
    CRichEditCtrl m_text;
};
