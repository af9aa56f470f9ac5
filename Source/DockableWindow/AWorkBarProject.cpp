// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the Project page — its controls and anchors, the work tree's notifications, the
// context menu, the main frame's shortcuts and the commands it passes on to the frame.
#include "DockableWindow/AWorkBarProject.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "DBUtilities/AUtil.h"
#include "TreeFilter/ABrowseFilterDlg.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/Diagnostics.h"
#include "ui/CEdit.h"
#include "ui/COleDropTarget.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/WinAccel.h"

#include <algorithm>

namespace
{
// Answers a drag entering the page with move, one over it with copy, and takes a drop without
// acting on it: the work tree has its own target for drops that do something.
class PageDropTarget : public COleDropTarget
{
public:
    // None of these answers looks at the data object, so they are the same whatever is being
    // dragged.
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_MOVE; }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    DROPEFFECT OnDragScroll(CWnd*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) override { return TRUE; }
    void OnDragLeave(CWnd*) override {}
};

// Null while there is no application object or no main frame; callers test for it.
AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

AWorkBarDlg* WorkBar()
{
    AMainFrameServices* pFrame = MainFrame();
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}

} // namespace

// The commands mapped with ON_COMMAND_EX share one handler, which gets the command's number as its
// argument. A further command for the frame needs just another such line in the map.
IMPLEMENT_DYNAMIC(AWorkBarProject, CTabPageSSL)

BEGIN_MESSAGE_MAP(AWorkBarProject, CTabPageSSL)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_COMMAND_EX(32843, OnFrameCommand)
ON_COMMAND_EX(32837, OnFrameCommand)
ON_COMMAND_EX(32848, OnFrameCommand)
ON_COMMAND_EX(32844, OnFrameCommand)
ON_COMMAND_EX(32845, OnFrameCommand)
ON_COMMAND_EX(32786, OnFrameCommand)
ON_COMMAND_EX(32776, OnFrameCommand)
ON_COMMAND_EX(32949, OnFrameCommand)
ON_COMMAND_EX(32950, OnFrameCommand)
ON_COMMAND_EX(32946, OnFrameCommand)
ON_COMMAND(32827, OnEditText)
ON_COMMAND(kIdMoveUp, MoveUp)
ON_COMMAND(kIdMoveDown, MoveDown)
ON_COMMAND(kIdMoveOut, MoveOut)
ON_COMMAND(kIdMoveIn, MoveIn)
ON_COMMAND(kIdFilterBrowser, OnFilterBrowser)
ON_UPDATE_COMMAND_UI(32843, OnUpdateAddObject)
ON_CBN_SELCHANGE(kIdFilterChooser, OnSelchangeFilter)
END_MESSAGE_MAP()

AWorkBarProject::AWorkBarProject() : CTabPageSSL(IDD) {}

AWorkBarProject::~AWorkBarProject() = default;

