// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartPage, the XGraph property sheet (see CChartPage.h).
#include "XGraph/CChartPage.h"

#include "XGraph/CAxisDlg.h"
#include "XGraph/CChartDlg.h"
#include "XGraph/CCurveDlg.h"
#include "XGraph/CXGraph.h"

#include "ui/CDialog.h"
#include "ui/DialogDataExchange.h"
#include "ui/WinTab.h"

// Builds three child pages inside a tab control and keeps track of the axis and curve they edit.
// The opener sets the chart, axis and curve before the dialog starts; OnInitDialog fills the gaps,
// hands the pointers to the pages and only then creates their windows. From there a tab click or
// ShowTab leads to ShowPage, while a choice in the chart page's lists comes back through the
// Select methods, which reload the page concerned. Each page's OK or Cancel ends the sheet through
// EndSheet.
IMPLEMENT_DYNAMIC(CChartPage, ADialog)

BEGIN_MESSAGE_MAP(CChartPage, ADialog)
ON_NOTIFY(TCN_SELCHANGE, CChartPage::kTabId, OnSelChange)
END_MESSAGE_MAP()

CChartPage::CChartPage(CWnd* pParent) : ADialog(IDD, pParent) {}

CChartPage::~CChartPage()
{
    // The pages exist only after OnInitDialog; for a sheet that was never opened these pointers
    // are null and the deletes do nothing.
    delete m_pChartDlg;
    delete m_pCurveDlg;
    delete m_pAxisDlg;
}

void CChartPage::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTabId, m_Tab);
}

BOOL CChartPage::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_pChartDlg = new CChartDlg(&m_Tab);
    m_pCurveDlg = new CCurveDlg(&m_Tab);
    m_pAxisDlg = new CAxisDlg(&m_Tab);

    // A given curve wins over a given axis; what was not given is the first of its kind.
    int nFirstTab = XGRAPH_TAB_CHART;
    // Each pointer is tested before its gap is filled, so the first tab depends on what the opener
    // gave. With both given, the later curve test overwrites the axis tab; with neither, the Chart
    // tab stays.
    if (!m_pAxis)
    {
        if (m_pGraph && m_pGraph->GetYAxisCount() > 0)
            m_pAxis = m_pGraph->GetYAxis(0);
    }
    else
        nFirstTab = XGRAPH_TAB_AXIS;
    if (!m_pCurve)
    {
        if (m_pGraph && m_pGraph->GetCurveCount() > 0)
            m_pCurve = m_pGraph->GetCurve(0);
    }
    else
        nFirstTab = XGRAPH_TAB_CURVE;

    // All pointers must be set before the Create calls below, because a page's OnInitDialog runs
    // inside Create; the chart page already asks the sheet for its axis and curve there.
    m_pChartDlg->SetGraph(m_pGraph);
    m_pCurveDlg->SetCurve(m_pCurve);
    m_pAxisDlg->SetAxis(m_pAxis);
    m_pChartDlg->SetSheet(this);
    m_pCurveDlg->SetSheet(this);
    m_pAxisDlg->SetSheet(this);

    // The order fixes the tab positions. The XGRAPH_TAB_ values are used as positions elsewhere,
    // so the two must agree.
    const struct
    {
        CDialog* pPage;
        UINT nTemplate;
        const char* pszText;
    } tabs[] = {{m_pChartDlg, CChartDlg::IDD, "Chart"},
                {m_pAxisDlg, CAxisDlg::IDD, "Axis"},
                {m_pCurveDlg, CCurveDlg::IDD, "Curve"}};
    for (int i = 0; i < 3; ++i)
    {
        if (!tabs[i].pPage->Create(tabs[i].nTemplate, &m_Tab))
            TRACE("CChartPage: the page of the tab \"%s\" could not be made\n", tabs[i].pszText);
        // The tab is inserted even if its page could not be made, which keeps the later positions
        // right; ShowPage passes over a page without a window.
        m_Tab.InsertItem(TCIF_TEXT | TCIF_PARAM, i, tabs[i].pszText, 0,
                         reinterpret_cast<LPARAM>(tabs[i].pPage));
    }
    // Called explicitly because setting the selection by code sends no TCN_SELCHANGE.
    ShowPage(nFirstTab);
    m_Tab.SetCurSel(nFirstTab);
    return TRUE;
}

