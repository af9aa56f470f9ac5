// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackDlg, the rollback segment form (see
// AOracleRollbackDlg.h).
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30007;
constexpr UINT kTitleFormat = 1240;     // "Rollbacksegment : [%s%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 184; // the Rollback Segments folder
constexpr UINT kTypeText = 1242;        // "Rollbacksegment"
constexpr int kHelpId = 5000;
constexpr int kOracleSyntax = 2;
constexpr int kRollbackImage = 66;
constexpr int kTablespaceImage = 64;
constexpr const char* kSelect =
    "SELECT segment_name,        owner,        tablespace_name,         initial_extent/1024,        "
    "next_extent/1024,        min_extents,        max_extents,        status FROM   sys.dba_rollback_segs  "
    "WHERE segment_name = '%s'";
constexpr const char* kNameLookup = "SELECT segment_name FROM sys.dba_rollback_segs order by segment_name";
constexpr const char* kTablespaceLookup =
    "SELECT tablespace_name FROM sys.dba_tablespaces order by tablespace_name";
constexpr const char* kOptimalLookup =
    "SELECT v.optsize/1024 FROM v$rollstat v, v$rollname n WHERE n.usn = v.usn AND n.name = ':1'";

const DWORD kHelpIds[] = {1547, 5001, 1548, 5002, 1549, 5003, 1550, 5004, 1394, 5005, 1551, 5006, 1552, 5007,
                          1553, 5008, 1554, 5009, 1555, 5010, 1556, 5011, 1557, 5012, 1558, 5013, 1559, 5014,
                          1560, 5015, 1561, 5016, 1562, 5017, 1563, 5018, 1595, 5019, 0,    0};

CString text(CWnd* pControl)
{
    CString value;
    if (pControl)
        pControl->GetWindowText(value);
    return value;
}

