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
using Dlg = AOraclePrimaryKeyDlg;

constexpr UINT kNoConstraintName = 1291;       // "Please enter a valid constraintname."
constexpr UINT kExceptionTableQuestion = 1292; // "Entered exception table not found. ..."
constexpr UINT kExceptionTableFailed = 1293;   // "Could not create exception table ..."
constexpr UINT kExceptionTableRefused = 61420; // the name is no [schema.]name
constexpr UINT kConstraintLost = 61421;        // dropped, and the old one could not be added again
const DWORD kHelpIds[] = {1566, 9001, 1567, 9002, 1012, 9003, 1394, 9004, 1088, 9005, 1568, 9006,
                          1569, 9007, 1570, 9008, 1571, 9009, 1087, 9010, 280,  9011, 0,    0};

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

constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type = 'P' and owner = ':1' order by "
    "constraint_name";

const auto kBindings = Dlg::KeyBindings(Dlg::kPrimaryKey);

// clang-format off
// "Primary Key : [%s.%s] / Oracle Database %s - %s" of a table's constraints folder (141);
// "Primary Key".
const AFormView::FormRow kForm = {
    .templateId = 8614, .titleFormat = 1257, .ownerElementType = 141, .typeText = 888, .helpId = 9000,
    .helpIds = kHelpIds, .syntax = 2, .select = AOraclePrimaryKeySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CONSTRAINT, .refillOnSchema = Dlg::IDC_TABLE,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

// clang-format off
const AOraclePrimaryKeyDlg::Kind AOraclePrimaryKeyDlg::kPrimaryKey = {
    .pForm = &kForm, .schema = IDC_SCHEMA, .table = IDC_TABLE, .constraint = IDC_CONSTRAINT,
    .disable = IDC_DISABLE, .available = IDC_AVAILABLE, .add = IDC_ADD, .addAll = IDC_ADD_ALL,
    .remove = IDC_REMOVE, .removeAll = IDC_REMOVE_ALL, .columns = IDC_COLUMNS, .exceptions = IDC_EXCEPTIONS,
    .pszConstraintLookup = kConstraintLookup, .nConstraintImage = 27, .pszKeyword = "PRIMARY KEY",
    .nEmptyListMessage = 1290}; // "Please selected at least on column for the primary key."
// clang-format on

std::array<AControlBindingRow, AOraclePrimaryKeyDlg::kKeyBindingCount>
AOraclePrimaryKeyDlg::KeyBindings(const Kind& k)
{
    using Sql = AOraclePrimaryKeySql;
    // clang-format off
    return {{
        {.kind = DCI_ICONCOMBO, .control = k.schema, .column = 1, .upperCase = TRUE,
         .lookup = AOracleUtil::kAllUsersSelect, .initial = kInitWithSchema, .onAlter = FALSE},
        {.kind = DCI_ICONCOMBO, .control = k.constraint, .column = 2, .picture = k.nConstraintImage,
         .upperCase = TRUE, .noAutoNone = TRUE, .lookup = k.pszConstraintLookup, .dependents = {k.schema},
         .onAlter = FALSE},
        {.kind = DCI_ICONCOMBO, .control = k.table, .column = 3, .picture = 9, .upperCase = TRUE,
         .noAutoNone = TRUE, .lookup = Sql::kTableLookup, .dependents = {k.schema}, .initial = kInitWithObject,
         .onAlter = FALSE},
        // Not filled: the row only disables the box in alter mode.
        {.kind = DCI_VALUE, .control = k.disable, .onAlter = FALSE},
        {.kind = DCI_PAIR_SOURCE, .control = k.available, .lookup = Sql::kTableColumnsLookup,
         .dependents = {k.schema, k.table}},
        {.kind = DCI_PAIR_BACK_SELECTED, .control = k.remove},
        {.kind = DCI_PAIR_BACK_ALL, .control = k.removeAll},
        {.kind = DCI_PAIR_SELECTED, .control = k.add},
        {.kind = DCI_PAIR_ALL, .control = k.addAll},
        {.kind = DCI_PAIR_TARGET, .control = k.columns, .lookup = Sql::kConstraintColumnsLookup,
         .dependents = {k.schema, k.constraint}},
    }};
    // clang-format on
}

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyDlg, AFormView)

BEGIN_MESSAGE_MAP(AOraclePrimaryKeyDlg, AFormView)
ON_CBN_SELCHANGE(AOraclePrimaryKeyDlg::IDC_TABLE, OnTableChanged)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_DISABLE, OnDisableClicked)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_ADD_ALL, OnAddAll)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_REMOVE, OnRemove)
ON_BN_CLICKED(AOraclePrimaryKeyDlg::IDC_REMOVE_ALL, OnRemoveAll)
END_MESSAGE_MAP()

AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg() : AOraclePrimaryKeyDlg(kPrimaryKey) {}

AOraclePrimaryKeyDlg::AOraclePrimaryKeyDlg(const Kind& kind) : AFormView(*kind.pForm), m_kind(kind) {}

// ---- The checks and the restore the constraint forms share -------------------------------------

int AOraclePrimaryKeyDlg::CheckExceptionTable(AFormView& form, CWnd& exceptionEdit)
{
    CString typed;
    exceptionEdit.GetWindowText(typed);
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

// ---- The form ----------------------------------------------------------------------------------

AOraclePrimaryKeySql::Values AOraclePrimaryKeyDlg::ReadValues()
{
    AOraclePrimaryKeySql::Values values;
    if (!GetSafeHwnd())
        return values;
    values.schema = m_schemaCombo.GetSelectedText(FALSE);
    values.table = m_tableCombo.GetSelectedText(FALSE);
    values.constraint = m_constraintCombo.GetSelectedText(FALSE);
    GetControlText(m_kind.exceptions, &values.exceptionTable);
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

void AOraclePrimaryKeyDlg::OnTableChanged()
{
    RefillControl(m_kind.available);
    for (int i = m_columnsList.GetCount() - 1; i >= 0; --i)
        m_columnsList.DeleteString(static_cast<UINT>(i));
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
