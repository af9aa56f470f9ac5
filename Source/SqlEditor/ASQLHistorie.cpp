// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASQLHistorie, the SQL history window (see ASQLHistorie.h).
#include "SqlEditor/ASQLHistorie.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "core/CStringArray.h"
#include "core/Utf8.h"
#include "ui/DialogDataExchange.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <vector>

// Shows the application's SQL history in a modeless window and lets the user run or delete
// entries. OnInitDialog sets g_pHistoryWindow and registers historyChanged, which refills the list
// until OnDestroy unregisters it. List item i stands for history entry i; FillList creates that
// match, and deletion keeps it by removing from both at the same index. OnExecute leaves the
// pasting to ASQLListBox by sending it a double click. Folding and resizing share
// m_nFullClientHeight and m_bToggling, which separate the window's own height changes from the
// user's.
IMPLEMENT_DYNAMIC(ASQLHistorie, ADialog)

BEGIN_MESSAGE_MAP(ASQLHistorie, ADialog)
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_BN_CLICKED(ASQLHistorie::kShowHideId, OnShowHide)
ON_COMMAND(ASQLHistorie::kExecuteCommand, OnExecute)
ON_COMMAND(ASQLHistorie::kDeleteAllCommand, OnDeleteAll)
ON_COMMAND(ASQLHistorie::kDeleteSelectedCommand, OnDeleteSelected)
ON_COMMAND(ASQLHistorie::kSelectAllCommand, OnSelectAll)
ON_BN_CLICKED(ASQLHistorie::kExecuteOptionId, OnExecuteOption)
ON_BN_CLICKED(ASQLHistorie::kClearOptionId, OnClearOption)
END_MESSAGE_MAP()

namespace
{
// The window whose list follows the history (at most one exists).
ASQLHistorie* g_pHistoryWindow = nullptr;

// (control id, help id) pairs, ended by 0, 0.
const DWORD kHelpIds[] = {ASQLHistorie::kListId,
                          1301,
                          ASQLHistorie::kShowHideId,
                          1302,
                          ASQLHistorie::kExecuteOptionId,
                          1303,
                          ASQLHistorie::kClearOptionId,
                          1304,
                          0,
                          0};

// The first nBytes bytes of text, never ending inside a character.
CString leftChars(const CString& text, int nBytes)
{
    // Walks whole UTF-8 characters and stops before the one that would pass nBytes: "é" takes two
    // bytes, so "aé" cut at 2 gives "a".
    const int nLength = text.GetLength();
    if (nLength <= nBytes)
        return text;
    int nCut = 0;
    while (nCut < nLength)
    {
        const int nNext = AfxUtf8NextChar(text, nLength, nCut);
        if (nNext > nBytes)
            break;
        nCut = nNext;
    }
    return text.Left(nCut);
}

// Byte index of the first "FROM" in any letter case (also inside a word); -1 when there is none.
int findFrom(const CString& text)
{
    static const char kFrom[] = "FROM";
    const int nLength = text.GetLength();
    // The bound i + 4 <= nLength keeps the inner read in range and skips texts under four bytes.
    // Only ASCII letters are folded, and their bytes do not occur inside a multi-byte UTF-8
    // character, so a match begins at a character start: "select a from t" gives 9.
    for (int i = 0; i + 4 <= nLength; ++i)
    {
        int n = 0;
        while (n < 4)
        {
            char c = text[i + n];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            if (c != kFrom[n])
                break;
            ++n;
        }
        if (n == 4)
            return i;
    }
    return -1;
}

// The digits at the start of text as a number, stopping at the first other character; 0 when there
// are none. "12-SELECT" gives 12.
int leadingNumber(const CString& text)
{
    int nValue = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        nValue = nValue * 10 + (text[i] - '0');
    return nValue;
}

CStringArray& history()
{
    return AUtilBase::GetSqlHistory();
}
} // namespace

