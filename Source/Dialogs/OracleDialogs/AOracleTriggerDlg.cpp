// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlg, the trigger form (see AOracleTriggerDlg.h).
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"

#include "ATabFrm.h"
#include "ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Kernel/AOracleConnection.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

#include <initializer_list>
#include <utility>

namespace
{
constexpr UINT kTemplate = 343;
constexpr UINT kTitleFormat = 460;      // "Trigger : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 131; // the Triggers folder
constexpr UINT kTypeText = 899;         // "Trigger"
constexpr int kHelpId = 2000;
constexpr int kOracleSyntax = 2;
constexpr int kTriggerKind = 130;
constexpr int kTriggerImage = 10;
constexpr const char* kSelect =
    "SELECT tr.owner,        tr.trigger_name,        tr.trigger_type,        tr.triggering_event,        "
    "tr.table_owner,        tr.base_object_type,        tr.table_name,        tr.column_name,        "
    "tr.referencing_names,        tr.when_clause,        tr.status,        tr.description,        "
    "tr.action_type,        tr.trigger_body,        TO_CHAR(ob.created, 'MM-DD-YYYY HH:MI:SS'), \t\t"
    "TO_CHAR(ob.last_ddl_time, 'MM-DD-YYYY HH:MI:SS') FROM   sys.all_triggers tr, sys.all_objects ob WHERE  "
    "tr.owner = '%s' AND    tr.trigger_name = '%s' AND    tr.owner = ob.owner AND    tr.trigger_name = "
    "ob.object_name";
constexpr const char* kTriggerLookup = "SELECT trigger_name FROM sys.all_triggers WHERE owner = ':1'";
constexpr const char* kTableLookup = "select 'A_9', table_name from sys.all_tables where owner = ':1' union "
                                     "select 'B_13', view_name from sys.all_views where owner = ':1' ";
// The owner as well as the name: same-named tables of two schemas must not mix their columns.
constexpr const char* kColumnLookup = "select column_name from sys.all_tab_columns where table_name = ':1' "
                                      "AND owner = ':2' ORDER BY COLUMN_ID";
constexpr const char* kEmptyLookup = "SELECT 1 FROM dual WHERE rownum < 0";

const DWORD kHelpIds[] = {1225, 2001, 1226, 2002, 1224, 2003, 1486, 2004, 1012, 2005, 1088, 2006,
                          1089, 2007, 1227, 2008, 1228, 2009, 1229, 2010, 1090, 2011, 1091, 2012,
                          1092, 2013, 1087, 2014, 1233, 2015, 1234, 2016, 1235, 2017, 1236, 2018,
                          1230, 2019, 1231, 2020, 1232, 2021, 280,  2022, 282,  2023, 283,  2024,
                          1237, 2025, 1238, 2026, 1239, 2027, 1240, 2028, 1241, 2029, 0,    0};

BOOL checked(const CMacCheckBox& box)
{
    return box.GetSafeHwnd() && box.GetCheckState() == BST_CHECKED;
}

void setChecked(CMacCheckBox& box, BOOL bChecked)
{
    if (box.GetSafeHwnd())
        box.SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void enable(std::initializer_list<CWnd*> windows, BOOL bEnable)
{
    for (CWnd* pWnd : windows)
        if (pWnd->GetSafeHwnd())
            pWnd->EnableWindow(bEnable);
}

std::vector<CString> listStrings(const AListBox& list)
{
    std::vector<CString> strings;
    for (int i = 0; list.GetSafeHwnd() && i < list.GetCount(); ++i)
    {
        CString item;
        list.GetText(i, item);
        strings.push_back(item);
    }
    return strings;
}

CString joined(const std::vector<CString>& parts, const char* pszSeparator)
{
    CString text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? pszSeparator : "") + parts[i];
    return text;
}

CString windowText(CWnd& control)
{
    CString text;
    if (control.GetSafeHwnd())
        control.GetWindowText(text);
    return text;
}

// The word after "<keyword> AS " in a REFERENCING text; empty without one.
CString nameAfter(const CString& text, const char* pszKeyword)
{
    CString upper = text;
    upper.MakeUpper();
    const CString marker = CString(pszKeyword) + " AS ";
    const int nAt = upper.Find(marker);
    if (nAt < 0)
        return CString();
    CString rest = text.Mid(nAt + marker.GetLength());
    rest.TrimLeft();
    const int nEnd = rest.FindOneOf(" \t\r\n");
    return nEnd < 0 ? rest : rest.Left(nEnd);
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleTriggerDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleTriggerDlg, AFormView)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_TRIGGER, OnTriggerChanged)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_TABLE_SCHEMA, OnTableSchemaChanged)
ON_CBN_SELCHANGE(AOracleTriggerDlg::IDC_TABLE, OnTableChanged)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_UPDATE, OnUpdateClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_BEFORE, OnBeforeClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_AFTER, OnAfterClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_INSTEAD_OF, OnInsteadOfClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EACH_ROW, OnEachRowClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_STATEMENT, OnStatementClicked)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_COLUMN_ADD, OnColumnAdd)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_COLUMN_ADD_ALL, OnColumnAddAll)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_COLUMN_REMOVE, OnColumnRemove)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_COLUMN_REMOVE_ALL, OnColumnRemoveAll)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EVENT_ADD, OnEventAdd)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EVENT_ADD_ALL, OnEventAddAll)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EVENT_REMOVE, OnEventRemove)
ON_BN_CLICKED(AOracleTriggerDlg::IDC_EVENT_REMOVE_ALL, OnEventRemoveAll)
END_MESSAGE_MAP()

