// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexDlg, the index form (see AOracleIndexDlg.h).
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"

#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleIndexFuncDlg.h"
#include "Kernel/AOracleConnection.h"
#include "Windows/ViewContainer.h"

#include "ui/DialogDataExchange.h"

#include <cstdlib>

namespace
{
using Dlg = AOracleIndexDlg;
using Sql = AOracleIndexSql;

// The numbers in the quoted placeholders follow the order of the dependents in the binding row
// that uses the text. A lookup with only ':1' has one dependent, the schema box.
constexpr const char* kTableLookup = "SELECT table_name FROM sys.all_tables WHERE  owner = ':1'";
constexpr const char* kIndexLookup = "SELECT index_name FROM sys.all_indexes WHERE owner = ':1'";
constexpr const char* kClusterLookup = "SELECT cluster_name FROM sys.all_clusters WHERE owner = ':1'";
// The row for IDC_TABLE_COLUMNS lists the table schema first and the table second, matching ':1'
// and ':2'. Swapping either side alone would look for a schema under the table's name.
constexpr const char* kColumnLookup =
    "SELECT column_name FROM sys.all_tab_columns WHERE owner = ':1' AND table_name = ':2'";
// The owner as well as the name: same-named indexes of two schemas must not mix their columns.
constexpr const char* kIndexedLookup = "SELECT column_name FROM sys.all_ind_columns WHERE index_name  = ':1' "
                                       "AND index_owner = ':2' ORDER BY column_position";
// The "%s" are filled by CString::Format, not by the binding rows. IsAscendingIndex passes both
// names upper-cased and escaped, because the quotes around them belong to this text.
constexpr const char* kDescendSelect =
    "SELECT descend FROM   all_ind_columns WHERE  index_owner = '%s' AND    index_name  = '%s'";
// The join on column_position returns only those positions of the index that have an expression.
// The position comes first in each row because PlaceExpressions needs it to find the entry to
// replace.
constexpr const char* kExpressionSelect =
    "SELECT ie.column_position, \t    ie.column_expression FROM   sys.all_ind_columns ic,        "
    "sys.all_ind_expressions ie WHERE  ic.index_owner = ie.index_owner AND    ic.index_name  = "
    "ie.index_name AND    ic.column_position = ie.column_position AND    ic.index_owner = '%s' AND    "
    "ic.index_name = '%s' ";

// The entries are read as pairs, a control id followed by its help id, and the pair 0, 0 ends the
// table. A new pair must go before that end, and an odd number of values would shift all pairs
// after it.
const DWORD kHelpIds[] = {
    1151,  14001, 1150,  14002, 1165,  14003, 1153,  14042, 1087,  14004, 1152,  14005, 1000,  14006, 1001,
    14007, 1002,  14008, 1004,  14009, 1090,  14010, 1091,  14011, 1092,  14012, 1166,  14013, 1167,  14014,
    279,   14015, 1213,  14016, 278,   14017, 1498,  14018, 1154,  14019, 1012,  14020, 1155,  14021, 1175,
    14022, 280,   14023, 1156,  14024, 282,   14025, 1157,  14026, 1619,  14027, 283,   14028, 1158,  14029,
    1578,  14030, 1161,  14031, 1162,  14032, 1163,  14033, 1164,  14034, 1222,  14035, 1159,  14036, 1160,
    14037, 1168,  14038, 1170,  14039, 1169,  14040, 1171,  14041, 1172,  14043, 0,     0};

// The tablespaces the login may use.
CString tablespaceLookup(const AControlBindingRow::Context& context)
{
    // The name stays empty when the connection is not an AOracleConnection, since the cast then
    // gives null.
    CString user;
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(context.pConnection))
        user = pOracle->GetSchema();
    return AOracleUtil().GetTablespaceSelect(&user);
}

