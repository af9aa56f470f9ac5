// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureDoc, the procedure editor's document (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureDoc.h"

#include "Frames/ADocument.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"

#include "core/StringTable.h"

// Starts the procedure editor's text and builds its window title. The form element's type decides
// the start: 708 and 707 go to StartWithSource, anything else gets an empty buffer and clears the
// element. The title reads the work bar's active node instead, so it can be built again long after
// the start.
IMPLEMENT_DYNCREATE(AMSSQLProcedureDoc, CSampleDoc)

BEGIN_MESSAGE_MAP(AMSSQLProcedureDoc, CSampleDoc)
END_MESSAGE_MAP()

AMSSQLProcedureDoc::~AMSSQLProcedureDoc() = default;

BOOL AMSSQLProcedureDoc::OnNewDocument()
{
    ADocument::RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bHasFileName = FALSE;
    ATarvikAppServices* pApp = TarvikApp();
    ATreeElement* pElement = pApp ? pApp->GetFormElement() : nullptr;
    // Without an application or a form element the type is 0, which takes the empty start.
    const int nType = pElement ? pElement->GetElementType() : 0;
    if (nType == 708 || nType == 707)
        return StartWithSource(pElement, kNoSourceMessage, GetLineEndStyle());
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew(GetLineEndStyle(), TRUE);
    if (pApp)
        pApp->SetFormElement(nullptr, FALSE);
    return TRUE;
}

void AMSSQLProcedureDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    if (pNode == nullptr)
    {
        CDocument::SetTitle(lpszTitle);
        return;
    }
    // The read clears the answer, so it happens once and only when a node is there to use it;
    // AMSSQLProcedureView::OnTimer sets it just before the poll that renews the title.
    CString name = TarvikApp()->GetSaveAnswer(); // a tree host is the application's
    if (name.IsEmpty())
        name = pNode->GetName();
    CString title;
    title.Format(AfxLoadText(kTitleId), pNode->GetSchema().GetString(), name.GetString(),
                 pNode->GetConnectionInfo3().GetString(), pNode->GetConnectionInfo1().GetString());
    CDocument::SetTitle(title);
}
