// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ACountWordsDlg, the word and line count dialog (see ACountWordsDlg.h).
#include "Dialogs/ACountWordsDlg.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/CCrystalTextView.h"
#include "Grammars/WordScanners.h"

IMPLEMENT_DYNAMIC(ACountWordsDlg, ADialog)

ACountWordsDlg::ACountWordsDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

const DWORD* ACountWordsDlg::GetHelpIDs()
{
    static constexpr DWORD kHelpIds[] = {1848,  27001, 1849,  27002, 1850,  27003, 1851,  27004, 1852,
                                         27005, 1853,  27006, 1854,  27007, 1855,  27008, 0,     0};
    return kHelpIds;
}

ACountWordsDlg::~ACountWordsDlg() = default;

void ACountWordsDlg::ShowCounts(const CString& text, UINT nFirstId)
{
    CountWords(nullptr, text);
    const int values[] = {GetWordCount(), GetLineBreakCount() + 1, GetCharacterCount() - GetBlankCount(),
                          GetCharacterCount()};
    for (int i = 0; i < 4; ++i)
    {
        CString figure;
        figure.Format("%i", values[i]);
        SetDlgItemText(static_cast<int>(nFirstId) + i, figure);
    }
}

BOOL ACountWordsDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    for (UINT nId = kWordsId; nId < kSelectionWordsId + 4; ++nId)
        SetDlgItemText(static_cast<int>(nId), "0");
    if (m_pView == nullptr)
        return TRUE;
    const int nLast = m_pView->GetLineCount() - 1;
    const CPoint ptStart(0, 0);
    const CPoint ptEnd(m_pView->GetLineLength(nLast), nLast);
    AUtilBase util;
    util.SetCursor(IDC_WAIT);
    if (ptStart != ptEnd)
    {
        CString text;
        m_pView->GetTextRange(ptStart, ptEnd, text);
        ShowCounts(text, kWordsId);
        CPoint ptSelStart;
        CPoint ptSelEnd;
        m_pView->GetSelection(ptSelStart, ptSelEnd);
        if (ptSelStart != ptSelEnd)
        {
            CString selected;
            m_pView->GetTextRange(ptSelStart, ptSelEnd, selected);
            ShowCounts(selected, kSelectionWordsId);
        }
    }
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