// clang-format off
// Names, kind and target are chosen in create mode only; of the storage, what ALTER INDEX can
// change stays editable. Column 5 to 7 (type, uniqueness, table type) are read after the load.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE_SCHEMA, .column = 2, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 3, .picture = 9, .upperCase = TRUE,
     .lookup = kTableLookup, .dependents = {Dlg::IDC_TABLE_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_INDEX, .column = 4, .picture = 11, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kIndexLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = Sql::kIndexTypeColumn},
    {.kind = DCI_VALUE, .column = Sql::kUniquenessColumn},
    {.kind = DCI_VALUE, .column = 7},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_COMPRESS, .column = Sql::kCompressionColumn, .initial = "DISABLED",
     .unchecked = "DISABLED", .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLESPACE, .column = 9, .picture = 64, .upperCase = TRUE,
     .noAutoNone = TRUE, .alwaysNone = TRUE, .lookupHook = tablespaceLookup, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_FREE, .column = 10, .spin = Dlg::IDC_PCT_FREE_SPIN,
     .rangeMax = 99, .rangeStep = 10, .initial = "10", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INI_TRANS, .column = 11, .spin = Dlg::IDC_INI_TRANS_SPIN,
     .rangeMin = 2, .rangeMax = 255, .rangeStep = 1, .initial = "2"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_TRANS, .column = 12, .spin = Dlg::IDC_MAX_TRANS_SPIN,
     .rangeMax = 255, .rangeStep = 1, .initial = "255"},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_BUFFER_POOL, .column = 13, .initial = "DEFAULT",
     .choices = {"KEEP", "RECYCLE", "DEFAULT"}, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITIAL, .column = 14, .spin = Dlg::IDC_INITIAL_SPIN,
     .rangeMax = 999999, .rangeStep = 100, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_NEXT, .column = 15, .spin = Dlg::IDC_NEXT_SPIN, .rangeMax = 999999,
     .rangeStep = 100, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_EXTENTS, .column = 16, .spin = Dlg::IDC_MIN_EXTENTS_SPIN,
     .rangeMax = 999999, .rangeStep = 100, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_EXTENTS, .column = Sql::kMaxExtentsColumn,
     .spin = Dlg::IDC_MAX_EXTENTS_SPIN, .rangeMax = 999999, .rangeStep = 100, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_INCREASE, .column = 18, .spin = Dlg::IDC_PCT_INCREASE_SPIN,
     .rangeMax = 99, .rangeStep = 10, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_FREELISTS, .column = 19, .spin = Dlg::IDC_FREELISTS_SPIN,
     .rangeMax = 1000, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_FREELIST_GROUPS, .column = 20,
     .spin = Dlg::IDC_FREELIST_GROUPS_SPIN, .rangeMax = 1000, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CLUSTER, .picture = 12, .upperCase = TRUE, .noAutoNone = TRUE,
     .alwaysNone = TRUE, .lookup = kClusterLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_PAIR_SOURCE, .control = Dlg::IDC_TABLE_COLUMNS, .lookup = kColumnLookup,
     .dependents = {Dlg::IDC_TABLE_SCHEMA, Dlg::IDC_TABLE}, .onAlter = FALSE},
    {.kind = DCI_PAIR_BACK_SELECTED, .control = Dlg::IDC_REMOVE, .onAlter = FALSE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_BACK_ALL, .control = Dlg::IDC_REMOVE_ALL, .onAlter = FALSE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_SELECTED, .control = Dlg::IDC_ADD, .onAlter = FALSE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_ALL, .control = Dlg::IDC_ADD_ALL, .onAlter = FALSE, .pairIcon = TRUE},
    {.kind = DCI_PAIR_TARGET, .control = Dlg::IDC_INDEXED_COLUMNS, .lookup = kIndexedLookup,
     .dependents = {Dlg::IDC_INDEX, Dlg::IDC_SCHEMA}, .onAlter = FALSE},
};

// "Index : [%s.%s] / Oracle Database %s - %s" of the schema's Indexes folder (108); "Index".
const AFormView::FormRow kForm = {
    .templateId = 8607, .titleFormat = 450, .ownerElementType = 108, .typeText = 1299, .helpId = 14000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_INDEX, .refillOnSchema = Dlg::IDC_INDEX};
// clang-format on

void deleteAll(AListBox& list)
{
    // A list that is not attached to a window yet has nothing to delete, so the call does nothing.
    if (!list.GetSafeHwnd())
        return;
    // Deleting from the end keeps the remaining indexes valid. With three items, 2, 1 and 0 are
    // deleted; counting upwards would skip the item that moves into the freed place.
    for (int i = list.GetCount() - 1; i >= 0; --i)
        list.DeleteString(static_cast<UINT>(i));
}

BOOL chosen(OracleIconListBox& combo)
{
    // A box without a window counts as no choice, as does the none entry. That entry is real item
    // text, so testing for an empty string alone would take it for a table, cluster or tablespace
    // name.
    const CString item = combo.GetSafeHwnd() ? combo.GetSelectedItemText() : CString();
    return !item.IsEmpty() && item != OracleIconListBox::GetNoneText();
}
} // namespace

