// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserDlg (see AVelocisUserDlg.h).
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"

#include "Dialogs/ADialogController.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 8618;
constexpr UINT kTitleFormat = 868;      // "User : [%s%s] / Birdstep RDM Server Database %s - %s"
constexpr int kFolderElementType = 410; // the Users folder
constexpr UINT kTypeText = 909;         // "User"
constexpr int kHelpId = 300;
constexpr int kNoSyntax = -1;
constexpr int kUserImage = 110;
constexpr const char* kSelect = "SELECT name FROM   sysuser WHERE  name = '%s'";
constexpr const char* kUserLookup = "select name from sysuser";
const DWORD kHelpIds[] = {AVelocisUserDlg::IDC_USER,
                          301,
                          AVelocisUserDlg::IDC_ADMIN,
                          302,
                          AVelocisUserDlg::IDC_HOME_DEVICE,
                          303,
                          0,
                          0};
} // namespace

IMPLEMENT_DYNCREATE(AVelocisUserDlg, AFormView)

AVelocisUserDlg::AVelocisUserDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

CString AVelocisUserDlg::BuildSelectSQL(const CString& name)
{
    CString literal = name;
    literal.Replace("'", "''");
    CString sql;
    sql.Format(kSelect, literal.GetString());
    return sql;
}

void AVelocisUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_userCombo);
    DDX_Control(pDX, IDC_HOME_DEVICE, m_homeDeviceCombo);
    DDX_Control(pDX, IDC_ADMIN, m_admin);
    DDX_Control(pDX, IDC_PASSWORD, m_password);
    DDX_Control(pDX, IDC_POSSIBLE_DATABASES, m_possibleDatabases);
    DDX_Control(pDX, IDC_DATABASE_ACCESS, m_databaseAccess);
    const int moveIds[] = {IDC_ADD, IDC_ADD_ALL, IDC_REMOVE, IDC_REMOVE_ALL};
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, moveIds[i], m_moveButtons[i]);
    const int permissionIds[] = {IDC_INSERT, IDC_UPDATE, IDC_DELETE};
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, permissionIds[i], m_permissions[i]);
    DDX_Control(pDX, IDC_ASSIGN_ACCESS, m_assignAccess);
}

void AVelocisUserDlg::OnInitialUpdate()
{
    GetSchemaName()->Empty();
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AVelocisUserDlg::InitializeController(CString* /*pSchema*/, CString* pName)
{
    PrepareController(BuildSelectSQL(pName ? *pName : CString()), kHelpId, kNoSyntax);
    AControlBinding binding;
    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 1;
    binding.controlId = IDC_USER;
    binding.itemImage = kUserImage;
    binding.lookupSQL = kUserLookup;
    binding.noAutoNone = 1;
    binding.enabledOnAlter = 0;
    GetDialogController()->AddBinding(binding);
}

void AVelocisUserDlg::ReloadObject(CString* /*pSchema*/, CString* /*pName*/)
{
    ReloadNamed(m_userCombo);
}

void AVelocisUserDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_userCombo);
}

const DWORD* AVelocisUserDlg::GetHelpIDs()
{
    return kHelpIds;
}
