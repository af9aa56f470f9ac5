// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterDlg, the cluster form (see AOracleClusterDlg.h).
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 8608;
constexpr UINT kTitleFormat = 895;      // "Cluster : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 101; // the Clusters folder
constexpr UINT kTypeText = 904;         // "Cluster"
constexpr int kHelpId = 1000;
constexpr int kOracleSyntax = 2;
constexpr const char* kSelect =
    "SELECT owner,        cluster_name,        cluster_type,        tablespace_name,        pct_free,        "
    "pct_used,        key_size,        ini_trans,        max_trans,        hashkeys,        cache,        "
    "single_table,        TRIM(degree),        TRIM(degree) FROM   all_clusters WHERE  owner        = '%s' "
    "AND    cluster_name = '%s'";
constexpr const char* kClusterLookup = "select cluster_name from sys.all_clusters where owner = '%s'";
constexpr const char* kHashExpression =
    "SELECT hash_expression FROM   sys.all_cluster_hash_expressions WHERE  owner        = '%s' AND    "
    "cluster_name = '%s'";

const DWORD kHelpIds[] = {1008, 1001, 1181, 1002, 1179, 1003, 283,  1004, 1184, 1005, 1185, 1006,
                          1186, 1007, 1187, 1008, 1183, 1009, 1192, 1010, 1180, 1011, 282,  1012,
                          1182, 1013, 1189, 1014, 1188, 1015, 1178, 1016, 1190, 1017, 1193, 1018,
                          279,  1019, 1194, 1020, 1191, 1021, 281,  1022, 0,    0};

CString windowText(CWnd& control)
{
    CString text;
    if (control.GetSafeHwnd())
        control.GetWindowText(text);
    return text;
}

// The clauses CREATE and ALTER share: the attributes (each text as a blank, the keyword, a blank,
// the text and sep), then the parallel and cache clauses and a last sep.
CString attributeClauses(const AOracleClusterDlg::Values& v, const CString& sep)
{
    CString text;
    const std::pair<const char*, const CString*> attributes[] = {{" PCTFREE ", &v.pctFree},
                                                                 {" PCTUSED ", &v.pctUsed},
                                                                 {" INITRANS ", &v.iniTrans},
                                                                 {" MAXTRANS ", &v.maxTrans}};
    for (const auto& [pszKeyword, pText] : attributes)
        if (!pText->IsEmpty())
            text += pszKeyword + *pText + sep;
    return text;
}

CString parallelAndCache(const AOracleClusterDlg::Values& v, const CString& sep)
{
    CString text = sep + (v.noParallel ? CString(" NOPARALLEL") : " PARALLEL " + v.degree);
    return text + sep + (v.cache ? " CACHE" : " NOCACHE") + sep;
}

CString sizeClause(const CString& size)
{
    return size.IsEmpty() || size == "0" ? CString() : "SIZE " + size;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleClusterDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleClusterDlg, AFormView)
ON_CBN_SELCHANGE(AOracleClusterDlg::IDC_CLUSTER, OnClusterSelected)
ON_BN_CLICKED(AOracleClusterDlg::IDC_NO_PARALLEL, OnNoParallelClicked)
ON_BN_CLICKED(AOracleClusterDlg::IDC_INDEX, OnIndexClicked)
ON_BN_CLICKED(AOracleClusterDlg::IDC_SINGLE_TABLE, OnSingleTableClicked)
END_MESSAGE_MAP()

AOracleClusterDlg::AOracleClusterDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

// ---- The builders ----------------------------------------------------------------------------

CString AOracleClusterDlg::BuildSelectSQL(const CString& schema, const CString& cluster)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, cluster);
}

CString AOracleClusterDlg::BuildClusterLookup(const CString& schema)
{
    CString owner = schema;
    owner.MakeUpper();
    CString sql;
    sql.Format(kClusterLookup, AOracleUtil::QuoteLiteral(owner).GetString());
    return sql;
}

CString AOracleClusterDlg::BuildHashExpressionSelect(const CString& schema, const CString& cluster)
{
    CString sql;
    sql.Format(kHashExpression, AOracleUtil::QuoteLiteral(schema).GetString(),
               AOracleUtil::QuoteLiteral(cluster).GetString());
    return sql;
}

