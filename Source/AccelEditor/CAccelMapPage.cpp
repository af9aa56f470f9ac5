// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAccelMapPage, listing the commands and taking new key combinations.
#include "AccelEditor/CAccelMapPage.h"

#include "AccelEditor/CAcceleratorManager.h"

#include "ui/DialogDataExchange.h"
#include "ui/WinAccel.h"
#include "ui/WindowFunctions.h"

// Lets the user edit the shortcuts held by a CAcceleratorManager, working directly on the
// manager's command list rather than on a copy. A key press in the key field goes through
// PreTranslateMessage to TakeKey, which stores it as m_pending; OnAssign then adds it to the
// selected command. Each change ends in ShowCommand, which refills the shortcut list and sets both
// buttons again. The page changes the command list only and does not itself rebuild the frame's
// accelerator table. Cancel restores m_backup, the copy taken when the dialog was set up.
BEGIN_MESSAGE_MAP(CAccelMapPage, CPropertyPage)
ON_LBN_SELCHANGE(CAccelMapPage::kCommandList, OnSelectCommand)
ON_LBN_SELCHANGE(CAccelMapPage::kAccelList, OnSelectAccel)
ON_BN_CLICKED(CAccelMapPage::kAssign, OnAssign)
ON_BN_CLICKED(CAccelMapPage::kRemove, OnRemove)
ON_BN_CLICKED(CAccelMapPage::kResetAll, OnResetAll)
END_MESSAGE_MAP()

namespace
{
// Tells modifier keys from the keys that complete a combination. Pressing Ctrl and then F5 sends
// two key-down messages, and only the second may become the shortcut.
BOOL IsModifierKey(WPARAM vk)
{
    switch (vk)
    {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsKeyHeld(int vk)
{
    // GetKeyState sets the high bit while the key is down, which makes the returned SHORT
    // negative.
    return ::GetKeyState(vk) < 0;
}
} // namespace

CAccelMapPage::CAccelMapPage(CAcceleratorManager* pManager) : CPropertyPage(kTemplate), m_pManager(pManager)
{
}

void CAccelMapPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kCommandList, m_commandList);
    DDX_Control(pDX, kAccelList, m_accelList);
}

BOOL CAccelMapPage::OnInitDialog()
{
    // The base call comes first because it runs the data exchange that attaches the two list boxes
    // used below.
    CPropertyPage::OnInitDialog();
    // This must be copied before the user can edit anything, since OnReset writes it back whole.
    m_backup = m_pManager->GetCommands();
    for (const CCmdAccelOb& command : m_pManager->GetCommands())
    {
        const int nItem = m_commandList.AddString(command.m_szCommand);
        // The item carries the command id, not its index, so the lookup works in whatever order
        // the list box shows the names.
        if (nItem >= 0)
            m_commandList.SetItemData(nItem, command.m_wIDCommand);
    }
    if (m_commandList.GetCount() > 0)
        m_commandList.SetCurSel(0);
    ShowCommand();
    return TRUE;
}

void CAccelMapPage::OnReset()
{
    // The whole vector is replaced, so pointers to its commands from before this line must not be
    // used afterwards.
    m_pManager->GetCommands() = m_backup;
    CPropertyPage::OnReset();
}

CCmdAccelOb* CAccelMapPage::GetSelectedCommand()
{
    const int nItem = m_commandList.GetCurSel();
    if (nItem < 0)
        return nullptr;
    // The command is looked up afresh at each call, so no handler keeps a pointer into the
    // manager's list between messages.
    return m_pManager->FindCommand(static_cast<WORD>(m_commandList.GetItemData(nItem)));
}

void CAccelMapPage::ShowCommand()
{
    m_accelList.ResetContent();
    if (CCmdAccelOb* pCommand = GetSelectedCommand())
    {
        for (size_t i = 0; i < pCommand->m_Accels.size(); ++i)
        {
            const CAccelsOb& accel = pCommand->m_Accels[i];
            CString text = accel.GetString();
            if (accel.m_bLocked)
                text += " (built-in)";
            const int nItem = m_accelList.AddString(text);
            // The position in m_Accels is kept as item data; OnSelectAccel and OnRemove use it to
            // find the shortcut again.
            if (nItem >= 0)
                m_accelList.SetItemData(nItem, i);
        }
    }
    // Refilling the list leaves no shortcut selected, so this call turns Remove off until the user
    // picks one.
    OnSelectAccel();
    EnableAssign();
}

