// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AOracleCompileConfirmDlg, the compile confirmation with its options (see
// AOracleCompileConfirmDlg.h).
#include "Tree/AOracleCompileConfirmDlg.h"

#include "ATreeElement.h"
#include "Services/AMainFrameServices.h"

#include "ui/DialogDataExchange.h"

namespace
{
// The Oracle folders whose line is "<folder text>: <schema>".
struct FolderText
{
    int nElementType;
    UINT nStringId;
};
// FolderLine searches this table by element type; a folder type without an entry gets the common
// line of AConfirmList, with the operation text in front.
constexpr FolderText kFolders[] = {
    {106, 1489}, // Compile all functions
    {116, 1491}, // Compile all package bodies
    {117, 1490}, // Compile all packages
    {119, 1488}, // Compile all procedures
    {121, 1500}, // Compile objects in schema
    {131, 1494}, // Compile all triggers
    {133, 1493}, // Compile all type bodies
    {134, 1492}, // Compile all types
    {136, 1505}, // Compile all views
    {202, 1506}, // Compile all system triggers
};
// These two types stand apart from the table because their lines name no schema.
constexpr int kDatabaseRoot = 120;
constexpr UINT kDatabaseText = 1502; // Compile all objects in database
constexpr int kAllSchemas = 122;
constexpr UINT kAllSchemasText = 1501; // Compile objects in all schemas

// The five switches in the order of m_switches.
constexpr UINT kSwitchIds[5] = {
    AOracleCompileConfirmDlg::kSystemObjectsId, AOracleCompileConfirmDlg::kOnlyInvalidId,
    AOracleCompileConfirmDlg::kDependentSystemId, AOracleCompileConfirmDlg::kOnlyInvalidDependentId,
    AOracleCompileConfirmDlg::kDebugInfoId};

} // namespace

IMPLEMENT_DYNAMIC(AOracleCompileConfirmDlg, ADialog)

BEGIN_MESSAGE_MAP(AOracleCompileConfirmDlg, ADialog)
ON_BN_CLICKED(AOracleCompileConfirmDlg::kRemoveId, OnRemove)
ON_BN_CLICKED(AOracleCompileConfirmDlg::kDependentId, OnDependent)
ON_BN_CLICKED(AOracleCompileConfirmDlg::kNotDependentId, OnNotDependent)
ON_CONTROL_RANGE(BN_CLICKED, 279, 281, OnSwitchClicked)
ON_CONTROL_RANGE(BN_CLICKED, 1394, 1395, OnSwitchClicked)
ON_COMMAND(AOracleCompileConfirmDlg::kCompileActiveSource, OnCompileActiveSource)
END_MESSAGE_MAP()

AOracleCompileConfirmDlg::AOracleCompileConfirmDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AOracleCompileConfirmDlg::~AOracleCompileConfirmDlg() = default;

void AOracleCompileConfirmDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_wndList);
    DDX_Control(pDX, kDependentId, m_dependent);
    DDX_Control(pDX, kNotDependentId, m_notDependent);
    // Control and id are paired by index, so kSwitchIds and m_switches must keep the same order
    // and length.
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, static_cast<int>(kSwitchIds[i]), m_switches[i]);
}

ATreeHost* AOracleCompileConfirmDlg::GetWorkBar()
{
    return TarvikTreeHost();
}

// Fill calls this for each selected node before it falls back on LineOf. Type 106 in schema HR,
// for example, gives string 1489 followed by ": HR", in place of the operation text.
BOOL AOracleCompileConfirmDlg::FolderLine(ATreeElement* pNode, CString& line) const
{
    const int type = pNode->GetElementType();
    for (const FolderText& folder : kFolders)
    {
        if (folder.nElementType == type)
        {
            line.Format("%s: %s", AfxLoadText(folder.nStringId).GetString(), pNode->GetSchema().GetString());
            return TRUE;
        }
    }
    if (type == kDatabaseRoot)
    {
        // The root stands for a whole connection, so two of its connection texts, joined by a
        // hyphen, take the place of the schema.
        line.Format("%s: %s-%s", AfxLoadText(kDatabaseText).GetString(),
                    pNode->GetConnectionInfo3().GetString(), pNode->GetConnectionInfo1().GetString());
        return TRUE;
    }
    if (type == kAllSchemas)
    {
        line = AfxLoadText(kAllSchemasText);
        return TRUE;
    }
    // FALSE makes Fill build the common line, as for single objects.
    return FALSE;
}

