// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseDlg, the SQL Server database form (see AMSSQLDatabaseDlg.h).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

#include "AMenu/AMenu.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/AControlBinding.h"
#include "Dialogs/AControlBindingColumn.h"

#include "ui/DialogDataExchange.h"
#include "core/StringTable.h"
#include "ui/CDocument.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseDlg, AFormView)

BEGIN_MESSAGE_MAP(AMSSQLDatabaseDlg, AFormView)
ON_CBN_SELCHANGE(AMSSQLDatabaseDlg::IDC_NAME, OnNameSelChange)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kNameLookup = "SELECT name FROM dbo.sysdatabases order by name";
constexpr UINT kNewFileText = 1660;    // "Enter new file"
constexpr UINT kAlterFileText = 1661;  // "Alter active file"
constexpr UINT kDeleteFileText = 1255; // "Delete active datafile"

const DWORD kHelpIds[] = {1666, 19001, 1700, 19007, 1667, 19002, 1668, 19003,
                          1196, 19004, 1197, 19005, 1088, 19006, 0,    0};
} // namespace

AMSSQLDatabaseDlg::AMSSQLDatabaseDlg() : AFormView(IDD)
{
    SetTitleIds(kTitleId, kSecondTitleId);
}

CString AMSSQLDatabaseDlg::BuildSelectSQL(const CString& database)
{
    CString literal = database;
    literal.Replace("'", "''");
    return "SELECT name,        crdate FROM   dbo.sysdatabases WHERE name = '" + literal + "'";
}

void AMSSQLDatabaseDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_nameCombo);
    DDX_Control(pDX, IDC_CREATED, m_createdEdit);
    DDX_Control(pDX, IDC_PRIMARY, m_primary);
    DDX_Control(pDX, IDC_FOR_LOAD, m_forLoad);
    DDX_Control(pDX, IDC_FOR_ATTACH, m_forAttach);
    DDX_Control(pDX, IDC_DATA_FILES, m_dataFiles);
    DDX_Control(pDX, IDC_LOG_FILES, m_logFiles);
}

void AMSSQLDatabaseDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    // The lists are subclassed before the base sets up the bound lists, which find them so.
    UpdateData(FALSE);
    AFormView::OnInitialUpdate();
    retitle();
}

void AMSSQLDatabaseDlg::InitializeController(CString* pSchema, CString* /*pName*/)
{
    // The name as given: a case-sensitive server keeps the database's own spelling.
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString()), kHelpContext, kMSSQLSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 1;
    binding.controlId = IDC_NAME;
    binding.itemImage = kDatabaseImage;
    binding.lookupSQL = kNameLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.columnPosition = 2;
    binding.controlId = IDC_CREATED;
    binding.enabledOnCreate = 0;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    // The options are only enabled or disabled by the mode.
    for (int nId : {IDC_PRIMARY, IDC_FOR_LOAD, IDC_FOR_ATTACH})
    {
        binding.kind = DCI_VALUE;
        binding.controlId = nId;
        binding.enabledOnCreate = 0;
        binding.enabledOnAlter = 0;
        pController->AddBinding(binding);
    }

    const struct
    {
        const char* pszTitle;
        int nWidth; // 0: what is left of the list
        int nKind;
        int nStyle;
    } columns[] = {{"", 25, DCI_COLUMN_IMAGE, 0},
                   {"File", 150, DCI_COLUMN_TEXT, 0},
                   {"Size", 60, DCI_COLUMN_TEXT, 0},
                   {"MaxSize", 60, DCI_COLUMN_TEXT, 2},
                   {"FileGrowth", 0, DCI_COLUMN_TEXT, 2}};
    for (auto [nId, pEditor] : {std::pair<int, AMSSQLDatafilesDlg*>{IDC_DATA_FILES, &m_dataFileEditor},
                                std::pair<int, AMSSQLDatafilesDlg*>{IDC_LOG_FILES, &m_logFileEditor}})
    {
        binding.kind = DCI_CUSTOM;
        binding.controlId = nId;
        binding.enabledOnCreate = 0;
        binding.enabledOnAlter = 0;
        binding.editorDialog = pEditor;
        for (const auto& column : columns)
        {
            AControlBindingColumn definition;
            CString title = column.pszTitle;
            definition.SetTitle(&title);
            definition.SetCellKind(column.nKind);
            definition.SetImage(kListImage);
            definition.SetStyle(column.nStyle);
            if (column.nWidth > 0)
                definition.SetWidth(column.nWidth);
            else
                definition.FitToWidth(pController, &binding, 150);
            binding.AddColumn(&definition);
        }
        pController->AddBinding(binding);
    }
}

void AMSSQLDatabaseDlg::ReloadObject(CString*, CString*)
{
    // The combo hands out one shared string: copied at once.
    CString name = m_nameCombo.GetSelectedText(FALSE);
    if (name.IsEmpty())
        return;
    AFormView::ReloadObject(&name, nullptr);
    retitle();
}

void AMSSQLDatabaseDlg::OnNameSelChange()
{
    ReloadObject(nullptr, nullptr);
}

CString AMSSQLDatabaseDlg::GetCreateSQL(BOOL)
{
    return "CREATE DATABASE ";
}

CString AMSSQLDatabaseDlg::GetAlterSQL(BOOL)
{
    return "ALTER DATABASE ";
}

void AMSSQLDatabaseDlg::ReportResult(int nStatus)
{
    CString name = m_nameCombo.GetSelectedText(FALSE);
    ShowResultMessage(nStatus, kObjectTypeText, nullptr, &name);
}

const DWORD* AMSSQLDatabaseDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AMSSQLDatabaseDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    AListCtrl* pList = nControlId == IDC_DATA_FILES  ? &m_dataFiles
                       : nControlId == IDC_LOG_FILES ? &m_logFiles
                                                     : nullptr;
    if (pList == nullptr)
        return;
    const BOOL bSelected = pList->GetSafeHwnd() && pList->GetSelectedItem() != -1;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(ID_REFRESH_LIST);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendItem(kNewFileText, ID_NEW_FILE, 9);
    menu.AppendItem(kAlterFileText, ID_ALTER_FILE, 10, FALSE, FALSE, !bSelected);
    menu.AppendItem(kDeleteFileText, ID_DELETE_FILE, 11, FALSE, FALSE, TRUE);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, x, y, this);
}

void AMSSQLDatabaseDlg::retitle()
{
    CDocument* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    CString title;
    title.Format(AfxLoadText(kTitleId), GetSchemaName()->GetString(), GetServerText().GetString(),
                 GetUserText().GetString());
    pDoc->SetTitle(title);
}
