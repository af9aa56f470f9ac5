// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceDlg, the sequence form (see AOracleSequenceDlg.h).
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/ADialogController.h"
#include "QuoteIdentifier.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 279;
constexpr UINT kTitleFormat = 456;      // "Sequence : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 124; // the Sequences folder
constexpr UINT kTypeText = 860;         // "Sequence"
constexpr int kHelpId = 700;
constexpr int kOracleSyntax = 2;
constexpr const char* kSelect =
    "SELECT sequence_owner,        sequence_name,        min_value,        max_value, "
    "       increment_by,        cycle_flag,        order_flag,        cache_size,   "
    "     last_number FROM   sys.all_sequences WHERE  sequence_owner = '%s' AND    "
    "sequence_name = '%s'";
constexpr const char* kSequenceLookup =
    "SELECT sequence_name FROM sys.all_sequences WHERE sequence_owner = ':1'";

const DWORD kHelpIds[] = {282, 701, 281,  702, 1496, 703, 283, 704, 280,  705, 1012, 706,
                          279, 707, 1008, 708, 1093, 709, 278, 710, 1137, 711, 0,    0};

CString text(CWnd& control)
{
    CString value;
    control.GetWindowText(value);
    return value;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleSequenceDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleSequenceDlg, AFormView)
ON_CBN_SELCHANGE(AOracleSequenceDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleSequenceDlg::IDC_SEQUENCE, OnSequenceChanged)
ON_BN_CLICKED(AOracleSequenceDlg::IDC_CACHE, OnCacheClicked)
END_MESSAGE_MAP()

AOracleSequenceDlg::AOracleSequenceDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AOracleSequenceDlg::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleSequenceDlg::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                           const CString& separator)
{
    CString sql = "CREATE SEQUENCE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.name) + separator;
    sql += "INCREMENT BY " + values.increment + separator;
    sql += "START WITH " + values.startWith + separator;
    sql += (values.maximum.IsEmpty() ? CString("NOMAXVALUE") : "MAXVALUE " + values.maximum) + separator;
    sql += (values.minimum.IsEmpty() ? CString("NOMINVALUE") : "MINVALUE " + values.minimum) + separator;
    sql += CString(values.cycle ? "CYCLE" : "NOCYCLE") + separator;
    sql += (values.cache ? "CACHE " + values.cacheSize : CString("NOCACHE")) + separator;
    sql += CString(values.order ? "ORDER" : "NOORDER") + separator;
    return sql;
}

CString AOracleSequenceDlg::BuildAlterSQL(AConnection* pConnection, const Values& values,
                                          const CString& loadedMinimum, const CString& loadedMaximum,
                                          const CString& separator)
{
    CString sql = "ALTER SEQUENCE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.name) + separator;
    sql += "INCREMENT BY " + values.increment + separator;
    if (values.maximum.IsEmpty())
        sql += "NOMAXVALUE" + separator;
    else if (values.maximum != loadedMaximum)
        sql += "MAXVALUE " + values.maximum + separator;
    if (values.minimum.IsEmpty())
        sql += "NOMINVALUE" + separator;
    else if (values.minimum != loadedMinimum)
        sql += "MINVALUE " + values.minimum + separator;
    sql += CString(values.cycle ? "CYCLE" : "NOCYCLE") + separator;
    sql += (values.cache ? "CACHE " + values.cacheSize : CString("NOCACHE")) + separator;
    sql += CString(values.order ? "ORDER" : "NOORDER") + separator;
    return sql;
}

AOracleSequenceDlg::Values AOracleSequenceDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.name = text(m_sequenceCombo);
    values.increment = text(m_incrementEdit);
    values.startWith = text(m_startEdit);
    values.minimum = text(m_minimumEdit);
    values.maximum = text(m_maximumEdit);
    values.cacheSize = text(m_cacheSizeEdit);
    values.cycle = m_cycleCheck.GetCheckState() == BST_CHECKED;
    values.order = m_orderCheck.GetCheckState() == BST_CHECKED;
    values.cache = m_cacheCheck.GetCheckState() == BST_CHECKED;
    return values;
}

void AOracleSequenceDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_SEQUENCE, m_sequenceCombo);
    DDX_Control(pDX, IDC_INCREMENT, m_incrementEdit);
    DDX_Control(pDX, IDC_START_WITH, m_startEdit);
    DDX_Control(pDX, IDC_MINIMUM, m_minimumEdit);
    DDX_Control(pDX, IDC_MAXIMUM, m_maximumEdit);
    DDX_Control(pDX, IDC_CACHE_SIZE, m_cacheSizeEdit);
    DDX_Control(pDX, IDC_LAST_NUMBER, m_lastNumberEdit);
    DDX_Control(pDX, IDC_CYCLE, m_cycleCheck);
    DDX_Control(pDX, IDC_ORDER, m_orderCheck);
    DDX_Control(pDX, IDC_CACHE, m_cacheCheck);
}

void AOracleSequenceDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
    rememberLimits();
}

void AOracleSequenceDlg::rememberLimits()
{
    m_loadedMinimum = text(m_minimumEdit);
    m_loadedMaximum = text(m_maximumEdit);
}

BOOL AOracleSequenceDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    m_cacheCheck.SetCheck(BST_UNCHECKED);
    m_cacheSizeEdit.EnableWindow(FALSE);
    return bResult;
}

BOOL AOracleSequenceDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CString cacheSize = text(m_cacheSizeEdit);
    cacheSize.Trim();
    const BOOL bCache = cacheSize != "0";
    m_cacheCheck.SetCheck(bCache ? BST_CHECKED : BST_UNCHECKED);
    m_cacheSizeEdit.EnableWindow(bCache);
    return bResult;
}

CString AOracleSequenceDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildCreateSQL(GetConnection(), ReadValues(), GetClauseSeparator(bFormatted));
}

CString AOracleSequenceDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildAlterSQL(GetConnection(), ReadValues(), m_loadedMinimum, m_loadedMaximum,
                         GetClauseSeparator(bFormatted));
}

void AOracleSequenceDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()), kHelpId,
                      kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.columnPosition = 1;
    binding.controlId = IDC_SCHEMA;
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.itemImage = 0;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.upperCase = 1;
    binding.columnPosition = 2;
    binding.controlId = IDC_SEQUENCE;
    binding.itemImage = 14;
    binding.lookupSQL = kSequenceLookup;
    binding.AddDependentControl(IDC_SCHEMA);
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    const int edits[][2] = {{IDC_MINIMUM, 3}, {IDC_MAXIMUM, 4}, {IDC_INCREMENT, 5}};
    for (const auto& edit : edits)
    {
        binding.kind = DCI_EDIT;
        binding.controlId = edit[0];
        binding.columnPosition = edit[1];
        pController->AddBinding(binding);
    }
    const int checks[][2] = {{IDC_CYCLE, 6}, {IDC_ORDER, 7}};
    for (const auto& check : checks)
    {
        binding.kind = DCI_CHECKBOX;
        binding.controlId = check[0];
        binding.columnPosition = check[1];
        binding.checkedValue = "Y";
        binding.uncheckedValue = "N";
        binding.compareChecked = 1;
        pController->AddBinding(binding);
    }
    binding.kind = DCI_EDIT;
    binding.controlId = IDC_CACHE_SIZE;
    binding.columnPosition = 8;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_LAST_NUMBER;
    binding.columnPosition = 9;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_EDIT;
    binding.controlId = IDC_START_WITH;
    binding.initialValue = "1";
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
}

void AOracleSequenceDlg::ReloadObject(CString*, CString*)
{
    if (ReloadNamed(m_schemaCombo, m_sequenceCombo))
        rememberLimits();
}

void AOracleSequenceDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_schemaCombo, m_sequenceCombo);
}

const DWORD* AOracleSequenceDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AOracleSequenceDlg::OnSchemaChanged()
{
    RefillControl(IDC_SEQUENCE);
}

void AOracleSequenceDlg::OnSequenceChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOracleSequenceDlg::OnCacheClicked()
{
    m_cacheSizeEdit.EnableWindow(m_cacheCheck.GetCheckState() == BST_CHECKED);
}