// AOracleIndexChildFrame names this class through RUNTIME_CLASS for its page, so the form must
// stay creatable without arguments.
IMPLEMENT_DYNCREATE(AOracleIndexDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleIndexDlg, AFormView)
ON_BN_CLICKED(AOracleIndexDlg::IDC_UNIQUE, OnUniqueClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_NON_UNIQUE, OnNonUniqueClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_BITMAP, OnBitmapClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_ASCENDING, OnAscendingClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_DESCENDING, OnDescendingClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_COMPRESS, OnCompressClicked)
ON_BN_CLICKED(AOracleIndexDlg::IDC_UNLIMITED, OnUnlimitedClicked)
ON_CBN_SELCHANGE(AOracleIndexDlg::IDC_TABLE, SelectTable)
ON_CBN_SELCHANGE(AOracleIndexDlg::IDC_CLUSTER, SelectCluster)
ON_CBN_SELCHANGE(AOracleIndexDlg::IDC_TABLE_SCHEMA, ResetTarget)
ON_CBN_SELCHANGE(AOracleIndexDlg::IDC_INDEX, OnIndexChanged)
ON_LBN_DBLCLK(AOracleIndexDlg::IDC_INDEXED_COLUMNS, EditIndexedColumn)
ON_LBN_DBLCLK(AOracleIndexDlg::IDC_TABLE_COLUMNS, AddColumnExpression)
END_MESSAGE_MAP()

AOracleIndexDlg::AOracleIndexDlg() : AFormView(kForm)
{
    m_indexedColumns.SetOwnerForm(this);
}

// Puts function expressions in place of the column names that the catalogue lists for them. The
// list is taken by value, so the caller's own list does not change.
std::vector<CString>
AOracleIndexDlg::PlaceExpressions(std::vector<CString> columns,
                                  const std::vector<std::pair<int, CString>>& expressions)
{
    for (const auto& [nPosition, expression] : expressions)
    {
        // Catalogue positions count from 1 and the vector from 0. For columns {ID, SYS_NC00003$}
        // and the pair (2, UPPER(NAME)), entry 1 is replaced and the result is {ID, UPPER(NAME)}.
        // A position outside 1 to the number of columns, such as 0, is appended at the end, so no
        // expression is lost.
        if (nPosition >= 1 && static_cast<size_t>(nPosition) <= columns.size())
            columns[static_cast<size_t>(nPosition - 1)] = expression;
        else
            columns.push_back(expression);
    }
    return columns;
}

BOOL AOracleIndexDlg::IsUsedColumn(const CString& column, const std::vector<CString>& indexed)
{
    // An empty name has to be refused here: Left(0) of any entry is empty as well, so it would
    // match the first indexed column.
    if (column.IsEmpty())
        return FALSE;
    for (const CString& entry : indexed)
        if (entry.GetLength() >= column.GetLength() &&
            entry.Left(column.GetLength()).CompareNoCase(column) == 0)
            return TRUE;
    return FALSE;
}

AOracleIndexSql::Values AOracleIndexDlg::ReadValues()
{
    AOracleIndexSql::Values values;
    // Without usable names the remaining controls are not read, and the caller gets a Values whose
    // other members keep their defaults.
    if (!ReadNamed(&values.schema, &values.index))
        return values;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    values.tableSchema = m_tableSchemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    values.cluster = m_clusterCombo.GetSelectedText(FALSE);
    values.tablespace = m_tablespaceCombo.GetSelectedText(FALSE);
    // These flags, not the texts above, tell whether something was picked, because chosen() does
    // not count the none entry as a choice.
    values.onCluster = chosen(m_clusterCombo);
    values.onTable = chosen(m_tableCombo);
    values.inTablespace = chosen(m_tablespaceCombo);
    values.columns = ListTexts(&m_indexedColumns);
    // Non-unique has no member of its own: it is the case where unique and bitmap are both FALSE.
    // In the same way, descending is passed on as ascending being FALSE.
    values.unique = IsChecked(m_uniqueRadio);
    values.bitmap = IsChecked(m_bitmapRadio);
    values.ascending = IsChecked(m_ascendingRadio);
    values.compress = IsChecked(m_compressCheck);
    GetControlText(IDC_PREFIX_LENGTH, &values.prefixLength);
    GetControlText(IDC_PCT_FREE, &values.pctFree);
    GetControlText(IDC_INI_TRANS, &values.iniTrans);
    GetControlText(IDC_MAX_TRANS, &values.maxTrans);
    GetControlText(IDC_INITIAL, &values.initial);
    GetControlText(IDC_NEXT, &values.next);
    GetControlText(IDC_MIN_EXTENTS, &values.minExtents);
    GetControlText(IDC_MAX_EXTENTS, &values.maxExtents);
    GetControlText(IDC_PCT_INCREASE, &values.pctIncrease);
    GetControlText(IDC_FREELISTS, &values.freelists);
    GetControlText(IDC_FREELIST_GROUPS, &values.freelistGroups);
    CString unit;
    GetControlText(IDC_INITIAL_UNIT, &unit);
    // The unit boxes offer "KB" and "MB", so anything that is not exactly "KB" is taken as the
    // other unit. An empty unit therefore gives FALSE too.
    values.initialInKB = unit == "KB";
    GetControlText(IDC_NEXT_UNIT, &unit);
    values.nextInKB = unit == "KB";
    values.unlimited = IsChecked(m_unlimitedCheck);
    GetControlText(IDC_BUFFER_POOL, &values.bufferPool);
    // The position goes along with the text, so the order of the items in the box matters to the
    // statement builder. GetCurSel() is -1 when nothing is selected.
    values.bufferPoolIndex = m_bufferPoolCombo.GetCurSel();
    return values;
}