CWnd* CChartPage::PageOf(int nTab) const
{
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    if (nTab < 0 || !m_Tab.GetSafeHwnd() || !m_Tab.GetItem(nTab, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}

BOOL CChartPage::IsTabRefused(int nTab) const
{
    // The Chart tab is never refused.
    return (nTab == XGRAPH_TAB_AXIS && !m_pAxis) || (nTab == XGRAPH_TAB_CURVE && !m_pCurve);
}

void CChartPage::ShowPage(int nTab)
{
    for (int i = 0; i < m_Tab.GetItemCount(); ++i)
        if (CWnd* pPage = PageOf(i); pPage && pPage->GetSafeHwnd())
            pPage->ShowWindow(SW_HIDE);
    CWnd* pPage = PageOf(nTab);
    if (!pPage || !pPage->GetSafeHwnd())
        return;
    // Moves the page without resizing it, so it keeps the size from its template.
    pPage->SetWindowPos(&CWnd::wndTop, kPageLeft, kPageTop, 0, 0, SWP_NOSIZE);
    pPage->ShowWindow(SW_SHOW);
    // A page without anything to edit is shown greyed when it has to be shown at all.
    pPage->EnableWindow(!IsTabRefused(nTab));
    pPage->ModifyStyle(WS_CAPTION, 0);
    m_nShownTab = nTab;
}

void CChartPage::OnSelChange(NMHDR*, LRESULT* pResult)
{
    // The tab control has already switched when this arrives, so a refused tab has to be switched
    // back.
    const int nTab = m_Tab.GetCurSel();
    if (IsTabRefused(nTab))
        m_Tab.SetCurSel(m_nShownTab); // nothing to edit there: the shown page stays
    else
        ShowPage(nTab);
    *pResult = 0;
}

BOOL CChartPage::ShowTab(int nTab)
{
    if (nTab < 0 || nTab >= m_Tab.GetItemCount() || IsTabRefused(nTab))
        return FALSE;
    m_Tab.SetCurSel(nTab);
    ShowPage(nTab);
    return TRUE;
}

int CChartPage::GetCurrentTab() const
{
    return m_Tab.GetSafeHwnd() ? m_Tab.GetCurSel() : -1;
}

void CChartPage::SelectXAxis(int nIndex)
{
    // The range test also absorbs the -1 of a list without a selection.
    if (m_pGraph && nIndex >= 0 && nIndex < m_pGraph->GetXAxisCount())
        EditAxis(m_pGraph->GetXAxis(nIndex));
}

void CChartPage::SelectYAxis(int nIndex)
{
    if (m_pGraph && nIndex >= 0 && nIndex < m_pGraph->GetYAxisCount())
        EditAxis(m_pGraph->GetYAxis(nIndex));
}

void CChartPage::EditAxis(CXGraphAxis* pAxis)
{
    m_pAxis = pAxis;
    // Before OnInitDialog there is no page yet; the call then just sets the axis the sheet will
    // open with.
    if (m_pAxisDlg)
    {
        m_pAxisDlg->SetAxis(m_pAxis);
        m_pAxisDlg->LoadAxis();
    }
}

void CChartPage::SelectCurve(int nIndex)
{
    if (!m_pGraph || nIndex < 0 || nIndex >= m_pGraph->GetCurveCount())
        return;
    m_pCurve = m_pGraph->GetCurve(nIndex);
    if (m_pCurveDlg)
    {
        m_pCurveDlg->SetCurve(m_pCurve);
        m_pCurveDlg->LoadCurve();
    }
}

BOOL CChartPage::IsSwallowedKey(const MSG* pMsg)
{
    return pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
           (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE);
}

void CChartPage::EndSheet(CChartPage* pSheet, int nResult)
{
    if (pSheet && pSheet->GetSafeHwnd())
        pSheet->EndDialog(nResult);
}
