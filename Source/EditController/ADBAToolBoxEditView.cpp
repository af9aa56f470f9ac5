// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxEditView, the edit pane (see ADBAToolBoxEditView.h).
#include "EditController/ADBAToolBoxEditView.h"

#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "EditController/AEditPaneData.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include <vector>

namespace
{
constexpr int kOracleSyntax = 2;
constexpr int kValueSize = 4096;

// Inserts a line feed before the first occurrence of word at or after nFrom in a capitals copy
// of the text; the position of the word before the insertion, -1 when there is none.
int BreakBefore(CString& text, const char* pszWord, int nFrom)
{
    CString upper(text);
    upper.MakeUpper();
    const int nPos = upper.Find(pszWord, nFrom);
    if (nPos >= 0)
        text.Insert(nPos, '\n');
    return nPos;
}
} // namespace

IMPLEMENT_DYNCREATE(ADBAToolBoxEditView, AShowView)

ADBAToolBoxEditView::ADBAToolBoxEditView()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        m_pReport = pApp->GetPaneData();
}

void ADBAToolBoxEditView::OnInitialUpdate()
{
    if (m_bUpdated)
        return;
    m_bUpdated = TRUE;
    AShowView::OnInitialUpdate();
    SetSourceType(kOracleSyntax);
    SetReadOnly(TRUE);
    if (m_nSubPaneIndex != -1)
        Refresh();
}

void ADBAToolBoxEditView::Refresh()
{
    auto* pData = dynamic_cast<AEditPaneData*>(m_pReport ? m_pReport->GetSubItem(m_nSubPaneIndex) : nullptr);
    APaneData* pParent = pData ? pData->GetOwner() : nullptr;
    AConnection* pConnection = pParent ? pParent->GetConnection() : nullptr;
    std::vector<CString> parameters;
    if (!pData || !pData->GetCursor() || !pConnection || !pData->GetKeyParameters(parameters))
        return;
    AStatementRunner runner(pConnection, pData->GetRunStatement(), 1);
    runner.SetColumns(1, kValueSize);
    for (const CString& value : parameters)
        runner.AddParameter(value);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    CString text;
    const AStatementRunner::End end = runner.Run(
        [&text](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                text += row.empty() ? CString() : row[0];
            return true;
        });
    if (end != AStatementRunner::kDone)
        return;
    if (pData->GetFormatFlag())
        FormatStatement(text);
    SetText(text);
}

void ADBAToolBoxEditView::SetText(CString text)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    AttachToBuffer(pBuffer);
    pBuffer->SetReadOnly(FALSE);
    pBuffer->DeleteAll(this);
    // The text's lines come after the empty line the deletion left, which goes then.
    AddText(text);
    if (pBuffer->GetLineCount() > 1)
        pBuffer->DeleteText(this, 0, 0, 1, 0);
    // What the pane shows is the server's, nothing to save.
    pBuffer->SetModified(FALSE);
    pBuffer->SetReadOnly(TRUE);
    SetSourceType(kOracleSyntax);
}

void ADBAToolBoxEditView::FormatStatement(CString& text)
{
    BreakBefore(text, "FROM", 0);
    BreakBefore(text, "WHERE", 0);
    // Each AND once: the next search starts three characters behind the line feed put in.
    for (int nPos = BreakBefore(text, "AND", 0); nPos >= 0; nPos = BreakBefore(text, "AND", nPos + 3))
    {
    }
    BreakBefore(text, "ORDER", 0);
    BreakBefore(text, "GROUP", 0);
}
