// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableChildFrame, the tabbed frame of the Oracle table window
// (document template 24): "Tabledata" (the table form AOracleTableDlg, which owns the
// statements), "Columndefinition" (the column grid AOracleTableFieldDlg, made the first time its
// tab is chosen) and "Show DDL". The two pages find each other only through the frame's two page
// pointers, null until each page registers itself; the frame owns neither. User-interface thread
// only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleTableDlg;
class AOracleTableFieldDlg;

class AOracleTableChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleTableChildFrame)
public:
    // The tabs 1819 "Tabledata", 1827 "Columndefinition" and "Show DDL", title 520 "Tables".
    AOracleTableChildFrame();

    void SetTableForm(AOracleTableDlg* pForm) { m_pTableForm = pForm; }
    AOracleTableDlg* GetTableForm() const { return m_pTableForm; }
    void SetColumnPage(AOracleTableFieldDlg* pPage) { m_pColumnPage = pPage; }
    AOracleTableFieldDlg* GetColumnPage() const { return m_pColumnPage; }

protected:
    // The context-help style, then AChildFrm's placement.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }
    // The context-help style, the edit toolbar and the context-help toolbar, then the tab strip
    // and the first page.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

private:
    AOracleTableDlg* m_pTableForm = nullptr;       // not owned
    AOracleTableFieldDlg* m_pColumnPage = nullptr; // not owned
};
