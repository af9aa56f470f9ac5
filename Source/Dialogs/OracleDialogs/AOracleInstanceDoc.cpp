// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceDoc (see AOracleInstanceDoc.h).
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"

#include "ATarvikAppServices.h"
#include "ATreeElement.h"
#include "DockableWindow/AWorkBarDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceDoc, ADocument)

void AOracleInstanceDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATarvikAppServices* pApp = TarvikApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (pNode == nullptr)
    {
        ADocument::SetTitle(lpszTitle);
        return;
    }
    CString title;
    title.Format(498, pNode->GetConnectionInfo3().GetString(), pNode->GetConnectionInfo1().GetString());
    ADocument::SetTitle(title);
}
