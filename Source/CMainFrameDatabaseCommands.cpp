// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's database and project commands on the active node (Create
// and Drop MySQL database, Remove files/clones, Properties, Save, Close), the syntax-file
// management, and the language choice stored in the registry for the next start.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AInstallSyntaxDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Registry/ARegistry.h"

#include "core/CCmdUI.h"

namespace
{
constexpr UINT kDatabaseCreated = 329;    // "MySQL database %s has been created."
constexpr UINT kDatabaseNotCreated = 330; // "MySQL database %s has not been created. ..."
constexpr UINT kLanguageNextStart = 870;  // "The new language will be activated after the next start ..."

ATreeElement* ActiveTreeNode(CMainFrame* pFrame)
{
    AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
    return pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
}
} // namespace

void CMainFrame::OnCreateDatabase()
{
    ATreeElement* pNode = ActiveTreeNode(this);
    auto* pConnection = pNode ? dynamic_cast<AMySqlConnection*>(pNode->GetConnection()) : nullptr;
    if (pConnection == nullptr || CTarvikApp::GetDatabaseTypeOfElement(pNode->GetElementType()) != 2)
        return;
    AMySqlCreateDlg dialog(this);
    if (dialog.DoModal() != IDOK || dialog.GetDatabaseName().IsEmpty())
        return;
    const CString& name = dialog.GetDatabaseName();
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const BOOL bCreated = pConnection->CreateDatabase(name) == 1;
    util.SetCursor(IDC_ARROW);
    CString format, message;
    format.LoadString(bCreated ? kDatabaseCreated : kDatabaseNotCreated);
    message.Format(format, name.GetString());
    ShowOutput(&message);
    // The server's own reason follows the guess of message 330.
    if (const CString error = bCreated ? CString() : pConnection->GetError(); !error.IsEmpty())
        ShowOutput(&error);
    pNode->RefreshNode();
}

void CMainFrame::OnDropDatabase()
{
    OnDropObject();
}

void CMainFrame::OnRemoveFromProject()
{
    OnDropObject();
}

void CMainFrame::OnFileClose()
{
    // Swallowed: the document windows close themselves when they take the command.
}

void CMainFrame::OnSyntaxFileManagement()
{
    AInstallSyntaxDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnUpdateSyntaxFileManagement(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnProperties()
{
    if (ATreeElement* pNode = ActiveTreeNode(this))
        pNode->OnProperties();
}

void CMainFrame::OnLanguageEnglish()
{
    StoreLanguage("ENGLISH");
}

void CMainFrame::OnLanguageGerman()
{
    StoreLanguage("GERMAN");
}

BOOL CMainFrame::StoreLanguage(LPCTSTR pszLanguage)
{
    ARegistry registry;
    BOOL bStored = FALSE;
    if (registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE))
    {
        bStored = registry.WriteString("Language", pszLanguage);
        registry.Close();
    }
    AUtil util;
    if (!bStored)
    {
        // Announcing the change would promise a language the next start does not know of.
        util.ShowError("The language could not be stored in the registry; TarvikSQL keeps its language.");
        return FALSE;
    }
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetLanguage(pszLanguage);
    util.ShowInformationById(kLanguageNextStart);
    return TRUE;
}
