// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's side of the work bar: the dialog in the work bar, the caption
// with the project's name, the question about an unsaved
// project on closing, the commands that add connections, folders and files, and the release of the
// catalogue and the nodes when the frame goes.
#include "CMainFrame.h"

#include "Services/AAllElements.h"
#include "Windows/AFileDlg.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Windows/FolderDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/TraceLog.h"

#include "core/Diagnostics.h"
#include "ui/CFileDialog.h"

#include <iterator>
#include <vector>

// Ties the main frame to the dialog inside its work bar. Most functions reach that dialog through
// the pointer the application object holds, fetched anew on each call, so the connect, folder and
// file commands add nothing while it is null. CreateWorkBarDialog builds the frame's own dialog,
// and ReleaseWorkBar withdraws the application's pointer when it refers to that dialog. Between
// the two, the commands pass new connections, folders and files to it, either bare or filled from
// a stored profile. ComposeCaption and AskToSaveProject read the project's name and state from the
// same dialog.
AWorkBarDlg* CMainFrame::GetWorkBarDlg() const
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetWorkBarDlg() : nullptr;
}

// The work bar dialog is itself the tree host, so this is a plain conversion to its base class; a
// null dialog stays null.
ATreeHost* CMainFrame::GetTreeHost() const
{
    return GetWorkBarDlg();
}

// A missing work bar and an empty project name end the same way, with text 381 in the brackets.
// With the texts written here the result would be "TarvikSQL - [unnamed project]".
CString CMainFrame::ComposeCaption()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    CString strProject;
    if (pWorkBar)
        strProject = pWorkBar->GetProjectName();
    if (strProject.IsEmpty())
        strProject = LoadText(381, "unnamed project");
    CString strCaption;
    // Format takes variable arguments, so each string must be cast to a character pointer. The
    // temporary from LoadText lives until the statement ends, long enough for the call.
    strCaption.Format("%s - [%s]", static_cast<LPCTSTR>(LoadText(99, "TarvikSQL")),
                      static_cast<LPCTSTR>(strProject));
    return strCaption;
}

// The dialog needs the bar as its parent window, and becomes the bar's content only once its own
// creation has succeeded.
BOOL CMainFrame::CreateWorkBarDialog()
{
    if (!m_wndWorkBarDlg.Create(&m_wndWorkBar))
    {
        TRACE("Failed to create mybar\n");
        return FALSE;
    }
    m_wndWorkBar.SetContentWindow(&m_wndWorkBarDlg);
    return TRUE;
}

void CMainFrame::OnEditText()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->EditActiveLabel();
}

void CMainFrame::OnCopyText()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->CopyActiveText();
}

// TRUE means that closing may go on. A project without a name is not asked about, even when it is
// unsaved.
BOOL CMainFrame::AskToSaveProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr || pWorkBar->IsProjectSaved() || pWorkBar->GetProjectName().IsEmpty())
        return TRUE;
    CString strQuestion;
    strQuestion.Format(LoadText(1013, "Project %s has not been saved.\nWould you like to save the project "
                                      "before leaving TarvikSQL ?"),
                       static_cast<LPCTSTR>(pWorkBar->GetProjectName()));
    AUtil util;
    switch (util.AskQuestion(strQuestion, TRUE))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A project that could not be written would be lost with the window.
        return pWorkBar->SaveProject() != 0;
    // Any answer but Cancel and Yes lets the frame close and leaves the project unsaved.
    default:
        return TRUE;
    }
}

// Empties the application's catalogue first, whichever frame calls, then drops the tree nodes if
// the registered work bar is this frame's.
void CMainFrame::ReleaseWorkBar()
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp == nullptr)
        return;
    CObList& elements = pApp->GetAllElements();
    // GetNext moves pos on before the element is deleted, so the loop never steps from a freed
    // entry. The list holds dangling pointers until RemoveAll.
    for (POSITION pos = elements.GetHeadPosition(); pos;)
        delete elements.GetNext(pos);
    elements.RemoveAll();
    // Another frame's work bar keeps its nodes.
    if (pApp->GetWorkBarDlg() == &m_wndWorkBarDlg)
    {
        m_wndWorkBarDlg.DeleteAllElements();
        // From here on GetWorkBarDlg returns null and the commands find no work bar.
        pApp->SetWorkBarDlg(nullptr);
    }
}

// ---- Commands that add to the work tree ----

void CMainFrame::OnConnectOracle()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewOracleRoot();
}

namespace
{
// The StartupDatabase names in the order of the connection folder's pages.
const char* const kFolderPageNames[] = {
    "Oracle",      "MySql", "Interbase", "Birdstep(Velocis)",    "PostgreSQL",
    "MSSQLServer", "DB2",   "Ingres",    "Sand Analytic Server", "Sand Searchable Archiver",
    "NORQ Server"};
// Per page: the stored profile's fields in the order of the work bar's insert operation.
const std::vector<int> kFolderPageFields[] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {4, 5, 3, 1}, {0, 1, 2},
                                              {2, 3, 0, 1, 4}, {0, 1, 2, 3},       {0, 1, 2, 3}, {0, 1, 2},
                                              {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4},    {0, 1, 2, 3}};
} // namespace

