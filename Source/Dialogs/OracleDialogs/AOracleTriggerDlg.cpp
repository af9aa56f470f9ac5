// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlg, the trigger form (see AOracleTriggerDlg.h).
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"

#include "Frames/ATabFrm.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Kernel/AOracleConnection.h"

#include "ui/DialogDataExchange.h"

#include <initializer_list>
#include <utility>

namespace
{
using Dlg = AOracleTriggerDlg;
using Sql = AOracleTriggerSql;

constexpr int kTriggerKind = 130;
// The quoted ':1' and ':2' in these lookups stand for the controls in the row's dependents list,
// in that order. Here :1 is the schema combo; in the column lookup :1 is the table and :2 its
// schema, so numbers and list must be changed together.
constexpr const char* kTriggerLookup = "SELECT trigger_name FROM sys.all_triggers WHERE owner = ':1'";
// Tables and views carry different codes in the first column, for a combo with variableIcons set.
// UpdateTableDependentControls tells a view from a table by the selected image, so the two halves
// must stay distinguishable.
constexpr const char* kTableLookup = "select 'A_9', table_name from sys.all_tables where owner = ':1' union "
                                     "select 'B_13', view_name from sys.all_views where owner = ':1' ";
// The owner as well as the name: same-named tables of two schemas must not mix their columns.
constexpr const char* kColumnLookup = "select column_name from sys.all_tab_columns where table_name = ':1' "
                                      "AND owner = ':2' ORDER BY COLUMN_ID";
// ROWNUM starts at 1, so this returns no row: the two target lists start empty and are filled by
// LoadData or the pair buttons.
constexpr const char* kEmptyLookup = "SELECT 1 FROM dual WHERE rownum < 0";

// Pairs of control id and help id; the pair of zeros marks the end.
const DWORD kHelpIds[] = {1225, 2001, 1226, 2002, 1224, 2003, 1486, 2004, 1012, 2005, 1088, 2006,
                          1089, 2007, 1227, 2008, 1228, 2009, 1229, 2010, 1090, 2011, 1091, 2012,
                          1092, 2013, 1087, 2014, 1233, 2015, 1234, 2016, 1235, 2017, 1236, 2018,
                          1230, 2019, 1231, 2020, 1232, 2021, 280,  2022, 282,  2023, 283,  2024,
                          1237, 2025, 1238, 2026, 1239, 2027, 1240, 2028, 1241, 2029, 0,    0};

// The DDL and database events the event list offers (more than a row's fixed choices).
void addEventChoices(AControlBinding& record, const AControlBindingRow::Context&)
{
    for (const CString& keyword : Sql::EventKeywords())
        record.AddChoice(keyword);
}

// clang-format off
// The names are chosen in create mode only. Columns 3, 4, 9, 12 and 14 (type, event, REFERENCING,
// description, body) are read after the load; then the pair of table columns and UPDATE OF columns
// and the pair of DDL and database events.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TRIGGER, .column = 2, .picture = 10, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kTriggerLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = Sql::kTypeColumn},
    {.kind = DCI_VALUE, .column = Sql::kEventColumn},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE_SCHEMA, .column = 5, .upperCase = TRUE, .alwaysNone = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema},
    {.kind = DCI_VALUE, .column = 6},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 7, .picture = Dlg::kNoneImage, .upperCase = TRUE,
     .alwaysNone = TRUE, .variableIcons = TRUE, .lookup = kTableLookup, .dependents = {Dlg::IDC_TABLE_SCHEMA}},
    {.kind = DCI_VALUE, .column = 8},
    {.kind = DCI_VALUE, .column = Sql::kReferencingColumn},
    {.kind = DCI_EDIT, .control = Dlg::IDC_WHEN, .column = 10},
    {.kind = DCI_VALUE, .column = 11},
    {.kind = DCI_VALUE, .column = Sql::kDescriptionColumn},
    {.kind = DCI_VALUE, .column = 13},
    {.kind = DCI_VALUE, .column = Sql::kBodyColumn},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CREATED, .column = 15},
    {.kind = DCI_EDIT, .control = Dlg::IDC_MODIFIED, .column = 16},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_TABLE_COLUMNS, .lookup = kColumnLookup,
     .dependents = {Dlg::IDC_TABLE, Dlg::IDC_TABLE_SCHEMA}},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_COLUMN_REMOVE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_COLUMN_REMOVE_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_COLUMN_ADD, .pairIcon = TRUE},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_COLUMN_ADD_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_UPDATE_COLUMNS, .lookup = kEmptyLookup},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_EVENTS, .complete = addEventChoices},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_EVENT_REMOVE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_EVENT_REMOVE_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_EVENT_ADD, .pairIcon = TRUE},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_EVENT_ADD_ALL, .pairIcon = TRUE},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_SELECTED_EVENTS, .lookup = kEmptyLookup},
};