AOracleTriggerDlg::AOracleTriggerDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

// ---- Statement texts ---------------------------------------------------------------------------

const std::vector<CString>& AOracleTriggerDlg::EventKeywords()
{
    static const std::vector<CString> s_keywords = {"ALTER",
                                                    "ANALYZE",
                                                    "ASSOCIATE",
                                                    "ASSOCIATE STATISTICS",
                                                    "AUDIT",
                                                    "COMMENT",
                                                    "CREATE",
                                                    "DDL",
                                                    "DISASSOCIATE STATISTICS",
                                                    "DROP",
                                                    "GRANT",
                                                    "NOAUDIT",
                                                    "RENAME",
                                                    "REVOKE",
                                                    "TRUNCATE",
                                                    "LOGOFF",
                                                    "LOGON",
                                                    "SERVERERROR",
                                                    "SHUTDOWN",
                                                    "STARTUP"};
    return s_keywords;
}

CString AOracleTriggerDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleTriggerDlg::DefaultBody()
{
    CString body;
    body.Format("BEGIN%c%c   -- Place your triggercode here%c%c   NULL;%c%cEND;%c%c", 10, 13, 10, 13, 10, 13,
                10, 13);
    return body;
}

CString AOracleTriggerDlg::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator, const CString& lineBreak)
{
    const BOOL bDatabase = !values.events.empty() && values.table.IsEmpty();
    CString sql = "CREATE OR REPLACE TRIGGER " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.trigger) + " ";
    if (values.before)
        sql += "BEFORE ";
    else if (values.after)
        sql += "AFTER ";
    else if (values.insteadOf)
        sql += "INSTEAD OF ";
    sql += separator;

    if (bDatabase)
        sql += joined(values.events, " OR ");
    else
    {
        CString events;
        if (values.insert)
            events += "INSERT ";
        if (values.del)
            events += events.IsEmpty() ? "DELETE " : "OR DELETE ";
        if (values.update)
        {
            events += events.IsEmpty() ? "UPDATE " : "OR UPDATE ";
            if (!values.updateColumns.empty())
                events += "OF " + joined(values.updateColumns, ", ");
            events += " ";
        }
        sql += events;
    }
    sql += separator;

    if (bDatabase)
        sql += "ON DATABASE";
    else
    {
        sql += "ON " + QuoteIdentifier(pConnection, values.tableSchema) + "." +
               QuoteIdentifier(pConnection, values.table);
        sql += separator;
        CString referencing;
        if (!values.newAs.IsEmpty() && !values.oldAs.IsEmpty())
            referencing.Format("REFERENCING OLD AS %s NEW AS %s", values.oldAs.GetString(),
                               values.newAs.GetString());
        else if (!values.newAs.IsEmpty())
            referencing.Format("REFERENCING NEW AS %s", values.newAs.GetString());
        else if (!values.oldAs.IsEmpty())
            referencing.Format("REFERENCING OLD AS %s", values.oldAs.GetString());
        if (!referencing.IsEmpty())
            sql += referencing + separator;
        if (values.eachRow)
        {
            sql += "FOR EACH ROW ";
            if (!values.whenClause.IsEmpty())
            {
                CString when;
                when.Format("WHEN (%s)", values.whenClause.GetString());
                sql += when;
            }
        }
    }
    CString body = values.body;
    body.Replace("\r\n", "\n");
    if (lineBreak != " ")
    {
        // Shown formatted, every line of the body ends as the other lines do, so each shows as a
        // line of its own.
        body.Replace("\n\r", "\n");
        body.Replace("\r", "\n");
        body.Replace("\n", lineBreak);
    }
    return sql + lineBreak + body;
}

