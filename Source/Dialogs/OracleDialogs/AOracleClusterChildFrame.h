// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterChildFrame, the tabbed frame of the Oracle cluster
// window (document template 14): "Clusterdata" (the cluster form AOracleClusterDlg, which owns the
// statements), "Columns" (the key column grid AOracleClusterGridView, made the first time its tab
// is chosen) and "Show DDL". Beside the save and context-help toolbars it carries the plus/minus
// toolbar, whose Add column and Drop column act on the "Columns" page. The pages reach each other
// through the frame by page number. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleClusterDlg;
class AOracleClusterGridView;

class AOracleClusterChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleClusterChildFrame)
public:
    enum Page : int
    {
        kFormPage = 0,
        kColumnsPage = 1,
        kShowDDLPage = 2,
    };
    // The tabs 906 "Clusterdata", 907 "Columns" and "Show DDL", title 904 "Cluster".
    AOracleClusterChildFrame();

    // The pages of a view's frame: the form always, the grid once its tab was chosen; null
    // outside a cluster window.
    static AOracleClusterDlg* GetClusterForm(const CWnd* pView);
    static AOracleClusterGridView* GetColumnsPage(const CWnd* pView);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return AChildFrm::PreCreateWindow(cs); }
    // The main toolbar with the save button, the context-help toolbar and the plus/minus
    // toolbar, then the tab strip and the first page.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