BOOL AWorkBarProject::OnInitDialog()
{
    CTabPageSSL::OnInitDialog();
    m_pDropTarget = std::make_unique<PageDropTarget>();
    // A target that could not be registered is dropped at once, so a non-null m_pDropTarget means
    // there is a registration for OnDestroy to revoke.
    if (!m_pDropTarget->Register(this))
    {
        TRACE("Warning: Unable to register drop target for AWorkBarProject.\n");
        m_pDropTarget.reset();
    }
    // The controls must be attached before the steps below, because the anchors, icons, filter
    // list and tree drop target all work through their window handles.
    m_wndWorkTree.SubclassDlgItem(kIdWorkTree, this);
    m_wndMoveUp.SubclassDlgItem(kIdMoveUp, this);
    m_wndMoveDown.SubclassDlgItem(kIdMoveDown, this);
    m_wndMoveOut.SubclassDlgItem(kIdMoveOut, this);
    m_wndMoveIn.SubclassDlgItem(kIdMoveIn, this);
    m_wndFilterBrowser.SubclassDlgItem(kIdFilterBrowser, this);
    m_wndFilter.SubclassDlgItem(kIdFilterChooser, this);
    m_wndSeparator.SubclassDlgItem(kIdSeparator, this);

    // The tree grows in both directions, while the separator and the filter chooser stretch in
    // width only.
    AddAnchor(m_wndWorkTree.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_wndSeparator.GetSafeHwnd(), AnchorTopLeft, AnchorTopRight);
    AddAnchor(m_wndFilter.GetSafeHwnd(), AnchorTopLeft, AnchorTopRight);

    const struct
    {
        CButton* pButton;
        UINT nIcon;
    } icons[] = {{&m_wndMoveOut, 5320},
                 {&m_wndMoveIn, 5321},
                 {&m_wndMoveUp, 5322},
                 {&m_wndMoveDown, 5318},
                 {&m_wndFilterBrowser, 5319}};
    for (const auto& icon : icons)
    {
        // A missing icon or control is skipped, and the button stays as the dialog template made
        // it.
        if (HICON hIcon = AfxLoadIcon(icon.nIcon); hIcon && icon.pButton->GetSafeHwnd())
            icon.pButton->SetIcon(hIcon);
    }
    m_hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(kAccelerators));

    // The filter chooser lists "<none>" and the filter files and starts without a filter.
    if (m_wndFilter.GetSafeHwnd())
    {
        AUtil().FillFilterList(&m_wndFilter);
        CString strNone;
        strNone.LoadString(309);
        // FindStringExact gives -1 when the text is not in the list; max then turns it into 0, the
        // first entry. Setting the selection from code sends no CBN_SELCHANGE, so
        // OnSelchangeFilter does not run during the setup.
        m_wndFilter.SetCurSel(std::max(0, m_wndFilter.FindStringExact(-1, strNone)));
    }
    if (m_wndWorkTree.GetSafeHwnd())
        m_wndWorkTree.RegisterDropTarget();
    return TRUE;
}

// The chosen name becomes the filter of the active node, which for every node without a filter
// of its own is the filter of the whole work tree; "<none>" switches it off.
void AWorkBarProject::OnSelchangeFilter()
{
    // The index is negative when nothing is selected.
    const int nSel = m_wndFilter.GetCurSel();
    if (nSel < 0)
        return;
    CString strName;
    m_wndFilter.GetLBText(nSel, strName);
    AWorkBarDlg* pWorkBar = WorkBar();
    if (ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr)
        pNode->SelectFilter(strName, TRUE);
}

void AWorkBarProject::OnFilterBrowser()
{
    // The choice is remembered by name, because its index can shift when the list is filled again:
    // entry 3 becomes entry 4 if a new filter is listed before it.
    CString strChosen;
    if (m_wndFilter.GetCurSel() >= 0)
        m_wndFilter.GetLBText(m_wndFilter.GetCurSel(), strChosen);
    ABrowseFilterDlg dlg(this);
    const INT_PTR nResult = dlg.DoModal();
    // The filter files may have changed: the chooser is filled again, the choice kept.
    AUtil().FillFilterList(&m_wndFilter);
    // The result is -1 when nothing had been chosen or the chosen filter is gone. Nothing is then
    // reselected or applied, even after OK.
    const int nIndex = strChosen.IsEmpty() ? -1 : m_wndFilter.FindStringExact(-1, strChosen);
    if (nIndex >= 0)
        m_wndFilter.SetCurSel(nIndex);
    // SetCurSel raises no notification, so the filter, whose contents may have been edited, is
    // applied by a direct call. After Cancel the selection is restored but not applied again.
    if (nResult == IDOK && nIndex >= 0)
        OnSelchangeFilter();
}