std::vector<CString> AOracleTriggerDlg::ParseUpdateColumns(const CString& description)
{
    std::vector<CString> columns;
    const int nAt = description.Find("UPDATE OF");
    if (nAt < 0)
        return columns;
    CString rest = description.Mid(nAt + 10);
    const int nOn = rest.Find(" ON ");
    if (nOn >= 0)
        rest = rest.Left(nOn);
    // Each part goes to the top of the list.
    for (int nStart = 0;;)
    {
        const int nComma = rest.Find(", ", nStart);
        const CString part = nComma < 0 ? rest.Mid(nStart) : rest.Mid(nStart, nComma - nStart);
        columns.insert(columns.begin(), part);
        if (nComma < 0)
            break;
        nStart = nComma + 2;
    }
    return columns;
}

std::vector<CString> AOracleTriggerDlg::SelectEvents(const CString& eventText)
{
    std::vector<CString> events;
    for (const CString& keyword : EventKeywords())
        if (eventText.Find(keyword) >= 0)
            events.insert(events.begin(), keyword);
    return events;
}

void AOracleTriggerDlg::ParseReferencingNames(const CString& text, CString& newAs, CString& oldAs)
{
    newAs = nameAfter(text, "NEW");
    oldAs = nameAfter(text, "OLD");
}

AOracleTriggerView* AOracleTriggerDlg::GetSourcePage() const
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    return pFrame
               ? dynamic_cast<AOracleTriggerView*>(pFrame->GetTabView(AOracleTriggerChildFrame::kSourcePage))
               : nullptr;
}

CString AOracleTriggerDlg::GetBodyText()
{
    AOracleTriggerView* pPage = GetSourcePage();
    return pPage ? pPage->GetSourceText() : m_strBody;
}

BOOL AOracleTriggerDlg::tableChosen()
{
    const CString table = m_tableCombo.GetSafeHwnd() ? m_tableCombo.GetSelectedText(TRUE) : CString();
    return !table.IsEmpty() && table != OracleIconListBox::GetNoneText();
}

AOracleTriggerDlg::Values AOracleTriggerDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.trigger = m_triggerCombo.GetSelectedText(FALSE);
    values.tableSchema = m_tableSchemaCombo.GetSelectedText(FALSE);
    if (tableChosen())
        values.table = m_tableCombo.GetSelectedText(TRUE);
    values.before = checked(m_beforeRadio);
    values.after = checked(m_afterRadio);
    values.insteadOf = checked(m_insteadOfRadio);
    values.insert = checked(m_insertCheck);
    values.update = checked(m_updateCheck);
    values.del = checked(m_deleteCheck);
    values.eachRow = checked(m_eachRowRadio);
    values.updateColumns = listStrings(m_updateColumns);
    values.events = listStrings(m_selectedEvents);
    values.whenClause = windowText(m_whenEdit);
    values.newAs = windowText(m_newAsEdit);
    values.oldAs = windowText(m_oldAsEdit);
    values.body = GetBodyText();
    return values;
}

CString AOracleTriggerDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                          GetLineSeparator(bFormatted));
}

CString AOracleTriggerDlg::GetAlterSQL(BOOL bFormatted)
{
    // A trigger is changed by re-creating it whole.
    return GetCreateSQL(bFormatted);
}

// ---- Set-up ------------------------------------------------------------------------------------

void AOracleTriggerDlg::DoDataExchange(CDataExchange* pDX)
{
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
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
    m_pParentFrame = GetParentFrame();
}

void AOracleTriggerDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    auto value = [&](int nColumn)
    {
        const int nIndex = pController->GetBindingCount();
        binding.kind = DCI_VALUE;
        binding.columnPosition = nColumn;
        pController->AddBinding(binding);
        return nIndex;
    };
    auto edit = [&](int nId, int nColumn)
    {
        binding.kind = DCI_EDIT;
        binding.controlId = nId;
        binding.columnPosition = nColumn;
        pController->AddBinding(binding);
    };

    binding.SetIconCombo(IDC_SCHEMA, 1, 0, AOracleUtil::GetUserSelect(TRUE), {});
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    binding.SetIconCombo(IDC_TRIGGER, 2, kTriggerImage, kTriggerLookup, {IDC_SCHEMA});
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    m_nTypeBinding = value(3);
    m_nEventBinding = value(4);
    binding.SetIconCombo(IDC_TABLE_SCHEMA, 5, 0, AOracleUtil::GetUserSelect(TRUE), {});
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.alwaysNone = 1;
    pController->AddBinding(binding);
    value(6);
    binding.SetIconCombo(IDC_TABLE, 7, kNoneImage, kTableLookup, {IDC_TABLE_SCHEMA});
    binding.variableIcons = 1;
    binding.alwaysNone = 1;
    pController->AddBinding(binding);
    value(8);
    m_nReferencingBinding = value(9);
    edit(IDC_WHEN, 10);
    value(11);
    m_nDescriptionBinding = value(12);
    value(13);
    m_nBodyBinding = value(14);
    edit(IDC_CREATED, 15);
    edit(IDC_MODIFIED, 16);

    // The pair of table columns and UPDATE OF columns, then the pair of DDL and database events.
    struct Pair
    {
        int nSource, nTarget;
        struct
        {
            int nId;
            CMacButton* pButton;
        } backSelected, backAll, selected, all;
    };
    const Pair pairs[] = {
        {IDC_TABLE_COLUMNS,
         IDC_UPDATE_COLUMNS,
         {IDC_COLUMN_REMOVE, &m_columnRemove},
         {IDC_COLUMN_REMOVE_ALL, &m_columnRemoveAll},
         {IDC_COLUMN_ADD, &m_columnAdd},
         {IDC_COLUMN_ADD_ALL, &m_columnAddAll}},
        {IDC_EVENTS,
         IDC_SELECTED_EVENTS,
         {IDC_EVENT_REMOVE, &m_eventRemove},
         {IDC_EVENT_REMOVE_ALL, &m_eventRemoveAll},
         {IDC_EVENT_ADD, &m_eventAdd},
         {IDC_EVENT_ADD_ALL, &m_eventAddAll}},
    };
    for (const Pair& pair : pairs)
    {
        binding.kind = DCI_PAIR_SOURCE;
        binding.controlId = pair.nSource;
        if (pair.nSource == IDC_TABLE_COLUMNS)
        {
            binding.lookupSQL = kColumnLookup;
            binding.AddDependentControl(IDC_TABLE);
            binding.AddDependentControl(IDC_TABLE_SCHEMA);
        }
        else
            for (const CString& keyword : EventKeywords())
                binding.AddChoice(keyword);
        pController->AddBinding(binding);
        const std::pair<int, decltype(pair.all)> buttons[] = {{DCI_PAIR_BACK_SELECTED, pair.backSelected},
                                                              {DCI_PAIR_BACK_ALL, pair.backAll},
                                                              {DCI_PAIR_SELECTED, pair.selected},
                                                              {DCI_PAIR_ALL, pair.all}};
        for (const auto& [nKind, button] : buttons)
        {
            binding.kind = nKind;
            binding.controlId = button.nId;
            binding.hasButtonObject = 1;
            binding.buttonObject = button.pButton;
            pController->AddBinding(binding);
        }
        binding.kind = DCI_PAIR_TARGET;
        binding.controlId = pair.nTarget;
        binding.lookupSQL = kEmptyLookup;
        pController->AddBinding(binding);
    }
}

// ---- Create and alter mode ---------------------------------------------------------------------

BOOL AOracleTriggerDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    UpdateTableDependentControls();
    UpdateColumnControls();
    setTiming(IDC_BEFORE);
    setLevel(TRUE);
    const CString body = GetBindingValue(m_nBodyBinding);
    SetBody(body.IsEmpty() ? DefaultBody() : body);
    if (SelectNodeTable(m_tableCombo))
        OnTableChanged();
    return bResult;
}

