// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ADialog — context help, the remembered placement switch, the pin and the
// script hot keys (see ADialog.h).
#include "Dialogs/ADialog.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Registry/ARegistry.h"

#include "core/Registry.h"
#include "ui/CMenuCmdUI.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/WindowFunctions.h"

#ifndef WM_KEYF1
#define WM_KEYF1 0x004D
#endif
#ifndef HELP_WM_HELP
#define HELP_WM_HELP 0x000CL // WinHelp: the help of a control from a help table
#endif

namespace
{
const char* const kDialogsKey = "Software\\Tarvik\\Dialogs";
const char* const kDialogsSection = "Software\\Tarvik\\Dialogs";

ATarvikAppServices* tarvikApp()
{
    return TarvikApp();
}

BOOL showHelpIds()
{
    ATarvikAppServices* app = tarvikApp();
    return app && app->IsShowHelpId();
}

BOOL htmlHelp()
{
    ATarvikAppServices* app = tarvikApp();
    return app && app->IsHtmlHelp();
}

LPCTSTR helpFile()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pszHelpFilePath ? app->m_pszHelpFilePath : "";
}

// The help id of a control in a help table, 0 when the table ends first.
DWORD findHelpId(const DWORD* table, int nControlId, BOOL* pFound = nullptr)
{
    for (; table && table[0] != 0; table += 2)
    {
        if (static_cast<int>(table[0]) == nControlId)
        {
            if (pFound)
                *pFound = TRUE;
            return table[1];
        }
    }
    if (pFound)
        *pFound = FALSE;
    return 0;
}

void showHelpIdBox(DWORD nHelpId)
{
    CString text;
    text.Format(AfxLoadText(ADialog::kShowHelpIdString), static_cast<int>(nHelpId));
    AUtilBase().ShowInformation(text);
}
} // namespace

IMPLEMENT_DYNAMIC(ADialog, ResizableDialog)

BEGIN_MESSAGE_MAP(ADialog, ResizableDialog)
ON_WM_HELPINFO()
ON_WM_SYSCOMMAND()
ON_WM_ACTIVATE()
ON_WM_PAINT()
ON_WM_CONTEXTMENU()
ON_COMMAND(ADialog::kRememberCommand, OnRememberPlacement)
ON_UPDATE_COMMAND_UI(ADialog::kRememberCommand, OnUpdateRememberPlacement)
ON_COMMAND(ADialog::kPinCommand, OnPin)
END_MESSAGE_MAP()

ADialog::ADialog()
{
    m_hPinnedIcon = ::AfxLoadIcon(kPinnedIcon);
    m_hUnpinnedIcon = ::AfxLoadIcon(kUnpinnedIcon);
    m_menu.CreatePopupMenu();
}

ADialog::ADialog(UINT nIDTemplate, CWnd* pParentWnd)
    : ResizableDialog(nIDTemplate, pParentWnd), m_nDialogId(nIDTemplate)
{
    m_hPinnedIcon = ::AfxLoadIcon(kPinnedIcon);
    m_hUnpinnedIcon = ::AfxLoadIcon(kUnpinnedIcon);
    m_menu.CreatePopupMenu();
}

ADialog::~ADialog()
{
    m_menu.DestroyMenu();
}

CString ADialog::parameterName() const
{
    CString name;
    name.Format("DialogParameter_%i", static_cast<int>(m_nDialogId));
    return name;
}

CString ADialog::placementEntry() const
{
    CString name;
    name.Format("DialogValues_%i", static_cast<int>(m_nDialogId));
    return name;
}

BOOL ADialog::OnInitDialog()
{
    if (m_bTitleIcons)
        UpdateTitleIcon();
    // A dialog opens centred on its owner, as the logins do, instead of at the template's corner;
    // a placement the user had it remember wins.
    if (!(GetStyle() & WS_CHILD))
        CenterWindow();
    m_bRemembered = IsPlacementRemembered();
    if (m_bRemembered)
        RestoreWindowPlacement();
    const BOOL result = ResizableDialog::OnInitDialog();
    if (m_menu.GetMenuItemCount() == 0)
    {
        m_menu.AppendCommand(kRememberCommand, kRememberString, FALSE, m_bRemembered, FALSE);
        if (m_bTitleIcons)
            m_menu.AppendCommand(kPinCommand, kPinString, FALSE, m_bPinned, FALSE);
    }
    HideGripQuietly();
    return result;
}

void ADialog::DoDataExchange(CDataExchange* pDX)
{
    CWnd::DoDataExchange(pDX);
}

void ADialog::PostNcDestroy() {}

void ADialog::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
}

const DWORD* ADialog::GetHelpIDs()
{
    return nullptr;
}

void ADialog::OnControlContextMenu(int, int, int) {}

