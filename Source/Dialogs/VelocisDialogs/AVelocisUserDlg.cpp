// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserDlg (see AVelocisUserDlg.h).
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AVelocisUserDlg;

// Describes the Velocis user form as constant data and ties its controls to members. The
// constructor hands kForm to AFormView, which gets from it the load query, the User box binding
// and the help table; the code here adds only the control exchange. The tables are static because
// the form row refers to them by address.
constexpr const char* kUserLookup = "select name from sysuser";
// Pairs of control ID and help ID; the closing 0, 0 ends the table.
const DWORD kHelpIds[] = {Dlg::IDC_USER, 301, Dlg::IDC_ADMIN, 302, Dlg::IDC_HOME_DEVICE, 303, 0, 0};

// clang-format off
const AControlBindingRow kBindings[] = {
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_USER, .column = 1, .picture = 110, .noAutoNone = TRUE,
     .lookup = kUserLookup, .onAlter = FALSE},
};

// "User : [%s%s] / Birdstep RDM Server Database %s - %s" of the Users folder (410); "User".
const AFormView::FormRow kForm = {
    .templateId = 8618, .titleFormat = 868, .ownerElementType = 410, .typeText = 909, .helpId = 300,
    .helpIds = kHelpIds, .select = AVelocisUserSql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_USER, .noSchema = TRUE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AVelocisUserDlg, AFormView)

AVelocisUserDlg::AVelocisUserDlg() : AFormView(kForm) {}

void AVelocisUserDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_userCombo);
    DDX_Control(pDX, IDC_HOME_DEVICE, m_homeDeviceCombo);
    DDX_Control(pDX, IDC_ADMIN, m_admin);
    DDX_Control(pDX, IDC_PASSWORD, m_password);
    DDX_Control(pDX, IDC_POSSIBLE_DATABASES, m_possibleDatabases);
    DDX_Control(pDX, IDC_DATABASE_ACCESS, m_databaseAccess);
    // The order fixes the index in m_moveButtons: 0 is add, 1 add all, 2 remove, 3 remove all.
    const int moveIds[] = {IDC_ADD, IDC_ADD_ALL, IDC_REMOVE, IDC_REMOVE_ALL};
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, moveIds[i], m_moveButtons[i]);
    // Same scheme: m_permissions[1] is the update box.
    const int permissionIds[] = {IDC_INSERT, IDC_UPDATE, IDC_DELETE};
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, permissionIds[i], m_permissions[i]);
    DDX_Control(pDX, IDC_ASSIGN_ACCESS, m_assignAccess);
}