BOOL AOracleTriggerDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    const CString type = GetBindingValue(m_nTypeBinding);
    if (type.Find("BEFORE") >= 0)
        setTiming(IDC_BEFORE);
    else if (type.Find("AFTER") >= 0)
        setTiming(IDC_AFTER);
    else if (type.Find("INSTEAD") >= 0)
        setTiming(IDC_INSTEAD_OF);
    else
        setTiming(0);
    setChecked(m_eachRowRadio, type.Find("EACH ROW") >= 0);
    setChecked(m_statementRadio, type.Find("STATEMENT") >= 0);

    const CString event = GetBindingValue(m_nEventBinding);
    const BOOL bInsert = event.Find("INSERT") >= 0, bUpdate = event.Find("UPDATE") >= 0;
    const BOOL bDelete = event.Find("DELETE") >= 0;
    setChecked(m_insertCheck, bInsert);
    setChecked(m_updateCheck, bUpdate);
    setChecked(m_deleteCheck, bDelete);
    if (!bInsert && !bUpdate && !bDelete)
    {
        enable({&m_insertCheck, &m_updateCheck, &m_deleteCheck}, FALSE);
        for (const CString& keyword : SelectEvents(event))
            m_selectedEvents.InsertString(m_selectedEvents.GetCount(), keyword);
        GetDialogController()->RemoveListDuplicates(&m_events, &m_selectedEvents);
    }
    LoadUpdateColumns();
    UpdateColumnControls();
    UpdateEventControls();

    // The REFERENCING names the trigger was created with, so that saving it keeps them. A
    // statement-level trigger takes none: the server reports its defaults all the same.
    CString newAs, oldAs;
    if (type.Find("STATEMENT") < 0)
        ParseReferencingNames(GetBindingValue(m_nReferencingBinding), newAs, oldAs);
    if (m_newAsEdit.GetSafeHwnd())
        m_newAsEdit.SetWindowText(newAs);
    if (m_oldAsEdit.GetSafeHwnd())
        m_oldAsEdit.SetWindowText(oldAs);

    const AControlBinding* pBody = GetDialogController()->GetBinding(m_nBodyBinding);
    SetBody(pBody ? pBody->value : CString());
    return bResult;
}

void AOracleTriggerDlg::LoadUpdateColumns()
{
    // In the list's order as given: the list sorts only what it adds itself.
    for (const CString& column : ParseUpdateColumns(GetBindingValue(m_nDescriptionBinding)))
        m_updateColumns.InsertString(m_updateColumns.GetCount(), column);
    GetDialogController()->RemoveListDuplicates(&m_tableColumns, &m_updateColumns);
}

// ---- Target and columns ------------------------------------------------------------------------

void AOracleTriggerDlg::OnTableChanged()
{
    RefillControl(IDC_TABLE_COLUMNS);
    if (m_updateColumns.GetSafeHwnd())
        m_updateColumns.ResetContent();
    UpdateTableDependentControls();
}

void AOracleTriggerDlg::UpdateTableDependentControls()
{
    const BOOL bTable = tableChosen();
    enable({&m_insertCheck, &m_updateCheck, &m_deleteCheck}, bTable);
    const int nImage = m_tableCombo.GetSafeHwnd() ? m_tableCombo.GetSelectedImage() : kNoneImage;
    const BOOL bView = nImage != kNoneImage && nImage != kTableImage;
    enable({&m_beforeRadio, &m_afterRadio}, !bView);
    enable({&m_insteadOfRadio}, bView);
    enable({&m_events, &m_selectedEvents, &m_eventAdd, &m_eventAddAll, &m_eventRemove, &m_eventRemoveAll},
           !bTable);
    if (bTable && !checked(m_updateCheck))
        return;
    enable({&m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll, &m_columnRemove,
            &m_columnRemoveAll},
           bTable);
}

void AOracleTriggerDlg::UpdateColumnControls()
{
    enable({&m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll, &m_columnRemove,
            &m_columnRemoveAll},
           checked(m_updateCheck));
}

void AOracleTriggerDlg::UpdateEventControls()
{
    const BOOL bEvents = m_selectedEvents.GetSafeHwnd() && m_selectedEvents.GetCount() > 0;
    enable({&m_eachRowRadio, &m_statementRadio, &m_insertCheck, &m_updateCheck, &m_deleteCheck, &m_whenEdit,
            &m_insteadOfRadio, &m_tableColumns, &m_updateColumns, &m_columnAdd, &m_columnAddAll,
            &m_columnRemove, &m_columnRemoveAll},
           !bEvents);
    enable({&m_events, &m_selectedEvents, &m_eventAdd, &m_eventAddAll, &m_eventRemove, &m_eventRemoveAll},
           bEvents);
    if (!bEvents)
        UpdateColumnControls();
}

