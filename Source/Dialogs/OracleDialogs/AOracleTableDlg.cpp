// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableDlg, the Oracle table form (see AOracleTableDlg.h).
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"

#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Forms/ADialogController.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"
#include "GridCtrl/AGridItem.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleTableDlg;
using Sql = AOracleTableSql;

// RefreshColumnPage shows this after a table was created while the column page does not exist yet.
constexpr UINT kDefineColumns = 1847; // "Please define your columns for creating the table."
// The binding row for IDC_TABLE names IDC_SCHEMA as its dependent, which supplies the owner for
// ':1'.
constexpr const char* kTableLookup = "SELECT table_name FROM all_tables WHERE owner = ':1'";
// This lookup has no ':1', so the tablespace list is the same whichever schema is chosen.
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM user_tablespaces ORDER BY tablespace_name";
// Here ':1' is the cluster's own schema from IDC_CLUSTER_SCHEMA, not the schema of the table.
constexpr const char* kClusterLookup = "SELECT cluster_name FROM all_clusters WHERE owner = ':1'";

// The help ids 37001 to 37053 of the controls, in this order.
const DWORD kHelpIds[] = {
    1224, 37001, 1225, 37002, 1090, 37003, 1091, 37004, 1092, 37005, 1093, 37006, 1094, 37007, 1011, 37008,
    1227, 37009, 1252, 37010, 1394, 37011, 1395, 37012, 1396, 37013, 1228, 37014, 1231, 37015, 1232, 37016,
    1233, 37017, 1489, 37018, 1229, 37019, 1236, 37020, 1234, 37021, 1235, 37022, 1012, 37023, 1237, 37024,
    1238, 37025, 1255, 37026, 1243, 37027, 1245, 37028, 1256, 37029, 1241, 37030, 1242, 37031, 1239, 37032,
    1240, 37033, 1244, 37034, 1246, 37035, 1247, 37036, 1248, 37037, 1230, 37038, 1249, 37039, 1250, 37040,
    1251, 37041, 1257, 37042, 1258, 37043, 279,  37044, 1259, 37045, 1260, 37046, 281,  37047, 1261, 37048,
    1956, 37049, 1957, 37050, 1165, 37051, 1226, 37052, 1958, 37053, 0,    0};

// clang-format off
// Names, tablespace, the storage of the first extents, the buffer pool and the cluster are chosen in
// create mode only. Logging, monitoring and cache are values only, read by LoadTableOptions.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_SCHEMA, .column = 1, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLE, .column = 2, .picture = 9, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kTableLookup, .dependents = {Dlg::IDC_SCHEMA}, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_COMMENT, .column = 3},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_TABLESPACE, .column = 4, .picture = 64, .lookup = kTablespaceLookup,
     .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = Sql::kLoggingColumn},
    {.kind = DCI_VALUE, .column = Sql::kMonitoringColumn},
    {.kind = DCI_VALUE, .column = Sql::kCacheColumn},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_FREE, .column = 8, .spin = Dlg::IDC_PCT_FREE_SPIN, .rangeMin = 1,
     .rangeMax = 100, .rangeStep = 10, .initial = "10"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_USED, .column = 9, .spin = Dlg::IDC_PCT_USED_SPIN, .rangeMin = 1,
     .rangeMax = 100, .rangeStep = 10, .initial = "0"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITRANS, .column = 10, .spin = Dlg::IDC_INITRANS_SPIN, .rangeMin = 1,
     .rangeMax = 255, .rangeStep = 1, .initial = "1"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAXTRANS, .column = 11, .spin = Dlg::IDC_MAXTRANS_SPIN,
     .rangeMax = 255, .rangeStep = 1, .initial = "255"},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_INITIAL_EXTENT, .column = 12, .spin = Dlg::IDC_INITIAL_EXTENT_SPIN,
     .rangeMin = 1, .rangeMax = 100000, .rangeStep = 100, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_NEXT_EXTENT, .column = 13, .spin = Dlg::IDC_NEXT_EXTENT_SPIN,
     .rangeMin = 1, .rangeMax = 100000, .rangeStep = 100, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_PCT_INCREASE, .column = 14, .spin = Dlg::IDC_PCT_INCREASE_SPIN,
     .rangeMin = 1, .rangeMax = 100, .rangeStep = 1, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MIN_EXTENTS, .column = 15, .spin = Dlg::IDC_MIN_EXTENTS_SPIN,
     .rangeMin = 1, .rangeMax = 100000, .rangeStep = 1, .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_MAX_EXTENTS, .column = Sql::kMaxExtentsColumn,
     .spin = Dlg::IDC_MAX_EXTENTS_SPIN, .rangeMin = 1, .rangeMax = 100000, .rangeStep = 100},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_FREELISTS, .column = 17, .spin = Dlg::IDC_FREELISTS_SPIN,
     .rangeMax = 1000, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_SPINEDIT, .control = Dlg::IDC_FREELIST_GROUPS, .column = 18, .spin = Dlg::IDC_FREELIST_GROUPS_SPIN,
     .rangeMax = 1000, .rangeStep = 1, .initial = "0", .onAlter = FALSE},
    {.kind = DCI_COMBOBOX, .control = Dlg::IDC_BUFFER_POOL, .column = 19, .initial = "DEFAULT",
     .choices = {"KEEP", "RECYCLE", "DEFAULT"}, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CLUSTER_SCHEMA, .column = 20, .upperCase = TRUE,
     .lookup = AOracleUtil::kAllUsersSelect, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_CLUSTER, .column = Sql::kClusterNameColumn, .picture = 12,
     .upperCase = TRUE, .lookup = kClusterLookup, .dependents = {Dlg::IDC_CLUSTER_SCHEMA}, .onAlter = FALSE},
};

