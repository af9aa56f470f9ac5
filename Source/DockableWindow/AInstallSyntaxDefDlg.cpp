// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInstallSyntaxDefDlg, one keyword file of the syntax definitions (see
// AInstallSyntaxDefDlg.h).
#include "DockableWindow/AInstallSyntaxDefDlg.h"

#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "DockableWindow/AInstallSyntaxDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CFileDialog.h"
#include "ui/CommCtrl.h"
#include "ui/DialogDataExchange.h"
#include "ui/WinListView.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <initializer_list>

// Edits one keyword definition in the ASyntaxClass object that AInstallSyntaxDlg supplies. Four
// parallel string arrays hold the enable flags, keywords, scripts and script-disable flags, and a
// list row's number is the index into them. The dialog remembers its keyword file's name at the
// start, fills the list from the arrays, and the button handlers then change arrays and rows
// together. List notifications copy the selected row into the edit fields, except while m_bFilling
// is set. The file itself is written when the window is destroyed, if m_bModified is set.
IMPLEMENT_DYNAMIC(AInstallSyntaxDefDlg, ADialog)

BEGIN_MESSAGE_MAP(AInstallSyntaxDefDlg, ADialog)
ON_WM_DESTROY()
ON_BN_CLICKED(AInstallSyntaxDefDlg::kEnableId, OnEnable)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kDisableId, OnDisable)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kApplyId, OnApply)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kNewId, OnNew)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kDeleteId, OnDelete)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kDeleteAllId, OnDeleteAll)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kBrowseScriptId, OnBrowseScript)
ON_BN_CLICKED(AInstallSyntaxDefDlg::kLoadFromId, OnLoadFrom)
END_MESSAGE_MAP()

namespace
{
const UINT kNoneText = 309;
const UINT kSelectScript = 1632;
const UINT kScriptFilter = 1633;
const UINT kColumnKeyword = 1880;
const UINT kColumnScript = 1881;
const UINT kAskStop = 1883;
const UINT kEnterKeyword = 1885;
// Used as a Format pattern with the keyword as its one argument, as kAskDelete is, so both texts
// need a matching string placeholder.
const UINT kKnownKeyword = 1886;
const UINT kAskDelete = 1887;
const UINT kAskDeleteAll = 1888;

// (control id, help id) pairs, ended by 0, 0.
const DWORD kHelpIds[] = {280,   38101, 282,   38102, 283,   38103, 1981,  38104, 1988,  38105, 1982,
                          38106, 1983,  38107, 1984,  38108, 1980,  38109, 1979,  38110, 1985,  38111,
                          1492,  38112, 1395,  38113, 1394,  38114, 1986,  38115, 1489,  38116, 1012,
                          38117, 1013,  38118, 1014,  38119, 1987,  38120, 2,     38121, 0,     0};

CString loadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// The parallel arrays can differ in length, so an index past the end reads as an empty string.
// Callers then decide what a missing flag means.
CString at(const CStringArray& list, INT_PTR i)
{
    return i >= 0 && i < list.GetSize() ? list[i] : CString();
}
} // namespace

AInstallSyntaxDefDlg::AInstallSyntaxDefDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

const DWORD* AInstallSyntaxDefDlg::GetHelpIDs()
{
    return kHelpIds;
}

// May be null. Handlers test the pointer before they use it; ShowRowImages does not and relies on
// its callers having done so.
ASyntaxClass* AInstallSyntaxDefDlg::Syntax()
{
    return AInstallSyntaxDlg::GetAppSyntax();
}

void AInstallSyntaxDefDlg::EnableControl(int nId, BOOL bEnable)
{
    AInstallSyntaxDlg::EnableControl(*this, nId, bEnable);
}

void AInstallSyntaxDefDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

