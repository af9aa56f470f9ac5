// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: AOracleTablespaceSizeDlg (see AOracleTablespaceSizeDlg.h).
#include "Dialogs/OracleDialogs/AOracleTablespaceSizeDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceSizeDlg, AScrollView)

void AOracleTablespaceSizeDlg::OnInitialUpdate()
{
    AScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    if (!m_chart.LoadTablespaces())
        return;
    CString title;
    title.LoadString(428); // "all Tablespaces"
    m_chart.SetTitle(title);
    m_chart.SetBackgroundColor(RGB(255, 255, 255));
    UpdateData(FALSE);
}
