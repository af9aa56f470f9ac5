// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CEditReplaceDlg, the Replace dialog (see CEditReplaceDlg.h).
#include "Editor/CEditReplaceDlg.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/CCrystalEditView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CFindTextDlg.h"
#include "Registry/ARegistryKey.h"
#include "RegularExpression/Regexp.h"

#include "core/Utf8.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"

#include <iterator>

namespace
{
constexpr UINT kReadOnlyText = 1716; // "Text can not be edit cause file is marked as read only."

// LoadOptions reads the first three entries by index, so a radio moved among them would be treated
// as a box.
constexpr CFindTextDlg::OptionValue kOptions[] = {
    {"WholeWord", CEditReplaceDlg::kWholeWordId},
    {"MatchCase", CEditReplaceDlg::kMatchCaseId},
    {"RegularExpression", CEditReplaceDlg::kRegularExpressionId},
    {"Selection", CEditReplaceDlg::kSelectionId},
    {"WholeFile", CEditReplaceDlg::kWholeFileId},
};

// Pairs of a control id and its help id, closed by a pair of zeros.
const DWORD kHelpIds[] = {
    CEditReplaceDlg::kFindTextId,
    24001,
    CEditReplaceDlg::kReplaceTextId,
    24002,
    CEditReplaceDlg::kWholeWordId,
    24003,
    CEditReplaceDlg::kMatchCaseId,
    24004,
    CEditReplaceDlg::kRegularExpressionId,
    24005,
    CEditReplaceDlg::kScriptPathId,
    24006,
    CEditReplaceDlg::kScriptBrowseId,
    24007,
    CEditReplaceDlg::kSelectionId,
    24008,
    CEditReplaceDlg::kWholeFileId,
    24009,
    CEditReplaceDlg::kFindNextId,
    24010,
    CEditReplaceDlg::kReplaceId,
    24011,
    CEditReplaceDlg::kReplaceAllId,
    24012,
    0,
    0,
};
} // namespace

IMPLEMENT_DYNAMIC(CEditReplaceDlg, ADialog)

BEGIN_MESSAGE_MAP(CEditReplaceDlg, ADialog)
ON_BN_CLICKED(CEditReplaceDlg::kFindNextId, OnFindNext)
ON_BN_CLICKED(CEditReplaceDlg::kReplaceId, OnReplace)
ON_BN_CLICKED(CEditReplaceDlg::kReplaceAllId, OnReplaceAll)
ON_BN_CLICKED(CEditReplaceDlg::kRegularExpressionId, OnRegularExpressionsClick)
ON_CBN_EDITCHANGE(CEditReplaceDlg::kFindTextId, OnFindTextChange)
ON_CBN_SELCHANGE(CEditReplaceDlg::kFindTextId, OnFindTextChange)
END_MESSAGE_MAP()

CEditReplaceDlg::CEditReplaceDlg(CCrystalEditView* pView)
    : ADialog(IDD, nullptr), m_view(pView), m_foundPos(0, 0), m_startPos(0, 0), m_blockBegin(0, 0),
      m_blockEnd(0, 0)
{
    SetHelpContextId(kHelpId);
}

CEditReplaceDlg::~CEditReplaceDlg() = default;

void CEditReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    // Only binds the controls to their members; texts and check states are not transferred here
    // but read by TakeControls.
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFindTextId, m_findCombo);
    DDX_Control(pDX, kReplaceTextId, m_replaceCombo);
    DDX_Control(pDX, kWholeWordId, m_wholeWordBox);
    DDX_Control(pDX, kMatchCaseId, m_matchCaseBox);
    DDX_Control(pDX, kRegularExpressionId, m_regularExpressionBox);
    DDX_Control(pDX, kSelectionId, m_selectionRadio);
    DDX_Control(pDX, kWholeFileId, m_wholeFileRadio);
    DDX_Control(pDX, kScriptPathId, m_scriptPath);
    DDX_Control(pDX, kScriptBrowseId, m_scriptBrowse);
    DDX_Control(pDX, kFindNextId, m_findNextButton);
    DDX_Control(pDX, kReplaceId, m_replaceButton);
    DDX_Control(pDX, kReplaceAllId, m_replaceAllButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
}