BOOL AInstallSyntaxDefDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    ForgetPlacement();
    using Dlg = AInstallSyntaxDlg;
    Dlg::AnchorControls(*this, {kSyntaxFileId, kExtensionsId, kDescriptionId, 2001}, AnchorTopLeft,
                        AnchorTopRight);
    // The list is the one control tied to two opposite corners, so it takes up the height gained
    // when the dialog grows. The groups above it stay with the top edge, those below it with the
    // bottom edge.
    Dlg::AnchorControls(*this, {kListId}, AnchorTopLeft, AnchorBottomRight);
    Dlg::AnchorControls(*this, {kNewId, kEnableId, kDisableId, kDeleteId, kDeleteAllId, kLoadFromId},
                        AnchorTopRight, AnchorNone);
    Dlg::AnchorControls(*this,
                        {kKeywordId, kScriptId, kLineCommentId, kBlockCommentOffId, kExtendedSyntaxId, 1997},
                        AnchorBottomLeft, AnchorBottomRight);
    Dlg::AnchorControls(*this, {kCaseSensitiveId, kBrowseScriptId, kScriptDisableId}, AnchorBottomRight,
                        AnchorNone);
    Dlg::AnchorControls(*this, {kBlockCommentOnId, 1995, 1996, 1998, 1999, 2002, 2000}, AnchorBottomLeft,
                        AnchorNone);
    Dlg::AnchorControls(*this, {kApplyId, IDCANCEL}, AnchorBottomCenter, AnchorNone);
    m_bFilling = FALSE;
    // The limit applies to what the user types. A longer value set by SetDlgItemText is still
    // shown in full.
    if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(kExtendedSyntaxId)))
        pEdit->SetLimitText(1);
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kBrowseScriptId)))
        pButton->SetIcon(AfxLoadIcon(kBrowseIcon));
    // Without a definition the dialog still opens, but the list has no columns and the stored
    // window placement is not restored.
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return TRUE;
    // Kept as a copy because an import in OnLoadFrom replaces the definition in memory; reloading
    // and the final write both go by this name.
    m_strKeywordFile = pSyntax->GetKeywordFileName();
    InitKeywordList();
    FillKeywordList();
    RestoreWindowPlacement();
    return TRUE;
}

// Columns 0 and 2 have no title and show only images, the state of the keyword and of its script;
// the texts stand in columns 1 and 3. Titles and widths pair up by position, so the first column
// is 35 wide and the keyword column 100.
void AInstallSyntaxDefDlg::InitKeywordList()
{
    AInstallSyntaxDlg::SetUpList(m_list, {"", loadText(kColumnKeyword), "", loadText(kColumnScript)},
                                 {35, 100, 35, 130});
}

BOOL AInstallSyntaxDefDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->idFrom == kListId &&
        (pHeader->code == LVN_ITEMCHANGING || pHeader->code == LVN_ITEMCHANGED))
    {
        // Runs for both codes: before the change the old row is still the selected one, and the
        // second notification brings the new one. The zero result matters for LVN_ITEMCHANGING,
        // where a nonzero one would forbid the change.
        ShowSelectedKeyword();
        *pResult = 0;
        return TRUE;
    }
    return ADialog::OnNotify(wParam, lParam, pResult);
}

// ---- The list ----

void AInstallSyntaxDefDlg::ShowRowImages(int nRow, BOOL bFilled)
{
    ASyntaxClass* pSyntax = Syntax();
    const CString enable = at(pSyntax->GetKeywordEnables(), nRow);
    const CString disable = at(pSyntax->GetAdaptorDisables(), nRow);
    // Only the exact text "1" counts as enabled, so a missing flag shows the disabled image. An
    // image index of -1 clears the cell.
    m_list.SetCellImage(nRow, 0, enable != "1" ? static_cast<int>(kDisabledImage) : -1);
    // A missing flag is read in two ways: an empty string gives no image during a fill (it is not
    // "1"), but gives the disabled image after an edit (it is not "0").
    const bool bScriptOff = bFilled ? disable == "1" : disable != "0";
    m_list.SetCellImage(nRow, 2, bScriptOff ? static_cast<int>(kDisabledImage) : -1);
}