CString AOracleIndexDlg::GetCreateSQL(BOOL bFormatted)
{
    // The controls are read again on each call, so the statement shows the form as it is now,
    // including edits made since it was loaded.
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                               GetIndent(bFormatted));
}

CString AOracleIndexDlg::GetAlterSQL(BOOL bFormatted)
{
    return Sql::BuildAlterSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                              GetIndent(bFormatted));
}

// ---- Set-up ------------------------------------------------------------------------------------

void AOracleIndexDlg::DoDataExchange(CDataExchange* pDX)
{
    // The members get their windows in the DDX_Control calls below. Before the first exchange
    // GetSafeHwnd() is null, which is the case the guards in this file's methods test for. A new
    // control needs its line here before any method may use its member.
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_INDEX, m_indexCombo);
    DDX_Control(pDX, IDC_TABLE_SCHEMA, m_tableSchemaCombo);
    DDX_Control(pDX, IDC_TABLE, m_tableCombo);
    DDX_Control(pDX, IDC_CLUSTER, m_clusterCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_TABLE_COLUMNS, m_tableColumns);
    DDX_Control(pDX, IDC_INDEXED_COLUMNS, m_indexedColumns);
    DDX_Control(pDX, IDC_ADD, m_addButton);
    DDX_Control(pDX, IDC_ADD_ALL, m_addAllButton);
    DDX_Control(pDX, IDC_REMOVE, m_removeButton);
    DDX_Control(pDX, IDC_REMOVE_ALL, m_removeAllButton);
    DDX_Control(pDX, IDC_UNIQUE, m_uniqueRadio);
    DDX_Control(pDX, IDC_NON_UNIQUE, m_nonUniqueRadio);
    DDX_Control(pDX, IDC_BITMAP, m_bitmapRadio);
    DDX_Control(pDX, IDC_ASCENDING, m_ascendingRadio);
    DDX_Control(pDX, IDC_DESCENDING, m_descendingRadio);
    DDX_Control(pDX, IDC_COMPRESS, m_compressCheck);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimitedCheck);
    DDX_Control(pDX, IDC_PREFIX_LENGTH, m_prefixLengthEdit);
    DDX_Control(pDX, IDC_PCT_FREE, m_pctFreeEdit);
    DDX_Control(pDX, IDC_INI_TRANS, m_iniTransEdit);
    DDX_Control(pDX, IDC_MAX_TRANS, m_maxTransEdit);
    DDX_Control(pDX, IDC_INITIAL, m_initialEdit);
    DDX_Control(pDX, IDC_NEXT, m_nextEdit);
    DDX_Control(pDX, IDC_MIN_EXTENTS, m_minExtentsEdit);
    DDX_Control(pDX, IDC_MAX_EXTENTS, m_maxExtentsEdit);
    DDX_Control(pDX, IDC_PCT_INCREASE, m_pctIncreaseEdit);
    DDX_Control(pDX, IDC_FREELISTS, m_freelistsEdit);
    DDX_Control(pDX, IDC_FREELIST_GROUPS, m_freelistGroupsEdit);
    DDX_Control(pDX, IDC_PCT_FREE_SPIN, m_pctFreeSpin);
    DDX_Control(pDX, IDC_INI_TRANS_SPIN, m_iniTransSpin);
    DDX_Control(pDX, IDC_MAX_TRANS_SPIN, m_maxTransSpin);
    DDX_Control(pDX, IDC_INITIAL_SPIN, m_initialSpin);
    DDX_Control(pDX, IDC_NEXT_SPIN, m_nextSpin);
    DDX_Control(pDX, IDC_MIN_EXTENTS_SPIN, m_minExtentsSpin);
    DDX_Control(pDX, IDC_MAX_EXTENTS_SPIN, m_maxExtentsSpin);
    DDX_Control(pDX, IDC_PCT_INCREASE_SPIN, m_pctIncreaseSpin);
    DDX_Control(pDX, IDC_FREELISTS_SPIN, m_freelistsSpin);
    DDX_Control(pDX, IDC_FREELIST_GROUPS_SPIN, m_freelistGroupsSpin);
    DDX_Control(pDX, IDC_BUFFER_POOL, m_bufferPoolCombo);
    DDX_Control(pDX, IDC_INITIAL_UNIT, m_initialUnitCombo);
    DDX_Control(pDX, IDC_NEXT_UNIT, m_nextUnitCombo);
}

