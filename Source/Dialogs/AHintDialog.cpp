// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AHintDialog over the XMessageBox kit and the Dialogs registry key.
#include "Dialogs/AHintDialog.h"

#include "Registry/ARegistry.h"

#include "core/Registry.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/XMessageBox.h"

namespace
{
const char* const kDialogsKey = "Software\\Tarvik\\Dialogs";
const char* const kHidden = "hidden";
// The caption of the information boxes (string 5005).
constexpr UINT kInformationTitle = 5005;
} // namespace

AHintDialog::AHintDialog(CWnd* pParent) : m_pParent(pParent) {}

CString AHintDialog::ValueName(int nHintID)
{
    CString name;
    name.Format("Dialog_%i", nHintID);
    return name;
}

void AHintDialog::SetMessage(LPCTSTR lpszText, int nHintID)
{
    m_text = lpszText;
    m_nHintID = nHintID;
}

BOOL AHintDialog::IsShowable(int nHintID)
{
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_READ))
        return TRUE;
    CString value;
    const BOOL hidden = registry.ReadString(ValueName(nHintID), value) && value == kHidden;
    registry.Close();
    return !hidden;
}

int AHintDialog::DoModal()
{
    CString title;
    title.LoadString(kInformationTitle);
    CWnd* owner = m_pParent ? m_pParent : AfxGetMainWnd();
    const int result = XMessageBox(owner ? owner->GetSafeHwnd() : nullptr, m_text, title,
                                   MB_OK | MB_ICONINFORMATION | MB_DONOTSHOWAGAIN);
    if ((result & ~MB_XCHECKMASK) == IDOK && (result & MB_DONOTSHOWAGAIN))
    {
        ARegistry registry;
        if (registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE) ||
            registry.Create(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE))
            registry.WriteString(ValueName(m_nHintID), kHidden);
        registry.Close();
    }
    return IDOK;
}