const DWORD* CEditReplaceDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL CEditReplaceDlg::IsChecked(UINT nId) const
{
    return IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
}

BOOL CEditReplaceDlg::OnInitDialog()
{
    // Has to come first: the base call runs the data exchange that binds the controls used below.
    ADialog::OnInitDialog();
    m_findCombo.SetWindowText(m_findText);
    m_replaceCombo.SetWindowText(m_replaceText);
    m_findNextButton.EnableWindow(!m_findText.IsEmpty());
    m_selectionRadio.EnableWindow(m_blockEnabled);
    m_selectionRadio.SetCheck(m_blockEnabled ? BST_CHECKED : BST_UNCHECKED);
    m_wholeFileRadio.SetCheck(m_blockEnabled ? BST_UNCHECKED : BST_CHECKED);
    // No hit is highlighted yet, so the first Find Next or Replace starts at m_startPos, even when
    // the same object is shown again.
    m_found = FALSE;
    CFindTextDlg::LoadHistory(kSearchHistoryKey, m_findCombo);
    CFindTextDlg::LoadHistory(kReplaceHistoryKey, m_replaceCombo);
    // Runs last because the stored options and the view's selection may override the scope radios
    // set above.
    LoadOptions();
    return TRUE;
}

void CEditReplaceDlg::LoadOptions()
{
    // When the key can't be opened, the boxes keep their present state and the scope stays as
    // OnInitDialog set it, subject to the two checks at the end.
    ARegistryKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, kSearchHistoryKey, KEY_READ))
    {
        CString value;
        // The three boxes come first in the option list; the scope radios are read below.
        for (int i = 0; i < 3; ++i)
        {
            if (key.ReadString(kOptions[i].pszName, value))
                CheckDlgButton(static_cast<int>(kOptions[i].nControlId),
                               value == "1" ? BST_CHECKED : BST_UNCHECKED);
        }
        if (key.ReadString("Selection", value))
        {
            m_selectionRadio.SetCheck(value == "1" ? BST_CHECKED : BST_UNCHECKED);
            m_wholeFileRadio.SetCheck(BST_UNCHECKED);
        }
        // Read after Selection, so it decides when both are stored: with both at "1", the whole
        // file is chosen.
        if (key.ReadString("WholeFile", value))
        {
            m_wholeFileRadio.SetCheck(value == "1" ? BST_CHECKED : BST_UNCHECKED);
            m_selectionRadio.SetCheck(value == "1" ? BST_UNCHECKED : BST_CHECKED);
        }
        key.Close();
    }
    // The scope follows the caller's block, so a disabled Selection is never left checked.
    if (m_view->IsSelection())
    {
        m_selectionRadio.SetCheck(BST_CHECKED);
        m_wholeFileRadio.SetCheck(BST_UNCHECKED);
    }
    // The last word on the scope: without a block the whole file is chosen, whatever was stored or
    // is selected in the view.
    if (!m_blockEnabled)
    {
        m_wholeFileRadio.SetCheck(BST_CHECKED);
        m_selectionRadio.SetCheck(BST_UNCHECKED);
    }
}

void CEditReplaceDlg::SaveOptions()
{
    CFindTextDlg::WriteOptions(*this, kSearchHistoryKey, kOptions, std::size(kOptions));
}

// Runs both when the text is typed and when an entry is picked from the list, as the two
// notifications are separate.
void CEditReplaceDlg::OnFindTextChange()
{
    CFindTextDlg::EnableFindNext(m_findCombo, m_findNextButton);
}

void CEditReplaceDlg::OnRegularExpressionsClick()
{
    CFindTextDlg::ApplyRegularExpression(IsChecked(kRegularExpressionId), m_wholeWordBox, m_matchCaseBox);
}

