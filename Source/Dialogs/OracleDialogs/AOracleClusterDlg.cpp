// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterDlg, the cluster form (see AOracleClusterDlg.h).
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleClusterDlg;
using Sql = AOracleClusterSql;

// Shows and edits one cluster, mostly from tables: kBindings ties the controls to columns of the
// cluster's SELECT, with their ranges, start values and modes, and kForm hands these rows to the
// AFormView base. To write a statement, ReadValues gathers the controls into one Values object,
// and GetCreateSQL or GetAlterSQL passes it to AOracleClusterSql. The key columns come from the
// other page through the frame. The hash expression has no binding row, so LoadData fetches it
// with a query of its own. The click handlers keep dependent controls in step.
const DWORD kHelpIds[] = {1008, 1001, 1181, 1002, 1179, 1003, 283,  1004, 1184, 1005, 1185, 1006,
                          1186, 1007, 1187, 1008, 1183, 1009, 1192, 1010, 1180, 1011, 282,  1012,
                          1182, 1013, 1189, 1014, 1188, 1015, 1178, 1016, 1190, 1017, 1193, 1018,
                          279,  1019, 1194, 1020, 1191, 1021, 281,  1022, 0,    0};

// The clusters of the schema the form was set up for.
CString clusterLookup(const AControlBindingRow::Context& context)
{
    return Sql::BuildClusterLookup(context.schema);
}

// The tablespaces of the login of the active node.
CString tablespaceLookup(const AControlBindingRow::Context&)
{
    return AOracleUtil().GetTablespaceSelect(nullptr);
}

// clang-format off
// The schema is never edited, the name and the organisation only in create mode; the rows after
// the cluster keep the picture of the combo before them.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onCreate = FALSE, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CLUSTER, .column = 2, .picture = 12, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookupHook = clusterLookup, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_INDEX, .column = 3, .picture = 12, .checked = "INDEX",
     .unchecked = "", .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLESPACE, .column = 4, .picture = 64, .upperCase = TRUE,
     .lookupHook = tablespaceLookup, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_FREE, .column = 5, .spin = Dlg::IDC_PCT_FREE_SPIN,
     .rangeMax = 99, .rangeStep = 10, .picture = 64, .initial = "10"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_USED, .column = 6, .spin = Dlg::IDC_PCT_USED_SPIN,
     .rangeMax = 99, .rangeStep = 10, .picture = 64, .initial = "40"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_KEY_SIZE, .column = 7, .spin = Dlg::IDC_KEY_SIZE_SPIN,
     .rangeMax = 999999999, .rangeStep = 100, .picture = 64},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITRANS, .column = 8, .spin = Dlg::IDC_INITRANS_SPIN,
     .rangeMin = 2, .rangeMax = 255, .rangeStep = 1, .picture = 64, .initial = "2"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAXTRANS, .column = 9, .spin = Dlg::IDC_MAXTRANS_SPIN,
     .rangeMax = 255, .rangeStep = 1, .picture = 64, .initial = "255"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_HASHKEYS, .column = 10, .spin = Dlg::IDC_HASHKEYS_SPIN,
     .rangeMin = 2, .rangeMax = 999999999, .rangeStep = 1, .picture = 64, .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_CACHE, .column = 11, .picture = 64, .checked = "Y", .unchecked = "N"},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_SINGLE_TABLE, .column = 12, .picture = 64, .checked = "Y",
     .unchecked = "N", .onAlter = FALSE},
    {.kind = DCI_CHECKBOX, .control = Dlg::IDC_NO_PARALLEL, .column = 13, .picture = 64, .initial = "1",
     .checked = "1", .unchecked = ""},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_DEGREE, .column = 14, .spin = Dlg::IDC_DEGREE_SPIN,
     .rangeMin = 2, .rangeMax = 999999999, .rangeStep = 1, .picture = 64},
};

// "Cluster : [%s.%s] / Oracle Database %s - %s" of the Clusters folder (101); "Cluster".
const AFormView::FormRow kForm = {
    .templateId = 8608, .titleFormat = 895, .ownerElementType = 101, .typeText = 904, .helpId = 1000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CLUSTER, .reloadOnName = TRUE, .inWorker = TRUE};
