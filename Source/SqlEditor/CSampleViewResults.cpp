// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleView's result columns and result state (see the last block of
// CSampleView.h), which the per-server result helpers fill for the editor's result grid.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "Dialogs/Controls/CLabel.h"

void CSampleView::SetColumnName(int n, const CString& text)
{
    // operator[] adds the column when n is new, so name, buffer and category can be set in any
    // order.
    m_resultColumns[n].name = text;
}

CString CSampleView::GetColumnName(int n) const
{
    // find, unlike operator[], adds no column when an unknown one is asked for.
    const auto it = m_resultColumns.find(n);
    return it == m_resultColumns.end() ? CString() : it->second.name;
}

void CSampleView::SetColumnBuffer(int n, const CString& text)
{
    m_resultColumns[n].buffer = text;
}

CString* CSampleView::GetColumnBuffer(int n)
{
    // Never null, as a missing column is added. The caller writes straight into the view's entry,
    // so the pointer is good only as long as that entry exists.
    return &m_resultColumns[n].buffer;
}

void CSampleView::SetColumnCategory(int n, int nCategory)
{
    m_resultColumns[n].nCategory = nCategory;
}

int CSampleView::GetColumnCategory(int n) const
{
    const auto it = m_resultColumns.find(n);
    return it == m_resultColumns.end() ? 0 : it->second.nCategory;
}

void CSampleView::ShowUpdateableState()
{
    // Stored before the label is looked for, so the text is current even when the frame has no
    // label window.
    m_strUpdateableText.LoadString(m_bUpdateable ? 1079 : 1080);
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    CLabel* pLabel = pFrame ? pFrame->GetUpdateableLabel() : nullptr;
    if (!pLabel || !pLabel->GetSafeHwnd())
        return;
    pLabel->SetFontBold(TRUE).SetSunken(TRUE).SetBorder(TRUE);
    pLabel->SetTextColor(m_bUpdateable ? RGB(0, 128, 0) : RGB(255, 0, 0));
    pLabel->SetText(m_strUpdateableText);
}

void CSampleView::ShowResultStatus(CWnd*, ACursor*, const CString* pText, BOOL bError)
{
    // A null and an empty text both give the loaded string 57345.
    if (pText && !pText->IsEmpty())
        m_strResultStatus = *pText;
    else
        m_strResultStatus.LoadString(57345);
    m_bResultFailed = bError;
}