void CEditReplaceDlg::AddToHistory(const CString& findText, const CString& replaceText)
{
    CFindTextDlg::AddToHistory(kSearchHistoryKey, m_findCombo, findText);
    CFindTextDlg::AddToHistory(kReplaceHistoryKey, m_replaceCombo, replaceText);
}

// Takes the state of the controls once for each button press. A Replace All run therefore keeps
// its replacement text and flags, while FindAndHighlight reads the search text and the
// regular-expression box itself.
void CEditReplaceDlg::TakeControls()
{
    SaveOptions();
    m_matchCase = IsChecked(kMatchCaseId);
    m_wholeWord = IsChecked(kWholeWordId);
    m_scope = IsChecked(kSelectionId) ? 0 : 1;
    m_replaceCombo.GetText(m_replaceText);
    m_findCombo.GetText(m_findText);
    // Comes after both texts have been read, since it stores the fields and not the controls.
    AddToHistory(m_findText, m_replaceText);
}

BOOL CEditReplaceDlg::FindAndHighlight()
{
    CString text;
    m_findCombo.GetText(text);
    const DWORD dwFlags = (m_matchCase ? CCrystalTextView::FIND_MATCH_CASE : 0) |
                          (m_wholeWord ? CCrystalTextView::FIND_WHOLE_WORD : 0);
    const BOOL bRegExp = IsChecked(kRegularExpressionId);
    int nLength = 0;
    BOOL bFound = FALSE;
    // An empty search text counts as a miss and goes straight to the message, without a call to
    // the view.
    if (!text.IsEmpty())
    {
        // m_foundPos is both the start of the search and the place where the hit is returned.
        bFound = m_scope == 0
                     ? m_view->FindTextInBlock(text, m_foundPos, m_blockBegin, m_blockEnd, dwFlags, FALSE,
                                               &m_foundPos, bRegExp, &nLength)
                     : m_view->FindText(text, m_foundPos, dwFlags, FALSE, &m_foundPos, bRegExp, &nLength);
    }
    if (!bFound)
    {
        AfxMessageBox(
            m_view->GetSearchFailureMessage(bRegExp ? kCannotFindExpression : kCannotFindString, text),
            MB_OK);
        // The callers store the FALSE in m_found, so the next press begins again at this position.
        m_startPos = m_scope == 0 ? m_blockBegin : CPoint(0, 0);
        return FALSE;
    }
    // A regular expression can match any length, so the search reports it; a plain text hit is as
    // long as the text itself, in bytes.
    m_foundLength = bRegExp ? nLength : text.GetLength();
    // The highlight is also what ReplaceHit works on, as ReplaceSelection is given no position.
    m_view->HighlightText(m_foundPos, m_foundLength);
    return TRUE;
}