void AOracleIndexDlg::fillFixedChoices()
{
    // The items the template gives the plain combo boxes.
    if (m_bufferPoolCombo.GetSafeHwnd() && m_bufferPoolCombo.GetCount() == 0)
        for (const char* pszItem : {"<none>", "KEEP", "RECYCLE", "DEFAULT"})
            m_bufferPoolCombo.AddString(pszItem);
    // Both EnableControls and LoadData run this, so a box is filled only while it is empty;
    // otherwise a second call would add "KB" and "MB" again.
    for (AComboBox* pUnit : {&m_initialUnitCombo, &m_nextUnitCombo})
        if (pUnit->GetSafeHwnd() && pUnit->GetCount() == 0)
            for (const char* pszItem : {"KB", "MB"})
                pUnit->AddString(pszItem);
}

// ---- Create and alter mode ---------------------------------------------------------------------

BOOL AOracleIndexDlg::EnableControls(CString* pSchema, CString* pName)
{
    // The fixed items go in before the base form does its part, because the binding row of the
    // buffer pool starts with "DEFAULT" and a plain combo box can only select an item it already
    // has.
    fillFixedChoices();
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // The radio buttons and unit boxes have no binding row, so no initial value reaches them from
    // kBindings and their defaults are set by hand here: non-unique, ascending and KB.
    SetUniqueness(IDC_NON_UNIQUE);
    SetChecked(m_ascendingRadio, TRUE);
    SetChecked(m_descendingRadio, FALSE);
    m_initialUnitCombo.SelectString(-1, "KB");
    m_nextUnitCombo.SelectString(-1, "KB");
    m_clusterCombo.SelectItem(OracleIconListBox::GetNoneText());
    m_tablespaceCombo.SelectItem(OracleIconListBox::GetNoneText());
    UpdatePrefixLengthEdit();
    // This clears the table choice, so it has to run before the table of the tree node is selected
    // below. In the other order the preselected table would be lost again.
    ResetTarget();
    // Selecting an item from code does not make a Win32 combo box send CBN_SELCHANGE, so the
    // handler is called directly to enable the lists and fetch the table's columns.
    if (SelectNodeTable(m_tableCombo))
        SelectTable();
    return bResult;
}

