// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: what every node does for the commands — the main frame's enable flags
// when it gets the focus, the common entries of the work bar's context menu, the multi-select
// mask and the clone mark, help for the node and the application's extract list.
#include "Tree/ATreeElement.h"

#include "AMenu/AMenu.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Services/ATreeHost.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/HtmlHelp.h"
#include "ui/WindowFunctions.h"

namespace
{
// Null when there is no application object or it has no main frame yet; the callers test for that
// and then leave the flags alone.
AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// Menu entries after the first separator of TerminateMenu, with a separator before 33015 and
// before 33010 ("What´s this ?").
const UINT kConnectCommands[] = {32787, 32826, 32898, 32892, 32983, 33007, 33008, 33009};
const UINT kSandAndNorqCommands[] = {33015, 33016, 33018};
} // namespace

// Three layers are written in order: the common starting state, the family's lists, then the row's
// own. The last write wins, so a command in the family's focusOff and also in the row's focus list
// ends up enabled. Changing the order changes which layer decides.
void ATreeElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableFamilyCommands();
    // The hook runs once the family's flags are set. When it returns FALSE the row's lists are
    // skipped, while everything written before it stays.
    if (m_pNodeRow && m_pNodeRow->hooks.pfnFocus && !m_pNodeRow->hooks.pfnFocus(*this))
        return;
    EnableRowCommands();
}

// Needs m_pFamily to be set, as it is used without a test. A command named in several lists takes
// the value of the last one applied: focusOff overrides focusOn, and focusConnected overrides
// both.
void ATreeElement::EnableFamilyCommands()
{
    const ATreeFamily& family = *m_pFamily;
    for (int i = 0; i < family.focusOn.GetCount(); ++i)
        EnableCommand(static_cast<UINT>(family.focusOn[i]), TRUE);
    for (int i = 0; i < family.focusOff.GetCount(); ++i)
        EnableCommand(static_cast<UINT>(family.focusOff[i]), FALSE);
    if (family.focusConnected.GetCount() > 0)
    {
        // Asked once for the whole list, and only when the family has such commands. The value is
        // written either way, so a missing connection also switches off what focusOn has just
        // enabled.
        const BOOL bConnected = HasFocusConnection();
        for (int i = 0; i < family.focusConnected.GetCount(); ++i)
            EnableCommand(static_cast<UINT>(family.focusConnected[i]), bConnected);
    }
    // This list only enables. For a node that is no object node the flags stay as the lists above
    // left them.
    if (m_pNodeRow && m_pNodeRow->IsObjectNode())
        for (int i = 0; i < family.focusObjectNodes.GetCount(); ++i)
            EnableCommand(static_cast<UINT>(family.focusObjectNodes[i]), TRUE);
}

void ATreeElement::EnableCommand(UINT nCommand, BOOL bEnabled)
{
    if (AMainFrameServices* pFrame = MainFrame())
        pFrame->SetCommandEnabled(nCommand, bEnabled);
}

BOOL ATreeElement::HasFocusConnection() const
{
    // The node getting the focus is the one being selected; while the selection changes the work
    // tree still reports the item it leaves, whose connection must not decide.
    return GetConnection() != nullptr;
}

// The lists overlap on purpose of their order: a command in focus and focusConnected is enabled
// first and switched off again without a connection, while one in focusConnected and
// focusUnconnected ends up enabled in both cases.
void ATreeElement::EnableRowCommands()
{
    if (m_pNodeRow == nullptr)
        return;
    const ATreeNodeRow::Commands& commands = m_pNodeRow->commands;
    for (int i = 0; i < commands.focus.GetCount(); ++i)
        EnableCommand(static_cast<UINT>(commands.focus[i]), TRUE);
    const BOOL bConnected = HasFocusConnection();
    for (int i = 0; i < commands.focusConnected.GetCount(); ++i)
        EnableCommand(static_cast<UINT>(commands.focusConnected[i]), bConnected);
    if (commands.focusAccess.GetCount() > 0)
    {
        // A row without an access test counts as having access. The test runs at most once per
        // focus change, and not at all when no command depends on it.
        const BOOL bAccess = commands.pfnAccess == nullptr || commands.pfnAccess(*this);
        for (int i = 0; i < commands.focusAccess.GetCount(); ++i)
            EnableCommand(static_cast<UINT>(commands.focusAccess[i]), bAccess);
    }
    // With a connection this list is passed over, not switched off, so its commands keep the value
    // they have by then.
    if (GetConnection() == nullptr)
        for (int i = 0; i < commands.focusUnconnected.GetCount(); ++i)
            EnableCommand(static_cast<UINT>(commands.focusUnconnected[i]), TRUE);
}

