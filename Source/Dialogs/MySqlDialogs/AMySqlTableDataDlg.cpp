// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableDataDlg — the options page and the statements of the MySQL table form
// (see AMySqlTableDataDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"

#include "AMySql/ATreeMySqlElement.h"
#include "Forms/ADialogController.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"

#include "core/StringTable.h"

namespace
{
using Dlg = AMySqlTableDataDlg;

// Drives the options page through a table of control bindings and turns the controls into CREATE
// TABLE or ALTER TABLE text. Opening the page reads the engines, builds the bindings from them and
// lists the tables. Loading an existing table writes its status row into the bindings, applies
// them to the controls and then refills the column grid if that page exists. Saving lets the grid
// validate first and then hands over to the base class. The grid is reached through the parent
// frame and may be absent, so each use tests for null.
constexpr int kTableImage = 92;

// The engines the server offers, read before the table is.
void engineChoices(AControlBinding& record, const AControlBindingRow::Context& context)
{
    // Runs while the bindings are being completed, so readEngines must have filled the list by
    // then. A form of another class adds no choices.
    if (const auto* pForm = dynamic_cast<const Dlg*>(context.pForm))
        for (INT_PTR i = 0; i < pForm->GetEngines().GetSize(); ++i)
            record.AddChoice(pForm->GetEngines()[i]);
}

void rowFormatChoices(AControlBinding& record, const AControlBindingRow::Context&)
{
    // The four string ids must stay consecutive, because the loop walks the range.
    for (UINT nId = 1331; nId <= 1334; ++nId) // "default", "dynamic", "fixed", "compressed"
        record.AddChoice(AfxLoadText(nId));
}

const DWORD kHelpIds[] = {0, 0};

// clang-format off
// Every option is set when the table is created; an existing table's are shown only. The tables
// are listed by fillTableList through the runner, not by a lookup of the controller.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 1, .picture = kTableImage, .noAutoNone = TRUE,
     .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_TABLE_TYPE, .column = 2, .onAlter = FALSE, .complete = engineChoices},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_ROW_FORMAT, .column = 3, .onAlter = FALSE,
     .complete = rowFormatChoices},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_AUTO_INCREMENT, .column = 10, .spin = Dlg::IDC_AUTO_INCREMENT_SPIN,
     .rangeMax = 99, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_AVG_ROW_LENGTH, .column = 5, .spin = Dlg::IDC_AVG_ROW_LENGTH_SPIN,
     .rangeMax = 99, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_COMMENT, .column = 15, .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_PACK_KEYS, .choices = {"Default", "0", "1"}, .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_RAID_TYPE, .choices = {"1", "STRIPED", "RAID0"}, .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_INSERT_METHOD, .choices = {"NO", "FIRST", "LAST"}, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_CHECKSUM, .checked = "1", .unchecked = "0", .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_DELAY_KEY_WRITE, .checked = "1", .unchecked = "0", .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MAX_ROWS, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MIN_ROWS, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_PASSWORD, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_RAID_CHUNKS, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_RAID_CHUNK_SIZE, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_DATA_DIRECTORY, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_INDEX_DIRECTORY, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_UNION, .onAlter = FALSE},
};

// Ties the page to its template, texts, SELECT builder and bindings. The constructor passes it to
// the base class, so an option added to kBindings needs no further registration here.
const AFormView::FormRow kForm = {.templateId = Dlg::IDD, .titleFormat = Dlg::kTitleId,
                                  .ownerElementType = Dlg::kObjectElementType, .typeText = Dlg::kTableTypeText,
                                  .helpId = Dlg::kHelpContext, .helpIds = kHelpIds, .syntax = Dlg::kMySqlSyntax,
                                  .select = AMySqlTableSql::BuildSelectSQL, .bindings = kBindings, .cursors = FALSE};
// clang-format on

} // namespace

// The tab frame names this page by its runtime class, which needs this macro and a constructor
// without arguments.
IMPLEMENT_DYNCREATE(AMySqlTableDataDlg, AMySqlFormView)

BEGIN_MESSAGE_MAP(AMySqlTableDataDlg, AMySqlFormView)
ON_CBN_SELCHANGE(IDC_TABLE, OnTableSelChange)
END_MESSAGE_MAP()

AMySqlTableDataDlg::AMySqlTableDataDlg() : AMySqlFormView(kForm) {}