// Opens the connection folder on the preferred server's page, then turns the chosen profile into a
// new root in the work tree. The choice is an index pair, page and profile, kept in the frame.
void CMainFrame::OnConnectionFolder()
{
    // Page 0, Oracle, stays selected when the stored name matches none in the table; "PostgreSQL"
    // gives page 4.
    int nStartPage = 0;
    if (APreferenceStore* pStore = GetPreferenceStore())
        for (int i = 0; i < int(std::size(kFolderPageNames)); ++i)
            if (pStore->GetSettings().m_sStartupDatabase == kFolderPageNames[i])
                nStartPage = i;
    {
        // The inner block destroys the folder dialog before any root is inserted.
        FolderDlg folder;
        if (!folder.ShowConnectionFolder(UINT(nStartPage)))
            return;
    }
    const int nPage = GetSelectedConnectionFolder();
    const int nIndex = GetSelectedConnectionProfile();
    APreferenceStore* pStore = GetPreferenceStore();
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    // GetLastIndex is itself a valid index, hence the comparison with > and not >=.
    if (nIndex < 0 || nPage < 0 || nPage >= int(std::size(kFolderPageFields)) || pStore == nullptr ||
        pWorkBar == nullptr || nIndex > pStore->GetLastIndex(nPage))
        return;
    std::vector<CString> values;
    for (int nField : kFolderPageFields[nPage])
    {
        const CString* pValue = pStore->GetProfileField(nPage, nField, nIndex);
        // A field the store does not have becomes an empty string, so the insert call still gets a
        // pointer for it.
        values.push_back(pValue ? *pValue : CString());
    }
    // The values are copied by now. Resetting to -1, which the check above refuses, keeps this
    // choice from being used again.
    SetSelectedConnectionFolder(-1);
    SetSelectedConnectionProfile(-1);
    // Pointers are taken only after the vector is complete, since push_back may move its elements.
    // For page 2, with fields 4, 5, 3, 1, v[0] points to field 4 and v[3] to field 1, while v[4]
    // and v[5] stay null.
    const CString* v[6] = {};
    for (size_t i = 0; i < values.size(); ++i)
        v[i] = &values[i];
    ATreeElement* pRoot = nullptr;
    switch (nPage)
    {
    case 0:
        pRoot = pWorkBar->InsertNewOracleRoot(v[0], v[1], v[2], v[3], v[4]);
        break;
    case 1:
        pWorkBar->InsertNewMySqlRoot(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case 2:
        pWorkBar->InsertNewInterbaseRoot(v[0], v[1], v[2], v[3]);
        break;
    case 3:
        pWorkBar->InsertNewVelocisRoot(v[0], v[1], v[2]);
        break;
    case 4:
        pWorkBar->InsertNewPostgreSQLRoot(v[0], v[1], v[2], v[3], v[4]);
        break;
    case 5:
        pWorkBar->InsertNewMSSQLRoot(v[0], v[1], v[2], v[3]);
        break;
    case 6:
        pWorkBar->InsertNewDB2Root(v[0], v[1], v[2], v[3]);
        break;
    case 7:
        pWorkBar->InsertNewIngresRoot(v[0], v[1], v[2]);
        break;
    case 8:
        pWorkBar->InsertNewAnalyticRoot(v[0], v[1], v[2], v[3], v[4]);
        break;
    case 9:
        pWorkBar->InsertNewArchiverRoot(v[0], v[1], v[2], v[3], v[4]);
        break;
    // The range check leaves only page 10 for this branch.
    default:
        pWorkBar->InsertNewNORQRoot(v[0], v[1], v[2], v[3]);
        break;
    }
    // Only the Oracle branch sets pRoot, so the other kinds' new roots are not selected here.
    if (pRoot && pRoot->GetTreeItem())
    {
        pWorkBar->SelectElement(pRoot->GetTreeItem());
    }
}

void CMainFrame::OnConnectMySql()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewMySqlRoot();
}

void CMainFrame::OnConnectInterbase()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewInterbaseRoot();
}

void CMainFrame::OnConnectVelocis()
{
    CTarvikApp* pApp = TarvikGetApp();
    // Read once, so that the opening and closing trace lines are written together or not at all.
    const BOOL bTrace = pApp && pApp->IsTraceActive();
    if (bTrace)
        TraceLog("CMainFrame::OnVelocisConnect -> Start OnVelocisConnect");
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewVelocisRoot();
    else if (bTrace)
        TraceLog("CMainFrame::OnVelocisConnect -> theBar Pointer is NULL !!!!!!");
    if (bTrace)
        TraceLog("CMainFrame::OnVelocisConnect -> Start OnVelocisConnect");
}

void CMainFrame::OnConnectPostgreSQL()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewPostgreSQLRoot();
}

void CMainFrame::OnConnectMSSQL()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewMSSQLRoot();
}

void CMainFrame::OnConnectDB2()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewDB2Root();
}

void CMainFrame::OnConnectIngres()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewIngresRoot();
}

void CMainFrame::OnConnectAnalytic()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewAnalyticRoot();
}

void CMainFrame::OnConnectArchiver()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewArchiverRoot();
}

void CMainFrame::OnConnectNORQ()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewNORQRoot();
}

void CMainFrame::OnNewProjectFolder()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewFolder(nullptr);
}

void CMainFrame::OnAddFilesToProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    // The program's file dialog collects many names in a buffer of its own (and, as an open
    // dialog, takes existing files only).
    AFileDlg dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    LoadText(1416, "All Files (*.*)|*.*||"), this);
    if (dialog.DoModal() != IDOK)
        return;
    // GetNextPathName advances pos and sets it to null after the last name, which ends the loop.
    for (POSITION pos = dialog.GetStartPosition(); pos;)
        pWorkBar->AddFile(dialog.GetNextPathName(pos));
}
