// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableDlg, the Oracle table form (see AOracleTableDlg.h).
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"

#include "CGridCtrl.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"
#include "AGridItem.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 345;
constexpr UINT kTitleFormat = 1823;     // "Table : [%s.%s] / Oracle Database %s - %s"
constexpr int kObjectElementType = 129; // the Oracle table node
constexpr UINT kTypeText = 902;         // "Table"
constexpr UINT kDefineColumns = 1847;   // "Please define your columns for creating the table."
constexpr int kHelpId = 37000;
constexpr int kOracleSyntax = 2;
constexpr const char* kTableLookup = "SELECT table_name FROM all_tables WHERE owner = ':1'";
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM user_tablespaces ORDER BY tablespace_name";
constexpr const char* kClusterLookup = "SELECT cluster_name FROM all_clusters WHERE owner = ':1'";

// The help ids 37001 to 37053, in this order of controls.
constexpr int kHelpControls[] = {1224, 1225, 1090, 1091, 1092, 1093, 1094, 1011, 1227, 1252, 1394,
                                 1395, 1396, 1228, 1231, 1232, 1233, 1489, 1229, 1236, 1234, 1235,
                                 1012, 1237, 1238, 1255, 1243, 1245, 1256, 1241, 1242, 1239, 1240,
                                 1244, 1246, 1247, 1248, 1230, 1249, 1250, 1251, 1257, 1258, 279,
                                 1259, 1260, 281,  1261, 1956, 1957, 1165, 1226, 1958};
constexpr int kHelpControlCount = sizeof(kHelpControls) / sizeof(kHelpControls[0]);

CString windowText(CWnd& control)
{
    CString text;
    if (control.GetSafeHwnd())
        control.GetWindowText(text);
    return text;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleTableDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleTableDlg, AFormView)
ON_BN_CLICKED(AOracleTableDlg::IDC_PARALLEL, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_STANDARD, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_INDEX_ORGANIZED, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_GLOBAL_TEMPORARY, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_CLUSTERED, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_ADVANCED_QUEUING, OnStateClicked)
ON_BN_CLICKED(AOracleTableDlg::IDC_UNLIMITED, OnStateClicked)
END_MESSAGE_MAP()

AOracleTableDlg::AOracleTableDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kObjectElementType);
}

AOracleTableChildFrame* AOracleTableDlg::GetTableFrame() const
{
    return dynamic_cast<AOracleTableChildFrame*>(GetParentFrame());
}

AOracleTableFieldDlg* AOracleTableDlg::GetColumnPage() const
{
    AOracleTableChildFrame* pFrame = GetTableFrame();
    return pFrame ? pFrame->GetColumnPage() : nullptr;
}

void AOracleTableDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_TABLE, m_tableCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_CLUSTER_SCHEMA, m_clusterSchemaCombo);
    DDX_Control(pDX, IDC_CLUSTER, m_clusterCombo);
    DDX_Control(pDX, IDC_LOGGING, m_loggingCombo);
    DDX_Control(pDX, IDC_INITIAL_UNIT, m_initialUnitCombo);
    DDX_Control(pDX, IDC_NEXT_UNIT, m_nextUnitCombo);
    DDX_Control(pDX, IDC_BUFFER_POOL, m_bufferPoolCombo);
    DDX_Control(pDX, IDC_OVERFLOW_TABLESPACE, m_overflowCombo);
    const std::pair<int, AEdit*> edits[] = {
        {IDC_COMMENT, &m_commentEdit},        {IDC_PCT_FREE, &m_pctFreeEdit},
        {IDC_INITRANS, &m_iniTransEdit},      {IDC_DEGREE, &m_degreeEdit},
        {IDC_PCT_USED, &m_pctUsedEdit},       {IDC_MAXTRANS, &m_maxTransEdit},
        {IDC_INSTANCES, &m_instancesEdit},    {IDC_INITIAL_EXTENT, &m_initialExtentEdit},
        {IDC_NEXT_EXTENT, &m_nextExtentEdit}, {IDC_PCT_INCREASE, &m_pctIncreaseEdit},
        {IDC_MIN_EXTENTS, &m_minExtentsEdit}, {IDC_MAX_EXTENTS, &m_maxExtentsEdit},
        {IDC_FREELISTS, &m_freelistsEdit},    {IDC_FREELIST_GROUPS, &m_freelistGroupsEdit},
        {IDC_THRESHOLD, &m_thresholdEdit},    {IDC_KEY_COLUMNS, &m_keyColumnsEdit}};
    for (const auto& [nId, pEdit] : edits)
        DDX_Control(pDX, nId, *pEdit);
    const std::pair<int, ASpinCtrl*> spins[] = {{IDC_PCT_FREE_SPIN, &m_pctFreeSpin},
                                                {IDC_INITRANS_SPIN, &m_iniTransSpin},
                                                {IDC_PCT_USED_SPIN, &m_pctUsedSpin},
                                                {IDC_MAXTRANS_SPIN, &m_maxTransSpin},
                                                {IDC_INITIAL_EXTENT_SPIN, &m_initialExtentSpin},
                                                {IDC_NEXT_EXTENT_SPIN, &m_nextExtentSpin},
                                                {IDC_PCT_INCREASE_SPIN, &m_pctIncreaseSpin},
                                                {IDC_MIN_EXTENTS_SPIN, &m_minExtentsSpin},
                                                {IDC_MAX_EXTENTS_SPIN, &m_maxExtentsSpin},
                                                {IDC_FREELISTS_SPIN, &m_freelistsSpin},
                                                {IDC_FREELIST_GROUPS_SPIN, &m_freelistGroupsSpin},
                                                {IDC_THRESHOLD_SPIN, &m_thresholdSpin},
                                                {IDC_KEY_COLUMNS_SPIN, &m_keyColumnsSpin}};
    for (const auto& [nId, pSpin] : spins)
        DDX_Control(pDX, nId, *pSpin);
    const std::pair<int, CMacCheckBox*> buttons[] = {{IDC_MONITORING, &m_monitoringCheck},
                                                     {IDC_CACHE, &m_cacheCheck},
                                                     {IDC_PARALLEL, &m_parallelCheck},
                                                     {IDC_UNLIMITED, &m_unlimitedCheck},
                                                     {IDC_KEY_COMPRESSION, &m_keyCompressionCheck},
                                                     {IDC_OVERFLOW, &m_overflowCheck},
                                                     {IDC_STANDARD, &m_standardRadio},
                                                     {IDC_INDEX_ORGANIZED, &m_indexOrganizedRadio},
                                                     {IDC_ADVANCED_QUEUING, &m_queuingRadio},
                                                     {IDC_GLOBAL_TEMPORARY, &m_temporaryRadio},
                                                     {IDC_CLUSTERED, &m_clusteredRadio},
                                                     {IDC_DELETE_ROWS, &m_deleteRowsRadio},
                                                     {IDC_PRESERVE_ROWS, &m_preserveRowsRadio}};
    for (const auto& [nId, pButton] : buttons)
        DDX_Control(pDX, nId, *pButton);
    DDX_Control(pDX, IDC_CLUSTER_COLUMNS, m_clusterColumnsList);
}