// Sees the tree's notifications before the message map does. Apart from item deletions, they go to
// the work bar first and then take the normal route through the base class.
LRESULT AWorkBarProject::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
    {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // Both the control number and the window handle must match, so a notice from another
        // window that happens to use the same number is not taken for the tree's.
        if (pNMHDR && pNMHDR->idFrom == kIdWorkTree && pNMHDR->hwndFrom == m_wndWorkTree.GetSafeHwnd())
        {
            // An item's deletion concerns the tree alone: its own handler hears it here, and the
            // windows above are spared one notice per item of a branch that goes.
            if (pNMHDR->code == TVN_DELETEITEM)
            {
                LRESULT result = 0;
                CWnd::ReflectLastMsg(pNMHDR->hwndFrom, &result);
                return result;
            }
            if (AWorkBarDlg* pWorkBar = WorkBar())
            {
                // The work bar's answer is dropped; what the tree gets back comes from the base
                // class.
                LRESULT ignored = 0;
                pWorkBar->OnTreeNotify(pNMHDR, &ignored);
            }
        }
    }
    return CTabPageSSL::WindowProc(message, wParam, lParam);
}

BOOL AWorkBarProject::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && m_hAccel)
    {
        // While a label is being edited the shortcuts are off, so a key that is also in the
        // accelerator table reaches the edit box instead of starting a command.
        const BOOL bEditing = m_wndWorkTree.GetSafeHwnd() && m_wndWorkTree.GetEditControl() != nullptr;
        CWnd* pFrame = MainFrame();
        // The keys are translated for the frame's window, so the resulting command arrives there
        // and not at this page. TRUE ends the processing of the key.
        if (!bEditing && pFrame && pFrame->GetSafeHwnd() &&
            ::TranslateAccelerator(pFrame->GetSafeHwnd(), m_hAccel, pMsg))
            return TRUE;
    }
    return CTabPageSSL::PreTranslateMessage(pMsg);
}

void AWorkBarProject::OnContextMenu(CWnd*, CPoint point)
{
    m_ptContextMenu = point;
    AWorkBarDlg* pWorkBar = WorkBar();
    if (m_wndWorkTree.GetSafeHwnd())
    {
        // The hit test needs client coordinates, the menu screen coordinates; so a copy is
        // converted and point stays as it came.
        CPoint ptTree = point;
        m_wndWorkTree.ScreenToClient(&ptTree);
        const HTREEITEM hItem = AWorkTree::GetItemAtPoint(&m_wndWorkTree, ptTree.x, ptTree.y);
        // The clicked item becomes the active one before the menu is fetched, because commands
        // such as InsertNewRoot start from the active element. A click beside the items leaves the
        // active element unchanged.
        if (hItem && pWorkBar)
            pWorkBar->SetActiveElement(hItem);
    }
    if (pWorkBar)
    {
        AMenu* pMenu = pWorkBar->GetPopupMenu();
        if (pMenu->GetSafeHmenu() && pWorkBar->GetSafeHwnd())
        {
            // The frame is the menu's owner and receives the chosen command. The call returns once
            // the menu is closed, so the menu can be destroyed right after it.
            pMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, MainFrame());
            pMenu->DestroyMenu();
        }
        // Cleared even when no menu could be shown, so the pending state does not outlast this
        // call.
        pWorkBar->SetContextMenuPending(0);
    }
}

// Passes the command on synchronously and reports it as handled, which ends its routing here, also
// when there is no frame to receive it.
BOOL AWorkBarProject::OnFrameCommand(UINT nID)
{
    if (AMainFrameServices* pFrame = MainFrame())
        pFrame->SendMessage(WM_COMMAND, nID, 0);
    return TRUE;
}

void AWorkBarProject::OnEditText() {}

void AWorkBarProject::OnUpdateAddObject(CCmdUI*) {}

void AWorkBarProject::OnDestroy()
{
    CTabPageSSL::OnDestroy();
    // The registration has to be revoked before the target object is freed, as it still refers to
    // that object. The pointer is null if registering failed in OnInitDialog.
    if (m_pDropTarget)
        m_pDropTarget->Revoke();
    m_pDropTarget.reset();
}

// ---- Move buttons ----