// The selected entry of a drop-down list.
CString selectedText(CWnd* pCombo)
{
    if (!pCombo)
        return CString();
    const auto nIndex = static_cast<int>(pCombo->SendMessage(CB_GETCURSEL));
    if (nIndex < 0)
        return CString();
    char buffer[64] = {};
    pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// "NEXT 512K" and its like, followed by the separator and the indent.
CString sizeEntry(const char* pszKeyword, const CString& value, const CString& unit, const CString& separator,
                  const CString& indent)
{
    return CString(pszKeyword) + value + (unit == "KB" ? "K" : "M") + separator + indent;
}

bool sizeChanged(const CString& value, const CString& unit, const CString& snapValue, const CString& snapUnit)
{
    return value != snapValue || unit != snapUnit;
}

bool maxChanged(const AOracleRollbackDlg::Values& v, const AOracleRollbackDlg::Values& s)
{
    return v.maxExtents != s.maxExtents || v.bUnlimited != s.bUnlimited;
}

CString maxEntry(const AOracleRollbackDlg::Values& v, const CString& separator, const CString& indent)
{
    return "MAXEXTENTS " + (v.bUnlimited ? CString("UNLIMITED") : v.maxExtents) + separator + indent;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleRollbackDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleRollbackDlg, AFormView)
ON_CBN_SELCHANGE(AOracleRollbackDlg::IDC_NAME, OnNameChanged)
ON_BN_CLICKED(AOracleRollbackDlg::IDC_UNLIMITED, OnUnlimitedClicked)
END_MESSAGE_MAP()

AOracleRollbackDlg::AOracleRollbackDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleRollbackDlg::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleRollbackDlg::BuildCreateSQL(AConnection* pConnection, const Values& v, const Values& s,
                                           const CString& separator, const CString& indent)
{
    CString sql = CString("CREATE ") + (v.bPublic ? "PUBLIC " : "") + "ROLLBACK SEGMENT " +
                  QuoteIdentifier(pConnection, v.name) + separator + "TABLESPACE " + v.tablespace + separator;
    const bool bInitial = sizeChanged(v.initial, v.initialUnit, s.initial, s.initialUnit);
    const bool bNext = sizeChanged(v.next, v.nextUnit, s.next, s.nextUnit);
    const bool bOptimal = sizeChanged(v.optimal, v.optimalUnit, s.optimal, s.optimalUnit);
    const bool bMin = v.minExtents != s.minExtents;
    const bool bMax = maxChanged(v, s);
    if (!bInitial && !bNext && !bOptimal && !bMin && !bMax)
        return sql;
    sql += "STORAGE (" + separator + indent;
    if (bInitial)
        sql += sizeEntry("INITIAL ", v.initial, v.initialUnit, separator, indent);
    if (bNext)
        sql += sizeEntry("NEXT ", v.next, v.nextUnit, separator, indent);
    if (bOptimal)
        sql += sizeEntry("OPTIMAL ", v.optimal, v.optimalUnit, separator, indent);
    if (bMin)
        sql += "MINEXTENTS " + v.minExtents + separator + indent;
    if (bMax)
        sql += maxEntry(v, separator, indent);
    return sql + ")";
}

CString AOracleRollbackDlg::BuildAlterSQL(AConnection* pConnection, const Values& v, const Values& s,
                                          const CString& separator, const CString& indent)
{
    const bool bNext = sizeChanged(v.next, v.nextUnit, s.next, s.nextUnit);
    const bool bOptimal = sizeChanged(v.optimal, v.optimalUnit, s.optimal, s.optimalUnit);
    const bool bMax = maxChanged(v, s);
    if (!bNext && !bOptimal && !bMax)
        return CString();
    CString sql = "ALTER ROLLBACK SEGMENT " + QuoteIdentifier(pConnection, v.name) + separator + "STORAGE (" +
                  separator + indent;
    if (bNext)
        sql += sizeEntry("NEXT ", v.next, v.nextUnit, separator, indent);
    if (bOptimal)
        sql += sizeEntry("OPTIMAL ", v.optimal, v.optimalUnit, separator, indent);
    if (bMax)
        sql += maxEntry(v, separator, indent);
    return sql + ")";
}

CString AOracleRollbackDlg::BuildStatusSQL(const Values& values, const Values& snapshot)
{
    if (values.bOnline == snapshot.bOnline)
        return CString();
    return "ALTER ROLLBACK SEGMENT " + values.name + " " + (values.bOnline ? "ONLINE" : "OFFLINE");
}

CString AOracleRollbackDlg::segmentName()
{
    return m_nameCombo.GetSafeHwnd() ? m_nameCombo.GetSelectedText(FALSE) : CString();
}

AOracleRollbackDlg::Values AOracleRollbackDlg::ReadValues()
{
    Values v;
    if (!GetSafeHwnd())
        return v;
    v.name = segmentName();
    v.tablespace = m_tablespaceCombo.GetSelectedText(FALSE);
    v.bPublic = m_public.GetCheckState() == BST_CHECKED;
    v.bUnlimited = m_unlimited.GetCheckState() == BST_CHECKED;
    v.bOnline = m_online.GetCheck() == BST_CHECKED;
    v.initial = text(GetDlgItem(IDC_INITIAL));
    v.initialUnit = selectedText(GetDlgItem(IDC_INITIAL_UNIT));
    v.next = text(GetDlgItem(IDC_NEXT));
    v.nextUnit = selectedText(GetDlgItem(IDC_NEXT_UNIT));
    v.optimal = text(GetDlgItem(IDC_OPTIMAL));
    v.optimalUnit = selectedText(GetDlgItem(IDC_OPTIMAL_UNIT));
    v.minExtents = text(GetDlgItem(IDC_MIN_EXTENTS));
    v.maxExtents = text(GetDlgItem(IDC_MAX_EXTENTS));
    return v;
}

void AOracleRollbackDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_nameCombo);
    DDX_Control(pDX, IDC_TABLESPACE, m_tablespaceCombo);
    DDX_Control(pDX, IDC_ONLINE, m_online);
    DDX_Control(pDX, IDC_OFFLINE, m_offline);
    DDX_Control(pDX, IDC_PUBLIC, m_public);
    DDX_Control(pDX, IDC_UNLIMITED, m_unlimited);
}

void AOracleRollbackDlg::OnInitialUpdate()
{
    GetSchemaName()->Empty(); // a rollback segment belongs to no schema, whichever node opened the form
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleRollbackDlg::enableMaxExtents()
{
    const BOOL bLimited = m_unlimited.GetCheckState() != BST_CHECKED;
    GetDlgItem(IDC_MAX_EXTENTS)->EnableWindow(bLimited);
    GetDlgItem(IDC_MAX_EXTENTS_SPIN)->EnableWindow(bLimited);
}

void AOracleRollbackDlg::takeSnapshot()
{
    const AControlBinding* pMax = GetDialogController()->GetBinding(m_nMaxExtentsBinding);
    if (pMax && pMax->value == kUnlimitedExtents)
    {
        GetDlgItem(IDC_MAX_EXTENTS)->SetWindowText("");
        m_unlimited.SetCheck(BST_CHECKED);
    }
    enableMaxExtents();
    for (int nUnit : {IDC_INITIAL_UNIT, IDC_NEXT_UNIT, IDC_OPTIMAL_UNIT})
        GetDlgItem(nUnit)->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>("KB"));
    m_snapshot = ReadValues();
}