// "Table : [%s.%s] / Oracle Database %s - %s" of the Oracle table node (129); "Table".
const AFormView::FormRow kForm = {
    .templateId = 345, .titleFormat = 1823, .ownerElementType = 129, .typeText = 902, .helpId = 37000,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_TABLE, .inWorker = TRUE};
// clang-format on
} // namespace

// Lets the frame create the form from the RUNTIME_CLASS entry in its tab list.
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

AOracleTableDlg::AOracleTableDlg() : AFormView(kForm) {}

// Yields null when the form has no parent frame or sits in a frame of another class, so callers
// test the result.
AOracleTableChildFrame* AOracleTableDlg::GetTableFrame() const
{
    return dynamic_cast<AOracleTableChildFrame*>(GetParentFrame());
}

// The column page is made the first time its tab is chosen. Until then the frame holds null and so
// does this result, which is a normal state and not an error.
AOracleTableFieldDlg* AOracleTableDlg::GetColumnPage() const
{
    AOracleTableChildFrame* pFrame = GetTableFrame();
    return pFrame ? pFrame->GetColumnPage() : nullptr;
}

// Attaches the control members to the template's controls after the base exchange. Code that may
// run earlier tests GetSafeHwnd before it uses a member, as selectText and fillUnits do.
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
    // Edits, spins and buttons are attached from tables of id and member. A new control of one of
    // these kinds needs its own pair here, or its member stays without a window.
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
    // The form registers itself before the base class initialises, so that the frame can already
    // hand it out while that call runs. The column page has no other way to reach the form.
    if (AOracleTableChildFrame* pFrame = GetTableFrame())
        pFrame->SetTableForm(this);
    AFormView::OnInitialUpdate();
}

// ---- Filling ----

void AOracleTableDlg::enable(int nControlId, BOOL bEnable)
{
    // An id without a control in the dialog is passed over, so the lists of ids below need no test
    // of their own.
    if (CWnd* pControl = GetDlgItem(nControlId))
        pControl->EnableWindow(bEnable);
}

// Selects the entry whose whole text matches, ignoring case as the Windows combo box search does.
// Without a match FindStringExact returns CB_ERR, which is -1, and SetCurSel(-1) clears the
// selection. CaptureOptions then finds nothing chosen and keeps the option's old text.
void AOracleTableDlg::selectText(AComboBox& combo, const char* pszText)
{
    if (combo.GetSafeHwnd())
        combo.SetCurSel(combo.FindStringExact(-1, pszText));
}

