// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CFindTextDlg, the Find dialog and the search-history rule (see CFindTextDlg.h).
#include "Editor/CFindTextDlg.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/CCrystalTextView.h"
#include "Registry/ARegistryKey.h"
#include "RegularExpression/Regexp.h"

#include "ui/DialogDataExchange.h"

#include <algorithm>
#include <iterator>

namespace
{
// The option values in the order they are written, with their controls.
constexpr CFindTextDlg::OptionValue kOptions[] = {
    {"WholeWord", CFindTextDlg::kWholeWordId},
    {"MatchCase", CFindTextDlg::kMatchCaseId},
    {"RegularExpression", CFindTextDlg::kRegularExpressionId},
    {"Up", CFindTextDlg::kUpId},
    {"Down", CFindTextDlg::kDownId},
};

// Pairs of control ID and help ID that GetHelpIDs hands out, closed by a pair of zeros. The two
// numbers of a pair must stay adjacent, and a new control's pair belongs before the zeros.
const DWORD kHelpIds[] = {
    CFindTextDlg::kFindTextId,
    23001,
    CFindTextDlg::kWholeWordId,
    23002,
    CFindTextDlg::kMatchCaseId,
    23003,
    CFindTextDlg::kRegularExpressionId,
    23004,
    CFindTextDlg::kUpId,
    23005,
    CFindTextDlg::kDownId,
    23006,
    CFindTextDlg::kScriptPathId,
    23007,
    CFindTextDlg::kScriptBrowseId,
    23008,
    0,
    0,
};

// Turns a zero-based index into the one-based value name: index 0 gives "String1", index 24 gives
// "String25". Reading and writing both go through it, so the names cannot drift apart.
CString HistoryValueName(int nIndex)
{
    CString name;
    name.Format("String%i", nIndex + 1);
    return name;
}
} // namespace

IMPLEMENT_DYNAMIC(CFindTextDlg, ADialog)

BEGIN_MESSAGE_MAP(CFindTextDlg, ADialog)
ON_CBN_EDITCHANGE(CFindTextDlg::kFindTextId, OnFindTextChange)
ON_CBN_SELCHANGE(CFindTextDlg::kFindTextId, OnFindTextChange)
ON_BN_CLICKED(CFindTextDlg::kRegularExpressionId, OnRegularExpressionsClick)
END_MESSAGE_MAP()

CFindTextDlg::CFindTextDlg(CCrystalTextView* pView) : ADialog(IDD, nullptr), m_view(pView), m_startPos(0, 0)
{
    SetHelpContextId(kHelpId);
}

CFindTextDlg::~CFindTextDlg() = default;

// ---- The history rule ---------------------------------------------------------------------------

std::vector<CString> CFindTextDlg::ReadHistory(LPCTSTR pszKey)
{
    // The size of the list so far is also the index of the next value to read. With "String1",
    // "String2" and "String4" stored, the loop stops at the missing third value and returns two
    // entries. kMaxHistory is not applied here, so a longer stored list is read whole.
    std::vector<CString> history;
    ARegistryKey key;
    if (!key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_READ))
        return history;
    for (CString value; key.ReadString(HistoryValueName(static_cast<int>(history.size())), value);)
        history.push_back(value);
    key.Close();
    return history;
}

void CFindTextDlg::LoadHistory(LPCTSTR pszKey, CComboBox& combo)
{
    // Appends without clearing the list, so a combo box that already holds entries keeps them.
    for (const CString& entry : ReadHistory(pszKey))
        combo.AddString(entry);
}