void CAccelMapPage::OnSelectCommand()
{
    ShowCommand();
}

void CAccelMapPage::OnSelectAccel()
{
    CCmdAccelOb* pCommand = GetSelectedCommand();
    const int nItem = m_accelList.GetCurSel();
    BOOL bRemovable = FALSE;
    if (pCommand && nItem >= 0)
    {
        const size_t index = m_accelList.GetItemData(nItem);
        // Built-in shortcuts are listed but cannot be removed; OnRemove repeats the same test
        // before it erases.
        bRemovable = index < pCommand->m_Accels.size() && !pCommand->m_Accels[index].m_bLocked;
    }
    GetDlgItem(kRemove)->EnableWindow(bRemovable);
}

void CAccelMapPage::OnAssign()
{
    CCmdAccelOb* pCommand = GetSelectedCommand();
    if (!pCommand || !m_bPending)
        return;
    // One combination runs one command: a key already in use is not given twice.
    if (m_pManager->FindCommandOfKey(m_pending))
        return;
    pCommand->Add(m_pending);
    // Cleared before ShowCommand, whose call to EnableAssign then finds nothing pending and turns
    // Assign off.
    m_bPending = FALSE;
    SetDlgItemText(kKeyField, "");
    SetDlgItemText(kKeyOwner, "");
    SetModified();
    ShowCommand();
}

void CAccelMapPage::OnRemove()
{
    CCmdAccelOb* pCommand = GetSelectedCommand();
    const int nItem = m_accelList.GetCurSel();
    if (!pCommand || nItem < 0)
        return;
    const size_t index = m_accelList.GetItemData(nItem);
    if (index >= pCommand->m_Accels.size() || pCommand->m_Accels[index].m_bLocked)
        return;
    pCommand->m_Accels.erase(pCommand->m_Accels.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing moves the later shortcuts down by one, so the indexes stored in the list are stale
    // until ShowCommand refills it.
    SetModified();
    ShowCommand();
}

void CAccelMapPage::OnResetAll()
{
    m_pManager->Default();
    SetModified();
    ShowCommand();
}

void CAccelMapPage::EnableAssign()
{
    // A key counts as taken even when its owner is the selected command itself.
    const BOOL bFree = m_bPending && !m_pManager->FindCommandOfKey(m_pending);
    GetDlgItem(kAssign)->EnableWindow(bFree && GetSelectedCommand() != nullptr);
}

// Builds the pending shortcut from the key and the modifiers held at that moment. Ctrl+F5 gives
// flags 0x01 | 0x08 = 0x09 and key 0x74. It is made unlocked, so once assigned it counts as the
// user's own.
void CAccelMapPage::TakeKey(WORD wKey)
{
    BYTE cVirt = FVIRTKEY;
    if (IsKeyHeld(VK_CONTROL))
        cVirt |= FCONTROL;
    if (IsKeyHeld(VK_SHIFT))
        cVirt |= FSHIFT;
    if (IsKeyHeld(VK_MENU))
        cVirt |= FALT;
    m_pending = CAccelsOb(cVirt, wKey, FALSE);
    m_bPending = TRUE;
    SetDlgItemText(kKeyField, m_pending.GetString());
    const CCmdAccelOb* pOwner = m_pManager->FindCommandOfKey(m_pending);
    SetDlgItemText(kKeyOwner, pOwner ? CString("Used by: ") + pOwner->m_szCommand : CString("Not in use"));
    EnableAssign();
}

BOOL CAccelMapPage::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pField = GetDlgItem(kKeyField);
    if (!pField || pMsg->hwnd != pField->GetSafeHwnd() || pMsg->message < WM_KEYFIRST ||
        pMsg->message > WM_KEYLAST)
        return CPropertyPage::PreTranslateMessage(pMsg);
    // Combinations with Alt arrive as WM_SYSKEYDOWN, so both messages have to be handled.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
    {
        const WPARAM vk = pMsg->wParam;
        // Shift is left out of this test, so Shift+Tab still moves the focus backwards, while
        // Ctrl+Tab is taken as a shortcut.
        const BOOL bPlain = !IsKeyHeld(VK_CONTROL) && !IsKeyHeld(VK_MENU);
        if (bPlain && (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE))
            return CPropertyPage::PreTranslateMessage(pMsg);
        if (!IsModifierKey(vk))
            TakeKey(static_cast<WORD>(vk));
    }
    // Nothing is typed into the field: it only shows the combination.
    return TRUE;
}
