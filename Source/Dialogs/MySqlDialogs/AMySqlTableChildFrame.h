// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableChildFrame, the tabbed frame of the MySQL table form (document template
// 51): "Tabledata" (the options page AMySqlTableDataDlg, which owns the statements),
// "Columndefinition" (the column grid AMySqlTableFieldDlg, made the first time its tab is shown)
// and "Show DDL". The two pages reach each other only through the frame's two page pointers, null
// until each page registers itself. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AMySqlTableDataDlg;
class AMySqlTableFieldDlg;

class AMySqlTableChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AMySqlTableChildFrame)
public:
    AMySqlTableChildFrame();

    void SetDataDlg(AMySqlTableDataDlg* pPage) { m_pDataDlg = pPage; }
    AMySqlTableDataDlg* GetDataDlg() const { return m_pDataDlg; }
    void SetFieldDlg(AMySqlTableFieldDlg* pPage) { m_pFieldDlg = pPage; }
    AMySqlTableFieldDlg* GetFieldDlg() const { return m_pFieldDlg; }

protected:
    // The context-help style, then the base.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }
    // The frame's toolbar and the context-help toolbar, then the tabs.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }

private:
    AMySqlTableDataDlg* m_pDataDlg = nullptr;   // not owned
    AMySqlTableFieldDlg* m_pFieldDlg = nullptr; // not owned
};
