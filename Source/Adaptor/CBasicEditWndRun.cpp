// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the script editor frame's runs, breakpoints and the engine's notifications
// (see CBasicEditWnd.h).
#include "Adaptor/CBasicEditWnd.h"

#include "Adaptor/CErrorView.h"
#include "Adaptor/CSourceView.h"
#include "Adaptor/CVarView.h"
#include "basic/BasicApi.h"

#include "core/CCmdUI.h"

#include <cstdlib>
#include <string>

void CBasicEditWnd::RunScript(int nMode, int nArgument)
{
    if (CErrorView* pErrors = GetErrorView())
        pErrors->Clear();
    if (!BasicIsRunning())
    {
        BasicSetHostWindow(GetSafeHwnd());
        std::string text;
        for (int nLine = 0; nLine < m_buffer.GetLineCount(); ++nLine)
        {
            text.append(m_buffer.GetLineText(nLine), static_cast<size_t>(m_buffer.GetLineLength(nLine)));
            text += "\r\n";
        }
        if (!BasicLoadSource(text.c_str()))
            return; // each error arrives as 1025; the text stays editable
        for (int nLine = 0; nLine < m_buffer.GetLineCount(); ++nLine)
        {
            if (!(m_buffer.GetLineFlags(nLine) & kBreakpointFlag))
                continue;
            const int nStatement = BasicSetBreakpoint(nLine);
            if (nStatement == nLine)
                continue;
            m_buffer.SetLineFlag(nLine, kBreakpointFlag, FALSE, FALSE);
            if (nStatement >= 0 && nStatement < m_buffer.GetLineCount())
                m_buffer.SetLineFlag(nStatement, kBreakpointFlag, TRUE, FALSE);
        }
    }
    m_buffer.SetReadOnly(TRUE);
    const int nErrorLine = m_buffer.GetFlaggedLine(kErrorFlag);
    if (nErrorLine >= 0)
        m_buffer.SetLineFlag(nErrorLine, kErrorFlag, FALSE, FALSE);
    if (!BasicRun(nMode, nArgument))
        m_buffer.SetReadOnly(FALSE); // nothing runs, so nothing will report its end
}

void CBasicEditWnd::OnRun()
{
    RunScript(1, -1);
}

void CBasicEditWnd::OnStepOver()
{
    RunScript(4, -1);
}

void CBasicEditWnd::OnStepInto()
{
    RunScript(3, -1);
}

void CBasicEditWnd::OnStepOut()
{
    RunScript(2, -1);
}

void CBasicEditWnd::OnRunToCursor()
{
    const CSourceView* pSource = GetSourceView();
    RunScript(5, pSource ? pSource->GetCursorPos().y : -1);
}

void CBasicEditWnd::OnStop()
{
    BasicStop();
}

void CBasicEditWnd::OnToggleBreakpoint()
{
    const CSourceView* pSource = GetSourceView();
    if (!pSource || m_buffer.GetLineCount() == 0)
        return;
    const int nLine = pSource->GetCursorPos().y;
    if (nLine < 0 || nLine >= m_buffer.GetLineCount())
        return;
    if (BasicIsRunning())
    {
        int nState = 0;
        const int nStatement = BasicToggleBreakpoint(nLine, &nState);
        if (nStatement >= 0 && nStatement < m_buffer.GetLineCount())
            m_buffer.SetLineFlag(nStatement, kBreakpointFlag, nState == 1, FALSE);
        return;
    }
    const BOOL bSet = (m_buffer.GetLineFlags(nLine) & kBreakpointFlag) == 0;
    m_buffer.SetLineFlag(nLine, kBreakpointFlag, bSet, FALSE);
}

void CBasicEditWnd::OnTerminal()
{
    if (HWND hTerminal = BasicGetTerminalWindow())
        ::ShowWindow(hTerminal, SW_SHOWNORMAL);
}

void CBasicEditWnd::OnUpdateDebug(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BasicEngineExists() && (!BasicIsRunning() || BasicIsStopped()));
}

void CBasicEditWnd::OnUpdateStop(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BasicEngineExists() && BasicIsRunning());
}

void CBasicEditWnd::OnUpdateToggleBreakpoint(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BasicEngineExists() && m_buffer.GetLineCount() > 0);
}

void CBasicEditWnd::GoToErrorLine(int nLine)
{
    if (nLine >= m_buffer.GetLineCount())
        return;
    CSourceView* pSource = GetSourceView();
    if (nLine >= 0)
        m_buffer.SetLineFlag(nLine, kErrorFlag, TRUE, TRUE);
    if (!pSource)
        return;
    pSource->SetFocus();
    pSource->MoveToLine(nLine);
}

LRESULT CBasicEditWnd::OnScriptError(WPARAM wParam, LPARAM)
{
    auto* pRecord = reinterpret_cast<BasicErrorRecord*>(wParam);
    if (CErrorView* pErrors = GetErrorView())
        pErrors->AddError(pRecord);
    else
        std::free(pRecord);
    ShowErrorPane();
    return 0;
}

LRESULT CBasicEditWnd::OnScriptHalted(WPARAM wParam, LPARAM)
{
    const int nLine = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (nLine < 0)
    {
        const int nMarked = m_buffer.GetFlaggedLine(kExecutionFlag);
        if (nMarked >= 0)
            m_buffer.SetLineFlag(nMarked, kExecutionFlag, FALSE, FALSE);
        return 0;
    }
    ShowVariablesPane();
    if (CVarView* pVariables = GetVarView())
        pVariables->UpdateVariables();
    if (nLine < m_buffer.GetLineCount())
    {
        m_buffer.SetLineFlag(nLine, kExecutionFlag, TRUE, TRUE);
        if (CSourceView* pSource = GetSourceView())
            pSource->EnsureVisible(CPoint(0, nLine));
    }
    return 0;
}

LRESULT CBasicEditWnd::OnScriptFinished(WPARAM, LPARAM)
{
    m_buffer.SetReadOnly(FALSE);
    const int nMarked = m_buffer.GetFlaggedLine(kExecutionFlag);
    if (nMarked >= 0)
        m_buffer.SetLineFlag(nMarked, kExecutionFlag, FALSE, FALSE);
    return 0;
}