void AOracleTableDlg::OnInitialUpdate()
{
    if (AOracleTableChildFrame* pFrame = GetTableFrame())
        pFrame->SetTableForm(this);
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleTableDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(
        AOracleTableSql::BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
        kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    auto add = [&](int nKind, int nColumn, int nControl, BOOL bAlter)
    {
        binding.kind = nKind;
        binding.columnPosition = nColumn;
        binding.controlId = nControl;
        binding.enabledOnAlter = bAlter;
        pController->AddBinding(binding);
    };
    binding.upperCase = 1;
    binding.itemImage = 0;
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    add(DCI_ICONCOMBO, 1, IDC_SCHEMA, FALSE);
    binding.upperCase = 1;
    binding.itemImage = 9;
    binding.noAutoNone = 1;
    binding.lookupSQL = kTableLookup;
    binding.AddDependentControl(IDC_SCHEMA);
    add(DCI_ICONCOMBO, 2, IDC_TABLE, FALSE);
    add(DCI_EDIT, 3, IDC_COMMENT, TRUE);
    binding.itemImage = 64;
    binding.lookupSQL = kTablespaceLookup;
    add(DCI_ICONCOMBO, 4, IDC_TABLESPACE, FALSE);
    // Logging, monitoring and cache: values only, read by LoadTableOptions.
    for (int nColumn = 5; nColumn <= 7; ++nColumn)
        add(DCI_VALUE, nColumn, -1, TRUE);
    struct Spin
    {
        int nColumn, nEdit, nSpin, nMin, nMax, nStep;
        const char* pszInitial;
        BOOL bAlter;
    };
    static constexpr Spin kSpins[] = {
        {8, IDC_PCT_FREE, IDC_PCT_FREE_SPIN, 1, 100, 10, "10", TRUE},
        {9, IDC_PCT_USED, IDC_PCT_USED_SPIN, 1, 100, 10, "0", TRUE},
        {10, IDC_INITRANS, IDC_INITRANS_SPIN, 1, 255, 1, "1", TRUE},
        {11, IDC_MAXTRANS, IDC_MAXTRANS_SPIN, 0, 255, 1, "255", TRUE},
        {12, IDC_INITIAL_EXTENT, IDC_INITIAL_EXTENT_SPIN, 1, 100000, 100, nullptr, FALSE},
        {13, IDC_NEXT_EXTENT, IDC_NEXT_EXTENT_SPIN, 1, 100000, 100, nullptr, FALSE},
        {14, IDC_PCT_INCREASE, IDC_PCT_INCREASE_SPIN, 1, 100, 1, nullptr, FALSE},
        {15, IDC_MIN_EXTENTS, IDC_MIN_EXTENTS_SPIN, 1, 100000, 1, nullptr, FALSE},
        {16, IDC_MAX_EXTENTS, IDC_MAX_EXTENTS_SPIN, 1, 100000, 100, nullptr, TRUE},
        {17, IDC_FREELISTS, IDC_FREELISTS_SPIN, 0, 1000, 1, "0", FALSE},
        {18, IDC_FREELIST_GROUPS, IDC_FREELIST_GROUPS_SPIN, 0, 1000, 1, "0", FALSE},
    };
    for (const Spin& spin : kSpins)
    {
        binding.spinControlId = spin.nSpin;
        binding.SetRange(spin.nMin, spin.nMax, spin.nStep);
        if (spin.pszInitial)
            binding.initialValue = spin.pszInitial;
        add(DCI_SPINEDIT, spin.nColumn, spin.nEdit, spin.bAlter);
    }
    for (const char* pszChoice : {"KEEP", "RECYCLE", "DEFAULT"})
        binding.AddChoice(pszChoice);
    binding.initialValue = "DEFAULT";
    add(DCI_COMBOBOX, 19, IDC_BUFFER_POOL, FALSE);
    binding.upperCase = 1;
    binding.itemImage = 0;
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    add(DCI_ICONCOMBO, 20, IDC_CLUSTER_SCHEMA, FALSE);
    binding.upperCase = 1;
    binding.itemImage = 12;
    binding.lookupSQL = kClusterLookup;
    binding.AddDependentControl(IDC_CLUSTER_SCHEMA);
    add(DCI_ICONCOMBO, 21, IDC_CLUSTER, FALSE);
}

// ---- Filling ----

void AOracleTableDlg::enable(int nControlId, BOOL bEnable)
{
    if (CWnd* pControl = GetDlgItem(nControlId))
        pControl->EnableWindow(bEnable);
}

BOOL AOracleTableDlg::isChecked(const CMacCheckBox& button) const
{
    return button.GetSafeHwnd() && button.GetCheckState() == BST_CHECKED;
}

void AOracleTableDlg::setChecked(CMacCheckBox& button, BOOL bChecked)
{
    if (button.GetSafeHwnd())
        button.SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void AOracleTableDlg::selectText(AComboBox& combo, const char* pszText)
{
    if (combo.GetSafeHwnd())
        combo.SetCurSel(combo.FindStringExact(-1, pszText));
}

void AOracleTableDlg::fillUnits(AComboBox& combo)
{
    if (!combo.GetSafeHwnd())
        return;
    combo.ResetContent();
    for (const char* pszUnit : {"KB", "MB", "GB"})
        combo.AddString(pszUnit);
    selectText(combo, "KB");
}

void AOracleTableDlg::ResetStorageUnitsAndLogging()
{
    if (m_initialExtentEdit.GetSafeHwnd())
        m_initialExtentEdit.SetWindowText("Default");
    fillUnits(m_initialUnitCombo);
    if (m_nextExtentEdit.GetSafeHwnd())
        m_nextExtentEdit.SetWindowText("Default");
    fillUnits(m_nextUnitCombo);
    if (m_loggingCombo.GetSafeHwnd())
    {
        m_loggingCombo.ResetContent();
        for (const char* pszChoice : {"Default", "Logging", "NoLogging"})
            m_loggingCombo.AddString(pszChoice);
        selectText(m_loggingCombo, "Default");
    }
    setChecked(m_standardRadio, TRUE);
}

void AOracleTableDlg::SetCreateDefaults()
{
    setChecked(m_standardRadio, TRUE);
    const std::pair<AEdit*, const char*> values[] = {
        {&m_pctFreeEdit, "10"},          {&m_pctUsedEdit, ""},           {&m_iniTransEdit, "1"},
        {&m_maxTransEdit, "255"},        {&m_minExtentsEdit, "Default"}, {&m_maxExtentsEdit, "Default"},
        {&m_pctIncreaseEdit, "Default"}, {&m_freelistsEdit, "Default"},  {&m_freelistGroupsEdit, "Default"},
        {&m_degreeEdit, "Default"},      {&m_instancesEdit, "Default"}};
    for (const auto& [pEdit, pszText] : values)
        if (pEdit->GetSafeHwnd())
            pEdit->SetWindowText(pszText);
}

BOOL AOracleTableDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    ResetStorageUnitsAndLogging();
    SetCreateDefaults();
    UpdateControlStates();
    // A standard table is the only kind the form creates.
    for (int nId : {IDC_CLUSTERED, IDC_INDEX_ORGANIZED, IDC_ADVANCED_QUEUING, IDC_GLOBAL_TEMPORARY})
        enable(nId, FALSE);
    return bResult;
}

BOOL AOracleTableDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    ResetStorageUnitsAndLogging();
    LoadTableOptions();
    UpdateControlStates();
    CaptureOptions();
    return bResult;
}