BOOL CEditReplaceDlg::ReplaceHit()
{
    // Kept apart because m_foundPos moves on below, while the bounds are compared with the old
    // place.
    const CPoint ptHit = m_foundPos;
    const int nReplaceLength = m_replaceText.GetLength();
    if (m_foundLength > 0)
    {
        if (!m_view->ReplaceSelection(m_replaceText))
            return FALSE;
    }
    else
    {
        // An empty hit (a regular expression such as "x*"): the text goes in at its position.
        CCrystalTextBuffer* pBuffer = m_view->GetTextBuffer();
        if (pBuffer == nullptr)
            return FALSE;
        // This path inserts straight into the buffer and not through ReplaceSelection, so it makes
        // its own check and shows its own message.
        if (pBuffer->IsReadOnly())
        {
            AUtilBase().ShowInformationById(kReadOnlyText);
            return FALSE;
        }
        // With an empty replacement nothing is inserted, and the end stays at the hit.
        CPoint ptEnd = ptHit;
        if (nReplaceLength > 0)
            pBuffer->InsertText(m_view, ptHit.y, ptHit.x, m_replaceText, ptEnd.y, ptEnd.x, CE_ACTION_REPLACE);
        m_view->SetSelection(ptHit, ptEnd);
        m_view->SetAnchor(ptEnd);
        m_view->SetCursorPos(ptEnd);
        m_view->EnsureVisible(ptEnd);
    }
    if (m_blockEnabled)
    {
        // The bounds behind the hit on its line move with the text after it.
        for (CPoint* pBound : {&m_blockBegin, &m_blockEnd})
        {
            // With a hit at x 5 of length 3 and a replacement of 5 bytes, a block end at 20 moves
            // to 22. Without this, later searches would stop too early or run past the block. A
            // bound at or before the hit stays.
            if (pBound->y == ptHit.y && pBound->x > ptHit.x)
                pBound->x += nReplaceLength - m_foundLength;
        }
    }
    // The search goes on behind the inserted text, so replacing "a" with "aa" does not find its
    // own result again.
    m_foundPos = CPoint(ptHit.x + nReplaceLength, ptHit.y);
    if (m_foundLength == 0)
    {
        // Past the next character, so an empty hit is replaced once and the run always ends.
        m_foundPos.x = AfxUtf8NextChar(m_view->GetLineText(m_foundPos.y), m_view->GetLineLength(m_foundPos.y),
                                       m_foundPos.x);
    }
    return TRUE;
}

BOOL CEditReplaceDlg::CheckPattern()
{
    if (!IsChecked(kRegularExpressionId))
        return TRUE;
    CString text;
    m_findCombo.GetText(text);
    // Compiled only to learn whether it is valid; the object is dropped and the search receives
    // the text.
    Regexp pattern(text, FALSE);
    if (pattern.IsCompiled())
        return TRUE;
    CString message;
    message.Format(CFindTextDlg::kInvalidExpression, pattern.GetError());
    AUtilBase().ShowError(message);
    return FALSE;
}

void CEditReplaceDlg::OnFindNext()
{
    // Checked before TakeControls, so an invalid expression does not reach the history.
    if (!CheckPattern())
        return;
    TakeControls();
    // Goes on one character behind the start of the last hit, not behind its end, so overlapping
    // hits are found: "aa" in "aaa" is found at 0 and then at 1.
    if (!m_found)
        m_foundPos = m_startPos;
    else
        m_foundPos.x = AfxUtf8NextChar(m_view->GetLineText(m_foundPos.y), m_view->GetLineLength(m_foundPos.y),
                                       m_foundPos.x);
    m_found = FindAndHighlight();
}

void CEditReplaceDlg::OnReplace()
{
    if (!CheckPattern())
        return;
    TakeControls();
    // Without a highlighted hit this press only finds one, so the user sees what the next press
    // will replace.
    if (!m_found)
    {
        m_foundPos = m_startPos;
        m_found = FindAndHighlight();
        return;
    }
    // A refused replacement (read-only text) ends the step: its message was shown.
    if (!ReplaceHit())
        return;
    // Searches with the text now in the box: if it was changed after the last hit, the old hit has
    // been replaced and the new text is looked for.
    m_found = FindAndHighlight();
}

void CEditReplaceDlg::OnReplaceAll()
{
    if (!CheckPattern())
        return;
    TakeControls();
    // A hit already highlighted is the first to be replaced; otherwise the run starts at
    // m_startPos.
    if (!m_found)
    {
        m_foundPos = m_startPos;
        m_found = FindAndHighlight();
    }
    // Ends with the first failed search, which shows the not-found message. After a refusal
    // m_found stays TRUE, so the hit remains the current one.
    while (m_found)
    {
        // Refused once (read-only text): one message, and the run stops.
        if (!ReplaceHit())
            return;
        m_found = FindAndHighlight();
    }
}

void CEditReplaceDlg::OnCancel()
{
    // Closes without reading the controls: the fields keep what the last button press took, not
    // what was typed since.
    EndDialog(IDCANCEL);
}