BOOL AOracleIndexDlg::LoadData(CString* pSchema, CString* pName)
{
    fillFixedChoices();
    // The base form loads the row, so GetColumnValue() may only be used after this call.
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    const CString indexType = GetColumnValue(Sql::kIndexTypeColumn);
    // The prefix is 14 characters long. Oracle reports such types as "FUNCTION-BASED NORMAL" or
    // "FUNCTION-BASED BITMAP", so a comparison with the whole text would miss them.
    const BOOL bFunctionBased = indexType.Left(14) == "FUNCTION-BASED";
    // BITMAP is searched for anywhere in the type because it can follow the function-based prefix,
    // and it is tested before uniqueness because the three radio buttons show a single choice. Six
    // characters are enough for the second test: "NONUNIQUE" gives "NONUNI" and so does not pass
    // as "UNIQUE".
    if (indexType.Find("BITMAP") >= 0)
        SetUniqueness(IDC_BITMAP);
    else
        SetUniqueness(GetColumnValue(Sql::kUniquenessColumn).Left(6) == "UNIQUE" ? IDC_UNIQUE
                                                                                 : IDC_NON_UNIQUE);
    const BOOL bAscending = IsAscendingIndex(*GetSchemaName(), *GetObjectName());
    SetChecked(m_ascendingRadio, bAscending);
    SetChecked(m_descendingRadio, !bAscending);
    // A compressed index shows the compression value as the box's caption; its prefix length is
    // not read, and compression cannot be altered here.
    const CString compression = GetColumnValue(Sql::kCompressionColumn);
    if (!compression.IsEmpty() && compression != "DISABLED" && m_compressCheck.GetSafeHwnd())
        m_compressCheck.SetWindowText(compression);
    UpdatePrefixLengthEdit();
    m_initialUnitCombo.SelectString(-1, "KB");
    m_nextUnitCombo.SelectString(-1, "KB");
    // Oracle reports unlimited extents as a number. When the loaded value is that number, the
    // check box is ticked and the edit is disabled directly, since setting a check from code
    // raises no click event.
    if (GetColumnValue(Sql::kMaxExtentsColumn) == Sql::kUnlimitedExtents)
    {
        SetChecked(m_unlimitedCheck, TRUE);
        m_maxExtentsEdit.EnableWindow(FALSE);
    }
    // An index belongs to a table or to a cluster, so the box that does not apply shows the none
    // entry. If no table is selected after the load, GetCurSel() is negative and the table box is
    // the one set to none.
    if (m_tableCombo.GetCurSel() < 0)
        m_tableCombo.SelectItem(OracleIconListBox::GetNoneText());
    else
        m_clusterCombo.SelectItem(OracleIconListBox::GetNoneText());
    // These controls have no binding row whose onAlter could lock them, so they are disabled by
    // hand. The unit of INITIAL is among them because its value is locked in alter mode; the unit
    // of NEXT is left out because NEXT can still be altered.
    for (CWnd* pWnd :
         std::initializer_list<CWnd*>{&m_bitmapRadio, &m_nonUniqueRadio, &m_uniqueRadio, &m_ascendingRadio,
                                      &m_descendingRadio, &m_initialUnitCombo})
        if (pWnd->GetSafeHwnd())
            pWnd->EnableWindow(FALSE);
    // This comes last because it works on the column list that the base form has filled. For an
    // expression, the catalogue's column name is only a generated one, so it is replaced by the
    // expression's text.
    if (bFunctionBased)
        LoadColumnExpressions(*GetSchemaName(), *GetObjectName());
    return bResult;
}

BOOL AOracleIndexDlg::IsAscendingIndex(const CString& schema, const CString& index)
{
    CString sql;
    // MakeUpper() changes the string it is called on, so each name is copied first and the
    // caller's string stays as it was.
    sql.Format(kDescendSelect, AOracleUtil::QuoteLiteral(CString(schema).MakeUpper()).GetString(),
               AOracleUtil::QuoteLiteral(CString(index).MakeUpper()).GetString());
    AStatementRunner runner(GetConnection(), sql, 1);
    AStatementRunner::Row row;
    // A statement that fails or finds no row counts as not ascending, and no message is asked for
    // here.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return FALSE;
    CString descend = row[0];
    // Trailing blanks would make the exact comparison with "ASC" fail.
    descend.TrimRight();
    return descend == "ASC";
}

void AOracleIndexDlg::LoadColumnExpressions(const CString& schema, const CString& index)
{
    CString sql;
    sql.Format(kExpressionSelect, AOracleUtil::QuoteLiteral(CString(schema).MakeUpper()).GetString(),
               AOracleUtil::QuoteLiteral(CString(index).MakeUpper()).GetString());
    AStatementRunner runner(GetConnection(), sql, 2);
    runner.SetShowErrors(TRUE);
    // COLUMN_EXPRESSION is a LONG column in Oracle, which is why piecewise reading is switched on
    // for this runner.
    runner.SetPiecewiseLong(TRUE);
    std::vector<std::pair<int, CString>> expressions;
    // Rows arrive in blocks, so the pairs are collected across all calls and the list box is
    // changed only after the run has ended.
    const AStatementRunner::End end = runner.Run(
        [&expressions](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                if (row.size() >= 2)
                {
                    CString expression = row[1];
                    expression.TrimRight();
                    // atoi gives 0 for text that is not a number, and PlaceExpressions appends an
                    // expression with that position.
                    expressions.emplace_back(std::atoi(row[0]), expression);
                }
            return true;
        });
    // After an incomplete read the list keeps the names it already shows, so it never holds a
    // partly replaced set.
    if (end != AStatementRunner::kDone)
        return;
    // The present entries have to be read before ResetContent() empties the list, as they supply
    // all columns that have no expression.
    const std::vector<CString> columns = PlaceExpressions(ListTexts(&m_indexedColumns), expressions);
    m_indexedColumns.ResetContent();
    for (const CString& column : columns)
        m_indexedColumns.AddString(column);
}