// The flags belong to the one main frame that all nodes share, so what the previous node enabled
// has to be cleared here. It must run before the family's and the row's lists, since a later call
// would wipe out what they enabled.
void ATreeElement::EnableNodeCommands()
{
    AMainFrameServices* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    // Each node starts from nothing enabled; its class enables what it supports afterwards.
    pFrame->SetEditTextEnabled(FALSE);
    pFrame->SetCheckPlsqlEnabled(FALSE);
    pFrame->SetLockedObjectsEnabled(FALSE);
    pFrame->SetSessionsEnabled(FALSE);
    pFrame->SetBrowserEnabled(FALSE);
    pFrame->SetDatabaseSizeEnabled(FALSE);
    pFrame->SetExecuteEnabled(FALSE);
    pFrame->SetAddObjectEnabled(FALSE);
    pFrame->SetAlterObjectEnabled(FALSE);
    pFrame->SetDropObjectEnabled(FALSE);
    pFrame->SetSaveObjectEnabled(FALSE);
    pFrame->SetExtractObjectEnabled(FALSE);
    pFrame->SetObjectFinderEnabled(FALSE);
    pFrame->SetRefreshEnabled(FALSE);
    pFrame->SetDisconnectEnabled(FALSE);
    pFrame->SetExplainPlanEnabled(FALSE);
    pFrame->SetDebuggerEnabled(FALSE);
    pFrame->SetRepairTableEnabled(FALSE);
    pFrame->SetCheckTableEnabled(FALSE);
    pFrame->SetOptimizeTableEnabled(FALSE);
    pFrame->SetAnalyzeTableEnabled(FALSE);
    pFrame->SetProfilerEnabled(FALSE);
    pFrame->SetCancelSqlEnabled(FALSE);
    pFrame->SetRemoveFromProjectEnabled(FALSE);
    pFrame->SetAddFilesToProjectEnabled(FALSE);
    pFrame->SetDeleteFolderEnabled(FALSE);
    pFrame->SetNewFolderEnabled(FALSE);
    pFrame->SetCreateDatabaseEnabled(FALSE);
    pFrame->SetDropDatabaseEnabled(FALSE);
    pFrame->SetMarkColumnUnusedEnabled(FALSE);
    pFrame->SetDisableObjectEnabled(FALSE);
    pFrame->SetEnableObjectEnabled(FALSE);
    pFrame->SetTablespaceCheckEnabled(FALSE);
    pFrame->SetOnlineEnabled(FALSE);
    pFrame->SetOfflineEnabled(FALSE);
    pFrame->SetUserManagerEnabled(FALSE);
    pFrame->SetImageViewerEnabled(FALSE);
    pFrame->SetMp3PlayerEnabled(FALSE);
    pFrame->SetCompileEnabled(FALSE);
    pFrame->SetInstanceInfoEnabled(FALSE);
    pFrame->SetDropUnusedColumnsEnabled(FALSE);
    pFrame->SetDatabaseMonitorEnabled(FALSE);
    pFrame->SetDbaToolboxEnabled(FALSE);
    pFrame->SetPropertiesEnabled(FALSE);
    pFrame->SetTruncateEnabled(FALSE);

    // The connect commands do not depend on the node, so they are enabled whether or not it has a
    // connection.
    pFrame->SetConnectionFolderEnabled(TRUE);
    pFrame->SetConnectOracleEnabled(TRUE); // with 32899 Connect to RDBMS
    pFrame->SetConnectMySqlEnabled(TRUE);
    pFrame->SetConnectInterbaseEnabled(TRUE);
    pFrame->SetConnectVelocisEnabled(TRUE);
    pFrame->SetConnectPostgreSQLEnabled(TRUE);
    pFrame->SetConnectMSSQLEnabled(TRUE);
    pFrame->SetConnectDB2Enabled(TRUE);
    pFrame->SetConnectIngresEnabled(TRUE);
    pFrame->SetConnectAnalyticEnabled(TRUE);
    pFrame->SetConnectArchiverEnabled(TRUE);
    pFrame->SetConnectNORQEnabled(TRUE);

    // Has to follow the block above, which sets the same flag to FALSE for every node.
    if (m_bClone)
        pFrame->SetRemoveFromProjectEnabled(TRUE);
}