// Gives null when the parent is missing or is a frame of another class.
AMySqlTableChildFrame* AMySqlTableDataDlg::GetTableFrame() const
{
    return dynamic_cast<AMySqlTableChildFrame*>(GetParentFrame());
}

void AMySqlTableDataDlg::SubclassControls()
{
    // Until these calls have run the members have no window, which is why other methods test
    // GetSafeHwnd before using them.
    m_tableCombo.SubclassDlgItem(IDC_TABLE, this);
    m_checksum.SubclassDlgItem(IDC_CHECKSUM, this);
    m_delayKeyWrite.SubclassDlgItem(IDC_DELAY_KEY_WRITE, this);
    m_autoIncrementSpin.SubclassDlgItem(IDC_AUTO_INCREMENT_SPIN, this);
    m_avgRowLengthSpin.SubclassDlgItem(IDC_AVG_ROW_LENGTH_SPIN, this);
}

void AMySqlTableDataDlg::OnInitialUpdate()
{
    SubclassOnce();
    // The page registers itself before the base class update, so code reached from that update can
    // already find it through the frame.
    if (AMySqlTableChildFrame* pFrame = GetTableFrame())
        pFrame->SetDataDlg(this);
    AMySqlFormView::OnInitialUpdate();
}

BOOL AMySqlTableDataDlg::read(const CString& statement, const std::vector<CString>& names,
                              const std::function<bool(const std::vector<CString>&)>& sink, CString& error)
{
    // The values in a row follow the order of names, and the sinks below index them by position. A
    // sink returns true to go on to the next row and false once it has what it wants.
    return ATreeMySqlElement::ReadByNames(GetConnection(), statement, names, sink, error);
}

void AMySqlTableDataDlg::readEngines()
{
    // Without a connection the flag stays unset, so a later call tries again. Once a connection
    // exists the list is read one time, even if that read fails, and the engines are not added
    // twice.
    if (m_bEnginesRead || !GetConnection())
        return;
    m_bEnginesRead = TRUE;
    CString error;
    read(
        "SHOW ENGINES", {"Engine", "Support"},
        [this](const std::vector<CString>& row)
        {
            // The row is const, so a copy is upper-cased. Engines reported as NO or DISABLED are
            // left out of the choices.
            CString support = row[1];
            support.MakeUpper();
            if (support == "YES" || support == "DEFAULT")
                m_engines.Add(row[0]);
            return true;
        },
        error);
}

void AMySqlTableDataDlg::InitializeController(CString* pSchema, CString* pName)
{
    // Must come before the base call, which sets up the bindings that engineChoices fills from
    // this list.
    readEngines();
    AFormView::InitializeController(pSchema, pName);
}

BOOL AMySqlTableDataDlg::EnableControls(CString* pSchema, CString* pName)
{
    AFormView::EnableControls(pSchema, pName);
    clearEmptyChoices();
    // The RAID and password options are refused or ignored by current servers: shown, never written.
    for (int nControl : {IDC_RAID_TYPE, IDC_PASSWORD, IDC_RAID_CHUNKS, IDC_RAID_CHUNK_SIZE})
        if (CWnd* pControl = GetDlgItem(nControl))
            pControl->EnableWindow(FALSE);
    fillTableList();
    return TRUE;
}

void AMySqlTableDataDlg::clearEmptyChoices()
{
    // The controller selects the first choice for an empty value; a choice without value shows no
    // text, so that its clause stays out until one is chosen.
    ADialogController* pController = GetDialogController();
    for (int b = 0; b < pController->GetBindingCount(); ++b)
    {
        // Only combo boxes whose binding has no value are cleared, so a loaded value keeps its
        // selection. An index of -1 tells the combo box to select nothing.
        const AControlBinding* pBinding = pController->GetBinding(b);
        if (pBinding->kind == DCI_COMBOBOX && pBinding->value.IsEmpty())
            if (CWnd* pControl = GetDlgItem(pBinding->controlId))
                pControl->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
    }
}