void AOracleTableDlg::LoadTableOptions()
{
    ADialogController* pController = GetDialogController();
    auto value = [pController](int nIndex)
    {
        const AControlBinding* pBinding = pController ? pController->GetBinding(nIndex) : nullptr;
        CString text = pBinding ? pBinding->value : CString();
        text.Trim();
        return text;
    };
    selectText(m_loggingCombo, value(kLoggingBinding) == "YES" ? "Logging" : "NoLogging");
    setChecked(m_monitoringCheck, value(kMonitoringBinding) != "NO");
    enable(IDC_MONITORING, FALSE);
    setChecked(m_cacheCheck, value(kCacheBinding) != "NO");
    enable(IDC_CACHE, FALSE);
    for (int nId : {IDC_PARALLEL, IDC_INITIAL_UNIT, IDC_NEXT_UNIT})
        enable(nId, FALSE);
    if (value(kMaxExtentsBinding) == kUnlimitedExtents)
    {
        m_maxExtentsEdit.SetWindowText("");
        setChecked(m_unlimitedCheck, TRUE);
    }
    if (!value(kClusterNameBinding).IsEmpty())
    {
        setChecked(m_clusteredRadio, TRUE);
        setChecked(m_standardRadio, FALSE);
    }
    if (isChecked(m_clusteredRadio))
    {
        // A clustered table takes these from its cluster.
        for (int nId :
             {IDC_PCT_FREE, IDC_PCT_FREE_SPIN, IDC_PCT_USED, IDC_PCT_USED_SPIN, IDC_LOGGING, IDC_INITRANS,
              IDC_INITRANS_SPIN, IDC_MAXTRANS, IDC_MAXTRANS_SPIN, IDC_NEXT_EXTENT, IDC_NEXT_EXTENT_SPIN,
              IDC_NEXT_UNIT, IDC_UNLIMITED, IDC_PCT_INCREASE, IDC_PCT_INCREASE_SPIN, IDC_FREELISTS,
              IDC_FREELISTS_SPIN, IDC_FREELIST_GROUPS, IDC_FREELIST_GROUPS_SPIN})
            enable(nId, FALSE);
    }
}