ASQLHistorie::ASQLHistorie(CWnd* pParent) : ADialog(IDD, pParent), m_pParent(pParent)
{
    m_nHelpContextId = kHelpId;
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        m_pImageList = pFrame->GetNodeImages(FALSE);
}

ASQLHistorie::~ASQLHistorie()
{
    if (g_pHistoryWindow == this)
        g_pHistoryWindow = nullptr;
}

BOOL ASQLHistorie::Create()
{
    return ADialog::Create(IDD, m_pParent);
}

const DWORD* ASQLHistorie::GetHelpIDs()
{
    return kHelpIds;
}

void ASQLHistorie::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
    DDX_Control(pDX, kExecuteOptionId, m_chkExecute);
    DDX_Control(pDX, kClearOptionId, m_chkClear);
    DDX_Control(pDX, kShowHideId, m_btnShowHide);
}

void ASQLHistorie::GetDisplayText(const CString& entry, CString& text, int& nImage)
{
    CString cleaned = entry;
    cleaned.Remove('\x0e');
    cleaned.Remove('\r');
    cleaned.Replace("  ", " ");

    CString display = cleaned;
    // The 50 bytes include the leading number and hyphen, which are split off only at the end.
    if (cleaned.GetLength() > 50)
        display = leftChars(cleaned, 50) + " ... ";
    if (findFrom(display) < 0)
    {
        const int nFrom = findFrom(cleaned);
        if (nFrom < 0)
        {
            display = cleaned;
            if (cleaned.GetLength() > 100)
                display = leftChars(cleaned, 100) + " ...";
        }
        else
        {
            // The FROM lies beyond the first 50 characters: a second line from there.
            CString from = cleaned.Mid(nFrom);
            // With FROM at byte 70 of a 200-byte ASCII entry, display holds bytes 0 to 49, then a
            // new line with bytes 70 to 119, both followed by dots.
            if (from.GetLength() > 50)
                from = leftChars(from, 50) + " ... ";
            display += "\n" + from;
        }
    }

    // The first hyphen ends the number, later ones belong to the statement: "3-SELECT a-b" gives
    // image 3 and "SELECT a-b". An entry without a hyphen gives an empty text.
    const int nHyphen = display.Find('-');
    nImage = leadingNumber(nHyphen < 0 ? display : display.Left(nHyphen));
    text = nHyphen < 0 ? CString() : display.Mid(nHyphen + 1);
}

void ASQLHistorie::FillList()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.ResetContent();
    const CStringArray& entries = history();
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
        CString text;
        int nImage = 0;
        GetDisplayText(entries[i], text, nImage);
        m_list.AddString(text, nImage);
    }
}

void ASQLHistorie::historyChanged()
{
    if (g_pHistoryWindow && g_pHistoryWindow->GetSafeHwnd())
    {
        g_pHistoryWindow->FillList();
        g_pHistoryWindow->RedrawWindow();
    }
}

BOOL ASQLHistorie::OnInitDialog()
{
    EnableTitleIcons(TRUE);
    // The base call runs the data exchange that attaches m_list and the buttons; they have no
    // window before it.
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);

    m_list.SetImageList(m_pImageList);
    m_btnShowHide.SetColor(RGB(0, 128, 0));

    AddAnchor(m_list.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_btnShowHide.GetSafeHwnd(), AnchorTopRight);
    if (CWnd* pLine = GetDlgItem(kLineId))
        AddAnchor(pLine->GetSafeHwnd(), AnchorTopLeft, AnchorTopRight);

    SetMinimumSize(CSize(kMinWidth, kMinHeight));

    // Set before the listener is registered, because historyChanged finds the window only through
    // this pointer.
    g_pHistoryWindow = this;
    AUtilBase::SetSqlHistoryListener(historyChanged);
    FillList();

    // Must precede OnShowHide, which needs m_nFullClientHeight to compute the expanded height.
    rememberFullRect();
    // The expand step once from a folded start: the full height, the grip shown.
    m_btnShowHide.SetMoreShown(FALSE);
    OnShowHide();
    m_btnShowHide.SetMoreShown(TRUE);

    AMenu& menu = GetPopupMenu();
    // The items are added once, at creation; OnContextMenu only updates which of them are enabled.
    menu.AppendODMenu(nullptr, MF_SEPARATOR);
    menu.AppendCommand(kExecuteCommand);
    menu.AppendCommand(kDeleteAllCommand);
    menu.AppendCommand(kDeleteSelectedCommand, kDeleteSelectedCaption);
    menu.AppendCommand(kSelectAllCommand);

    // The list keeps its own copies of the two options; the click handlers update them only on a
    // click, so the starting state is handed over here.
    m_list.SetClearFirst(m_chkClear.GetCheck() == BST_CHECKED);
    m_list.SetRunAfterPaste(m_chkExecute.GetCheck() == BST_CHECKED);

    RestoreWindowPlacement();
    return TRUE;
}

