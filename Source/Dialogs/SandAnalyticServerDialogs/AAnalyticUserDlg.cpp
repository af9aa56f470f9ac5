// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserDlg (see AAnalyticUserDlg.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Registry/ATraceFile.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AAnalyticUserDlg;
using Sql = AAnalyticUserSql;

// Edits one user: AFormView works from the kForm and kBindings rows, while the class handles the
// two password fields, which have no binding row. LoadData notes the default schema it finds, and
// ReadValues passes it on beside the current one, so that AAnalyticUserSql receives both.
// SaveObject checks the passwords before it lets the base class save. ExecuteStatement runs a
// statement and sends an error to the main frame's output.
constexpr UINT kNotConfirmed = 1953;
constexpr UINT kEmptyPassword = 1954;
constexpr const char* kUserLookup = "SELECT name FROM authorizations ORDER BY name";
constexpr const char* kSchemaLookup = "SELECT name FROM schemas ORDER BY name";
const DWORD kHelpIds[] = {Dlg::IDC_USER,
                          41001,
                          Dlg::IDC_PASSWORD,
                          41002,
                          Dlg::IDC_CONFIRM,
                          41003,
                          Dlg::IDC_DEFAULT_SCHEMA,
                          41004,
                          Dlg::IDC_CREATED,
                          41005,
                          Dlg::IDC_CREATOR,
                          41006,
                          0,
                          0};

// clang-format off
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_USER, .column = 1, .picture = 236, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kUserLookup, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CREATED, .column = 2, .onAlter = FALSE},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_DEFAULT_SCHEMA, .column = 3, .picture = 235, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookup = kSchemaLookup},
    {.kind = DCI_EDIT, .control = Dlg::IDC_CREATOR, .column = 4, .onAlter = FALSE},
};

// "Authorization : [%s%s] / Sand Analytic Server Database %s - %s" of the Authorizations folder
// (1011); "User".
const AFormView::FormRow kForm = {
    .templateId = 30058, .titleFormat = 1952, .ownerElementType = 1011, .typeText = 909, .helpId = 41000,
    .helpIds = kHelpIds, .syntax = 29, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_USER, .reloadOnName = TRUE};
// clang-format on
} // namespace

// AAnalyticUserChildFrame refers to this class through RUNTIME_CLASS, which the protected
// constructor makes the way to create it.
IMPLEMENT_DYNCREATE(AAnalyticUserDlg, AFormView)

AAnalyticUserDlg::AAnalyticUserDlg() : AFormView(kForm)
{
    // The Show DDL page's syntax before the controller is made.
    SetSyntaxType(kForm.syntax);
}

void AAnalyticUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_userCombo);
    DDX_Control(pDX, IDC_PASSWORD, m_password);
    DDX_Control(pDX, IDC_CONFIRM, m_confirm);
    DDX_Control(pDX, IDC_DEFAULT_SCHEMA, m_schemaCombo);
    DDX_Control(pDX, IDC_CREATED, m_created);
    DDX_Control(pDX, IDC_CREATOR, m_creator);
}

BOOL AAnalyticUserDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    // Drops the schema noted for a user loaded earlier, so that it is not passed on with the next
    // one.
    m_loadedSchema.Empty();
    return bResult;
}

BOOL AAnalyticUserDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    // No column is bound to the password fields, so the base load does not replace what was typed
    // for the previous user.
    m_password.SetWindowText("");
    m_confirm.SetWindowText("");
    // Has to come after the base load, which fills the combo. DefaultSchema is also what
    // ReadValues uses, so the old and the new text are read in the same way.
    m_loadedSchema = DefaultSchema();
    return bResult;
}

CString AAnalyticUserDlg::Password()
{
    CString password;
    m_password.GetWindowText(password);
    return password;
}

CString AAnalyticUserDlg::DefaultSchema()
{
    CString schema;
    m_schemaCombo.GetText(schema);
    return schema;
}

AAnalyticUserSql::Values AAnalyticUserDlg::ReadValues()
{
    Sql::Values values;
    values.name = m_userCombo.GetSelectedText(FALSE);
    values.password = Password();
    values.defaultSchema = DefaultSchema();
    values.loadedSchema = m_loadedSchema;
    return values;
}

CString AAnalyticUserDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildCreateSQL(ReadValues(), bFormatted, GetClauseSeparator(bFormatted));
}

CString AAnalyticUserDlg::GetAlterSQL(BOOL bFormatted)
{
    return Sql::BuildAlterSQL(ReadValues(), bFormatted, GetClauseSeparator(bFormatted));
}

// Returns TRUE when the statement is done or there was nothing to run; any result other than kDone
// counts as a failure.
BOOL AAnalyticUserDlg::ExecuteStatement(CString sql)
{
    if (sql.IsEmpty())
        return TRUE;
    AStatementRunner runner(GetConnection(), sql, 0);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    // The statement is built from values that include the password, so the error text goes through
    // MaskSecrets before it is shown.
    const CString error = ATraceFile::MaskSecrets(runner.GetError());
    ATarvikAppServices* pApp = TarvikApp();
    // Without an application object or a main frame the error is not shown, but the caller still
    // gets FALSE.
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutput(&error);
    return FALSE;
}

// The checks run in order and the first one that fails sets the message. For a new user, "abc"
// against an empty confirmation gives kNotConfirmed, and two empty fields give kEmptyPassword. For
// an existing user two empty fields pass both of these tests, which matters because LoadData
// empties them.
void AAnalyticUserDlg::SaveObject()
{
    CString password, confirm;
    m_password.GetWindowText(password);
    m_confirm.GetWindowText(confirm);
    UINT nRefusal = 0;
    if (password != confirm)
        nRefusal = kNotConfirmed;
    else if (!IsExistingObject() && password.IsEmpty())
        nRefusal = kEmptyPassword;
    else if (!Sql::IsPlainPassword(password))
        nRefusal = kPasswordCharacters;
    // Returning before the base call means a refused password starts no save.
    if (nRefusal != 0)
    {
        AUtil().ShowInformationById(nRefusal, FALSE);
        return;
    }
    AFormView::SaveObject();
}
