// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASortOptionsDlg, the sort options dialog (see ASortOptionsDlg.h).
#include "Dialogs/ASortOptionsDlg.h"

#include "Registry/ARegistry.h"

#include "ui/WinControls.h"

IMPLEMENT_DYNAMIC(ASortOptionsDlg, ADialog)

namespace
{
struct Flag
{
    const char* pszName;
    UINT nId;
};
constexpr Flag kFlags[] = {
    {"DeleteDuplicate", ASortOptionsDlg::kDeleteDuplicateId},
    {"CaseInsensitive", ASortOptionsDlg::kCaseInsensitiveId},
    {"NumericSort", ASortOptionsDlg::kNumericId},
};

CString keyName(int nKey, bool bEnd)
{
    CString name;
    name.Format(bEnd ? "Key%dEnd" : "Key%dStart", nKey);
    return name;
}
} // namespace

ASortOptionsDlg::ASortOptionsDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

const DWORD* ASortOptionsDlg::GetHelpIDs()
{
    static constexpr DWORD kHelpIds[] = {1493, 28009, 1498, 28009, 1492, 28009, 1497, 28009,
                                         1491, 28009, 1496, 28009, 1490, 28009, 1495, 28009,
                                         1489, 28009, 1494, 28009, 1394, 28011, 279,  28012,
                                         1090, 28013, 1091, 28014, 281,  28015, 0,    0};
    return kHelpIds;
}

ASortOptionsDlg::~ASortOptionsDlg() = default;

BOOL ASortOptionsDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CheckRadioButton(kAscendingId, kDescendingId, kAscendingId);
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_READ) == nullptr)
        return TRUE;
    CString value;
    if (!registry.ReadString("Ascending", value) || value != "1")
        CheckRadioButton(kAscendingId, kDescendingId, kDescendingId);
    for (const Flag& flag : kFlags)
    {
        value.Empty();
        registry.ReadString(flag.pszName, value);
        CheckDlgButton(static_cast<int>(flag.nId), value == "1" ? BST_CHECKED : BST_UNCHECKED);
    }
    for (int n = 1; n <= 5; ++n)
        for (bool bEnd : {false, true})
        {
            value.Empty();
            registry.ReadString(keyName(n, bEnd), value);
            if (!value.IsEmpty())
                SetDlgItemText(static_cast<int>((bEnd ? kFirstKeyEndId : kFirstKeyStartId) + n - 1), value);
        }
    registry.Close();
    return TRUE;
}

void ASortOptionsDlg::OnOK()
{
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) != nullptr ||
        registry.Create(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) != nullptr)
    {
        registry.WriteString("Ascending", IsDlgButtonChecked(kAscendingId) == BST_CHECKED ? "1" : "0");
        for (const Flag& flag : kFlags)
            registry.WriteString(flag.pszName,
                                 IsDlgButtonChecked(static_cast<int>(flag.nId)) == BST_CHECKED ? "1" : "0");
        for (int n = 1; n <= 5; ++n)
            for (bool bEnd : {false, true})
            {
                CString text;
                GetDlgItemText(static_cast<int>((bEnd ? kFirstKeyEndId : kFirstKeyStartId) + n - 1), text);
                registry.WriteString(keyName(n, bEnd), text);
            }
        registry.Close();
    }
    EndDialog(IDOK);
}