BOOL AOracleCompileConfirmDlg::OnInitDialog()
{
    // Has to come first: the list and the check marks set below need the controls that
    // DoDataExchange binds.
    ADialog::OnInitDialog();
    // The callback holds a bare this, which is enough because Fill uses it only during the call.
    m_list.Fill(m_wndList, GetWorkBar(),
                [this](ATreeElement* pNode, CString& line) { return FolderLine(pNode, line); });
    // Calling the click handlers brings the flags and the enabled switches into step with the
    // preset choice. If a caller set both flags, m_bCompileDependent wins, since OnDependent
    // clears the other.
    if (m_bCompileDependent)
        OnDependent();
    else
        OnNotDependent();
    // The handlers only uncheck the opposite button, as a click has already marked its own;
    // without a click, the chosen one is marked here. This must follow the handlers, which may
    // change both flags.
    m_dependent.SetCheck(m_bCompileDependent ? BST_CHECKED : BST_UNCHECKED);
    m_notDependent.SetCheck(m_bNotCompileDependent ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void AOracleCompileConfirmDlg::OnRemove()
{
    // Works on the same item data as the plain confirmation: the folder lines differ in text only,
    // so their nodes are cleared in the same way.
    m_list.RemoveSelected(m_wndList);
}

void AOracleCompileConfirmDlg::OnDependent()
{
    // Both flags are written together here and in OnNotDependent, so that exactly one of them is
    // TRUE after either handler.
    m_bCompileDependent = TRUE;
    m_bNotCompileDependent = FALSE;
    m_notDependent.SetCheck(BST_UNCHECKED);
    GetDlgItem(kDependentSystemId)->EnableWindow(TRUE);
    GetDlgItem(kOnlyInvalidDependentId)->EnableWindow(TRUE);
    // Disabling a switch leaves its flag as it was, so code reading m_bOnlyInvalid or
    // m_bSystemObjects must look at m_bCompileDependent too. The debug switch belongs to both
    // modes and is not touched.
    GetDlgItem(kOnlyInvalidId)->EnableWindow(FALSE);
    GetDlgItem(kSystemObjectsId)->EnableWindow(FALSE);
}

// Mirror image of OnDependent: a switch added for one of the modes has to be enabled in one
// handler and disabled in the other.
void AOracleCompileConfirmDlg::OnNotDependent()
{
    m_bCompileDependent = FALSE;
    m_bNotCompileDependent = TRUE;
    m_dependent.SetCheck(BST_UNCHECKED);
    GetDlgItem(kDependentSystemId)->EnableWindow(FALSE);
    GetDlgItem(kOnlyInvalidDependentId)->EnableWindow(FALSE);
    GetDlgItem(kOnlyInvalidId)->EnableWindow(TRUE);
    GetDlgItem(kSystemObjectsId)->EnableWindow(TRUE);
}

void AOracleCompileConfirmDlg::OnSwitchClicked(UINT nId)
{
    // BN_CLICKED arrives after an automatic check box has changed, so this reads the new state.
    // Copying it to the flag at once keeps the choice readable after the window is gone.
    const BOOL checked = IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
    switch (nId)
    {
    case kSystemObjectsId:
        m_bSystemObjects = checked;
        break;
    case kOnlyInvalidId:
        m_bOnlyInvalid = checked;
        break;
    case kDependentSystemId:
        m_bDependentSystemObjects = checked;
        break;
    case kOnlyInvalidDependentId:
        m_bOnlyInvalidDependent = checked;
        break;
    case kDebugInfoId:
        m_bDebugInfo = checked;
        break;
    // The message map sends whole id ranges here; an id without a case changes no flag.
    default:
        break;
    }
}

void AOracleCompileConfirmDlg::OnOK()
{
    // Nothing is read from the controls at this point: the click handlers have already stored the
    // choices, and Remove has already updated the list.
    EndDialog(IDOK);
}

void AOracleCompileConfirmDlg::OnCompileActiveSource() {}
