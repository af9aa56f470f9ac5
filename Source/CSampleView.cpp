// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleView, the SQL editor view (see CSampleView.h).
#include "CSampleView.h"

#include "CSampleDoc.h"
#include "CTarvikApp.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/Parsers/AEditorLanguage.h"

// Ties the SQL editor view to its document's text buffer and to the application's record of the
// active editor. ClearText and OnStartSql fetch the buffer through LocateTextBuffer on each call
// and do nothing while it gives null. Activation records the view and may reload the template
// tree; the start command copies the statement out of the buffer and passes it to the virtual
// RunStatement.
IMPLEMENT_DYNCREATE(CSampleView, CCrystalEditView)

BEGIN_MESSAGE_MAP(CSampleView, CCrystalEditView)
ON_COMMAND(CSampleView::kStartSqlCommand, OnStartSql)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CSampleView::CSampleView()
{
    // A new editor starts without the keywords of a definition loaded into another one.
    ADynamicLineParser::ResetKeywordTable();
    if (CTarvikApp* pApp = TarvikGetApp())
        m_bFromOutput = pApp->TakeEditorFromOutput();
}

CSampleView::~CSampleView()
{
    if (CTarvikApp* pApp = TarvikGetApp())
    {
        // An editor activated since then keeps its place; only a pointer to this view must not
        // outlive it.
        if (pApp->GetActiveEditor() == this)
            pApp->SetActiveEditor(nullptr);
    }
}

CSampleDoc* CSampleView::GetDocument() const
{
    return dynamic_cast<CSampleDoc*>(CView::GetDocument());
}

CCrystalTextBuffer* CSampleView::LocateTextBuffer()
{
    CSampleDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_xTextBuffer.IsInitialized())
        return nullptr;
    return &pDoc->m_xTextBuffer;
}

void CSampleView::OnInitialUpdate()
{
    // The text view attaches to the buffer LocateTextBuffer answers.
    CCrystalEditView::OnInitialUpdate();
}

DWORD CSampleView::ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems)
{
    return AEditorLanguage::ParseLine(m_nSourceType, nullptr, dwCookie, GetLineText(nLineIndex),
                                      GetLineLength(nLineIndex), pBuf, nActualItems);
}

void CSampleView::OnDestroy()
{
    CCrystalEditView::OnDestroy();
}

void CSampleView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CCrystalEditView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // Losing the activation leaves the record alone, so this view stays the active editor until
    // another replaces it or its destructor clears it.
    if (bActivate && pActivateView == this)
    {
        if (CTarvikApp* pApp = TarvikGetApp())
            pApp->SetActiveEditor(this);
        SwitchTemplates();
    }
}

void CSampleView::SwitchTemplates()
{
    CTarvikApp* pApp = TarvikGetApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    if (pStore == nullptr || pWorkBar == nullptr || pStore->GetSettings().m_sTemplateAutoSwitch != "1")
        return;
    ATemplateTreeCtrl* pTree = pWorkBar->GetTemplatePage()->GetTemplateTree();
    // A view without a connection has no templates to switch to.
    if (pTree->GetSafeHwnd() && m_nServerKind != -1 && m_nServerKind != pTree->GetServerKind())
        pTree->LoadTemplates(FALSE, m_nServerKind, nullptr);
}

void CSampleView::ClearText()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    SelectAll();
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // An empty text gives a selection without extent, and no deletion is sent to the buffer.
    // Points hold the column in x and the line in y, but the buffer takes the line first.
    if (ptStart != ptEnd)
        pBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_DELSEL);
    SetCursorPos(CPoint(0, 0));
}

void CSampleView::OnStartSql()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    if (ptStart == ptEnd)
    {
        const int nLast = pBuffer->GetLineCount() - 1;
        ptStart = CPoint(0, 0);
        ptEnd = CPoint(pBuffer->GetLineLength(nLast), nLast);
    }
    CString sql;
    pBuffer->GetTextRange(ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, sql, "\n");
    RunStatement(sql);
}

BOOL CSampleView::RunStatement(CString sql)
{
    // A selection of blanks alone becomes empty here and gives FALSE.
    sql.Trim();
    return sql.IsEmpty() ? FALSE : TRUE;
}
