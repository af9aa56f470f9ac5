// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseDlg, the SQL Server database form (see AMSSQLDatabaseDlg.h).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

#include "AMenu/AMenu.h"
#include "Forms/AControlBinding.h"

#include "ui/DialogDataExchange.h"
#include "core/StringTable.h"
#include "ui/CDocument.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseDlg, AFormView)

namespace
{
using Dlg = AMSSQLDatabaseDlg;
using Sql = AMSSQLDatabaseSql;

constexpr const char* kNameLookup = "SELECT name FROM dbo.sysdatabases order by name";
constexpr UINT kNewFileText = 1660;    // "Enter new file"
constexpr UINT kAlterFileText = 1661;  // "Alter active file"
constexpr UINT kDeleteFileText = 1255; // "Delete active datafile"
const DWORD kHelpIds[] = {1666, 19001, 1700, 19007, 1667, 19002, 1668, 19003,
                          1196, 19004, 1197, 19005, 1088, 19006, 0,    0};

// The item editors of the two file lists are the form's.
void dataFileEditor(AControlBinding& record, const AControlBindingRow::Context& context)
{
    if (auto* pForm = dynamic_cast<Dlg*>(context.pForm))
        record.editorDialog = &pForm->GetDataFileEditor();
}

void logFileEditor(AControlBinding& record, const AControlBindingRow::Context& context)
{
    if (auto* pForm = dynamic_cast<Dlg*>(context.pForm))
        record.editorDialog = &pForm->GetLogFileEditor();
}

// clang-format off
// The columns of both file lists; the last takes what the list leaves of its width.
const AControlBindingRow::Column kFileColumns[] = {
    {.title = "", .width = 25, .cellKind = DCI_COLUMN_IMAGE, .image = 65},
    {.title = "File", .width = 150, .cellKind = DCI_COLUMN_TEXT, .image = 65},
    {.title = "Size", .width = 60, .cellKind = DCI_COLUMN_TEXT, .image = 65},
    {.title = "MaxSize", .width = 60, .cellKind = DCI_COLUMN_TEXT, .image = 65, .style = 2},
    {.title = "FileGrowth", .cellKind = DCI_COLUMN_TEXT, .image = 65, .style = 2, .fitMinimum = 150},
};

// The options and the file lists are only enabled or disabled by the mode.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_NAME, .column = 1, .picture = 162,
     .noAutoNone = TRUE, .lookup = kNameLookup, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CREATED, .column = 2, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_PRIMARY, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_FOR_LOAD, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_FOR_ATTACH, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_CUSTOM, .control = Dlg::IDC_DATA_FILES, .onCreate = FALSE, .onAlter = FALSE,
     .columns = kFileColumns, .complete = dataFileEditor},
    {.kind = DCI_CUSTOM, .control = Dlg::IDC_LOG_FILES, .onCreate = FALSE, .onAlter = FALSE,
     .columns = kFileColumns, .complete = logFileEditor},
};

// Dialog 30024 of node type 701, in the SQL Server syntax (8). The form's schema text names the
// database (the SELECT takes it as given: a case-sensitive server keeps its spelling).
const AFormView::FormRow kForm = {
    .templateId = 30024, .titleFormat = Dlg::kTitleId, .ownerElementType = 701, .typeText = Dlg::kObjectTypeText,
    .helpId = 19000, .helpIds = kHelpIds, .syntax = 8, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_NAME, .reloadOnName = TRUE};
// clang-format on
} // namespace

AMSSQLDatabaseDlg::AMSSQLDatabaseDlg() : AFormView(kForm) {}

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
    // The lists are subclassed before the base sets up the bound lists, which find them so.
    UpdateData(FALSE);
    AFormView::OnInitialUpdate();
    retitle();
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

CString AMSSQLDatabaseDlg::GetCreateSQL(BOOL)
{
    return Sql::BuildCreateSQL();
}

CString AMSSQLDatabaseDlg::GetAlterSQL(BOOL)
{
    return Sql::BuildAlterSQL();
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