// ---- Target and columns ------------------------------------------------------------------------

void AOracleIndexDlg::SelectTable()
{
    // Undoes the disabling done by SelectCluster, so that changing from a cluster back to a table
    // makes the column lists and all three kinds of index available again.
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_tableColumns, &m_indexedColumns, &m_addButton,
                                                   &m_addAllButton, &m_removeButton, &m_removeAllButton,
                                                   &m_uniqueRadio, &m_nonUniqueRadio, &m_bitmapRadio})
        if (pWnd->GetSafeHwnd())
            pWnd->EnableWindow(TRUE);
    m_clusterCombo.SelectItem(OracleIconListBox::GetNoneText());
    // The lookup takes the table from the combo box, so the new table must already be selected
    // there. The indexed columns are then emptied because they were picked from the previous
    // table.
    RefillControl(IDC_TABLE_COLUMNS);
    deleteAll(m_indexedColumns);
}

void AOracleIndexDlg::SelectCluster()
{
    // An index on a cluster takes its key from the cluster and has no column list, so both lists
    // are emptied and their buttons disabled.
    m_tableColumns.ResetContent();
    m_indexedColumns.ResetContent();
    for (CWnd* pWnd :
         std::initializer_list<CWnd*>{&m_tableColumns, &m_indexedColumns, &m_addButton, &m_addAllButton,
                                      &m_removeButton, &m_removeAllButton, &m_uniqueRadio})
        pWnd->EnableWindow(FALSE);
    m_nonUniqueRadio.EnableWindow(TRUE);
    m_bitmapRadio.EnableWindow(TRUE);
    // Table and cluster exclude each other. SelectTable does the same for the cluster box, so at
    // most one of the two holds a real choice.
    m_tableCombo.SelectItem(OracleIconListBox::GetNoneText());
}

void AOracleIndexDlg::ResetTarget()
{
    m_tableCombo.SelectItem(OracleIconListBox::GetNoneText());
    m_clusterCombo.SelectItem(OracleIconListBox::GetNoneText());
    // Runs after the table box was set to none, so the columns of the former table do not stay in
    // the list.
    RefillControl(IDC_TABLE_COLUMNS);
    deleteAll(m_indexedColumns);
    // The table list depends on the table schema, so it is read again for the schema now selected.
    RefillControl(IDC_TABLE);
}

void AOracleIndexDlg::RefreshTableColumns()
{
    // The refill brings back all columns of the table before the used ones are taken out. A column
    // that an edit has just freed from the index therefore shows up again as available.
    RefillControl(IDC_TABLE_COLUMNS);
    RemoveUsedColumns();
}

void AOracleIndexDlg::RemoveUsedColumns()
{
    const std::vector<CString> indexed = ListTexts(&m_indexedColumns);
    // The index moves on only when the item stays. For ID, NAME and CITY with NAME indexed,
    // deleting at 1 moves CITY to 1, and that place is checked once more.
    for (int i = 0; i < m_tableColumns.GetCount();)
    {
        CString column;
        m_tableColumns.GetText(i, column);
        if (IsUsedColumn(column, indexed))
            m_tableColumns.DeleteString(static_cast<UINT>(i));
        else
            ++i;
    }
}

void AOracleIndexDlg::EditColumn(AListBox& list, BOOL bInPlace)
{
    int nSelected = -1;
    // With nothing selected there is no column to edit. When several are selected, room for one
    // index is passed, so only the first one is used.
    if (list.GetSelCount() <= 0 || list.GetSelItems(1, &nSelected) < 1 || nSelected < 0)
        return;
    CString column;
    list.GetText(nSelected, column);
    AOracleIndexFuncDlg dialog(nullptr);
    // The position goes along only when an entry of the indexed list itself is edited; -1 stands
    // for a column that comes from the table's list. The target below is the indexed list in both
    // cases.
    dialog.SetColumn(&column, bInPlace ? nSelected : -1);
    dialog.SetTargetList(&m_indexedColumns);
    // Only OK can have changed the index, so after a cancel the list of available columns is left
    // alone and no query is run.
    if (dialog.DoModal() == IDOK)
        RefreshTableColumns();
}