void ASQLHistorie::OnOK()
{
    ShowWindow(SW_HIDE);
}

void ASQLHistorie::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void ASQLHistorie::OnDestroy()
{
    if (g_pHistoryWindow == this)
    {
        g_pHistoryWindow = nullptr;
        AUtilBase::SetSqlHistoryListener(nullptr);
    }
    ADialog::OnDestroy();
}

void ASQLHistorie::PostNcDestroy()
{
    // The frame drops its pointer before the object is gone. The object has to come from new, and
    // nothing may touch a member after the delete.
    if (auto* pFrame = dynamic_cast<AMainFrameServices*>(m_pParent))
        pFrame->ForgetSqlHistoryDialog(this);
    ADialog::PostNcDestroy();
    delete this;
}

void ASQLHistorie::rememberFullRect()
{
    GetWindowRect(&m_rcFull);
    CRect rcClient;
    GetClientRect(&rcClient);
    m_nFullClientHeight = rcClient.Height();
}

void ASQLHistorie::OnShowHide()
{
    // The button still holds the state from before the click; it flips once this has run.
    const BOOL bWasExpanded = m_btnShowHide.IsMoreShown();
    // SetWindowPos sends WM_SIZE before it returns; the flag makes OnSize ignore it, else the
    // folded height would be stored as the full one.
    m_bToggling = TRUE;
    // The folded window may be lower than kMinHeight, so the limit is lifted for the resize.
    SetMinimumSize(CSize(0, 0));
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The full height, taken as the full client height under the frame the window has now (the
    // desktop may add its frame only once the window is first shown).
    CRect rcClient;
    GetClientRect(&rcClient);
    // Frame height plus full client height: a folded window 90 high with a client height of 60 and
    // a full client height of 400 becomes 30 + 400 = 430.
    int nHeight = rcWindow.Height() - rcClient.Height() + m_nFullClientHeight;
    if (bWasExpanded)
    {
        CRect rcButton;
        m_btnShowHide.GetWindowRect(&rcButton);
        // Folded, the window ends at the button's lower edge: a button bottom at 290 and a window
        // top at 200 give 90.
        nHeight = rcButton.bottom - rcWindow.top;
    }
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bToggling = FALSE;
    SetGripVisible(!bWasExpanded);
    SetMinimumSize(CSize(kMinWidth, kMinHeight));
}

void ASQLHistorie::OnSize(UINT nType, int cx, int cy)
{
    ADialog::OnSize(nType, cx, cy);
    const CSize size(cx, cy);
    if (m_bToggling || (m_bSizeSeen && size == m_szLastClient))
        return;
    if (!m_bSizeSeen)
    {
        // The first notification only sets the memory.
        m_bSizeSeen = TRUE;
        m_szLastClient = size;
        return;
    }
    // A resize by the user: a folded window counts as expanded from now on.
    if (m_btnShowHide.GetSafeHwnd() && !m_btnShowHide.IsMoreShown())
    {
        m_btnShowHide.SetMoreShown(TRUE);
        SetGripVisible(TRUE);
        SetMinimumSize(CSize(kMinWidth, kMinHeight));
    }
    // The new size becomes the full one, to which the next unfolding returns.
    rememberFullRect();
    m_szLastClient = size;
}

void ASQLHistorie::OnContextMenu(CWnd*, CPoint)
{
    AMenu& menu = GetPopupMenu();
    const UINT nSelected = m_list.GetSelCount() > 0 ? MF_ENABLED : MF_GRAYED;
    const UINT nItems = m_list.GetCount() > 0 ? MF_ENABLED : MF_GRAYED;
    menu.EnableMenuItem(kExecuteCommand, MF_BYCOMMAND | nSelected);
    menu.EnableMenuItem(kDeleteSelectedCommand, MF_BYCOMMAND | nSelected);
    menu.EnableMenuItem(kDeleteAllCommand, MF_BYCOMMAND | nItems);
    menu.EnableMenuItem(kSelectAllCommand, MF_BYCOMMAND | nItems);
    // The mouse position is used even when the menu is opened from the keyboard, where the message
    // carries (-1, -1).
    CPoint ptMouse;
    ::GetCursorPos(&ptMouse);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, ptMouse.x, ptMouse.y, this);
}

