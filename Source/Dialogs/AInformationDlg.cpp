// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AInformationDlg, the hint dialog (see AInformationDlg.h).
#include "Dialogs/AInformationDlg.h"

#include "Registry/ARegistry.h"

#include "core/Registry.h"
#include "ui/DialogDataExchange.h"

namespace
{
const char* const kDialogsKey = "Software\\Tarvik\\Dialogs";
const char* const kHidden = "hidden";

CString valueName(int nHintId)
{
    CString name;
    name.Format("Dialog_%i", nHintId);
    return name;
}
} // namespace

IMPLEMENT_DYNAMIC(AInformationDlg, ADialog)

AInformationDlg::AInformationDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AInformationDlg::~AInformationDlg() = default;

void AInformationDlg::SetText(const CString& text, int nHintId)
{
    m_text = text;
    m_nHintId = nHintId;
}

BOOL AInformationDlg::IsShown(int nHintId)
{
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_READ))
        return TRUE;
    CString value;
    const BOOL hidden = registry.ReadString(valueName(nHintId), value) && value == kHidden;
    registry.Close();
    return !hidden;
}

void AInformationDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTextId, m_label);
    DDX_Control(pDX, kNeverAgainId, m_neverAgain);
}

BOOL AInformationDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_label.SetText(m_text);
    return TRUE;
}

void AInformationDlg::OnOK()
{
    if (m_neverAgain.GetCheck() == BST_CHECKED)
    {
        ARegistry registry;
        if (registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE) ||
            registry.Create(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE))
            registry.WriteString(valueName(m_nHintId), kHidden);
        registry.Close();
    }
    EndDialog(IDOK);
}