void AInstallSyntaxDefDlg::FillKeywordList()
{
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    pSyntax->ReloadKeywords();
    // Notifications raised while the rows go away must not reach the fields and buttons, so
    // ShowSelectedKeyword is muted for this call.
    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    m_bFilling = FALSE;
    SetDlgItemText(kSyntaxFileId, m_strSyntaxFileName);
    SetDlgItemText(kExtensionsId, m_strExtensions);
    SetDlgItemText(kDescriptionId, m_strDescription);
    // A fill that stops leaves the comment settings empty, whatever an earlier fill showed.
    CheckDlgButton(kCaseSensitiveId, BST_UNCHECKED);
    for (int nId :
         std::initializer_list<int>{kLineCommentId, kBlockCommentOnId, kBlockCommentOffId, kExtendedSyntaxId})
        SetDlgItemText(nId, "");

    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pBar = pApp ? pApp->GetStatusBar() : nullptr;
    const int nCount = static_cast<int>(pSyntax->GetKeywords().GetSize());
    // Progress that is already running belongs to someone else: this fill then only moves its
    // position and leaves ending it to its owner.
    const bool bOwnProgress = pBar && !pBar->IsProgressActive();
    // The upper bound is at least 1, so an empty keyword list gives the range 1 to 1 and not 1 to
    // 0.
    if (bOwnProgress)
        pBar->BeginProgress(1, std::max(nCount, 1));
    m_list.SetCellRedrawSuspended(TRUE);
    // Shared by the stopped and the complete fill, so that redrawing is resumed and the fill's own
    // progress ended on both ways out.
    auto finish = [&]
    {
        m_list.SetCellRedrawSuspended(FALSE);
        m_list.Invalidate();
        if (bOwnProgress)
            pBar->EndProgress();
    };
    for (int i = 0; i < nCount; ++i)
    {
        // The row number has to match the keyword's index, since ShowRowImages looks up the flags
        // by row. A negative result means that the insertion failed, and the keyword gets no row.
        const int nRow = m_list.InsertItem(i, "");
        if (nRow >= 0)
        {
            ShowRowImages(nRow, TRUE);
            m_list.SetItemText(nRow, 1, pSyntax->GetKeywords()[i]);
            m_list.SetItemText(nRow, 3, at(pSyntax->GetAdaptors(), i));
        }
        if (pBar && pBar->IsProgressActive())
            pBar->SetProgressPos(i);
        // Stopping keeps the rows added so far. The arrays are not shortened to match them.
        if (CheckStopRequest())
        {
            finish();
            return;
        }
    }
    finish();
    if (pBar)
    {
        pBar->Invalidate();
        pBar->UpdateWindow();
    }
    CheckDlgButton(kCaseSensitiveId, pSyntax->GetCaseSensitive() == "1" ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kLineCommentId, pSyntax->GetLineComment());
    SetDlgItemText(kBlockCommentOnId, pSyntax->GetBlockCommentOn());
    SetDlgItemText(kBlockCommentOffId, pSyntax->GetBlockCommentOff());
    SetDlgItemText(kExtendedSyntaxId, pSyntax->GetExtendedSyntax());
}