void AOracleTableDlg::UpdateControlStates()
{
    const BOOL bParallel = isChecked(m_parallelCheck);
    enable(IDC_DEGREE, bParallel);
    enable(IDC_INSTANCES, bParallel);
    enable(IDC_MAX_EXTENTS, !isChecked(m_unlimitedCheck));
    const BOOL bIndexOrganized = isChecked(m_indexOrganizedRadio);
    for (int nId : {IDC_THRESHOLD, IDC_THRESHOLD_SPIN, IDC_KEY_COLUMNS, IDC_KEY_COLUMNS_SPIN,
                    IDC_KEY_COMPRESSION, IDC_OVERFLOW_TABLESPACE, IDC_OVERFLOW})
        enable(nId, bIndexOrganized);
    const BOOL bTemporary = isChecked(m_temporaryRadio);
    enable(IDC_DELETE_ROWS, bTemporary);
    enable(IDC_PRESERVE_ROWS, bTemporary);
    const BOOL bClustered = isChecked(m_clusteredRadio);
    for (int nId : {IDC_CLUSTER, IDC_CLUSTER_SCHEMA, IDC_CLUSTER_COLUMNS})
        enable(nId, bClustered);
    if (IsExistingObject())
        for (int nId :
             {IDC_STANDARD, IDC_INDEX_ORGANIZED, IDC_ADVANCED_QUEUING, IDC_GLOBAL_TEMPORARY, IDC_CLUSTERED})
            enable(nId, FALSE);
}

void AOracleTableDlg::CaptureOptions()
{
    using Def = AOracleTableDefinition;
    const std::pair<int, AEdit*> edits[] = {
        {Def::kComment, &m_commentEdit},       {Def::kPctFree, &m_pctFreeEdit},
        {Def::kPctUsed, &m_pctUsedEdit},       {Def::kIniTrans, &m_iniTransEdit},
        {Def::kMaxTrans, &m_maxTransEdit},     {Def::kNextExtent, &m_nextExtentEdit},
        {Def::kMaxExtents, &m_maxExtentsEdit}, {Def::kPctIncrease, &m_pctIncreaseEdit},
        {Def::kFreelists, &m_freelistsEdit},   {Def::kFreelistGroups, &m_freelistGroupsEdit}};
    for (const auto& [nOption, pEdit] : edits)
        m_definition.SetOption(nOption, windowText(*pEdit));
    const std::pair<int, AComboBox*> combos[] = {{Def::kLogging, &m_loggingCombo},
                                                 {Def::kNextUnit, &m_nextUnitCombo},
                                                 {Def::kBufferPool, &m_bufferPoolCombo}};
    for (const auto& [nOption, pCombo] : combos)
    {
        const int nSelected = pCombo->GetSafeHwnd() ? pCombo->GetCurSel() : CB_ERR;
        if (nSelected == CB_ERR)
            continue; // nothing chosen: the text stays as it was
        CString text;
        pCombo->GetLBText(nSelected, text);
        m_definition.SetOption(nOption, text);
    }
    m_definition.SetOption(Def::kUnlimited, isChecked(m_unlimitedCheck) ? "1" : "0");
}

