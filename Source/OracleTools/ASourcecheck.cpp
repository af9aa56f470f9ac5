// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle PL/SQL tools: ASourcecheck, the checker of the Sourcecheck command (see ASourcecheck.h).
#include "OracleTools/ASourcecheck.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AStatusBar.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Grammars/PlSqlChecker.h"

#include "core/CString.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"

namespace
{
// The main window's bar of the id, or null.
template <class Bar> Bar* mainWindowBar(int nId)
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain && pMain->GetSafeHwnd() ? dynamic_cast<Bar*>(pMain->GetDescendantWindow(nId)) : nullptr;
}
// One line of the output bar, which shows itself for it (a hidden bar would drop the line).
void WriteLine(const CString& text)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutputText(text, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr);
}
} // namespace

void ASourcecheck::SetOption(int nIndex, BOOL bOn)
{
    if (nIndex >= 0 && nIndex < kOptionCount)
        m_bOptions[nIndex] = bOn;
}

BOOL ASourcecheck::GetOption(int nIndex) const
{
    return nIndex >= 0 && nIndex < kOptionCount ? m_bOptions[nIndex] : FALSE;
}

void ASourcecheck::Check(const CString& text)
{
    APlSqlCheckRun::Findings findings;
    const int nResult = CheckPlSqlText(text, APlSqlCheckRun::Sink(), &findings);
    m_nErrors = nResult != 0 ? 1 : 0;
    m_nWarnings = 0;
    if (m_bOptions[kVariableBounce])
        m_nWarnings += findings.nRedeclared;
    if (m_bOptions[kVariableNotInitialized])
        m_nWarnings += findings.nUndeclared;
}

void ASourcecheck::Run()
{
    CSampleView* pEditor = dynamic_cast<CSampleView*>(AUtil().GetActiveView());
    CString started, ended, summary;
    started.LoadString(5007);
    ended.LoadString(5008);
    if (AMainFrameServices* pMain = TarvikMainFrame(); pMain && pMain->GetSafeHwnd())
        pMain->ClearOutput();
    auto* pStatus = mainWindowBar<AStatusBar>(AFX_IDW_STATUS_BAR);
    if (pStatus)
        pStatus->ClearMessage();
    WriteLine(started);
    const BOOL bProgress = pStatus && !pStatus->IsProgressActive();
    if (bProgress)
        pStatus->BeginProgress(10, 100);
    if (pEditor)
        Check(pEditor->GetCheckText());
    else
    {
        CString notice;
        notice.LoadString(kNoEditorNotice);
        WriteLine(notice);
    }
    if (bProgress)
    {
        for (int nPos = 10; nPos < 100; ++nPos)
            pStatus->SetProgressPos(nPos);
        pStatus->EndProgress();
    }
    WriteLine(ended);
    // Nothing was examined without an editor: no counts are claimed then.
    if (pEditor)
    {
        summary.Format(5009, m_nWarnings, m_nErrors);
        WriteLine(summary);
    }
}