BOOL AInstallSyntaxDefDlg::CheckStopRequest()
{
    // Only an Escape key press is taken from the queue; every other message stays queued.
    MSG msg{};
    // The window handle is tested first because a null one would make PeekMessage look at the
    // whole thread's messages. Only the first waiting key press counts: with another key ahead of
    // Escape the answer is FALSE.
    if (!GetSafeHwnd() || !::PeekMessage(&msg, GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) ||
        msg.wParam != VK_ESCAPE)
        return FALSE;
    ::PeekMessage(&msg, msg.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    AUtilBase util;
    // The arrow is for the question; the wait cursor returns only if the fill goes on.
    util.SetCursor(IDC_ARROW);
    if (util.AskQuestionById(kAskStop) == IDYES)
        return TRUE;
    util.SetCursor(IDC_WAIT);
    return FALSE;
}

void AInstallSyntaxDefDlg::ShowSelectedKeyword()
{
    if (m_bFilling)
        return;
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    // With no row selected only "delete all" stays available, and the keyword and script fields
    // keep their last text.
    if (nRow < 0 || !pSyntax)
    {
        for (int nId : std::initializer_list<int>{kEnableId, kDisableId, kDeleteId})
            EnableControl(nId, FALSE);
        EnableControl(kDeleteAllId, TRUE);
    }
    else
    {
        SetDlgItemText(kKeywordId, m_list.GetItemText(nRow, 1));
        SetDlgItemText(kScriptId, m_list.GetItemText(nRow, 3));
        const CString disable = at(pSyntax->GetAdaptorDisables(), nRow);
        // A missing flag counts as a disabled script, the same reading as ShowRowImages uses after
        // an edit.
        CheckDlgButton(kScriptDisableId, disable == "1" || disable.IsEmpty() ? BST_CHECKED : BST_UNCHECKED);
        for (int nId : std::initializer_list<int>{kEnableId, kDisableId, kDeleteId, kDeleteAllId})
            EnableControl(nId, TRUE);
        // Exactly one of the two buttons is available: a flag of "0" turns Enable on and Disable
        // off.
        const bool bEnabled = at(pSyntax->GetKeywordEnables(), nRow) == "1";
        EnableControl(kEnableId, !bEnabled);
        EnableControl(kDisableId, bEnabled);
    }
    for (int nId : std::initializer_list<int>{kScriptId, kBrowseScriptId, kScriptDisableId})
        EnableControl(nId, FALSE);
}

void AInstallSyntaxDefDlg::SelectRow(int nRow)
{
    AInstallSyntaxDlg::SelectListRow(m_list, nRow);
}

// ---- Buttons ----

void AInstallSyntaxDefDlg::SetKeywordFlag(const char* pszFlag)
{
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    // Checked against the flag array itself, because it may be shorter than the list.
    if (!pSyntax || nRow < 0 || nRow >= pSyntax->GetKeywordEnables().GetSize())
        return;
    pSyntax->GetKeywordEnables()[nRow] = pszFlag;
    ShowRowImages(nRow, FALSE);
    SelectRow(nRow);
    // Called directly, as selecting a row that is already selected need not raise a notification
    // and the two buttons have to swap. It also replaces keyword text that was typed but not
    // applied.
    ShowSelectedKeyword();
}

void AInstallSyntaxDefDlg::OnEnable()
{
    SetKeywordFlag("1");
}

void AInstallSyntaxDefDlg::OnDisable()
{
    SetKeywordFlag("0");
}

void AInstallSyntaxDefDlg::OnApply()
{
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    m_bModified = TRUE;
    // These settings belong to the whole definition, so they are stored even when no row is
    // selected.
    pSyntax->SetCaseSensitive(IsDlgButtonChecked(kCaseSensitiveId) == BST_CHECKED);
    pSyntax->SetLineComment(FieldText(kLineCommentId));
    pSyntax->SetBlockCommentOn(FieldText(kBlockCommentOnId));
    pSyntax->SetBlockCommentOff(FieldText(kBlockCommentOffId));
    pSyntax->SetExtendedSyntax(FieldText(kExtendedSyntaxId));
    const int nRow = m_list.GetSelectedItem();
    if (nRow < 0 || nRow >= pSyntax->GetKeywords().GetSize())
        return;
    // The text is stored as typed and the row keeps its place, even if the new text would sort
    // elsewhere.
    pSyntax->GetKeywords()[nRow] = FieldText(kKeywordId);
    if (nRow < pSyntax->GetAdaptors().GetSize())
        pSyntax->GetAdaptors()[nRow] = FieldText(kScriptId);
    if (nRow < pSyntax->GetAdaptorDisables().GetSize())
        pSyntax->GetAdaptorDisables()[nRow] = IsDlgButtonChecked(kScriptDisableId) == BST_CHECKED ? "1" : "0";
    // A change that the list reports refills the fields from the row through OnNotify, so all
    // fields are read into the arrays before the row is touched.
    m_list.SetItemText(nRow, 1, pSyntax->GetKeywords()[nRow]);
    ShowRowImages(nRow, FALSE);
    m_list.SetItemText(nRow, 3, at(pSyntax->GetAdaptors(), nRow));
    SelectRow(nRow);
}

void AInstallSyntaxDefDlg::OnNew()
{
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax)
        return;
    CString keyword = FieldText(kKeywordId);
    keyword.Trim();
    AUtilBase util;
    if (keyword.IsEmpty())
    {
        util.ShowInformationById(kEnterKeyword);
        return;
    }
    CStringArray& keywords = pSyntax->GetKeywords();
    CString upper = keyword;
    upper.MakeUpper();
    INT_PTR nIndex = keywords.GetSize();
    for (INT_PTR i = 0; i < keywords.GetSize(); ++i)
    {
        // Compares with case, so "Select" can be added beside "SELECT". The whole array is checked
        // before a place is looked for.
        if (keywords[i] == keyword)
        {
            CString text;
            text.Format(loadText(kKnownKeyword), keyword.GetString());
            util.ShowInformation(text);
            return;
        }
    }
    for (INT_PTR i = 0; i < keywords.GetSize(); ++i)
    {
        CString other = keywords[i];
        other.MakeUpper();
        // Finds the first keyword that sorts after the new one, ignoring case; without one the new
        // keyword goes to the end. With AND, FROM, SELECT in the list, "join" gets index 2, before
        // SELECT.
        if (other.Compare(upper) > 0)
        {
            nIndex = i;
            break;
        }
    }
    // A new keyword starts enabled, with its script not disabled. The index is capped for the
    // three side arrays, so a shorter one gets the entry at its end and is not padded with empty
    // strings.
    pSyntax->GetKeywordEnables().InsertAt(std::min(nIndex, pSyntax->GetKeywordEnables().GetSize()), "1");
    keywords.InsertAt(nIndex, keyword);
    pSyntax->GetAdaptors().InsertAt(std::min(nIndex, pSyntax->GetAdaptors().GetSize()), loadText(kNoneText));
    pSyntax->GetAdaptorDisables().InsertAt(std::min(nIndex, pSyntax->GetAdaptorDisables().GetSize()), "0");
    // The row goes in at the index used for the keyword array, which keeps rows and keywords
    // aligned.
    const int nRow = m_list.InsertItem(static_cast<int>(nIndex), "");
    m_list.SetItemText(nRow, 1, keyword);
    m_list.SetItemText(nRow, 3, "");
    SelectRow(nRow);
    m_bModified = TRUE;
    if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(kKeywordId)))
    {
        pEdit->SetFocus();
        // Selects the whole text so that the next keyword can be typed over it; an end position
        // beyond the text stops at the text's end.
        pEdit->SetSel(0, 500);
    }
}

