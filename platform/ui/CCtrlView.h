// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CCtrlView, a view whose window is a control of a given window class (the edit,
// list and tree views build on it): the control paints itself, the view adds the document/view
// duties. Used by CEditView, CListView and CTreeView.
#pragma once

#include "core/CString.h"
#include "ui/CView.h"

class CCtrlView : public CView
{
    DECLARE_DYNCREATE(CCtrlView)
public:
    // lpszClass: the control's window class ("Edit", "SysListView32" ...); dwStyle: the styles
    // the control always gets.
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);

    // The control's class and styles.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Nothing: the control paints itself.
    void OnDraw(CDC* pDC) override;

    CString m_strClass;
    DWORD m_dwDefaultStyle;

protected:
    CCtrlView();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