// Builds the menu from the general to the particular: the common entries, the family's, the row's,
// then whatever the row's hook adds at the end. A row with bNoMenu returns before the node is even
// selected. The closing block of TerminateMenu is not appended here.
void ATreeElement::OnRClick()
{
    if (m_pNodeRow && m_pNodeRow->commands.bNoMenu)
        return;
    // In such a family a right click on a node that is no folder acts as a plain click. A node
    // without a row does not meet the condition and still gets the menu.
    if (m_pFamily->bMenuOnFoldersOnly && m_pNodeRow && !m_pNodeRow->bFolder)
    {
        OnClick();
        return;
    }
    AppendNodeMenu();
    // No access test is passed, so a family entry marked kNeedsAccess is never grayed for lack of
    // access.
    AppendMenuEntries(m_pFamily->menu, nullptr);
    AppendRowMenu();
    if (m_pNodeRow && m_pNodeRow->hooks.pfnMenu)
        m_pNodeRow->hooks.pfnMenu(*this);
}

// Returns the popup menu so that the caller can append more entries after the refresh command, or
// null when there is no work bar.
AMenu* ATreeElement::AppendRefreshMenu()
{
    AppendNodeMenu();
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return nullptr);
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(32848); // Refresh current node
    return pMenu;
}

void ATreeElement::AppendRowMenu()
{
    if (m_pNodeRow != nullptr)
        AppendMenuEntries(m_pNodeRow->commands.menu, m_pNodeRow->commands.pfnAccess);
}

// The list ends at the first entry with command 0 or after kMaxMenuItems entries. pItems must
// point to at least one entry, because the first is read at once; if that is the terminator, no
// separator is added either.
void ATreeElement::AppendMenuEntries(const ATreeNodeRow::MenuItem* pItems,
                                     BOOL (*pfnAccess)(ATreeElement& node))
{
    if (pItems[0].nCommand == 0)
        return;
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendMenu(MF_SEPARATOR);
    // The access test runs once per menu, and only for a row that has one.
    int nAccess = -1;
    for (int i = 0; i < ATreeNodeRow::kMaxMenuItems; ++i)
    {
        const ATreeNodeRow::MenuItem& item = pItems[i];
        if (item.nCommand == 0)
            break;
        // These two tests leave an entry out altogether. They come before the access test, so that
        // an entry which will not appear does not cause it to run. An entry carrying both flags
        // would never be shown.
        if ((item.nFlags & ATreeNodeRow::kOnlyUnconnected) && GetConnection() != nullptr)
            continue;
        if ((item.nFlags & ATreeNodeRow::kOnlyConnected) && GetConnection() == nullptr)
            continue;
        // -1 means not asked yet, 0 refused and 1 granted. The whole "or" expression is the
        // condition of the "?:", so a missing test gives 1.
        if ((item.nFlags & ATreeNodeRow::kNeedsAccess) && nAccess < 0)
            nAccess = pfnAccess == nullptr || pfnAccess(*this) ? 1 : 0;
        // Unlike the entries filtered out above, one without access stays visible, but grayed.
        const BOOL bGrayed = (item.nFlags & ATreeNodeRow::kNeedsAccess) && nAccess == 0;
        pMenu->AppendCommand(item.nCommand, item.nCaption,
                             (item.nFlags & ATreeNodeRow::kNeedsConnection) != 0, FALSE, bGrayed);
    }
}