// ---- Reload, result, the grid after a save ----

void AOracleTableDlg::ReloadObject(CString*, CString*)
{
    const BOOL bCreated = !IsExistingObject();
    ReloadNamed(m_schemaCombo, m_tableCombo);
    RefreshColumnPage(bCreated);
}

void AOracleTableDlg::RefreshColumnPage(BOOL bCreated)
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
    {
        if (bCreated)
            AUtil().ShowInformationById(kDefineColumns, FALSE);
        return;
    }
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    if (!pGrid->GetSafeHwnd())
        return;
    const int nFirst = pGrid->GetFixedColumnCount();
    const int nLast = pGrid->GetColumnCount() - 1;
    for (int nRow = pGrid->GetRowCount() - 1; nRow >= 1; --nRow)
    {
        CString name = pPage->GetColumnName(nRow);
        name.Trim();
        if (name.IsEmpty())
        {
            pGrid->SetSelectedRange(nRow, nFirst, nRow, nLast, FALSE);
            pPage->DropSelectedRows();
            continue;
        }
        for (int nColumn = AOracleTableFieldDlg::kNameColumn; nColumn <= nLast; ++nColumn)
        {
            pGrid->SetItemFgColour(nRow, nColumn, RGB(0, 0, 0));
            pGrid->SetItemBkColour(nRow, nColumn, AOracleTableFieldDlg::kLoadedRowColour);
        }
        AGridItem item;
        item.row = nRow;
        item.col = AOracleTableFieldDlg::kMarkColumn;
        item.mask = GVIF_FORMAT;
        pGrid->GetItem(&item);
        item.mask = GVIF_FORMAT;
        item.nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        pGrid->SetItem(&item);
    }
    pPage->SetLoadedRowCount(pGrid->GetRowCount());
    if (bCreated)
    {
        // The rows as created are what the next ALTER compares with.
        pPage->StoreRowsInDefinition();
        m_definition.KeepBaselineColumns();
    }
}

void AOracleTableDlg::ReportResult(int nStatus)
{
    // The drop of the marked columns ran unless the ALTER failed or the drop itself did.
    if (nStatus == STATUS_ALTERED || nStatus == STATUS_ALTERED_WITH_ERRORS)
        removeDroppedRows();
    m_droppedRows.clear();
    if (nStatus == STATUS_ALTERED)
    {
        // The grid as it stands now (empty rows gone, dropped columns out) is what was applied.
        if (AOracleTableFieldDlg* pPage = GetColumnPage())
            pPage->StoreRowsInDefinition();
        m_definition.ResetBaselineFlags();
        m_definition.KeepBaselineOptions();
        m_definition.KeepBaselineColumns();
    }
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_tableCombo);
}

const DWORD* AOracleTableDlg::GetHelpIDs()
{
    static DWORD table[2 * kHelpControlCount + 2] = {};
    if (table[0] == 0)
        for (int i = 0; i < kHelpControlCount; ++i)
        {
            table[2 * i] = static_cast<DWORD>(kHelpControls[i]);
            table[2 * i + 1] = static_cast<DWORD>(kHelpId + 1 + i);
        }
    return table;
}

void AOracleTableDlg::OnStateClicked()
{
    UpdateControlStates();
}