void AOracleIndexDlg::AddColumnExpression()
{
    EditColumn(m_tableColumns, FALSE);
}

void AOracleIndexDlg::EditIndexedColumn()
{
    EditColumn(m_indexedColumns, TRUE);
}

// ---- Buttons -----------------------------------------------------------------------------------

void AOracleIndexDlg::SetUniqueness(int nCheckedId)
{
    // All three buttons are set from one id, so at most one is checked, whatever state they were
    // in before.
    SetChecked(m_uniqueRadio, nCheckedId == IDC_UNIQUE);
    SetChecked(m_nonUniqueRadio, nCheckedId == IDC_NON_UNIQUE);
    SetChecked(m_bitmapRadio, nCheckedId == IDC_BITMAP);
}

void AOracleIndexDlg::UpdatePrefixLengthEdit()
{
    // Read-only keeps the typed length visible, so it is still there when compression is ticked
    // again.
    if (m_prefixLengthEdit.GetSafeHwnd())
        m_prefixLengthEdit.SetReadOnly(!IsChecked(m_compressCheck));
}

void AOracleIndexDlg::OnUniqueClicked()
{
    const BOOL bChecked = IsChecked(m_uniqueRadio);
    SetChecked(m_nonUniqueRadio, !bChecked);
    SetChecked(m_bitmapRadio, !bChecked);
    // A former choice of bitmap may have disabled the compression box, so it is enabled again, and
    // the prefix length then follows its check mark.
    m_compressCheck.EnableWindow(TRUE);
    UpdatePrefixLengthEdit();
}

void AOracleIndexDlg::OnNonUniqueClicked()
{
    const BOOL bChecked = IsChecked(m_nonUniqueRadio);
    SetChecked(m_uniqueRadio, !bChecked);
    SetChecked(m_bitmapRadio, !bChecked);
    m_compressCheck.EnableWindow(TRUE);
    UpdatePrefixLengthEdit();
}

void AOracleIndexDlg::OnBitmapClicked()
{
    const BOOL bChecked = IsChecked(m_bitmapRadio);
    SetChecked(m_uniqueRadio, !bChecked);
    SetChecked(m_nonUniqueRadio, !bChecked);
    // Oracle does not allow key compression on a bitmap index, so the box is locked while bitmap
    // is chosen.
    m_compressCheck.EnableWindow(!bChecked);
    // Set directly and not through UpdatePrefixLengthEdit(), which looks only at the check mark: a
    // compression box that is disabled but still ticked would leave the length editable.
    m_prefixLengthEdit.SetReadOnly(bChecked);
}

void AOracleIndexDlg::OnAscendingClicked()
{
    // The two order buttons are kept opposite to each other by code; OnDescendingClicked is the
    // mirror of this handler.
    SetChecked(m_descendingRadio, !IsChecked(m_ascendingRadio));
}

void AOracleIndexDlg::OnDescendingClicked()
{
    SetChecked(m_ascendingRadio, !IsChecked(m_descendingRadio));
}

void AOracleIndexDlg::OnCompressClicked()
{
    UpdatePrefixLengthEdit();
}

void AOracleIndexDlg::OnUnlimitedClicked()
{
    const BOOL bUnlimited = IsChecked(m_unlimitedCheck);
    // The number stays in the disabled edit, so clearing the check box brings back the former
    // value. The spin button is switched too, since it could otherwise still change that number.
    m_maxExtentsEdit.EnableWindow(!bUnlimited);
    m_maxExtentsSpin.EnableWindow(!bUnlimited);
}

void AOracleIndexDlg::OnIndexChanged()
{
    // Text typed into the box without a matching item gives a negative selection, and then the
    // form stays on its present index.
    if (m_indexCombo.GetCurSel() < 0)
        return;
    const CString schema = m_schemaCombo.GetSelectedItemText();
    const CString index = m_indexCombo.GetSelectedItemText();
    // The view may have no container, and then there is no object to change. Otherwise the
    // container gets the new names before UpdateData(FALSE) runs the exchange towards the
    // controls.
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetObject(schema, index);
    UpdateData(FALSE);
}