// "Trigger : [%s.%s] / Oracle Database %s - %s" of the Triggers folder (131); "Trigger".
const AFormView::FormRow kForm = {
    .templateId = 343, .titleFormat = 460, .ownerElementType = 131, .typeText = 899, .helpId = 2000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_TRIGGER, .refillOnSchema = Dlg::IDC_TRIGGER,
    // A trigger is changed by re-creating it whole.
    .reloadOnName = TRUE, .alterByCreate = TRUE, .inWorker = TRUE};
// clang-format on

void enable(std::initializer_list<CWnd*> windows, BOOL bEnable)
{
    // Controls without a window are passed over, so the update methods can also run before
    // DDX_Control has attached the members.
    for (CWnd* pWnd : windows)
        if (pWnd->GetSafeHwnd())
            pWnd->EnableWindow(bEnable);
}

} // namespace

// AOracleTriggerChildFrame names this form by its RUNTIME_CLASS; creating it from there needs this
// macro and a constructor without arguments.
IMPLEMENT_DYNCREATE(AOracleTriggerDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleTriggerDlg, AFormView)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_TABLE_SCHEMA, OnTableSchemaChanged)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_TABLE, OnTableChanged)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_UPDATE, OnUpdateClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_BEFORE, OnBeforeClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_AFTER, OnAfterClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_INSTEAD_OF, OnInsteadOfClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EACH_ROW, OnEachRowClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_STATEMENT, OnStatementClicked)
END_MESSAGE_MAP()

AOracleTriggerDlg::AOracleTriggerDlg() : AFormView(kForm) {}

// Gives null when the form does not sit in a tab frame or the page is not a trigger source view,
// so callers must test the result.
AOracleTriggerView* AOracleTriggerDlg::GetSourcePage() const
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    return pFrame
               ? dynamic_cast<AOracleTriggerView*>(pFrame->GetTabView(AOracleTriggerChildFrame::kSourcePage))
               : nullptr;
}

// The editor page comes first, because the body is edited there; m_strBody serves only when that
// page cannot be found.
CString AOracleTriggerDlg::GetBodyText()
{
    AOracleTriggerView* pPage = GetSourcePage();
    return pPage ? pPage->GetSourceText() : m_strBody;
}

// The combo offers a "none" entry, so a non-empty text alone does not mean that a table is chosen.
BOOL AOracleTriggerDlg::tableChosen()
{
    const CString table = m_tableCombo.GetSafeHwnd() ? m_tableCombo.GetSelectedText(TRUE) : CString();
    return !table.IsEmpty() && table != OracleIconListBox::GetNoneText();
}

// Collects the whole trigger: saving a changed one re-creates it, so a setting not read here would
// be lost. If ReadNamed fails, the fields after the names keep their defaults.
AOracleTriggerSql::Values AOracleTriggerDlg::ReadValues()
{
    Sql::Values values;
    if (!ReadNamed(&values.schema, &values.trigger))
        return values;
    values.tableSchema = m_tableSchemaCombo.GetSelectedText(FALSE);
    if (tableChosen())
        values.table = m_tableCombo.GetSelectedText(TRUE);
    values.before = IsChecked(m_beforeRadio);
    values.after = IsChecked(m_afterRadio);
    values.insteadOf = IsChecked(m_insteadOfRadio);
    values.insert = IsChecked(m_insertCheck);
    values.update = IsChecked(m_updateCheck);
    values.del = IsChecked(m_deleteCheck);
    values.eachRow = IsChecked(m_eachRowRadio);
    values.updateColumns = ListTexts(&m_updateColumns);
    values.events = ListTexts(&m_selectedEvents);
    values.whenClause = ControlText(IDC_WHEN);
    values.newAs = ControlText(IDC_NEW_AS);
    values.oldAs = ControlText(IDC_OLD_AS);
    values.body = GetBodyText();
    return values;
}

CString AOracleTriggerDlg::GetCreateSQL(BOOL bFormatted)
{
    // Serves an alter as well, since the form row sets alterByCreate; bFormatted only chooses the
    // separators.
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                               GetLineSeparator(bFormatted));
}

// ---- Set-up ------------------------------------------------------------------------------------