void AMySqlTableDataDlg::fillTableList()
{
    if (!m_tableCombo.GetSafeHwnd())
        return;
    CString text;
    // Emptying the combo also loses its text, so the text is saved first and put back at the end.
    m_tableCombo.GetText(text);
    m_tableCombo.ResetContent();
    CString error;
    read(
        AMySqlTableSql::BuildTablesSelect(*GetSchemaName()), {},
        [this](const std::vector<CString>& row)
        {
            m_tableCombo.AddItem(kTableImage, row[0]);
            return true;
        },
        error);
    m_tableCombo.SelectItem(text);
    // Restores the text even when no entry matches it, such as the name typed for a new table.
    m_tableCombo.SetWindowText(text);
}

BOOL AMySqlTableDataDlg::LoadData(CString*, CString*)
{
    // The order fixes the indexes used below: status[1] is the engine, status[4] the next
    // AUTO_INCREMENT value and status[6] the create options.
    static const std::vector<CString> kNames = {
        "Name", "Engine", "Row_format", "Avg_row_length", "Auto_increment", "Comment", "Create_options"};
    std::vector<CString> status;
    CString error;
    const BOOL bRead = read(
        *GetDialogController()->GetSQL(), kNames,
        [&](const std::vector<CString>& row)
        {
            // LIKE also matches other names through "_" and "%": the exact one.
            if (row[0] != *GetObjectName())
                return true;
            status = row;
            return false;
        },
        error);
    // A read can end as false without any text, and then there is nothing to show.
    if (!bRead && !error.IsEmpty())
        AUtil().ShowError(error);
    ADialogController* pController = GetDialogController();
    // When no row has the exact name, the bindings and controls keep what they had. The grid is
    // still refreshed below.
    if (!status.empty())
    {
        // Changes only the stored value of the binding. The controls follow when ApplyMode runs
        // after all values are set.
        auto set = [&](int nControl, const CString& value)
        {
            for (int b = 0; b < pController->GetBindingCount(); ++b)
                if (pController->GetBinding(b)->controlId == nControl)
                    pController->GetBinding(b)->value = value;
        };
        // The server writes "Dynamic" where the choice list has "dynamic", so the value is
        // lower-cased to match.
        CString rowFormat = status[2];
        rowFormat.MakeLower();
        // One text holds several options, for example "max_rows=100 checksum=1". For the two check
        // boxes, anything other than "1", including a missing option, counts as unchecked.
        const CString& options = status[6];
        set(IDC_TABLE, status[0]);
        set(IDC_TABLE_TYPE, status[1] == "(null)" ? CString() : status[1]);
        set(IDC_ROW_FORMAT, rowFormat == "(null)" ? CString() : rowFormat);
        set(IDC_AVG_ROW_LENGTH, status[3]);
        set(IDC_COMMENT, status[5]);
        set(IDC_PACK_KEYS, AMySqlTableSql::CreateOption(options, "pack_keys"));
        set(IDC_MAX_ROWS, AMySqlTableSql::CreateOption(options, "max_rows"));
        set(IDC_MIN_ROWS, AMySqlTableSql::CreateOption(options, "min_rows"));
        set(IDC_CHECKSUM, AMySqlTableSql::CreateOption(options, "checksum") == "1" ? "1" : "0");
        set(IDC_DELAY_KEY_WRITE, AMySqlTableSql::CreateOption(options, "delay_key_write") == "1" ? "1" : "0");
        // No next value (a table without AUTO_INCREMENT column) reads as an empty edit.
        set(IDC_AUTO_INCREMENT, status[4] == "(null)" ? CString() : status[4]);
        // The order matters: applying the bindings selects a first choice for empty values, which
        // clearEmptyChoices then undoes. The table list is refilled last and keeps the name just
        // applied.
        pController->ApplyMode(TRUE);
        clearEmptyChoices();
        fillTableList();
    }
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    // The grid page is made when its tab is first shown, so there may be none to refresh yet.
    if (AMySqlTableFieldDlg* pGrid = pFrame ? pFrame->GetFieldDlg() : nullptr)
    {
        pGrid->ResetGrid(FALSE);
        pGrid->InitGrid(FALSE);
    }
    return bRead;
}

CString AMySqlTableDataDlg::GetTableText()
{
    CString text;
    // Called before the combo is subclassed, this returns an empty string.
    if (m_tableCombo.GetSafeHwnd())
        m_tableCombo.GetText(text);
    return text;
}

