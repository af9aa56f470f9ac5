// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlgDoc, the trigger window's document (see
// AOracleTriggerDlgDoc.h).
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

IMPLEMENT_DYNCREATE(AOracleTriggerDlgDoc, CSampleDoc)

AOracleTriggerDlgDoc::AOracleTriggerDlgDoc()
{
    // The window's own question is 1784: the editor's question about saving a file stays away.
    SetAskSave(FALSE);
}

BOOL AOracleTriggerDlgDoc::OnNewDocument()
{
    return CSampleDoc::OnNewDocument();
}

BOOL AOracleTriggerDlgDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    return CSampleDoc::OnSaveDocument(lpszPathName);
}

AOracleTriggerView* AOracleTriggerDlgDoc::sourcePage() const
{
    // The document's own page, wherever the active view is: a close of every window reaches
    // documents whose window is not the active one.
    POSITION pos = GetFirstViewPosition();
    while (pos)
        if (auto* pPage = dynamic_cast<AOracleTriggerView*>(GetNextView(pos)); pPage && pPage->IsFormPage())
            return pPage;
    return nullptr;
}

BOOL AOracleTriggerDlgDoc::askToSave()
{
    AOracleTriggerView* pPage = sourcePage();
    if (pPage && pPage->HasChangedBody())
        m_nSourceModified = 1;
    if (!m_nSourceModified || m_bAnswered)
        return TRUE;
    switch (AUtil().AskQuestionById(kSourceModifiedQuestion, TRUE))
    {
    case IDYES:
    {
        AOracleTriggerDlg* pForm = pPage ? pPage->GetFormPage() : nullptr;
        if (pForm == nullptr)
            return FALSE;
        pPage->OnSaveObject();
        if (!pForm->WasSaved())
            return FALSE; // the result line says why; the window stays
        m_bAnswered = TRUE;
        return TRUE;
    }
    case IDNO:
        m_bAnswered = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL AOracleTriggerDlgDoc::SaveModified()
{
    if (!askToSave())
    {
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetSaveAnswer("CANCEL");
        return FALSE;
    }
    return CSampleDoc::SaveModified();
}

void AOracleTriggerDlgDoc::OnCloseDocument()
{
    if (!askToSave())
        return;
    CDocument::OnCloseDocument();
}