void AOracleTriggerDlg::DoDataExchange(CDataExchange* pDX)
{
    // DDX_Control attaches each member to its window on the first exchange. Until then GetSafeHwnd
    // gives null, which is why several methods here test it.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_TRIGGER, m_triggerCombo);
    DDX_Control(pDX, IDC_TABLE_SCHEMA, m_tableSchemaCombo);
    DDX_Control(pDX, IDC_TABLE, m_tableCombo);
    DDX_Control(pDX, IDC_EVENTS, m_events);
    DDX_Control(pDX, IDC_SELECTED_EVENTS, m_selectedEvents);
    DDX_Control(pDX, IDC_TABLE_COLUMNS, m_tableColumns);
    DDX_Control(pDX, IDC_UPDATE_COLUMNS, m_updateColumns);
    DDX_Control(pDX, IDC_EVENT_ADD, m_eventAdd);
    DDX_Control(pDX, IDC_EVENT_ADD_ALL, m_eventAddAll);
    DDX_Control(pDX, IDC_EVENT_REMOVE, m_eventRemove);
    DDX_Control(pDX, IDC_EVENT_REMOVE_ALL, m_eventRemoveAll);
    DDX_Control(pDX, IDC_COLUMN_ADD, m_columnAdd);
    DDX_Control(pDX, IDC_COLUMN_ADD_ALL, m_columnAddAll);
    DDX_Control(pDX, IDC_COLUMN_REMOVE, m_columnRemove);
    DDX_Control(pDX, IDC_COLUMN_REMOVE_ALL, m_columnRemoveAll);
    DDX_Control(pDX, IDC_INSERT, m_insertCheck);
    DDX_Control(pDX, IDC_UPDATE, m_updateCheck);
    DDX_Control(pDX, IDC_DELETE, m_deleteCheck);
    DDX_Control(pDX, IDC_BEFORE, m_beforeRadio);
    DDX_Control(pDX, IDC_AFTER, m_afterRadio);
    DDX_Control(pDX, IDC_INSTEAD_OF, m_insteadOfRadio);
    DDX_Control(pDX, IDC_EACH_ROW, m_eachRowRadio);
    DDX_Control(pDX, IDC_STATEMENT, m_statementRadio);
    DDX_Control(pDX, IDC_CREATED, m_createdEdit);
    DDX_Control(pDX, IDC_MODIFIED, m_modifiedEdit);
    DDX_Control(pDX, IDC_WHEN, m_whenEdit);
    DDX_Control(pDX, IDC_NEW_AS, m_newAsEdit);
    DDX_Control(pDX, IDC_OLD_AS, m_oldAsEdit);
}

void AOracleTriggerDlg::OnInitialUpdate()
{
    AFormView::OnInitialUpdate();
    m_pParentFrame = GetParentFrame();
}

// ---- Create and alter mode ---------------------------------------------------------------------

BOOL AOracleTriggerDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    UpdateTableDependentControls();
    UpdateColumnControls();
    // The starting state is BEFORE and EACH ROW; setLevel also enables the WHEN edit to match.
    setTiming(IDC_BEFORE);
    setLevel(TRUE);
    const CString body = GetColumnValue(Sql::kBodyColumn);
    SetBody(body.IsEmpty() ? Sql::DefaultBody() : body);
    // Selecting a combo entry from code sends no CBN_SELCHANGE, so the handler is called by hand
    // to fill the column list and set the controls for that table.
    if (SelectNodeTable(m_tableCombo))
        OnTableChanged();
    return bResult;
}

