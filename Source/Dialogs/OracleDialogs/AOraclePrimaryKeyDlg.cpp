// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyDlg, the primary key form and what the constraint
// forms share (see AOraclePrimaryKeyDlg.h).
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ADialogController.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr int kFolderElementType = 141; // a table's constraints folder
constexpr int kOracleSyntax = 2;
constexpr UINT kNoConstraintName = 1291;       // "Please enter a valid constraintname."
constexpr UINT kExceptionTableQuestion = 1292; // "Entered exception table not found. ..."
constexpr UINT kExceptionTableFailed = 1293;   // "Could not create exception table ..."
constexpr UINT kExceptionTableRefused = 61420; // the name is no [schema.]name
constexpr UINT kConstraintLost = 61421;        // dropped, and the old one could not be added again
const DWORD kHelpIds[] = {1566, 9001, 1567, 9002, 1012, 9003, 1394, 9004, 1088, 9005, 1568, 9006,
                          1569, 9007, 1570, 9008, 1571, 9009, 1087, 9010, 280,  9011, 0,    0};

CString text(CWnd& control)
{
    CString value;
    control.GetWindowText(value);
    return value;
}

CString loadString(UINT nId)
{
    CString value;
    value.LoadString(nId);
    return value;
}

AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

const AOraclePrimaryKeyDlg::Kind AOraclePrimaryKeyDlg::kPrimaryKey = {
    8614,
    1257, // "Primary Key : [%s.%s] / Oracle Database %s - %s"
    888,  // "Primary Key"
    IDC_SCHEMA, IDC_TABLE,      IDC_CONSTRAINT, IDC_DISABLE,    IDC_AVAILABLE, IDC_ADD, IDC_ADD_ALL,
    IDC_REMOVE, IDC_REMOVE_ALL, IDC_COLUMNS,    IDC_EXCEPTIONS, "P",           27,      "PRIMARY KEY",
    1290, // "Please selected at least on column for the primary key."
    9000,       kHelpIds,
};

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOraclePrimaryKeyDlg, AFormView)
ON_CBN_SELCHANGE(AOraclePrimaryKeyDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOraclePrimaryKeyDlg::IDC_TABLE, OnTableChanged)
ON_CBN_SELCHANGE(AOraclePrimaryKeyDlg::IDC_CONSTRAINT, OnConstraintChanged)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_DISABLE, OnDisableClicked)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_ADD_ALL, OnAddAll)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_REMOVE, OnRemove)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_REMOVE_ALL, OnRemoveAll)
END_MESSAGE_MAP()

AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg() : AOraclePrimaryKeyDlg(kPrimaryKey) {}

AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg(const Kind& kind) : AFormView(kind.nTemplate), m_kind(kind)
{
    SetTitleIds(kind.nTitleFormat, kFolderElementType);
}

// ---- The checks and the restore the constraint forms share -------------------------------------

int AOraclePrimaryKeyDlg::CheckExceptionTable(AFormView& form, CWnd& exceptionEdit)
{
    const CString typed = text(exceptionEdit);
    CString trimmed = typed;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return -1;
    AUtil util;
    CString name;
    if (!AOraclePrimaryKeySql::QuoteExceptionTable(form.GetConnection(), typed, &name))
    {
        util.ShowInformationById(kExceptionTableRefused);
        exceptionEdit.SetFocus();
        return 0;
    }
    auto* pConnection = dynamic_cast<AOracleConnection*>(form.GetConnection());
    if (AOracleUtil().CanSelectFrom(pConnection, name))
        return -1;
    switch (util.AskQuestionById(kExceptionTableQuestion, TRUE))
    {
    case IDCANCEL:
        return 0;
    case IDYES:
    {
        CString statement = AOraclePrimaryKeySql::BuildExceptionTableSQL(name);
        AOracleCursor cursor(pConnection, &statement, FALSE);
        if (cursor.execute(0) != 0)
        {
            const CString* pError = cursor.GetErrorText();
            const CString error = pError ? *pError : CString();
            if (AMainFrameServices* pMain = mainFrame())
            {
                pMain->ShowOutputText(loadString(kExceptionTableFailed));
                pMain->ShowOutput(&error);
            }
        }
        cursor.close();
        return -1;
    }
    default:
        return -1;
    }
}

int AOraclePrimaryKeyDlg::RestoreLoadedConstraint(AFormView& form, BOOL bAlter, int nIndex,
                                                  const CString& loadedAdd, const CString& schema,
                                                  const CString& constraint)
{
    if (!bAlter || nIndex != 1 || loadedAdd.IsEmpty())
        return -1;
    if (form.ExecuteStatement(loadedAdd))
        return STATUS_NOT_ALTERED;
    CString line;
    line.Format(loadString(kConstraintLost), schema.GetString(), constraint.GetString());
    if (AMainFrameServices* pMain = mainFrame())
        pMain->ShowOutput(&line);
    return STATUS_ALTERED_WITH_ERRORS;
}

