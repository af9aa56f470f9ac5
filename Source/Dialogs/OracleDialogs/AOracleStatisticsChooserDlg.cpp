// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleStatisticsChooserDlg — the chooser's classes (see
// AOracleStatisticsChooserDlg.h).
#include "Dialogs/OracleDialogs/AOracleStatisticsChooserDlg.h"

#include "ui/WindowMessageMacros.h"

namespace
{
// Shows eight statistic classes in a tree whose contents are loaded on demand by
// AOracleStatisticTree. SetSession only stores its values and OnInitDialog passes them on, so it
// must be called before the dialog runs. The labels double as query values, so each has to stay
// spelled as in that tree's DECODE list.
const char* const kClassLabels[AOracleStatisticsChooserDlg::kClassCount] = {
    "Cache", "Enqueue", "Operating System", "Other", "Parallel Server", "Redo", "SQL", "User"};
} // namespace

BEGIN_MESSAGE_MAP(AOracleStatisticsChooserDlg, CDialog)
ON_BN_CLICKED(AOracleStatisticsChooserDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(AOracleStatisticsChooserDlg::IDC_REMOVE, OnRemove)
END_MESSAGE_MAP()

const char* AOracleStatisticsChooserDlg::ClassLabel(int nIndex)
{
    // An index outside 0 to 7 gives an empty string, not null.
    return nIndex >= 0 && nIndex < kClassCount ? kClassLabels[nIndex] : "";
}

AOracleStatisticsChooserDlg::AOracleStatisticsChooserDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void AOracleStatisticsChooserDlg::SetSession(const CString& sid, AConnection* pConnection)
{
    m_sid = sid;
    m_pConnection = pConnection;
}

HTREEITEM AOracleStatisticsChooserDlg::GetClassItem(int nIndex) const
{
    // Also null before OnInitDialog has run, since the array starts zeroed.
    return nIndex >= 0 && nIndex < kClassCount ? m_classItems[static_cast<size_t>(nIndex)] : nullptr;
}

BOOL AOracleStatisticsChooserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_availableTree.SetSession(m_sid, m_pConnection);
    // Both trees must be attached to their controls before items can be inserted.
    m_chosenTree.SubclassDlgItem(IDC_CHOSEN, this);
    m_availableTree.SubclassDlgItem(IDC_AVAILABLE, this);
    for (int i = 0; i < kClassCount; ++i)
    {
        HTREEITEM hClass = m_availableTree.InsertItem(kClassLabels[i], TVI_ROOT, TVI_LAST);
        // The child gives the class its expand button, and its text tells FillClass that the names
        // are still to be read.
        m_availableTree.InsertItem(AOracleStatisticTree::kPlaceholder, hClass, TVI_LAST);
        m_classItems[static_cast<size_t>(i)] = hClass;
    }
    return TRUE;
}

// Moving statistics between the trees is not there yet.
void AOracleStatisticsChooserDlg::OnAdd() {}

void AOracleStatisticsChooserDlg::OnRemove() {}
