// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInitialPasswordDlg, the initial password of generated accounts (see
// AInitialPasswordDlg.h).
#include "Dialogs/AInitialPasswordDlg.h"

#include "Registry/ARegistry.h"
#include "Registry/ASecretBox.h"

#include "core/Registry.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"

namespace
{
constexpr UINT kErrorTitle = 5001;
constexpr UINT kCaption = 61300;
constexpr UINT kPrompt = 61301;
} // namespace

IMPLEMENT_DYNAMIC(AInitialPasswordDlg, ADialog)

AInitialPasswordDlg::AInitialPasswordDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

AInitialPasswordDlg::~AInitialPasswordDlg() = default;

BOOL AInitialPasswordDlg::IsAcceptable(const CString& password)
{
    if (password.IsEmpty())
        return FALSE;
    for (int i = 0; i < password.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(password[i]);
        if (c < 0x20 || c == 0x7F || c == ' ' || c == '\'' || c == '"' || c == '`' || c == '/')
            return FALSE;
    }
    return TRUE;
}

CString AInitialPasswordDlg::ReadRemembered()
{
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ) == nullptr)
        return CString();
    CString stored;
    registry.ReadString(kValueName, stored);
    registry.Close();
    return stored.IsEmpty() ? CString() : ASecretBox::Open(stored);
}

void AInitialPasswordDlg::Remember(const CString& password)
{
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr &&
        registry.Create(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr)
        return;
    if (password.IsEmpty())
        registry.DeleteValue(kValueName);
    else
    {
        // Without a key the secret box gives nothing: then nothing is kept rather than the clear text.
        const CString sealed = ASecretBox::Seal(password);
        if (!sealed.IsEmpty())
            registry.WriteString(kValueName, sealed);
    }
    registry.Close();
}

void AInitialPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPasswordId, m_password);
    DDX_Control(pDX, kConfirmId, m_confirm);
    DDX_Control(pDX, kRememberId, m_remember);
}

BOOL AInitialPasswordDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CString text;
    if (text.LoadString(kCaption))
        SetWindowText(text);
    if (text.LoadString(kPrompt))
        SetDlgItemText(kTextId, text);
    m_remember.SetCheck(ReadRemembered().IsEmpty() ? BST_UNCHECKED : BST_CHECKED);
    m_password.SetFocus();
    return FALSE;
}

void AInitialPasswordDlg::Refuse(UINT nTextId)
{
    CString text, title;
    text.LoadString(nTextId);
    title.LoadString(kErrorTitle);
    MessageBox(text, title, MB_OK | MB_ICONERROR);
    m_password.SetFocus();
}

void AInitialPasswordDlg::OnOK()
{
    CString password, confirm;
    m_password.GetWindowText(password);
    m_confirm.GetWindowText(confirm);
    if (password != confirm)
        return Refuse(kDifferString);
    if (password.IsEmpty())
    {
        password = ReadRemembered();
        if (password.IsEmpty())
            return Refuse(kNoneRememberedString);
    }
    else if (!IsAcceptable(password))
        return Refuse(kRefusedString);
    Remember(m_remember.GetCheck() == BST_CHECKED ? password : CString());
    m_strPassword = password;
    EndDialog(IDOK);
}