int AOraclePrimaryKeyDlg::CheckKeyBeforeSaving(AFormView& form, OracleIconListBox& constraintCombo,
                                               CListBox& columns, UINT nEmptyListMessage, CWnd& exceptionEdit)
{
    CString name;
    constraintCombo.GetText(name);
    if (name.IsEmpty())
    {
        AUtil().ShowInformationById(kNoConstraintName);
        constraintCombo.SetFocus();
        return 0;
    }
    if (columns.GetCount() <= 0)
    {
        AUtil().ShowInformationById(nEmptyListMessage);
        return 0;
    }
    return CheckExceptionTable(form, exceptionEdit);
}

int AOraclePrimaryKeyDlg::checkBeforeSaving()
{
    return CheckKeyBeforeSaving(*this, m_constraintCombo, m_columnsList, m_kind.nEmptyListMessage,
                                m_exceptionEdit);
}

void AOraclePrimaryKeyDlg::AddNameBindings(ADialogController* pController, int nSchema, int nConstraint,
                                           int nTable, const char* pszConstraintType, int nConstraintImage)
{
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.controlId = nSchema;
    binding.columnPosition = 1;
    binding.itemImage = 0;
    binding.lookupSQL = AOracleUtil::GetUserSelect(TRUE);
    binding.initialValue = "$_INIT_WITH_SCHEMA_$";
    binding.upperCase = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.controlId = nConstraint;
    binding.columnPosition = 2;
    binding.itemImage = nConstraintImage;
    binding.lookupSQL.Format(
        "select constraint_name from sys.all_constraints where constraint_type = '%s' and "
        "owner = ':1' order by constraint_name",
        pszConstraintType);
    binding.AddDependentControl(nSchema);
    binding.upperCase = 1;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.controlId = nTable;
    binding.columnPosition = 3;
    binding.itemImage = 9;
    binding.lookupSQL = AOraclePrimaryKeySql::kTableLookup;
    binding.AddDependentControl(nSchema);
    binding.initialValue = "$_INIT_WITH_OBJECT_$";
    binding.upperCase = 1;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
}

void AOraclePrimaryKeyDlg::AddListPair(ADialogController* pController, const ListPairIds& ids,
                                       const CString& sourceLookup, int nSourceDependent1,
                                       int nSourceDependent2, const CString& targetLookup,
                                       int nTargetDependent1, int nTargetDependent2)
{
    AControlBinding binding;
    binding.kind = DCI_PAIR_SOURCE;
    binding.controlId = ids.source;
    binding.lookupSQL = sourceLookup;
    binding.AddDependentControl(nSourceDependent1);
    binding.AddDependentControl(nSourceDependent2);
    pController->AddBinding(binding);
    const int buttons[][2] = {{ids.remove, DCI_PAIR_BACK_SELECTED},
                              {ids.removeAll, DCI_PAIR_BACK_ALL},
                              {ids.add, DCI_PAIR_SELECTED},
                              {ids.addAll, DCI_PAIR_ALL}};
    for (const auto& button : buttons)
    {
        binding.kind = button[1];
        binding.controlId = button[0];
        pController->AddBinding(binding);
    }
    binding.kind = DCI_PAIR_TARGET;
    binding.controlId = ids.target;
    binding.lookupSQL = targetLookup;
    if (nTargetDependent1 > 0)
        binding.AddDependentControl(nTargetDependent1);
    if (nTargetDependent2 > 0)
        binding.AddDependentControl(nTargetDependent2);
    pController->AddBinding(binding);
}

// ---- The form ----------------------------------------------------------------------------------

AOraclePrimaryKeySql::Values AOraclePrimaryKeyDlg::ReadValues()
{
    AOraclePrimaryKeySql::Values values;
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    values.constraint = m_constraintCombo.GetSelectedText(FALSE);
    values.exceptionTable = text(m_exceptionEdit);
    values.disable = m_disableCheck.GetCheckState() == BST_CHECKED;
    for (int i = 0; i < m_columnsList.GetCount(); ++i)
    {
        CString column;
        m_columnsList.GetText(i, column);
        values.columns.push_back(column);
    }
    return values;
}

void AOraclePrimaryKeyDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, m_kind.schema, m_schemaCombo);
    DDX_Control(pDX, m_kind.table, m_tableCombo);
    DDX_Control(pDX, m_kind.constraint, m_constraintCombo);
    DDX_Control(pDX, m_kind.disable, m_disableCheck);
    DDX_Control(pDX, m_kind.available, m_availableList);
    DDX_Control(pDX, m_kind.columns, m_columnsList);
    DDX_Control(pDX, m_kind.exceptions, m_exceptionEdit);
}

void AOraclePrimaryKeyDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

BOOL AOraclePrimaryKeyDlg::EnableControls(CString* pSchema, CString* pName)
{
    m_loadedAdd.Empty();
    return AFormView::EnableControls(pSchema, pName);
}

BOOL AOraclePrimaryKeyDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CString statement = AOraclePrimaryKeySql::BuildStorageSelectSQL(*GetSchemaName(), *GetObjectName());
    AOracleStorageData& d = m_storage;
    CString* fields[] = {&d.tablespace, &d.pctFree,     &d.iniTrans,   &d.maxTrans,  &d.initial,
                         &d.next,       &d.pctIncrease, &d.minExtents, &d.maxExtents};
    std::vector<CString> buffers(std::size(fields), CString(' ', kColumnBufferSize));
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    AOracleCursor cursor(pConnection, &statement, FALSE);
    for (CString& buffer : buffers)
        cursor.describeSelect(pConnection, &buffer);
    if (cursor.execute(0) != 0)
        cursor.display_error();
    else if (cursor.fetch() == 0)
    {
        for (size_t i = 0; i < buffers.size(); ++i)
        {
            *fields[i] = buffers[i];
            fields[i]->Trim();
        }
    }
    cursor.close();
    m_storage.ClearFlags();
    // The definition as loaded, which an alter whose new definition is refused adds again.
    m_loadedAdd = GetCreateSQL(FALSE);
    return bResult;
}

CString AOraclePrimaryKeyDlg::GetCreateSQL(BOOL bFormatted)
{
    return AOraclePrimaryKeySql::BuildAddSQL(GetConnection(), ReadValues(), m_kind.pszKeyword, &m_storage,
                                             bFormatted, GetClauseSeparator(bFormatted),
                                             GetIndent(bFormatted));
}

CString AOraclePrimaryKeyDlg::GetAlterSQL(BOOL bFormatted)
{
    const AOraclePrimaryKeySql::Values values = ReadValues();
    return AOraclePrimaryKeySql::BuildDropSQL(GetConnection(), values.schema, values.table, values.constraint,
                                              GetClauseSeparator(bFormatted));
}

CString AOraclePrimaryKeyDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    return nIndex == 1 ? GetCreateSQL(bFormatted) : CString(NOMORESTATEMENTS);
}

void AOraclePrimaryKeyDlg::InitializeController(CString* pSchema, CString* pName)
{
    PrepareController(
        AOraclePrimaryKeySql::BuildSelectSQL(pSchema ? *pSchema : CString(), pName ? *pName : CString()),
        m_kind.nHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();
    AddNameBindings(pController, m_kind.schema, m_kind.constraint, m_kind.table, m_kind.pszConstraintType,
                    m_kind.nConstraintImage);
    AControlBinding binding;
    binding.kind = 8192; // not filled: the binding only disables the box in alter mode
    binding.controlId = m_kind.disable;
    binding.enabledOnAlter = 0;
    pController->AddBinding(binding);
    AddListPair(
        pController,
        {m_kind.available, m_kind.remove, m_kind.removeAll, m_kind.add, m_kind.addAll, m_kind.columns},
        AOraclePrimaryKeySql::kTableColumnsLookup, m_kind.schema, m_kind.table,
        AOraclePrimaryKeySql::kConstraintColumnsLookup, m_kind.schema, m_kind.constraint);
}

void AOraclePrimaryKeyDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_schemaCombo, m_constraintCombo);
}

void AOraclePrimaryKeyDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, m_kind.nTypeText, m_schemaCombo, m_constraintCombo);
}

const DWORD* AOraclePrimaryKeyDlg::GetHelpIDs()
{
    return m_kind.pHelpIds;
}

int AOraclePrimaryKeyDlg::BeforeApplyCreate()
{
    return checkBeforeSaving();
}

int AOraclePrimaryKeyDlg::BeforeApplyAlter()
{
    return checkBeforeSaving();
}

int AOraclePrimaryKeyDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    const AOraclePrimaryKeySql::Values values = ReadValues();
    return RestoreLoadedConstraint(*this, bAlter, nIndex, m_loadedAdd, values.schema, values.constraint);
}

void* AOraclePrimaryKeyDlg::GetStorageData()
{
    return &m_storage;
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOraclePrimaryKeyDlg::OnSchemaChanged()
{
    RefillControl(m_kind.table);
}

void AOraclePrimaryKeyDlg::OnTableChanged()
{
    RefillControl(m_kind.available);
    for (int i = m_columnsList.GetCount() - 1; i >= 0; --i)
        m_columnsList.DeleteString(static_cast<UINT>(i));
}

void AOraclePrimaryKeyDlg::OnConstraintChanged()
{
    ReloadObject(nullptr, nullptr);
}

void AOraclePrimaryKeyDlg::OnDisableClicked()
{
    m_exceptionEdit.EnableWindow(m_disableCheck.GetCheckState() != BST_CHECKED);
}

void AOraclePrimaryKeyDlg::OnAdd()
{
    GetDialogController()->MoveSelectedItems(m_kind.available, m_kind.columns);
}

void AOraclePrimaryKeyDlg::OnAddAll()
{
    GetDialogController()->MoveAllItems(m_kind.available, m_kind.columns);
}

void AOraclePrimaryKeyDlg::OnRemove()
{
    GetDialogController()->MoveSelectedItems(m_kind.columns, m_kind.available);
}

void AOraclePrimaryKeyDlg::OnRemoveAll()
{
    GetDialogController()->MoveAllItems(m_kind.columns, m_kind.available);
}