CString AOracleClusterDlg::BuildCreateSQL(AConnection* pConnection, const Values& v, const CString& sep,
                                          const CString& blankLine)
{
    CString sql;
    sql.Format("CREATE CLUSTER %s.%s  %s(%s)%s", QuoteIdentifier(pConnection, v.schema).GetString(),
               QuoteIdentifier(pConnection, v.name).GetString(), sep.GetString(), v.keyColumns.GetString(),
               sep.GetString());
    if (!v.tablespace.IsEmpty() && v.tablespace != OracleIconListBox::GetNoneText())
        sql += " TABLESPACE " + QuoteIdentifier(pConnection, v.tablespace) + blankLine;
    if (v.index)
        sql += " INDEX" + sep;
    sql += attributeClauses(v, sep);
    if (v.singleTable)
        sql += sep + " SINGLE TABLE";
    if (!v.hashKeys.IsEmpty() && v.hashKeys != "0")
        sql += sep + " HASHKEYS " + v.hashKeys;
    if (!v.hashIs.IsEmpty())
        sql += sep + " HASH IS " + v.hashIs;
    sql += parallelAndCache(v, sep);
    return sql + " " + sizeClause(v.size);
}

CString AOracleClusterDlg::BuildAlterSQL(AConnection* pConnection, const Values& v, const CString& sep)
{
    CString sql;
    sql.Format("ALTER CLUSTER %s.%s ", QuoteIdentifier(pConnection, v.schema).GetString(),
               QuoteIdentifier(pConnection, v.name).GetString());
    // A hash cluster's size cannot change.
    const CString size = v.index ? sizeClause(v.size) : CString();
    sql += attributeClauses(v, sep) + parallelAndCache(v, sep);
    return sql + " " + size;
}

// ---- Reading the controls --------------------------------------------------------------------

BOOL AOracleClusterDlg::isChecked(const CMacCheckBox& button)
{
    return button.GetSafeHwnd() && button.GetCheckState() == BST_CHECKED;
}

AOracleClusterDlg::Values AOracleClusterDlg::ReadValues()
{
    Values v;
    if (!GetSafeHwnd())
        return v;
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    v.schema = m_schemaCombo.GetSelectedText(FALSE);
    v.name = m_clusterCombo.GetSelectedText(FALSE);
    v.tablespace = m_tablespaceCombo.GetSelectedText(FALSE);
    v.keyColumns = GetKeyColumns();
    v.size = windowText(m_sizeEdit);
    v.pctFree = windowText(m_pctFreeEdit);
    v.pctUsed = windowText(m_pctUsedEdit);
    v.iniTrans = windowText(m_iniTransEdit);
    v.maxTrans = windowText(m_maxTransEdit);
    v.hashKeys = windowText(m_hashKeysEdit);
    v.hashIs = windowText(m_hashIsEdit);
    v.degree = windowText(m_degreeEdit);
    v.index = isChecked(m_indexCheck);
    v.singleTable = isChecked(m_singleTableCheck);
    v.noParallel = isChecked(m_noParallelCheck);
    v.cache = isChecked(m_cacheCheck);
    return v;
}

CString AOracleClusterDlg::GetKeyColumns()
{
    AOracleClusterGridView* pPage = AOracleClusterChildFrame::GetColumnsPage(this);
    CString columns = pPage ? pPage->GetColumnList() : CString();
    columns.Trim();
    return columns;
}

CString AOracleClusterDlg::GetHashExpression(const CString& schema, const CString& cluster)
{
    AStatementRunner runner(GetConnection(), BuildHashExpressionSelect(schema, cluster), 1);
    runner.SetPiecewiseLong(TRUE); // hash_expression is LONG
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
    {
        AUtil().SetCursor(IDC_ARROW);
        return CString();
    }
    return row[0];
}

void AOracleClusterDlg::UpdateParallelControls()
{
    if (m_degreeEdit.GetSafeHwnd())
        m_degreeEdit.EnableWindow(!isChecked(m_noParallelCheck));
}

// ---- The form's operations -------------------------------------------------------------------

void AOracleClusterDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_CLUSTER, m_clusterCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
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
    const std::pair<int, CMacCheckBox*> checks[] = {{IDC_INDEX, &m_indexCheck},
                                                    {IDC_SINGLE_TABLE, &m_singleTableCheck},
                                                    {IDC_CACHE, &m_cacheCheck},
                                                    {IDC_NO_PARALLEL, &m_noParallelCheck}};
    for (const auto& [nId, pCheck] : checks)
        DDX_Control(pDX, nId, *pCheck);
}

void AOracleClusterDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleClusterDlg::InitializeController(CString* pSchema, CString* pName)
{
    // Upper-cased copies: the caller's names stay as they are.
    const CString schema = pSchema ? *pSchema : CString();
    PrepareController(BuildSelectSQL(schema, pName ? *pName : CString()), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    auto add = [&](int nKind, int nColumn, int nControl, BOOL bCreate, BOOL bAlter)
    {
        binding.kind = nKind;
        binding.columnPosition = nColumn;
        binding.controlId = nControl;
        binding.enabledOnCreate = bCreate;
        binding.enabledOnAlter = bAlter;
        pController->AddBinding(binding);
    };
    auto check = [&](int nColumn, int nControl, const char* pszChecked, const char* pszUnchecked, BOOL bAlter)
    {
        binding.checkedValue = pszChecked;
        binding.uncheckedValue = pszUnchecked;
        binding.compareChecked = 1;
        add(DCI_CHECKBOX, nColumn, nControl, TRUE, bAlter);
    };
    auto spin = [&](int nColumn, int nEdit, int nSpin, int nMin, int nMax, int nStep, const char* pszInitial,
                    BOOL bAlter)
    {
        binding.spinControlId = nSpin;
        binding.SetRange(nMin, nMax, nStep);
        if (pszInitial)
            binding.initialValue = pszInitial;
        add(DCI_SPINEDIT, nColumn, nEdit, TRUE, bAlter);
    };

    binding.upperCase = 1;
    binding.itemImage = 0;
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    add(DCI_ICONCOMBO, 1, IDC_SCHEMA, FALSE, FALSE);
    binding.upperCase = 1;
    binding.itemImage = 12;
    binding.lookupSQL = BuildClusterLookup(schema);
    binding.noAutoNone = 1;
    add(DCI_ICONCOMBO, 2, IDC_CLUSTER, TRUE, FALSE);
    check(3, IDC_INDEX, "INDEX", "", FALSE);
    binding.upperCase = 1;
    binding.itemImage = 64;
    binding.lookupSQL = AOracleUtil().GetTablespaceSelect(nullptr);
    add(DCI_ICONCOMBO, 4, IDC_TABLESPACE, TRUE, FALSE);
    spin(5, IDC_PCT_FREE, IDC_PCT_FREE_SPIN, 0, 99, 10, "10", TRUE);
    spin(6, IDC_PCT_USED, IDC_PCT_USED_SPIN, 0, 99, 10, "40", TRUE);
    spin(7, IDC_KEY_SIZE, IDC_KEY_SIZE_SPIN, 0, 999999999, 100, nullptr, TRUE);
    spin(8, IDC_INITRANS, IDC_INITRANS_SPIN, 2, 255, 1, "2", TRUE);
    spin(9, IDC_MAXTRANS, IDC_MAXTRANS_SPIN, 0, 255, 1, "255", TRUE);
    spin(10, IDC_HASHKEYS, IDC_HASHKEYS_SPIN, 2, 999999999, 1, nullptr, FALSE);
    check(11, IDC_CACHE, "Y", "N", TRUE);
    check(12, IDC_SINGLE_TABLE, "Y", "N", FALSE);
    binding.initialValue = "1";
    check(13, IDC_NO_PARALLEL, "1", "", TRUE);
    spin(14, IDC_DEGREE, IDC_DEGREE_SPIN, 2, 999999999, 1, nullptr, TRUE);
}

BOOL AOracleClusterDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    UpdateParallelControls();
    return bResult;
}

BOOL AOracleClusterDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    UpdateParallelControls();
    if (m_hashIsEdit.GetSafeHwnd())
    {
        m_hashIsEdit.SetWindowText(
            GetHashExpression(pSchema ? *pSchema : CString(), pName ? *pName : CString()));
        m_hashIsEdit.EnableWindow(FALSE);
    }
    return bResult;
}

CString AOracleClusterDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted),
                          GetParagraphSeparator(bFormatted));
}

CString AOracleClusterDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildAlterSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

void AOracleClusterDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_clusterCombo);
}

void AOracleClusterDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_clusterCombo);
}

const DWORD* AOracleClusterDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL AOracleClusterDlg::ExecuteStatement(CString sql)
{
    return ExecuteInWorker(sql);
}

// ---- Messages --------------------------------------------------------------------------------

void AOracleClusterDlg::OnClusterSelected()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleClusterDlg::OnNoParallelClicked()
{
    UpdateParallelControls();
}

void AOracleClusterDlg::OnIndexClicked()
{
    if (isChecked(m_indexCheck))
        m_singleTableCheck.SetCheck(BST_UNCHECKED);
}

void AOracleClusterDlg::OnSingleTableClicked()
{
    if (isChecked(m_singleTableCheck))
        m_indexCheck.SetCheck(BST_UNCHECKED);
}