// The base loads the column values first; the rest derives from them what has no bound column of
// its own: radios, checks, lists and REFERENCING names. That part runs whatever the base returned.
BOOL AOracleTriggerDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    const CString type = GetColumnValue(Sql::kTypeColumn);
    // The type is a phrase, so it is searched: BEFORE EACH ROW sets BEFORE here and the row level
    // below. A type with none of the three words, such as COMPOUND, clears all three radios.
    if (type.Find("BEFORE") >= 0)
        setTiming(IDC_BEFORE);
    else if (type.Find("AFTER") >= 0)
        setTiming(IDC_AFTER);
    else if (type.Find("INSTEAD") >= 0)
        setTiming(IDC_INSTEAD_OF);
    else
        setTiming(0);
    // Set one by one rather than through setLevel, which checks one of the two in any case:
    // INSTEAD OF contains neither phrase and leaves both clear.
    SetChecked(m_eachRowRadio, type.Find("EACH ROW") >= 0);
    SetChecked(m_statementRadio, type.Find("STATEMENT") >= 0);

    const CString event = GetColumnValue(Sql::kEventColumn);
    const BOOL bInsert = event.Find("INSERT") >= 0, bUpdate = event.Find("UPDATE") >= 0;
    const BOOL bDelete = event.Find("DELETE") >= 0;
    SetChecked(m_insertCheck, bInsert);
    SetChecked(m_updateCheck, bUpdate);
    SetChecked(m_deleteCheck, bDelete);
    // Without a DML word the trigger belongs to a schema or database event, such as LOGON. Its
    // keywords go to the selected list and are then taken out of the offered one, so that none
    // stands in both.
    if (!bInsert && !bUpdate && !bDelete)
    {
        enable({&m_insertCheck, &m_updateCheck, &m_deleteCheck}, FALSE);
        for (const CString& keyword : Sql::SelectEvents(event))
            m_selectedEvents.InsertString(m_selectedEvents.GetCount(), keyword);
        GetDialogController()->RemoveListDuplicates(&m_events, &m_selectedEvents);
    }
    LoadUpdateColumns();
    // These two calls come after the checks and lists are set, because they read the UPDATE check
    // and the number of selected events.
    UpdateColumnControls();
    UpdateEventControls();

    // The REFERENCING names the trigger was created with, so that saving it keeps them. A
    // statement-level trigger takes none: the server reports its defaults all the same.
    CString newAs, oldAs;
    if (type.Find("STATEMENT") < 0)
        Sql::ParseReferencingNames(GetColumnValue(Sql::kReferencingColumn), newAs, oldAs);
    // Written even when empty, so that names from a trigger loaded before do not stay and get
    // saved with this one.
    if (m_newAsEdit.GetSafeHwnd())
        m_newAsEdit.SetWindowText(newAs);
    if (m_oldAsEdit.GetSafeHwnd())
        m_oldAsEdit.SetWindowText(oldAs);

    // Unlike EnableControls, this puts in no default for an empty body; BeforeApplyAlter does that
    // when the trigger is saved.
    const AControlBinding* pBody = GetDialogController()->FindColumnBinding(Sql::kBodyColumn);
    SetBody(pBody ? pBody->value : CString());
    return bResult;
}

void AOracleTriggerDlg::LoadUpdateColumns()
{
    // In the list's order as given: the list sorts only what it adds itself.
    for (const CString& column : Sql::ParseUpdateColumns(GetColumnValue(Sql::kDescriptionColumn)))
        m_updateColumns.InsertString(m_updateColumns.GetCount(), column);
    // This can only take out what the column list already holds, so that list must be filled for
    // the trigger's table beforehand.
    GetDialogController()->RemoveListDuplicates(&m_tableColumns, &m_updateColumns);
}

// ---- Target and columns ------------------------------------------------------------------------

void AOracleTriggerDlg::OnTableChanged()
{
    RefillControl(IDC_TABLE_COLUMNS);
    // The chosen UPDATE OF columns belong to the previous table, so they are dropped rather than
    // carried over.
    if (m_updateColumns.GetSafeHwnd())
        m_updateColumns.ResetContent();
    UpdateTableDependentControls();
}

void AOracleTriggerDlg::UpdateTableDependentControls()
{
    const BOOL bTable = tableChosen();
    enable({&m_insertCheck, &m_updateCheck, &m_deleteCheck}, bTable);
    const int nImage = m_tableCombo.GetSafeHwnd() ? m_tableCombo.GetSelectedImage() : kNoneImage;
    // An image that is neither "none" nor table counts as a view. Oracle allows INSTEAD OF on
    // views only, and BEFORE or AFTER at statement or row level on tables, so the two groups are
    // enabled in opposite ways. With nothing chosen, BEFORE and AFTER stay available for event
    // triggers.
    const BOOL bView = nImage != kNoneImage && nImage != kTableImage;
    enable({&m_beforeRadio, &m_afterRadio}, !bView);
    enable({&m_insteadOfRadio}, bView);
    enable({&m_events, &m_selectedEvents, &m_eventAdd, &m_eventAddAll, &m_eventRemove, &m_eventRemoveAll},
           !bTable);
    // With a table but UPDATE unchecked the column controls keep their state. Past this line they
    // are enabled for a table with UPDATE and disabled without a table.
    if (bTable && !IsChecked(m_updateCheck))
        return;
    enable({&m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll, &m_columnRemove,
            &m_columnRemoveAll},
           bTable);
}

void AOracleTriggerDlg::UpdateColumnControls()
{
    enable({&m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll, &m_columnRemove,
            &m_columnRemoveAll},
           IsChecked(m_updateCheck));
}