void CFindTextDlg::AddToHistory(LPCTSTR pszKey, CComboBox& combo, const CString& text)
{
    std::vector<CString> history = ReadHistory(pszKey);
    // The last stored entry equal to the text (case counts) moves to the front.
    const auto equal = std::find(history.rbegin(), history.rend(), text);
    // base() of a reverse iterator points one element past it, hence the std::next. For x, y, z
    // and the text y, it yields the forward iterator to y; erasing that and inserting y in front
    // gives y, x, z.
    if (equal != history.rend())
        history.erase(std::next(equal).base());
    // The list is now at least as long as the one read, so the numbered values written below
    // overwrite the old ones with no leftover in between.
    history.insert(history.begin(), text);

    combo.ResetContent();
    ARegistryKey key;
    // Opening fails when the key does not exist yet. It is then created, closed and opened again
    // for writing; the results of these calls are not looked at, as the handle test below covers
    // both ways.
    if (!key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE))
    {
        key.Create(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE);
        key.Close();
        key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE);
    }
    if (key.GetKey())
    {
        // The cap drops the oldest entry: 25 stored entries and a new text make 26, of which the
        // first 25 are written. The combo box gets the same 25, so the list and the registry
        // agree.
        const int nCount = std::min(static_cast<int>(history.size()), kMaxHistory);
        for (int i = 0; i < nCount; ++i)
        {
            combo.AddString(history[static_cast<size_t>(i)]);
            key.WriteString(HistoryValueName(i), history[static_cast<size_t>(i)]);
        }
        key.Close();
    }
    // The entry itself, not the first one it is a prefix of (nor one that differs in case).
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString entry;
        combo.GetLBText(i, entry);
        if (entry == text)
        {
            combo.SetCurSel(i);
            break;
        }
    }
    // Emptying the list empties the edit part too: it shows the text again in any case.
    CString shown;
    combo.GetWindowText(shown);
    if (shown != text)
        combo.SetWindowText(text);
}

// ---- Dialog -------------------------------------------------------------------------------------

void CFindTextDlg::DoDataExchange(CDataExchange* pDX)
{
    // Only controls are bound here; no option value or text travels through the exchange. OnOK
    // reads the states itself.
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFindTextId, m_findCombo);
    DDX_Control(pDX, kWholeWordId, m_wholeWordBox);
    DDX_Control(pDX, kMatchCaseId, m_matchCaseBox);
    DDX_Control(pDX, kRegularExpressionId, m_regularExpressionBox);
    DDX_Control(pDX, kUpId, m_upRadio);
    DDX_Control(pDX, kDownId, m_downRadio);
    DDX_Control(pDX, kScriptPathId, m_scriptPath);
    DDX_Control(pDX, kScriptBrowseId, m_scriptBrowse);
    DDX_Control(pDX, IDOK, m_findNextButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
}

const DWORD* CFindTextDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL CFindTextDlg::IsChecked(UINT nId) const
{
    // Only BST_CHECKED counts as on, which makes the result a plain TRUE or FALSE.
    return IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
}

BOOL CFindTextDlg::OnInitDialog()
{
    // The base call has to come first: the control members used below work only once
    // DoDataExchange has attached them to their windows.
    ADialog::OnInitDialog();
    // Defaults for controls that have no stored state; LoadOptions overrides them at the end.
    m_downRadio.SetCheck(BST_CHECKED);
    m_upRadio.SetCheck(BST_UNCHECKED);
    m_wholeWordBox.SetCheck(BST_UNCHECKED);
    m_matchCaseBox.SetCheck(BST_UNCHECKED);
    m_scriptBrowse.SetIconId(kBrowseIcon);

    m_findCombo.SetWindowText(m_findText);
    m_findNextButton.EnableWindow(!m_findText.IsEmpty());
    LoadHistory(kHistoryKey, m_findCombo);
    GotoDlgCtrl(&m_findCombo);

    // Has to run before LoadOptions: it clears Whole word and Match case, and would wipe their
    // stored states if it came after.
    OnRegularExpressionsClick();
    // The enable states above are not looked at again: a stored regular-expression state leaves
    // the whole-word and case boxes enabled until the box is clicked.
    LoadOptions();
    // FALSE tells the dialog manager to leave the focus alone, since it has just been put on the
    // combo box.
    return FALSE;
}

void CFindTextDlg::EnableFindNext(AComboBox& combo, CWnd& findNext)
{
    CString text;
    combo.GetText(text);
    // A pick from the list shows its text in the edit part only afterwards: take the entry.
    const int nSel = combo.GetCurSel();
    // The list entry is needed only while the edit part is empty. Any text there, even blanks,
    // enables the button by itself.
    if (text.IsEmpty() && nSel >= 0)
        combo.GetLBText(nSel, text);
    findNext.EnableWindow(!text.IsEmpty());
}

void CFindTextDlg::ApplyRegularExpression(BOOL bRegularExpression, CMacCheckBox& wholeWord,
                                          CMacCheckBox& matchCase)
{
    // Both boxes are cleared in either direction, so switching regular expressions on and off
    // again does not bring back earlier ticks.
    wholeWord.SetCheck(BST_UNCHECKED);
    matchCase.SetCheck(BST_UNCHECKED);
    wholeWord.EnableWindow(!bRegularExpression);
    matchCase.EnableWindow(!bRegularExpression);
}