void ATreeElement::AppendNodeMenu()
{
    // A right click alone does not move a tree view's selection, so the node is selected before
    // its menu is built. A node that has no tree item yet skips this.
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendCommand(32828, 358); // Copy text of TreeElement
    pMenu->AppendCommand(32833, 548); // Connectionfolder
    if (m_bClone)
        pMenu->AppendCommand(1143, 1009); // Remove clone object
}

// Meant to come last, after the node's own entries. The order within the two arrays is the order
// in the menu.
void ATreeElement::TerminateMenu()
{
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return );
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendMenu(MF_SEPARATOR);
    for (UINT nCommand : kConnectCommands)
        pMenu->AppendCommand(nCommand);
    pMenu->AppendMenu(MF_SEPARATOR);
    for (UINT nCommand : kSandAndNorqCommands)
        pMenu->AppendCommand(nCommand);
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(33010);
}

void ATreeElement::SetMultiSelectCommands(int nMask)
{
    // Replaces the mask instead of adding to it, but puts the clone's bit back. A clone given the
    // mask 0 therefore still has kMultiRemoveFromProject.
    m_nMultiSelectMask = nMask | (m_bClone ? kMultiRemoveFromProject : 0);
}

void ATreeElement::SetClone(BOOL bClone)
{
    m_bClone = bClone;
    // Added to the mask, so bits set earlier survive. As SetMultiSelectCommands keeps the bit for
    // a clone, the two calls may come in either order.
    m_nMultiSelectMask |= kMultiRemoveFromProject;
    if (AMainFrameServices* pFrame = MainFrame())
        pFrame->SetRemoveFromProjectEnabled(TRUE);
}

void ATreeElement::ShowHelp()
{
    // The help file's context numbers are the element types shifted by 10000: type 25 asks for
    // topic 10025. Renumbering a type therefore moves its help topic too.
    const int nContextId = GetElementType() + 10000;
    // Beside the node, where the menu was asked for; a desktop that refuses to move the pointer
    // changes nothing else.
    if (ATreeHost* pWorkBar = WorkBar())
    {
        const CPoint point = pWorkBar->GetContextMenuPoint();
        ::SetCursorPos(point.x, point.y);
    }
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    // This only displays the number; the help itself still opens afterwards.
    if (pApp->IsShowHelpId())
    {
        CString strText;
        strText.Format(1368, nContextId);
        AUtil().ShowInformation(strText);
    }
    if (pApp->IsHtmlHelp())
        ::HtmlHelp(::GetDesktopWindow(), pApp->m_pszHelpFilePath, HH_HELP_CONTEXT,
                   static_cast<DWORD_PTR>(nContextId));
    else
        pApp->WinHelp(static_cast<DWORD_PTR>(nContextId), HELP_CONTEXTPOPUP);
}

// TRUE means that the statement ran and, with bCommit, that the commit succeeded too. With bCommit
// FALSE neither commit nor rollback happens here, so the transaction remains the caller's. An
// empty strDropped suppresses the success message.
BOOL ATreeElement::RunDropStatement(const CString& statement, const CString& strDropped, BOOL bCommit)
{
    constexpr UINT kNotCommitted = 61308; // "%s has not been dropped: the server did not commit ..."
    AConnection* pConnection = GetConnection();
    AStatementRunner runner(pConnection, statement, 0);
    runner.SetShowErrors(TRUE); // the connection shows the server's text once
    // The connection is tested first, so nothing is executed without one. The rollback below then
    // gets a null connection, which EndTransaction answers with FALSE.
    if (pConnection == nullptr || runner.Execute() != AStatementRunner::kDone)
    {
        // A refused statement would leave the transaction refusing every statement after it.
        if (bCommit)
            EndTransaction(pConnection, FALSE);
        ShowOutputText(runner.GetError());
        return FALSE;
    }
    // Without autocommit only the commit makes the drop last and frees the object's lock.
    if (bCommit && !EndTransaction(pConnection, TRUE))
    {
        // The result is not looked at: the drop is reported as not done whether or not the
        // rollback succeeds.
        EndTransaction(pConnection, FALSE);
        CString text;
        text.Format(AfxLoadText(kNotCommitted), GetName().GetString());
        ShowOutputText(text);
        return FALSE;
    }
    if (!strDropped.IsEmpty())
        ShowOutputText(strDropped);
    MarkProjectModified();
    return TRUE;
}