// clang-format on
} // namespace

// The frame names this class by RUNTIME_CLASS and creates the page from that, which is why the
// protected constructor is enough.
IMPLEMENT_DYNCREATE(AOracleClusterDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleClusterDlg, AFormView)
ON_BN_CLICKED(AOracleClusterDlg::IDC_NO_PARALLEL, OnNoParallelClicked)
ON_BN_CLICKED(AOracleClusterDlg::IDC_INDEX, OnIndexClicked)
ON_BN_CLICKED(AOracleClusterDlg::IDC_SINGLE_TABLE, OnSingleTableClicked)
END_MESSAGE_MAP()

AOracleClusterDlg::AOracleClusterDlg() : AFormView(kForm) {}

// ---- Reading the controls --------------------------------------------------------------------

AOracleClusterSql::Values AOracleClusterDlg::ReadValues()
{
    Sql::Values v;
    // When ReadNamed reports failure, the values go back without any other control being read, so
    // the tablespace, attributes and key columns keep their defaults.
    if (!ReadNamed(&v.schema, &v.name))
        return v;
    v.tablespace = m_tablespaceCombo.GetSelectedText(FALSE);
    // This is the one value that does not come from this form's own controls; it is collected from
    // the grid rows each time a statement is built, so it reflects the latest edits there.
    v.keyColumns = GetKeyColumns();
    v.size = WindowText(&m_sizeEdit);
    v.pctFree = WindowText(&m_pctFreeEdit);
    v.pctUsed = WindowText(&m_pctUsedEdit);
    v.iniTrans = WindowText(&m_iniTransEdit);
    v.maxTrans = WindowText(&m_maxTransEdit);
    v.hashKeys = WindowText(&m_hashKeysEdit);
    v.hashIs = WindowText(&m_hashIsEdit);
    // The degree is read even while its edit is disabled. That does no harm to the statement,
    // because the parallel clause ignores it when noParallel is set.
    v.degree = WindowText(&m_degreeEdit);
    v.index = IsChecked(m_indexCheck);
    v.singleTable = IsChecked(m_singleTableCheck);
    v.noParallel = IsChecked(m_noParallelCheck);
    v.cache = IsChecked(m_cacheCheck);
    return v;
}

CString AOracleClusterDlg::GetKeyColumns()
{
    AOracleClusterGridView* pPage = AOracleClusterChildFrame::GetColumnsPage(this);
    CString columns = pPage ? pPage->GetColumnList() : CString();
    // A column with a length ends in a blank in the built list, so "ID NUMBER(10) " becomes "ID
    // NUMBER(10)" here before it is put between the parentheses of CREATE CLUSTER.
    columns.Trim();
    return columns;
}

CString AOracleClusterDlg::GetHashExpression(const CString& schema, const CString& cluster)
{
    AStatementRunner runner(GetConnection(), Sql::BuildHashExpressionSelect(schema, cluster), 1);
    // This has to be set before the row is read.
    runner.SetPiecewiseLong(TRUE); // hash_expression is LONG
    AStatementRunner::Row row;
    // A failed query and a query without a row are treated alike. The test for an empty row also
    // protects the access to row[0] below.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
    {
        // On this early way out the arrow cursor is put back.
        AUtil().SetCursor(IDC_ARROW);
        return CString();
    }
    return row[0];
}

void AOracleClusterDlg::UpdateParallelControls()
{
    // Without a window there is nothing to enable, so a call before the edit is attached does
    // nothing.
    if (m_degreeEdit.GetSafeHwnd())
        m_degreeEdit.EnableWindow(!IsChecked(m_noParallelCheck));
}

// ---- The form's operations -------------------------------------------------------------------

void AOracleClusterDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_CLUSTER, m_clusterCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    // Each pair attaches a control of the dialog template to its member. A new edit needs its id
    // and member here, or the member has no window and the GetSafeHwnd tests on it fail.
    const std::pair<int, AEdit*> edits[] = {{IDC_PCT_FREE, &m_pctFreeEdit},  {IDC_PCT_USED, &m_pctUsedEdit},
                                            {IDC_KEY_SIZE, &m_sizeEdit},     {IDC_INITRANS, &m_iniTransEdit},
                                            {IDC_MAXTRANS, &m_maxTransEdit}, {IDC_HASHKEYS, &m_hashKeysEdit},
                                            {IDC_DEGREE, &m_degreeEdit},     {IDC_HASH_IS, &m_hashIsEdit}};
    for (const auto& [nId, pEdit] : edits)
        DDX_Control(pDX, nId, *pEdit);
    // The degree's spin has no object of its own: the controller reaches it by its id.
    const std::pair<int, ASpinCtrl*> spins[] = {
        {IDC_PCT_FREE_SPIN, &m_pctFreeSpin},  {IDC_PCT_USED_SPIN, &m_pctUsedSpin},
        {IDC_KEY_SIZE_SPIN, &m_sizeSpin},     {IDC_INITRANS_SPIN, &m_iniTransSpin},
        {IDC_MAXTRANS_SPIN, &m_maxTransSpin}, {IDC_HASHKEYS_SPIN, &m_hashKeysSpin}};
    for (const auto& [nId, pSpin] : spins)
        DDX_Control(pDX, nId, *pSpin);
    // The check boxes must be attached as well before ReadValues or the click handlers can ask for
    // their state.
    const std::pair<int, CMacCheckBox*> checks[] = {{IDC_INDEX, &m_indexCheck},
                                                    {IDC_SINGLE_TABLE, &m_singleTableCheck},
                                                    {IDC_CACHE, &m_cacheCheck},
                                                    {IDC_NO_PARALLEL, &m_noParallelCheck}};
    for (const auto& [nId, pCheck] : checks)
        DDX_Control(pDX, nId, *pCheck);
}

BOOL AOracleClusterDlg::LoadData(CString* pSchema, CString* pName)
{
    // The base fills the controls that have binding rows; the hash expression follows as a
    // separate step. Only the base result is returned, so a failed hash query leaves that edit
    // empty but does not make the load fail.
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    if (m_hashIsEdit.GetSafeHwnd())
    {
        // Either pointer may be null; an empty text then stands in for the schema or the name in
        // the query.
        m_hashIsEdit.SetWindowText(
            GetHashExpression(pSchema ? *pSchema : CString(), pName ? *pName : CString()));
        // The expression is for display here: BuildAlterSQL does not use it, so an edit could not
        // reach an existing cluster.
        m_hashIsEdit.EnableWindow(FALSE);
    }
    return bResult;
}

CString AOracleClusterDlg::GetCreateSQL(BOOL bFormatted)
{
    // bFormatted changes only the separators between clauses, not which clauses are written. The
    // paragraph separator is used after the TABLESPACE clause alone.
    return Sql::BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                               GetParagraphSeparator(bFormatted));
}

CString AOracleClusterDlg::GetAlterSQL(BOOL bFormatted)
{
    // The same values are read as for CREATE, but the builder leaves out those an ALTER does not
    // write, such as the tablespace, the key columns and the hash keys. No paragraph separator is
    // needed without a TABLESPACE clause.
    return Sql::BuildAlterSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

// ---- Messages --------------------------------------------------------------------------------

void AOracleClusterDlg::OnNoParallelClicked()
{
    // The same rule runs from ControlsFilled, so a loaded cluster and a click leave the degree
    // edit in the same state.
    UpdateParallelControls();
}

void AOracleClusterDlg::OnIndexClicked()
{
    // Only checking a box clears the other one. Unchecking "Index" leaves "Single Table" as it is,
    // so both may be off at once. As neither handler acts on an unchecked box, clearing one cannot
    // bounce back to the other.
    if (IsChecked(m_indexCheck))
        m_singleTableCheck.SetCheck(BST_UNCHECKED);
}

void AOracleClusterDlg::OnSingleTableClicked()
{
    // The mirror of OnIndexClicked. The index state matters beyond the display: BuildCreateSQL
    // writes INDEX from it, and BuildAlterSQL writes SIZE only when it is set.
    if (IsChecked(m_singleTableCheck))
        m_indexCheck.SetCheck(BST_UNCHECKED);
}