namespace
{
AWorkBarDlg* PageWorkBar()
{
    AMainFrameServices* pFrame = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}
} // namespace

void AWorkBarProject::MoveUp()
{
    AWorkBarDlg* pWorkBar = PageWorkBar();
    AWorkTree& tree = m_wndWorkTree;
    HTREEITEM a = tree.GetFirstSelectedItem();
    HTREEITEM b = a ? tree.GetPrevSiblingItem(a) : nullptr;
    if (pWorkBar == nullptr || b == nullptr)
        return;
    // To get in front of the previous sibling, the item must go behind the one before that. With
    // X, B, A and A selected, the target is X and the order becomes X, A, B. If B is the first
    // child, its parent takes the place of the target.
    HTREEITEM t = tree.GetPrevSiblingItem(b);
    if (t == nullptr)
        t = tree.GetParentItem(b);
    ATreeElement* pTarget = t ? pWorkBar->GetElement(t) : nullptr;
    if (pTarget == nullptr)
        return;
    if (pTarget->GetElementType() == ATreeProject::kElementType)
    {
        tree.MoveSelectedItems(a, t);
        return;
    }
    tree.Expand(t, TVE_EXPAND);
    HTREEITEM hNew = tree.CopyItemAfter(a, t);
    if (hNew == nullptr)
        return;
    // The original goes only after the copy exists, so a failed copy loses nothing. Its handle is
    // invalid from here on; selection and active element therefore use the new one.
    tree.DeleteItem(a);
    tree.SelectItem(hNew);
    pWorkBar->SetActiveElement(hNew);
}

// Copies the item behind its next sibling and then deletes the original: A, N, Z becomes N, A, Z.
// The last sibling stays where it is.
void AWorkBarProject::MoveDown()
{
    AWorkBarDlg* pWorkBar = PageWorkBar();
    AWorkTree& tree = m_wndWorkTree;
    HTREEITEM a = tree.GetFirstSelectedItem();
    HTREEITEM n = a ? tree.GetNextSiblingItem(a) : nullptr;
    if (pWorkBar == nullptr || n == nullptr)
        return;
    tree.Expand(n, TVE_EXPAND);
    HTREEITEM hNew = tree.CopyItemAfter(a, n);
    if (hNew == nullptr)
        return;
    tree.DeleteItem(a);
    tree.SelectItem(hNew);
    pWorkBar->SetActiveElement(hNew);
}

// Moves the selection to its grandparent. An item in a folder directly below the project ends up
// under the project itself; one without a grandparent stays put.
void AWorkBarProject::MoveOut()
{
    AWorkTree& tree = m_wndWorkTree;
    HTREEITEM a = tree.GetFirstSelectedItem();
    HTREEITEM p = a ? tree.GetParentItem(a) : nullptr;
    HTREEITEM g = p ? tree.GetParentItem(p) : nullptr;
    if (g == nullptr)
        return;
    tree.MoveSelectedItems(a, g);
}

// Moves the selection into the nearest folder that follows it among its siblings. With File, Root,
// Folder and File selected, File goes into Folder. Folders above the item are not considered, and
// without one below nothing happens.
void AWorkBarProject::MoveIn()
{
    AWorkBarDlg* pWorkBar = PageWorkBar();
    AWorkTree& tree = m_wndWorkTree;
    HTREEITEM a = tree.GetFirstSelectedItem();
    if (pWorkBar == nullptr || a == nullptr)
        return;
    for (HTREEITEM h = tree.GetNextSiblingItem(a); h; h = tree.GetNextSiblingItem(h))
    {
        ATreeElement* pNode = pWorkBar->GetElement(h);
        // A sibling without an element ends the search, even if a folder comes after it.
        if (pNode == nullptr)
            return;
        if (pNode->GetElementType() == ATreeFolder::kElementType)
        {
            // The loop must end with the move, since the item it started from has left this row of
            // siblings.
            tree.MoveSelectedItems(a, h);
            return;
        }
    }
}