// Returns an empty string when the row has no drop prefix, so callers must check before running
// it. The prefix has to end with its own blank: "DROP TABLE " with schema A, object B and a quote
// function adding double quotes gives DROP TABLE "A"."B". The name argument counts only for
// bNameOnly rows; otherwise the node's own schema and object name are used.
CString ATreeElement::RowDropStatement(const std::function<CString(const CString& name)>& quote,
                                       const CString& name)
{
    if (m_pNodeRow == nullptr || m_pNodeRow->object.pszDropPrefix == nullptr)
        return CString();
    const CString prefix(m_pNodeRow->object.pszDropPrefix);
    if (m_pNodeRow->object.bNameOnly)
        return prefix + quote(name);
    return prefix + quote(GetSchema()) + "." + quote(GetObjectName());
}

// The message string must fit the row's bNameOnly flag: one "%s" when it is set, otherwise two,
// for schema and object name. Without a message number the result is empty, which RunDropStatement
// takes as nothing to show.
CString ATreeElement::RowDropMessage(const CString& name)
{
    const UINT nMessage = m_pNodeRow ? m_pNodeRow->object.nDropMessage : 0;
    CString message;
    if (nMessage != 0 && m_pNodeRow->object.bNameOnly)
        message.Format(nMessage, name.GetString());
    else if (nMessage != 0)
        message.Format(nMessage, GetSchema().GetString(), GetObjectName().GetString());
    return message;
}

BOOL ATreeElement::EndTransaction(AConnection* pConnection, BOOL bCommit)
{
    if (pConnection == nullptr)
        return FALSE;
    int nResult = 0;
    // The lambda writes to the local nResult by reference and the value is read right after, so
    // this depends on RunInWorker returning only when the work is finished.
    AUtil().RunInWorker([pConnection, bCommit, &nResult]
                        { nResult = bCommit ? pConnection->Commit() : pConnection->Rollback(); });
    return nResult != 0;
}

// Always returns FALSE, the same answer as a failed RunDropStatement, so a caller can return its
// result directly.
BOOL ATreeElement::RefuseDrop()
{
    constexpr UINT kNotDropped = 61307; // "%s has not been dropped: ..."
    CString text;
    text.Format(AfxLoadText(kNotDropped), GetName().GetString());
    ShowOutputText(text);
    return FALSE;
}

// The grantor is named only when it differs from the owner, and the comparison is case-sensitive.
// With owner A, grantor B, grantee C, privilege SELECT, grantable YES and bMade set, the label
// starts with "B made Grant" and ends with "SELECT to C - Grantable: YES". Without bMade the
// grantee is left out.
CString ATreeElement::GrantLabel(const CString& owner, const CString& grantor, const CString& grantee,
                                 const CString& privilege, const CString& grantable, BOOL bMade)
{
    CString prefix, label;
    if (grantor != owner)
        prefix.Format("%s made Grant ", grantor.GetString());
    if (bMade)
        label.Format("%s %s to %s - Grantable: %s", prefix.GetString(), privilege.GetString(),
                     grantee.GetString(), grantable.GetString());
    else
        label.Format("%s %s - Grantable: %s", prefix.GetString(), privilege.GetString(),
                     grantable.GetString());
    return label;
}