void AInstallSyntaxDefDlg::OnDelete()
{
    ASyntaxClass* pSyntax = Syntax();
    const int nRow = m_list.GetSelectedItem();
    if (!pSyntax || nRow < 0 || nRow >= pSyntax->GetKeywords().GetSize())
        return;
    CString question;
    question.Format(loadText(kAskDelete), m_list.GetItemText(nRow, 1).GetString());
    if (AUtilBase().AskQuestion(question) != IDYES)
        return;
    // The same index leaves every array that reaches that far, which keeps the later entries of
    // the four arrays in step.
    for (CStringArray* pList : {&pSyntax->GetKeywordEnables(), &pSyntax->GetKeywords(),
                                &pSyntax->GetAdaptors(), &pSyntax->GetAdaptorDisables()})
        if (nRow < pList->GetSize())
            pList->RemoveAt(nRow);
    m_list.DeleteItem(nRow);
    if (nRow + 1 != 0 && nRow + 1 < m_list.GetItemCount())
        SelectRow(nRow + 1);
}

void AInstallSyntaxDefDlg::OnDeleteAll()
{
    ASyntaxClass* pSyntax = Syntax();
    if (!pSyntax || AUtilBase().AskQuestionById(kAskDeleteAll) != IDYES)
        return;
    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    m_bFilling = FALSE;
    for (CStringArray* pList : {&pSyntax->GetKeywordEnables(), &pSyntax->GetKeywords(),
                                &pSyntax->GetAdaptors(), &pSyntax->GetAdaptorDisables()})
        pList->RemoveAll();
    // The notifications were muted above, so the buttons are set here for a list without a
    // selection. The case and comment settings are not touched by deleting all keywords.
    ShowSelectedKeyword();
}

void AInstallSyntaxDefDlg::OnBrowseScript()
{
    // The title and the folder are held in local variables because m_ofn stores bare pointers;
    // both strings must live until DoModal returns.
    const CString title = loadText(kSelectScript);
    CFileDialog dlg(TRUE, "bas", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, loadText(kScriptFilter),
                    this);
    dlg.m_ofn.lpstrTitle = title;
    const CString folder = AInstallSyntaxDlg::FileDialogFolder();
    if (!folder.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = folder;
    // Only the field changes here; the script reaches the definition through OnApply.
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(kScriptId, dlg.GetPathName());
}

void AInstallSyntaxDefDlg::OnLoadFrom()
{
    CString path;
    const int nType = AInstallSyntaxDlg::ChooseForeignSyntaxFile(this, path);
    // A type of 0 means there is nothing to import, and without an owner there is no one to do it.
    if (nType == 0 || !m_pOwner)
        return;
    m_pOwner->ImportForeignSyntaxFile(nType, path);
    // The import replaced the definition in memory: this dialog shows and edits its own again.
    if (ASyntaxClass* pSyntax = Syntax())
    {
        pSyntax->LoadKeywords(m_strKeywordFile);
        FillKeywordList();
        // The refill empties the list with notifications muted, so the button states are brought
        // up to date by hand.
        ShowSelectedKeyword();
    }
}

void AInstallSyntaxDefDlg::OnDestroy()
{
    // Stays set, so that notifications from the list during destruction no longer touch the
    // controls.
    m_bFilling = TRUE;
    ASyntaxClass* pSyntax = Syntax();
    // A keyword file named from outside the syntax folder is never written.
    if (m_bModified && pSyntax && AInstallSyntaxDlg::IsPlainFileName(m_strKeywordFile))
    {
        const CString path = ASyntaxClass::PathInFolder(m_strKeywordFile);
        // The document takes over the edited values first, and the file is written only when that
        // succeeded. As this happens on destruction, applied changes are saved whichever way the
        // dialog is closed.
        if (pSyntax->UpdateKeywordDocument(path))
            pSyntax->WriteKeywordFile(path);
    }
    ADialog::OnDestroy();
}