int ADialog::GetItemText(int nControlId, CString& text)
{
    GetDlgItemText(nControlId, text);
    return text.GetLength();
}

void ADialog::UpdateTitleIcon()
{
    const HICON icon = m_bPinned ? m_hPinnedIcon : m_hUnpinnedIcon;
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
}

BOOL ADialog::IsPlacementRemembered()
{
    if (!m_bAllowRemember)
        return FALSE;
    ARegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_READ))
        return FALSE;
    CString value;
    const BOOL found = registry.ReadString(parameterName(), value);
    registry.Close();
    return found && value == "TRUE";
}

BOOL ADialog::RestoreWindowPlacement()
{
    ARegistry registry;
    CString value;
    BOOL found = FALSE;
    if (registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_READ))
    {
        found = registry.ReadString(parameterName(), value);
        registry.Close();
    }
    if (!found || value != "TRUE")
        return FALSE;
    RememberPlacement(kDialogsSection, placementEntry());
    return TRUE;
}

void ADialog::SetRememberPlacement(BOOL bRemember)
{
    m_bRemembered = bRemember;
    ARegistry registry;
    const BOOL open = registry.Open(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE) ||
                      registry.Create(HKEY_LOCAL_MACHINE, kDialogsKey, KEY_WRITE);
    if (bRemember)
    {
        if (open)
            registry.WriteString(parameterName(), "TRUE");
        registry.Close();
        RememberPlacement(kDialogsSection, placementEntry());
    }
    else
    {
        ForgetPlacement();
        if (open)
            registry.WriteString(parameterName(), "FALSE");
        registry.Close();
    }
}

void ADialog::OnRememberPlacement()
{
    SetRememberPlacement(!m_bRemembered);
    m_menu.CheckMenuItem(kRememberCommand, MF_BYCOMMAND | (m_bRemembered ? MF_CHECKED : MF_UNCHECKED));
}

void ADialog::OnUpdateRememberPlacement(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bRemembered ? 1 : 0);
}

void ADialog::OnPin()
{
    togglePin();
}

void ADialog::togglePin()
{
    m_bPinned = !m_bPinned;
    UpdateTitleIcon();
    m_menu.CheckMenuItem(kPinCommand, MF_BYCOMMAND | (m_bPinned ? MF_CHECKED : MF_UNCHECKED));
}

void ADialog::OnContextMenu(CWnd*, CPoint point)
{
    m_menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void ADialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    const UINT command = nID & 0xFFF0;
    if (m_bTitleIcons && (command == SC_MOUSEMENU || command == SC_DEFAULT))
    {
        togglePin();
        return;
    }
    ResizableDialog::OnSysCommand(nID, lParam);
}

void ADialog::OnActivate(UINT nState, CWnd*, BOOL)
{
    if (nState == WA_INACTIVE && m_bTitleIcons && !m_bPinned)
        ShowWindow(SW_HIDE);
}

BOOL ADialog::PreTranslateMessage(MSG* pMsg)
{
    if (ATarvikAppServices* app = tarvikApp())
    {
        if (app->ProcessAdaptorKey(pMsg))
            return TRUE;
    }
    // F1 reaches dialogs as the key itself; WM_KEYF1 is taken as well.
    const BOOL f1 = pMsg->message == WM_KEYF1 || (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1);
    if (!f1)
        return ResizableDialog::PreTranslateMessage(pMsg);
    if (::GetKeyState(VK_SHIFT) < 0)
    {
        SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        return TRUE;
    }
    if (showHelpIds())
        showHelpIdBox(static_cast<DWORD>(m_nHelpContextId));
    if (htmlHelp())
        ::HtmlHelp(::GetDesktopWindow(), helpFile(), HH_HELP_CONTEXT,
                   static_cast<DWORD_PTR>(m_nHelpContextId));
    else
        WinHelp(static_cast<DWORD_PTR>(m_nHelpContextId), HELP_CONTEXT);
    return TRUE;
}

BOOL ADialog::OnHelpInfo(HELPINFO* pHelpInfo)
{
    const DWORD* table = GetHelpIDs();
    if (!table || !pHelpInfo)
        return FALSE;
    BOOL found = FALSE;
    const DWORD helpId = findHelpId(table, pHelpInfo->iCtrlId, &found);
    if (showHelpIds())
    {
        if (found)
            showHelpIdBox(helpId);
        else
            AUtilBase().ShowInformation(AfxLoadText(kNoHelpIdString));
    }
    if (!htmlHelp())
        return ::WinHelp(reinterpret_cast<HWND>(pHelpInfo->hItemHandle), helpFile(), HELP_WM_HELP,
                         reinterpret_cast<ULONG_PTR>(table));
    ::HtmlHelp(::GetDesktopWindow(), helpFile(), HH_HELP_CONTEXT, helpId);
    return FALSE;
}