void AOracleTableDlg::fillUnits(AComboBox& combo)
{
    if (!combo.GetSafeHwnd())
        return;
    // The list is emptied first because both LoadData and EnableControls come through here, and
    // each further pass would otherwise add the three units again.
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
        // Emptied for the same reason as the unit lists, since the choices are added on every
        // pass. "Default" is the starting choice; LoadTableOptions replaces it with the loaded
        // setting.
        m_loggingCombo.ResetContent();
        for (const char* pszChoice : {"Default", "Logging", "NoLogging"})
            m_loggingCombo.AddString(pszChoice);
        selectText(m_loggingCombo, "Default");
    }
    SetChecked(m_standardRadio, TRUE);
}

// Puts the starting values of a new table into the edits. EnableControls calls it after the base
// class, so these texts replace whatever the base call left in the same fields, for example
// "Default" in the freelist fields whose binding rows start with "0".
void AOracleTableDlg::SetCreateDefaults()
{
    SetChecked(m_standardRadio, TRUE);
    const std::pair<AEdit*, const char*> values[] = {
        {&m_pctFreeEdit, "10"},          {&m_pctUsedEdit, ""},           {&m_iniTransEdit, "1"},
        {&m_maxTransEdit, "255"},        {&m_minExtentsEdit, "Default"}, {&m_maxExtentsEdit, "Default"},
        {&m_pctIncreaseEdit, "Default"}, {&m_freelistsEdit, "Default"},  {&m_freelistGroupsEdit, "Default"},
        {&m_degreeEdit, "Default"},      {&m_instancesEdit, "Default"}};
    // An edit that has no window yet is skipped, and the others still get their text.
    for (const auto& [pEdit, pszText] : values)
        if (pEdit->GetSafeHwnd())
            pEdit->SetWindowText(pszText);
}

// Prepares the form for a new table. The base class goes first, then the unit and logging lists,
// the starting texts and the enabled states are set over its result. The base class's result is
// returned unchanged.
BOOL AOracleTableDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    ResetStorageUnitsAndLogging();
    SetCreateDefaults();
    // Runs once the standard radio is checked, because the enabled states are worked out from the
    // radios and check boxes.
    UpdateControlStates();
    // A standard table is the only kind the form creates.
    for (int nId : {IDC_CLUSTERED, IDC_INDEX_ORGANIZED, IDC_ADVANCED_QUEUING, IDC_GLOBAL_TEMPORARY})
        enable(nId, FALSE);
    return bResult;
}

// Loads an existing table in a fixed order. The base class fetches the row, the lists are filled
// so that there are entries to select, the options are taken from the row, the enabled states
// follow from the checks, and the definition receives the result last.
BOOL AOracleTableDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    ResetStorageUnitsAndLogging();
    LoadTableOptions();
    UpdateControlStates();
    // Stores the current option texts only; the baseline is left as it was, since that is the work
    // of KeepBaselineOptions.
    CaptureOptions();
    return bResult;
}

