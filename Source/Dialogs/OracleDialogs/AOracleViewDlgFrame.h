// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDlgFrame, the tabbed frame of the view window (document
// template 25): "Viewdata" (AOracleViewDlg), "Source" (AOracleViewView), "Comments"
// (AOracleViewCommentDlg), then "Show DDL". A page's view exists only from the first time its tab
// was chosen; the pages reach each other through GetPage. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class CView;
class CWnd;

class AOracleViewDlgFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleViewDlgFrame)
public:
    // The pages, in tab order.
    enum Page
    {
        kMainPage = 0,
        kSourcePage = 1,
        kCommentsPage = 2,
        kShowDDLPage = 3,
    };

    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

    // The view of page nPage of the tabbed frame pView sits in; null outside a tabbed frame and
    // while that page's view has not been made.
    static CView* GetPage(CWnd* pView, int nPage);

protected:
    AOracleViewDlgFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};