AMySqlTableSql::TableOptions AMySqlTableDataDlg::ReadOptions()
{
    // Gathers the options as typed, without checking them. The disabled RAID and password controls
    // are not read, so their contents cannot reach a statement.
    AMySqlTableSql::TableOptions options;
    GetControlText(IDC_TABLE_TYPE, &options.engine);
    GetControlText(IDC_COMMENT, &options.comment);
    GetControlText(IDC_AUTO_INCREMENT, &options.autoIncrement);
    GetControlText(IDC_AVG_ROW_LENGTH, &options.avgRowLength);
    GetControlText(IDC_PACK_KEYS, &options.packKeys);
    GetControlText(IDC_ROW_FORMAT, &options.rowFormat);
    GetControlText(IDC_UNION, &options.unionTables);
    GetControlText(IDC_MAX_ROWS, &options.maxRows);
    GetControlText(IDC_MIN_ROWS, &options.minRows);
    GetControlText(IDC_INSERT_METHOD, &options.insertMethod);
    GetControlText(IDC_DATA_DIRECTORY, &options.dataDirectory);
    GetControlText(IDC_INDEX_DIRECTORY, &options.indexDirectory);
    options.bChecksum = m_checksum.GetSafeHwnd() && m_checksum.GetCheckState() == BST_CHECKED;
    options.bDelayKeyWrite = m_delayKeyWrite.GetSafeHwnd() && m_delayKeyWrite.GetCheckState() == BST_CHECKED;
    return options;
}

CString AMySqlTableDataDlg::GetCreateSQL(BOOL bFormatted)
{
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    AMySqlTableFieldDlg* pGrid = pFrame ? pFrame->GetFieldDlg() : nullptr;
    // The third argument tells CreateTable whether a grid exists at all, which an empty row list
    // alone would not show.
    return AMySqlTableSql::CreateTable(*GetSchemaName(), GetTableText(), pGrid != nullptr,
                                       pGrid ? pGrid->GetRows() : std::vector<AMySqlColumnRow>(),
                                       ReadOptions(), GetClauseSeparator(bFormatted));
}

CString AMySqlTableDataDlg::GetAlterSQL(BOOL bFormatted)
{
    // Only the grid edits an existing table: without it nothing changed.
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    // The statement comes from comparing the grid's current rows with those it read from the
    // server. The name is the object's own, not the combo's text.
    AMySqlTableFieldDlg* pGrid = pFrame ? pFrame->GetFieldDlg() : nullptr;
    return pGrid ? AMySqlTableSql::AlterTable(*GetSchemaName(), *GetObjectName(), pGrid->GetRows(),
                                              pGrid->GetReadRows(), GetClauseSeparator(bFormatted))
                 : CString();
}

void AMySqlTableDataDlg::ReloadObject(CString* pSchema, CString*)
{
    // The name argument is ignored: an existing object reloads under its own name, a new one under
    // the combo's text. Local copies are passed on, so the base class works on strings that do not
    // change with the form.
    CString database = pSchema ? *pSchema : *GetSchemaName();
    CString table = IsExistingObject() ? *GetObjectName() : GetTableText();
    table.Trim();
    // A blank name leaves the form as it is.
    if (table.IsEmpty())
        return;
    AFormView::ReloadObject(&database, &table);
}

void AMySqlTableDataDlg::ReportResult(int nStatus)
{
    // During creation the object has no name of its own yet, so the message takes the one in the
    // combo.
    CString table = IsExistingObject() ? *GetObjectName() : GetTableText();
    ShowResultMessage(nStatus, kTableTypeText, GetSchemaName(), &table);
}

BOOL AMySqlTableDataDlg::ExecuteStatement(CString sql)
{
    return ATreeMySqlElement::ExecuteReported(GetConnection(), sql);
}

void AMySqlTableDataDlg::SaveObject()
{
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    // A failed column check returns before the base class runs, so no statement is sent. If the
    // grid was never opened there is nothing to validate and saving goes straight on.
    if (AMySqlTableFieldDlg* pGrid = pFrame ? pFrame->GetFieldDlg() : nullptr)
        if (!pGrid->ValidateColumns())
            return;
    AFormView::SaveObject();
}

// Both arguments are null because ReloadObject finds the database and the table name itself. An
// empty result from TakePickedName means there is nothing to load.
void AMySqlTableDataDlg::OnTableSelChange()
{
    // An existing table picked while creating one: the form shows it for altering.
    if (!TakePickedName(m_tableCombo).IsEmpty())
        ReloadObject(nullptr, nullptr);
}
