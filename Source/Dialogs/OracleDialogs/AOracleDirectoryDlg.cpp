// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDirectoryDlg, the directory form (see AOracleDirectoryDlg.h).
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Windows/ViewContainer.h"

#include "ui/CDocument.h"
#include "ui/DialogDataExchange.h"

namespace
{
// Shows one Oracle directory, or an empty entry for a new one, and saves it. OnUpdate and a pick
// in the combo both go through LoadDirectory, which reads the row, refills the list and sets the
// title. SaveObject turns the controls into one statement, runs it and loads the result again, so
// that the form shows what the server stored. m_bExisting steers the load and the save alike, so
// it has to be set before either runs.
constexpr UINT kTemplate = 340;
constexpr UINT kTitleFormat = 447; // "Directory : [%s.%s] / Oracle Database %s - %s"
constexpr UINT kCreated = 5055;    // "Directory %s has been created."
constexpr UINT kNotAltered = 5056; // "Directory %s could not be altered  : %s - %s"
constexpr UINT kAltered = 5057;    // "Directory %s has been altered."
constexpr UINT kUnchanged = 5058;  // "Directory %s has not been modified. No save necessary."
constexpr UINT kNotCreated = 5059; // "Directory %s could not be created  : %s - %s"
constexpr int kDirectoryImage = 41;
} // namespace

IMPLEMENT_DYNCREATE(AOracleDirectoryDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleDirectoryDlg, AFormView)
ON_CBN_SELCHANGE(AOracleDirectoryDlg::IDC_DIRECTORY, OnDirectoryChanged)
END_MESSAGE_MAP()

AOracleDirectoryDlg::AOracleDirectoryDlg() : AFormView(kTemplate)
{
    // No title format: the form sets its title itself; the folder type finds the Directories
    // folder node of the node the form was opened for.
    SetTitleIds(0, kFolderElementType);
    m_bExisting = IsExistingObject();
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNextDocumentName(CString());
}

// Binds the two controls and moves no values; name and path are read and written on the controls
// themselves.
void AOracleDirectoryDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DIRECTORY, m_directoryCombo);
    DDX_Control(pDX, IDC_PATH, m_pathEdit);
}

void AOracleDirectoryDlg::OnUpdate(CView*, LPARAM, CObject*)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // A copy, because LoadDirectory upper-cases the string it is given. GetObjectName is not asked
    // for a new directory.
    CString name = m_bExisting ? *GetObjectName() : CString();
    const BOOL bLoaded = LoadDirectory(GetSchemaName(), &name);
    util.SetCursor(IDC_ARROW);
    if (bLoaded)
        UpdateData(FALSE);
}

BOOL AOracleDirectoryDlg::LoadDirectory(CString* pOwner, CString* pName)
{
    // BuildSaveSQL creates names in upper case and the SELECT compares exactly, so "data_dir" has
    // to become "DATA_DIR" to be found.
    pName->MakeUpper();
    m_owner = *pOwner;
    m_name = *pName;
    m_server = GetServerText();
    m_user = GetUserText();
    AStatementRunner runner(GetConnection(), AOracleDirectorySql::BuildLoadSQL(m_owner, m_name), 3);
    AStatementRunner::Row row;
    // On failure the controls and the title stay as they were, but the owner, name, server and
    // user members already hold the new values.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
    {
        AUtil().SetCursor(IDC_ARROW);
        return FALSE;
    }
    if (m_bExisting)
    {
        m_directoryCombo.EnableWindow(FALSE);
        // Cell 2 is directory_path, the third column of the SELECT; a row without it gives an
        // empty path.
        m_pathEdit.SetWindowText(row.size() > 2 ? row[2] : CString());
        FillDirectoryList(m_owner, &m_name);
        // Read back from the edit instead of taken from the row, so that SaveObject compares two
        // texts that came out of the same control.
        m_pathEdit.GetText(m_loadedPath);
    }
    else
    {
        m_directoryCombo.EnableWindow(TRUE);
        FillDirectoryList(m_owner, nullptr);
    }
    if (CDocument* pDoc = GetDocument())
    {
        CString format, title;
        format.LoadString(kTitleFormat);
        title.Format(format, m_owner.GetString(), m_name.GetString(), m_server.GetString(),
                     m_user.GetString());
        pDoc->SetTitle(title);
    }
    return TRUE;
}