// ---- Buttons -----------------------------------------------------------------------------------

void AOracleTriggerDlg::setTiming(int nCheckedId)
{
    setChecked(m_beforeRadio, nCheckedId == IDC_BEFORE);
    setChecked(m_afterRadio, nCheckedId == IDC_AFTER);
    setChecked(m_insteadOfRadio, nCheckedId == IDC_INSTEAD_OF);
}

void AOracleTriggerDlg::setLevel(BOOL bEachRow)
{
    setChecked(m_eachRowRadio, bEachRow);
    setChecked(m_statementRadio, !bEachRow);
    enable({&m_whenEdit}, bEachRow);
}

void AOracleTriggerDlg::OnSchemaChanged()
{
    RefillControl(IDC_TRIGGER);
}

void AOracleTriggerDlg::OnTriggerChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleTriggerDlg::OnTableSchemaChanged()
{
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

void AOracleTriggerDlg::OnColumnAdd()
{
    GetDialogController()->MoveSelectedItems(IDC_TABLE_COLUMNS, IDC_UPDATE_COLUMNS);
}

void AOracleTriggerDlg::OnColumnAddAll()
{
    GetDialogController()->MoveAllItems(IDC_TABLE_COLUMNS, IDC_UPDATE_COLUMNS);
}

void AOracleTriggerDlg::OnColumnRemove()
{
    GetDialogController()->MoveSelectedItems(IDC_UPDATE_COLUMNS, IDC_TABLE_COLUMNS);
}

void AOracleTriggerDlg::OnColumnRemoveAll()
{
    GetDialogController()->MoveAllItems(IDC_UPDATE_COLUMNS, IDC_TABLE_COLUMNS);
}

void AOracleTriggerDlg::OnEventAdd()
{
    GetDialogController()->MoveSelectedItems(IDC_EVENTS, IDC_SELECTED_EVENTS);
}

void AOracleTriggerDlg::OnEventAddAll()
{
    GetDialogController()->MoveAllItems(IDC_EVENTS, IDC_SELECTED_EVENTS);
}

void AOracleTriggerDlg::OnEventRemove()
{
    GetDialogController()->MoveSelectedItems(IDC_SELECTED_EVENTS, IDC_EVENTS);
}

void AOracleTriggerDlg::OnEventRemoveAll()
{
    GetDialogController()->MoveAllItems(IDC_SELECTED_EVENTS, IDC_EVENTS);
}

// ---- Save, reload and result -------------------------------------------------------------------

int AOracleTriggerDlg::BeforeApplyCreate()
{
    return BeforeApplyAlter();
}

int AOracleTriggerDlg::BeforeApplyAlter()
{
    CString body = GetBodyText();
    if (body.Trim().IsEmpty())
    {
        CString fresh = DefaultBody();
        SetBody(fresh);
        if (AOracleTriggerView* pPage = GetSourcePage())
            pPage->SetSourceText(&fresh);
    }
    return -1;
}

void AOracleTriggerDlg::SaveObject()
{
    m_bSaved = FALSE;
    AFormView::SaveObject();
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(GetConnection()))
        AOracleUtil().ShowCompileErrors(pOracle, *GetSchemaName(), *GetObjectName(), kTriggerKind, TRUE);
    if (!m_bSaved)
        return;
    if (auto* pDoc = dynamic_cast<AOracleTriggerDlgDoc*>(GetDocument()))
        pDoc->SetSourceModified(0);
    if (AOracleTriggerView* pPage = GetSourcePage())
        pPage->TakeTextAsUnchanged();
}

BOOL AOracleTriggerDlg::ExecuteStatement(CString sql)
{
    return ExecuteInWorker(sql);
}

void AOracleTriggerDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_triggerCombo);
}

void AOracleTriggerDlg::ReportResult(int nStatus)
{
    m_bSaved = nStatus == STATUS_CREATED || nStatus == STATUS_ALTERED;
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_triggerCombo);
}

const DWORD* AOracleTriggerDlg::GetHelpIDs()
{
    return kHelpIds;
}