void ASQLHistorie::OnExecute()
{
    // A double click on the last selected item: the list does what a double click does there
    // (and a double click on a selected item leaves the selection as it is).
    CPoint pt(0, 0);
    const int nCount = m_list.GetSelCount();
    if (nCount > 0)
    {
        std::vector<int> selected(static_cast<size_t>(nCount));
        const int nGot = m_list.GetSelItems(nCount, selected.data());
        CRect rcItem;
        // The offset puts the point inside the item: a corner at (0, 48) gives (2, 50).
        if (nGot > 0 && m_list.GetItemRect(selected[static_cast<size_t>(nGot - 1)], &rcItem) != LB_ERR)
            pt = rcItem.TopLeft() + CSize(2, 2);
    }
    m_list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

void ASQLHistorie::OnDeleteAll()
{
    if (AUtilBase().AskQuestionById(kDeleteAllQuestion) != IDYES)
        return;
    // Both sides are emptied here, so list and history stay in step without a refill.
    m_list.ResetContent();
    history().RemoveAll();
    RedrawWindow();
}

void ASQLHistorie::OnDeleteSelected()
{
    if (AUtilBase().AskQuestionById(kDeleteSelectedQuestion) != IDYES)
        return;
    const int nCount = m_list.GetCount() > 0 ? m_list.GetSelCount() : 0;
    if (nCount > 0)
    {
        std::vector<int> selected(static_cast<size_t>(nCount));
        // GetSelItems gives the negative LB_ERR on failure; max turns it into 0, so that resize
        // does not get a huge size.
        const int nGot = std::max(m_list.GetSelItems(nCount, selected.data()), 0);
        selected.resize(static_cast<size_t>(nGot));
        std::sort(selected.begin(), selected.end());
        CStringArray& entries = history();
        // From the last to the first, so that the earlier indexes stay valid.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        {
            if (*it < 0 || *it >= entries.GetSize())
                continue;
            // With items 1 and 3 selected, 3 goes first; removing 1 first would have moved 3 to 2.
            m_list.DeleteString(static_cast<UINT>(*it));
            entries.RemoveAt(*it);
        }
    }
    m_list.RedrawWindow();
}

void ASQLHistorie::OnSelectAll()
{
    // Index -1 means every item in a multiple-selection list box.
    m_list.SetSel(-1, TRUE);
}

void ASQLHistorie::OnExecuteOption()
{
    // Takes effect at the next paste; nothing runs now.
    m_list.SetRunAfterPaste(m_chkExecute.GetCheck() == BST_CHECKED);
}

void ASQLHistorie::OnClearOption()
{
    m_list.SetClearFirst(m_chkClear.GetCheck() == BST_CHECKED);
}