void AOracleDirectoryDlg::FillDirectoryList(const CString& owner, const CString* pSelectName)
{
    m_directoryCombo.ResetContent();
    AStatementRunner runner(GetConnection(), AOracleDirectorySql::BuildListSQL(owner), 1);
    runner.Run(
        [this](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                m_directoryCombo.AddItem(kDirectoryImage, row.empty() ? CString() : row[0]);
            return true;
        });
    // A name that is not in the list leaves the combo without a selection.
    if (pSelectName && m_directoryCombo.FindItem(*pSelectName) >= 0)
        m_directoryCombo.SelectItem(*pSelectName);
}

void AOracleDirectoryDlg::OnDirectoryChanged()
{
    if (m_directoryCombo.GetCurSel() < 0)
        return;
    // Set before the load: LoadDirectory then takes the branch that shows the path and locks the
    // combo.
    m_bExisting = TRUE;
    CString name = m_directoryCombo.GetSelectedItemText();
    LoadDirectory(GetSchemaName(), &name);
    // After the load, name is in upper case, and that is the form the container gets.
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetObject(*GetSchemaName(), name);
    UpdateData(FALSE);
}

void AOracleDirectoryDlg::output(UINT nId, const CString& name, const CString* pCode, const CString* pText)
{
    CString text, format;
    format.LoadString(nId);
    // The two failure strings take three texts, the others just the name, so code and text must be
    // passed together.
    if (pCode && pText)
        text.Format(format, name.GetString(), pCode->GetString(), pText->GetString());
    else
        text.Format(format, name.GetString());
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutputText(text);
}

void AOracleDirectoryDlg::refreshFolder()
{
    if (!GetOwnerElement())
        return;
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (ATreeElement* pFolder =
            pWorkBar ? pWorkBar->FindElementByConnection(GetConnection(), kFolderElementType) : nullptr)
        pFolder->RefreshNode();
}

void AOracleDirectoryDlg::SaveObject()
{
    CString name, path;
    // Kept apart from m_bExisting, which turns TRUE below before the result message is chosen.
    BOOL bReplace = m_bExisting;
    if (m_bExisting)
    {
        UpdateData(TRUE);
        name = m_directoryCombo.GetSelectedItemText();
        m_pathEdit.GetText(path);
        // An exact comparison: a change from /data to /Data counts as modified and runs the
        // replace.
        if (path == m_loadedPath)
        {
            output(kUnchanged, name);
            if (ViewContainer* pContainer = GetViewTag().GetContainer())
                pContainer->SetObject("SYS", name);
            return;
        }
    }
    else
    {
        // A new name is typed into the combo, so the control's text is read and not a selected
        // item.
        GetControlText(IDC_DIRECTORY, &name);
        m_pathEdit.GetText(path);
    }
    AStatementRunner runner(GetConnection(),
                            AOracleDirectorySql::BuildSaveSQL(GetConnection(), name, path, bReplace), 0);
    // Oracle commits around DDL by itself, so the new directory stays without a Commit call.
    if (runner.Execute() != AStatementRunner::kDone)
    {
        const CString code = runner.GetErrorCode();
        const CString error = runner.GetError();
        output(bReplace ? kNotAltered : kNotCreated, name, &code, &error);
        return;
    }
    // From here on the form edits an existing directory: the reload locks the combo and stores the
    // new path as the loaded one, and the next save is a replace.
    m_bExisting = TRUE;
    // Oracle keeps directories under SYS, whoever creates them.
    CString owner = "SYS";
    LoadDirectory(&owner, &name);
    refreshFolder();
    output(bReplace ? kAltered : kCreated, name);
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetObject("SYS", name);
}