BOOL AOracleRollbackDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    takeSnapshot();
    // The server creates a segment offline: "Online" chosen brings it online after the create.
    m_snapshot.bOnline = FALSE;
    m_online.SetCheck(BST_CHECKED);
    m_offline.SetCheck(BST_UNCHECKED);
    return bResult;
}

BOOL AOracleRollbackDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    takeSnapshot();
    return bResult;
}

CString AOracleRollbackDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), m_snapshot, GetClauseSeparator(bFormatted),
                          GetIndent(bFormatted));
}

CString AOracleRollbackDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildAlterSQL(GetConnection(), ReadValues(), m_snapshot, GetClauseSeparator(bFormatted),
                         GetIndent(bFormatted));
}

CString AOracleRollbackDlg::GetNextAlterSQL(int nIndex, BOOL /*bFormatted*/)
{
    return nIndex == 1 ? BuildStatusSQL(ReadValues(), m_snapshot) : CString("NOMORESTATEMENTS");
}

CString AOracleRollbackDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    return GetNextAlterSQL(nIndex, bFormatted);
}

void AOracleRollbackDlg::InitializeController(CString* /*pSchema*/, CString* pName)
{
    PrepareController(BuildSelectSQL(pName ? *pName : CString()), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.columnPosition = 1;
    binding.controlId = IDC_NAME;
    binding.itemImage = kRollbackImage;
    binding.lookupSQL = kNameLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_CHECKBOX;
    binding.columnPosition = 2;
    binding.controlId = IDC_PUBLIC;
    binding.checkedValue = "PUBLIC";
    binding.compareChecked = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 3;
    binding.controlId = IDC_TABLESPACE;
    binding.itemImage = kTablespaceImage;
    binding.lookupSQL = kTablespaceLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    const struct
    {
        int id, spin, column, step;
        const char* initial;
        BOOL onAlter;
    } spins[] = {{IDC_INITIAL, IDC_INITIAL_SPIN, 4, 100, "1024", FALSE},
                 {IDC_NEXT, IDC_NEXT_SPIN, 5, 100, "1024", TRUE},
                 {IDC_MIN_EXTENTS, IDC_MIN_EXTENTS_SPIN, 6, 1, "256", FALSE},
                 {IDC_MAX_EXTENTS, IDC_MAX_EXTENTS_SPIN, 7, 1, "256", TRUE}};
    for (const auto& spin : spins)
    {
        binding.kind = DCI_SPINEDIT;
        binding.columnPosition = spin.column;
        binding.controlId = spin.id;
        binding.spinControlId = spin.spin;
        binding.SetRange(1, 99999999, spin.step);
        binding.initialValue = spin.initial;
        binding.enabledOnAlter = spin.onAlter;
        if (spin.id == IDC_MAX_EXTENTS)
            m_nMaxExtentsBinding = pController->GetBindingCount();
        pController->AddBinding(binding);
    }
    for (const auto& [id, value] : {std::pair{IDC_ONLINE, "ONLINE"}, std::pair{IDC_OFFLINE, "OFFLINE"}})
    {
        binding.kind = DCI_CHECK_ONE;
        binding.columnPosition = 8;
        binding.controlId = id;
        binding.checkedValue = value;
        binding.compareChecked = 1;
        binding.initialValue = value;
        pController->AddBinding(binding);
    }
    // The optimal size has no column: it is looked up for the segment named in the combo.
    binding.kind = DCI_SPINEDIT;
    binding.controlId = IDC_OPTIMAL;
    binding.spinControlId = IDC_OPTIMAL_SPIN;
    binding.SetRange(1, 99999999, 1);
    binding.initialValue = "4096";
    binding.lookupSQL = kOptimalLookup;
    binding.AddDependentControl(IDC_NAME);
    pController->AddBinding(binding);

    binding.kind = DCI_CHECKBOX;
    binding.controlId = IDC_UNLIMITED;
    pController->AddBinding(binding);

    for (const auto& [id, onAlter] : {std::pair{IDC_INITIAL_UNIT, FALSE}, std::pair{IDC_NEXT_UNIT, TRUE},
                                      std::pair{IDC_OPTIMAL_UNIT, TRUE}})
    {
        binding.kind = DCI_COMBOBOX;
        binding.controlId = id;
        binding.AddChoice("KB");
        binding.AddChoice("MB");
        binding.initialValue = "KB";
        binding.enabledOnAlter = onAlter;
        pController->AddBinding(binding);
    }
}

void AOracleRollbackDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_nameCombo);
}

void AOracleRollbackDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_nameCombo);
}

const DWORD* AOracleRollbackDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleRollbackDlg::OnNameChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleRollbackDlg::OnUnlimitedClicked()
{
    enableMaxExtents();
}