// Carries over the loaded columns that have no control of their own in the binding rows, and those
// that affect several controls. It reads them through GetColumnValue, so the base class must have
// loaded the row first.
void AOracleTableDlg::LoadTableOptions()
{
    auto value = [this](int nColumn)
    {
        CString text = GetColumnValue(nColumn);
        // Leading blanks would spoil the exact comparisons below: "  YES" has to compare equal to
        // "YES".
        text.TrimLeft();
        return text;
    };
    // A loaded table shows "Logging" or "NoLogging"; an empty value counts as "NoLogging".
    selectText(m_loggingCombo, value(Sql::kLoggingColumn) == "YES" ? "Logging" : "NoLogging");
    // Any text other than "NO" checks the box, an empty one included.
    SetChecked(m_monitoringCheck, value(Sql::kMonitoringColumn) != "NO");
    enable(IDC_MONITORING, FALSE);
    SetChecked(m_cacheCheck, value(Sql::kCacheColumn) != "NO");
    enable(IDC_CACHE, FALSE);
    for (int nId : {IDC_PARALLEL, IDC_INITIAL_UNIT, IDC_NEXT_UNIT})
        enable(nId, FALSE);
    // The dictionary gives an unlimited table as one special number. It is shown as a checked box
    // and an empty edit instead, so CaptureOptions stores "1" for kUnlimited and an empty text for
    // kMaxExtents. UpdateControlStates then disables the edit because the box is checked.
    if (value(Sql::kMaxExtentsColumn) == kUnlimitedExtents)
    {
        m_maxExtentsEdit.SetWindowText("");
        SetChecked(m_unlimitedCheck, TRUE);
    }
    // A cluster name in the row marks the table as clustered. Both radios are set by hand, since
    // the standard radio was checked by ResetStorageUnitsAndLogging just before.
    if (!value(Sql::kClusterNameColumn).IsEmpty())
    {
        SetChecked(m_clusteredRadio, TRUE);
        SetChecked(m_standardRadio, FALSE);
    }
    if (IsChecked(m_clusteredRadio))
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

// Derives the enabled states from the checks alone, so it can run again at any time: after a load,
// in create mode and after each click in the message map. It does not touch the fields that
// LoadTableOptions disables for a clustered table, so they stay disabled.
void AOracleTableDlg::UpdateControlStates()
{
    const BOOL bParallel = IsChecked(m_parallelCheck);
    enable(IDC_DEGREE, bParallel);
    enable(IDC_INSTANCES, bParallel);
    // Unlimited and a number of extents exclude each other, so the checked box closes the edit.
    // The text in the edit is not cleared here.
    enable(IDC_MAX_EXTENTS, !IsChecked(m_unlimitedCheck));
    const BOOL bIndexOrganized = IsChecked(m_indexOrganizedRadio);
    for (int nId : {IDC_THRESHOLD, IDC_THRESHOLD_SPIN, IDC_KEY_COLUMNS, IDC_KEY_COLUMNS_SPIN,
                    IDC_KEY_COMPRESSION, IDC_OVERFLOW_TABLESPACE, IDC_OVERFLOW})
        enable(nId, bIndexOrganized);
    const BOOL bTemporary = IsChecked(m_temporaryRadio);
    enable(IDC_DELETE_ROWS, bTemporary);
    enable(IDC_PRESERVE_ROWS, bTemporary);
    const BOOL bClustered = IsChecked(m_clusteredRadio);
    for (int nId : {IDC_CLUSTER, IDC_CLUSTER_SCHEMA, IDC_CLUSTER_COLUMNS})
        enable(nId, bClustered);
    // The kind of an existing table is shown but cannot be chosen again, so the five radios are
    // closed whatever is checked.
    if (IsExistingObject())
        for (int nId :
             {IDC_STANDARD, IDC_INDEX_ORGANIZED, IDC_ADVANCED_QUEUING, IDC_GLOBAL_TEMPORARY, IDC_CLUSTERED})
            enable(nId, FALSE);
}

// Copies the controls into the current side of the definition, where IsOptionChanged compares them
// with the baseline. If the baseline has PCTFREE "10" and the edit now holds "20", kPctFree counts
// as changed. The comparison is by text, so "10" and "010" differ too.
void AOracleTableDlg::CaptureOptions()
{
    using Def = AOracleTableDefinition;
    const std::pair<int, int> edits[] = {
        {Def::kComment, IDC_COMMENT},        {Def::kPctFree, IDC_PCT_FREE},
        {Def::kPctUsed, IDC_PCT_USED},       {Def::kIniTrans, IDC_INITRANS},
        {Def::kMaxTrans, IDC_MAXTRANS},      {Def::kNextExtent, IDC_NEXT_EXTENT},
        {Def::kMaxExtents, IDC_MAX_EXTENTS}, {Def::kPctIncrease, IDC_PCT_INCREASE},
        {Def::kFreelists, IDC_FREELISTS},    {Def::kFreelistGroups, IDC_FREELIST_GROUPS}};
    for (const auto& [nOption, nId] : edits)
        m_definition.SetOption(nOption, ControlText(nId));
    const std::pair<int, AComboBox*> combos[] = {{Def::kLogging, &m_loggingCombo},
                                                 {Def::kNextUnit, &m_nextUnitCombo},
                                                 {Def::kBufferPool, &m_bufferPoolCombo}};
    for (const auto& [nOption, pCombo] : combos)
    {
        // A combo without a window is treated like one with no selection; GetLBText needs a valid
        // index.
        const int nSelected = pCombo->GetSafeHwnd() ? pCombo->GetCurSel() : CB_ERR;
        if (nSelected == CB_ERR)
            continue; // nothing chosen: the text stays as it was
        CString text;
        pCombo->GetLBText(nSelected, text);
        m_definition.SetOption(nOption, text);
    }
    // The check box is stored as text so that it is compared in the same way as the other options.
    m_definition.SetOption(Def::kUnlimited, IsChecked(m_unlimitedCheck) ? "1" : "0");
}

// ---- Reload, result, the grid after a save ----

void AOracleTableDlg::ReloadObject(CString* pSchema, CString* pName)
{
    // Must be read before the base class reloads, because afterwards a table that was just created
    // already counts as existing.
    const BOOL bCreated = !IsExistingObject();
    AFormView::ReloadObject(pSchema, pName);
    RefreshColumnPage(bCreated);
}

// Brings the column grid in line with the table after a save: empty rows go, the remaining rows
// get the look of loaded ones, and after a creation they become the baseline. bCreated tells a new
// table from a reloaded one.
void AOracleTableDlg::RefreshColumnPage(BOOL bCreated)
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    // Without the page there is no grid to refresh. After a creation the user is told to define
    // the columns; after other reloads nothing is shown.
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
    // Runs from the last row up because dropping a row moves the later ones. With rows 1 to 4 and
    // row 3 empty, old row 4 becomes row 3, but it has already been handled. Row 0, the header, is
    // left out.
    for (int nRow = pGrid->GetRowCount() - 1; nRow >= 1; --nRow)
    {
        CString name = pPage->GetColumnName(nRow);
        name.Trim();
        if (name.IsEmpty())
        {
            // DropSelectedRows works on the selection, so the whole row right of the fixed columns
            // is selected first.
            pGrid->SetSelectedRange(nRow, nFirst, nRow, nLast, FALSE);
            pPage->DropSelectedRows();
            continue;
        }
        // Removes the colours that set new or edited rows apart, from the name column to the last
        // one. The mark column gets only its format, below.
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
    // Taken after the loop so that dropped rows are not counted. The count includes the header
    // row.
    pPage->SetLoadedRowCount(pGrid->GetRowCount());
    if (bCreated)
    {
        // The rows as created are what the next ALTER compares with.
        pPage->StoreRowsInDefinition();
        // Copies the lists just stored, so StoreRowsInDefinition has to come first. If a column
        // baseline is already held, this call leaves it in place.
        m_definition.KeepBaselineColumns();
    }
}

void AOracleTableDlg::ReportResult(int nStatus)
{
    // The drop of the marked columns ran unless the ALTER failed or the drop itself did.
    if (nStatus == STATUS_ALTERED || nStatus == STATUS_ALTERED_WITH_ERRORS)
        removeDroppedRows();
    // Cleared for every status, so that marks from a failed save are not applied to the grid by a
    // later one.
    m_droppedRows.clear();
    if (nStatus == STATUS_ALTERED)
    {
        // The grid as it stands now (empty rows gone, dropped columns out) is what was applied.
        if (AOracleTableFieldDlg* pPage = GetColumnPage())
            pPage->StoreRowsInDefinition();
        // Both Keep calls do nothing while their flags are set, so the flags are cleared first.
        // The values just applied then become the baseline and the next ALTER holds only newer
        // changes. With STATUS_ALTERED_WITH_ERRORS this block is skipped, so the remaining
        // differences still count as changes.
        m_definition.ResetBaselineFlags();
        m_definition.KeepBaselineOptions();
        m_definition.KeepBaselineColumns();
    }
    // The base class reports last, when the grid and the definition already match the outcome.
    AFormView::ReportResult(nStatus);
}

// One handler serves every button in the message map, since UpdateControlStates reads all the
// checks anew and needs no clicked id.
void AOracleTableDlg::OnStateClicked()
{
    UpdateControlStates();
}
