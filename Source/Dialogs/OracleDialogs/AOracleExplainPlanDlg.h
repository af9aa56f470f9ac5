// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanDlg, the view of document template 16. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "core/CString.h"
#include "ui/CView.h"

class AOracleExplainPlanDlg : public CView
{
    DECLARE_DYNCREATE(AOracleExplainPlanDlg)
public:
    // The explain operation the window's editor hands its statement to: kept as the statement
    // shown; the plan itself is read by the monitor's explain form.
    void Explain(const CString& statement)
    {
        m_strStatement = statement;
        ++m_nExplainCount;
    }
    const CString& GetStatement() const { return m_strStatement; }
    int GetExplainCount() const { return m_nExplainCount; }

protected:
    AOracleExplainPlanDlg() = default;

    void OnDraw(CDC* pDC) override;

private:
    CString m_strStatement;
    int m_nExplainCount = 0;
};