void CFindTextDlg::WriteOptions(const CWnd& dialog, LPCTSTR pszKey, const OptionValue* pOptions,
                                size_t nCount)
{
    ARegistryKey key;
    // Opening for reading serves as the test that the key exists; nothing is written through this
    // handle. It is closed before the same object is opened again for writing.
    if (!key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_READ))
        return;
    key.Close();
    if (!key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE))
        return;
    for (size_t i = 0; i < nCount; ++i)
        key.WriteString(
            pOptions[i].pszName,
            dialog.IsDlgButtonChecked(static_cast<int>(pOptions[i].nControlId)) == BST_CHECKED ? "1" : "0");
    key.Close();
}

void CFindTextDlg::OnFindTextChange()
{
    EnableFindNext(m_findCombo, m_findNextButton);
}

void CFindTextDlg::OnRegularExpressionsClick()
{
    ApplyRegularExpression(IsChecked(kRegularExpressionId), m_wholeWordBox, m_matchCaseBox);
}

void CFindTextDlg::SaveOptions()
{
    WriteOptions(*this, kHistoryKey, kOptions, std::size(kOptions));
}

void CFindTextDlg::LoadOptions()
{
    ARegistryKey key;
    if (!key.Open(HKEY_LOCAL_MACHINE, kHistoryKey, KEY_READ))
        return;
    // A missing value leaves its control at the default, and any stored text other than "1"
    // unticks it. Up and Down have a value each because CheckDlgButton changes just the button it
    // is given and does not clear the other radio.
    for (const OptionValue& option : kOptions)
    {
        CString value;
        if (key.ReadString(option.pszName, value))
            CheckDlgButton(static_cast<int>(option.nControlId), value == "1" ? BST_CHECKED : BST_UNCHECKED);
    }
    key.Close();
}

void CFindTextDlg::AddToHistory(const CString& text)
{
    // m_findText changes only here, so a text that was typed but never searched does not reach the
    // caller after Cancel.
    AddToHistory(kHistoryKey, m_findCombo, text);
    m_findText = text;
}

void CFindTextDlg::OnOK()
{
    // Saved before the text is checked, so the states are kept even when the expression is invalid
    // or nothing is found. On the very first search the key does not exist yet and nothing is
    // stored; AddToHistory below creates it, and the next search writes the options.
    SaveOptions();
    m_matchCase = IsChecked(kMatchCaseId);
    m_wholeWord = IsChecked(kWholeWordId);
    // Up alone decides: with neither radio checked the search runs down.
    m_searchDown = IsChecked(kUpId) ? 0 : 1;

    // The text in the edit part is the one searched: a list pick puts its entry there, and a text
    // typed after a pick or a miss must not give way to the entry picked before.
    CString text;
    m_findCombo.GetText(text);
    const BOOL bRegExp = IsChecked(kRegularExpressionId);
    if (bRegExp)
    {
        // Compiled here only to validate it; the view gets the text itself. An invalid expression
        // returns before the history, m_findText and the start position change, and the dialog
        // stays open.
        Regexp pattern(text, FALSE);
        if (!pattern.IsCompiled())
        {
            CString message;
            message.Format(kInvalidExpression, pattern.GetError());
            AUtilBase().ShowError(message);
            return;
        }
    }
    // Down has no flag of its own, it is the absence of FIND_DIRECTION_UP. The regular-expression
    // choice goes to FindText as a separate argument.
    const DWORD dwFlags = (m_matchCase ? CCrystalTextView::FIND_MATCH_CASE : 0) |
                          (m_wholeWord ? CCrystalTextView::FIND_WHOLE_WORD : 0) |
                          (m_searchDown ? 0 : CCrystalTextView::FIND_DIRECTION_UP);
    // Recorded before the search, so a text that is not found enters the history too.
    AddToHistory(text);

    CPoint ptFound;
    int nLength = 0;
    if (m_view->FindText(text, m_startPos, dwFlags, TRUE, &ptFound, bRegExp, &nLength))
    {
        // An expression's hit can differ in length from its pattern: "a+" has two characters but
        // may match "aaaa", so the length reported by FindText is used. A plain hit is as long as
        // the text.
        m_view->HighlightText(ptFound, bRegExp ? nLength : text.GetLength());
        EndDialog(IDOK);
        return;
    }
    AUtilBase().ShowInformation(
        m_view->GetSearchFailureMessage(bRegExp ? kCannotFindExpression : kCannotFindString, text));
    m_startPos = CPoint(0, 0);
}

void CFindTextDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
