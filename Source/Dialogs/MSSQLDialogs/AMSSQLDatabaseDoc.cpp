// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseDoc, the database form's document (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDoc.h"

#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

#include "core/StringTable.h"

// Sets up a new database form's document from two things the application holds: the pending SQL
// text fills the buffer, and the form element names the window. Saving passes straight to
// CSampleDoc, while starting, titling and closing go past it to CDocument.
IMPLEMENT_DYNCREATE(AMSSQLDatabaseDoc, CSampleDoc)

BEGIN_MESSAGE_MAP(AMSSQLDatabaseDoc, CSampleDoc)
END_MESSAGE_MAP()

AMSSQLDatabaseDoc::~AMSSQLDatabaseDoc() = default;

BOOL AMSSQLDatabaseDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bHasFileName = FALSE;
    m_bAskSave = FALSE; // the form's text is its DDL: nothing to keep
    ATarvikAppServices* pApp = TarvikApp();
    const CString sql = pApp ? pApp->GetPendingSql(TRUE) : CString();
    if (sql.IsEmpty())
    {
        m_xTextBuffer.FreeAll();
        m_xTextBuffer.InitNew(GetLineEndStyle(), TRUE);
    }
    else
        StartWithText(sql, GetLineEndStyle());
    ATreeElement* pElement = pApp ? pApp->GetFormElement() : nullptr;
    if (pApp)
        pApp->SetFormElement(nullptr, FALSE);
    if (pElement)
    {
        CString title;
        // The argument order must match the %s places of the string: database sales, server SRV1
        // and user sa give "Database : [sales] / MSSQL Database SRV1 - sa".
        title.Format(AfxLoadText(AMSSQLDatabaseDlg::kTitleId), pElement->GetSchema().GetString(),
                     pElement->GetConnectionInfo3().GetString(), pElement->GetConnectionInfo1().GetString());
        CDocument::SetTitle(title);
    }
    return TRUE;
}

BOOL AMSSQLDatabaseDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    return CSampleDoc::OnSaveDocument(lpszPathName);
}

void AMSSQLDatabaseDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();
}
