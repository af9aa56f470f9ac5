// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerDoc — the user manager's title and its closing question (see
// AMySqlUsermanagerDoc.h).
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"

#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/StringTable.h"

namespace
{
// Builds the window title from a connection node and settles, when the window closes, whether
// unsaved grid changes are sent or dropped or the closing is called off. SetTitle finds the node
// and hands it to BuildTitle, which can also be called on its own. SaveModified goes by the
// document's modified flag, which the view sets along with its own, and leaves the saving to the
// view.
constexpr UINT kTitle = 727;      // "MySQL Server : %s%s - %s %s"
constexpr UINT kAskToSave = 1943; // "File %s has not been saved. Would you like to save the file ?"
} // namespace

IMPLEMENT_DYNCREATE(AMySqlUsermanagerDoc, CSampleDoc)

CString AMySqlUsermanagerDoc::BuildTitle(ATreeElement* pNode)
{
    // The node is used without a null test, so the caller must have one; SetTitle checks first.
    CString host = pNode->GetConnectionInfo4(), port = pNode->GetConnectionInfo5(),
            user = pNode->GetConnectionInfo1(), server = pNode->GetConnectionInfo3();
    if (host.IsEmpty())
        host = "localhost";
    CString portText;
    // A blank port gives ":3306"; atoi turns text without leading digits into 0, shown as ":0".
    portText.Format(":%i", port.IsEmpty() ? 3306 : atoi(port));
    if (user.IsEmpty())
        user = AfxLoadText(389); // "(Defaultuser)"
    CString at;
    if (!server.IsEmpty())
        at.Format("%s %s", AfxLoadText(390).GetString(), server.GetString()); // "at"
    CString title;
    // With no host or port, user root and server text Test this gives "MySQL Server :
    // localhost:3306 - root at Test".
    title.Format(AfxLoadText(kTitle), host.GetString(), portText.GetString(), user.GetString(),
                 at.GetString());
    return title;
}

void AMySqlUsermanagerDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATarvikAppServices* pApp = TarvikApp();
    ATreeElement* pNode = pApp ? pApp->GetFormElement() : nullptr;
    if (!pNode && pApp && pApp->GetWorkBarDlg())
        pNode = pApp->GetWorkBarDlg()->GetActiveElement();
    // The temporary title lives until the end of this full expression, so its pointer stays valid
    // during the base call.
    CDocument::SetTitle(pNode ? BuildTitle(pNode).GetString() : lpszTitle);
}

BOOL AMySqlUsermanagerDoc::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString text;
    text.Format(AfxLoadText(kAskToSave), GetTitle().GetString());
    switch (AUtil().AskQuestion(text, TRUE))
    {
    case IDNO:
        // Clearing the flag keeps a later check from asking again; nothing is sent to the server.
        SetModifiedFlag(FALSE);
        return TRUE;
    case IDCANCEL:
        return FALSE;
    default:
        break;
    }
    // Any answer but No and Cancel arrives here; views of another class are passed over.
    POSITION pos = GetFirstViewPosition();
    while (pos)
        if (auto* pView = dynamic_cast<AMySqlUsermanagerView*>(GetNextView(pos)))
            pView->SaveChanges();
    return !IsModified();
}