// The selected list decides between an event trigger and a table trigger, so it must be filled
// before the call. BEFORE and AFTER are in neither group, because both kinds of trigger use them.
void AOracleTriggerDlg::UpdateEventControls()
{
    const BOOL bEvents = m_selectedEvents.GetSafeHwnd() && m_selectedEvents.GetCount() > 0;
    enable({&m_eachRowRadio, &m_statementRadio, &m_insertCheck, &m_updateCheck, &m_deleteCheck, &m_whenEdit,
            &m_insteadOfRadio, &m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll,
            &m_columnRemove, &m_columnRemoveAll},
           !bEvents);
    enable({&m_events, &m_selectedEvents, &m_eventAdd, &m_eventAddAll, &m_eventRemove, &m_eventRemoveAll},
           bEvents);
    // The column controls have just been enabled without regard to UPDATE; this brings them back
    // in line with that check.
    if (!bEvents)
        UpdateColumnControls();
}

// ---- Buttons -----------------------------------------------------------------------------------

void AOracleTriggerDlg::setTiming(int nCheckedId)
{
    // At most one radio matches the id; an id that matches none, like the 0 from LoadData, clears
    // all three.
    SetChecked(m_beforeRadio, nCheckedId == IDC_BEFORE);
    SetChecked(m_afterRadio, nCheckedId == IDC_AFTER);
    SetChecked(m_insteadOfRadio, nCheckedId == IDC_INSTEAD_OF);
}

void AOracleTriggerDlg::setLevel(BOOL bEachRow)
{
    SetChecked(m_eachRowRadio, bEachRow);
    SetChecked(m_statementRadio, !bEachRow);
    // A WHEN condition on a table trigger needs row level, so the edit follows the level.
    enable({&m_whenEdit}, bEachRow);
}

void AOracleTriggerDlg::OnTableSchemaChanged()
{
    // The table lookup is filtered by this schema, so the list has to be read again.
    RefillControl(IDC_TABLE);
}

void AOracleTriggerDlg::OnUpdateClicked()
{
    UpdateColumnControls();
}

void AOracleTriggerDlg::OnBeforeClicked()
{
    setTiming(IDC_BEFORE);
}

void AOracleTriggerDlg::OnAfterClicked()
{
    setTiming(IDC_AFTER);
}

void AOracleTriggerDlg::OnInsteadOfClicked()
{
    setTiming(IDC_INSTEAD_OF);
}

void AOracleTriggerDlg::OnEachRowClicked()
{
    setLevel(TRUE);
}

void AOracleTriggerDlg::OnStatementClicked()
{
    setLevel(FALSE);
}

// ---- Save, reload and result -------------------------------------------------------------------

int AOracleTriggerDlg::BeforeApplyCreate()
{
    // Create and alter both send the full statement, so both need the same treatment of a blank
    // body.
    return BeforeApplyAlter();
}

int AOracleTriggerDlg::BeforeApplyAlter()
{
    CString body = GetBodyText();
    // Trim works on the local copy, so a body with content keeps its outer blanks in the editor.
    if (body.Trim().IsEmpty())
    {
        CString fresh = Sql::DefaultBody();
        SetBody(fresh);
        // The editor gets the default too, because GetBodyText asks the page first and would
        // otherwise still return the blank text.
        if (AOracleTriggerView* pPage = GetSourcePage())
            pPage->SetSourceText(&fresh);
    }
    return -1;
}

void AOracleTriggerDlg::SaveObject()
{
    // Cleared first, because ReportResult sets it. Unless success is reported before the base's
    // save returns, the flag stays FALSE and the text keeps its modified state.
    m_bSaved = FALSE;
    AFormView::SaveObject();
    // Runs even when m_bSaved is FALSE. Oracle stores a trigger with compile errors as an invalid
    // object, so an accepted statement does not prove that the body compiled. A connection of
    // another class skips this.
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(GetConnection()))
        AOracleUtil().ShowCompileErrors(pOracle, *GetSchemaName(), *GetObjectName(), kTriggerKind, TRUE);
    if (!m_bSaved)
        return;
    // The saved text becomes the new baseline, both for the document's flag and for the editor
    // page.
    if (auto* pDoc = dynamic_cast<AOracleTriggerDlgDoc*>(GetDocument()))
        pDoc->SetSourceModified(0);
    if (AOracleTriggerView* pPage = GetSourcePage())
        pPage->TakeTextAsUnchanged();
}

void AOracleTriggerDlg::ReportResult(int nStatus)
{
    // Only these two results count as saved; any other status leaves the source marked as modified
    // in SaveObject.
    m_bSaved = nStatus == STATUS_CREATED || nStatus == STATUS_ALTERED;
    AFormView::ReportResult(nStatus);
}
