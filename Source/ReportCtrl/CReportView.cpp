// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportView, the view around a report control with its fitting commands.
#include "ReportCtrl/CReportView.h"

#include "AMenu/AMenu.h"

#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

#include "core/Diagnostics.h"
#include "ui/CClientDC.h"
#include "core/CCmdUI.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
constexpr UINT kSave = 32857;
constexpr UINT kSaveAs = 32970;
constexpr int kCellText = 80;        // buffer of one cell text read for fitting
constexpr int kWholeCellText = 4096; // buffer of GetCellText
constexpr UINT kFitStrings[] = {1595, 1596, 1597, 1598};
} // namespace

IMPLEMENT_DYNCREATE(CReportView, AView)

BEGIN_MESSAGE_MAP(CReportView, AView)
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ERASEBKGND()
ON_COMMAND(kSave, OnSave)
ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
ON_COMMAND(kSaveAs, OnSave)
ON_UPDATE_COMMAND_UI(kSaveAs, OnUpdateSave)
ON_COMMAND_RANGE(ID_REPORT_FIT_BEST, ID_REPORT_FIT_CONSTANT, OnFitColumns)
END_MESSAGE_MAP()

CReportView::CReportView()
{
    GetViewTag().SetKind(4);
}

CReportView::~CReportView() = default;

void CReportView::OnInitialUpdate()
{
    AView::OnInitialUpdate();
    if (m_bCreated)
        return;
    CRect rect;
    GetClientRect(&rect);
    // A control that cannot be made leaves an empty view; the next update tries again.
    if (!m_wndReport.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, 0))
    {
        TRACE("CReportView: the report control cannot be created\n");
        return;
    }
    m_wndReport.SetReportView(this);
    m_bCreated = TRUE;
}

void CReportView::OnDraw(CDC* /*pDC*/) {}

BOOL CReportView::DestroyWindow()
{
    return AView::DestroyWindow();
}

void CReportView::OnSize(UINT nType, int cx, int cy)
{
    AView::OnSize(nType, cx, cy);
    if (m_bCreated)
        m_wndReport.MoveWindow(0, 0, cx, cy, TRUE);
}

void CReportView::OnSetFocus(CWnd* pOldWnd)
{
    AView::OnSetFocus(pOldWnd);
    if (m_bCreated)
        m_wndReport.SetFocus();
}

BOOL CReportView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CReportView::OnSave() {}

void CReportView::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CReportView::AddContextMenuItems(AMenu* /*pMenu*/) {}

void CReportView::CollapseItem(int /*iRow*/) {}

int CReportView::ExpandItem(int /*iRow*/)
{
    return -1;
}

BOOL CReportView::ShowContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    const int iFirst = m_wndReport.GetFirstSelectedItem();
    if (m_wndReport.GetNextSelectedItem(iFirst) != -2)
        return FALSE;
    AMenu menu;
    for (UINT i = 0; i < 4; ++i)
        menu.AppendCommand(ID_REPORT_FIT_BEST + i, kFitStrings[i]);
    AddContextMenuItems(&menu);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
    return TRUE;
}

int CReportView::GetFitWidth(UINT nCommand, int iColumn)
{
    if (nCommand == ID_REPORT_FIT_CONSTANT)
        return 100;
    CHeaderCtrl* pHeader = m_wndReport.GetHeaderCtrl();
    char szCaption[256] = {};
    HDITEM item = {};
    item.mask = HDI_TEXT;
    item.pszText = szCaption;
    item.cchTextMax = sizeof szCaption;
    pHeader->GetItem(iColumn, &item);
    auto extent = [this](const CString& strText)
    {
        CClientDC dc(this);
        return dc.GetTextExtent(strText).cx;
    };
    const int nCaption = extent(CString(szCaption) + "  ");
    if (nCommand == ID_REPORT_FIT_HEADER)
        return nCaption;
    int nWidest = 0;
    CString strWidest;
    for (int i = 0; i < m_wndReport.GetItemCount(); ++i)
    {
        char szText[kCellText] = {};
        m_wndReport.GetItemText(i, iColumn, szText, kCellText);
        if (szText[0] == '\0')
            continue;
        const int n = extent(szText);
        if (n > nWidest)
        {
            nWidest = n;
            strWidest = szText;
        }
    }
    if (nCommand == ID_REPORT_FIT_VALUES)
        return m_wndReport.GetItemCount() == 0 ? 0 : extent(strWidest + "  ");
    return std::max(nCaption, nWidest);
}

void CReportView::OnFitColumns(UINT nCommand)
{
    // Column numbers run over the header items; with hidden or moved columns the numbering is
    // the header's, as it always was.
    for (int c = 0; c < m_wndReport.GetHeaderCtrl()->GetItemCount(); ++c)
        m_wndReport.SetColumnWidth(c, GetFitWidth(nCommand, c));
}

void CReportView::SetUpReport(CImageList& images, UINT nBitmap, const std::vector<CString>& captions,
                              const std::vector<int>& widths, int nImageColumns)
{
    CReportCtrl& report = m_wndReport;
    report.ModifyStyle(0, RCS_SHOWSELALWAYS | RCS_HGRIDLINES | RCS_VGRIDLINES | RCS_GRIDTOBOTTOM);
    if (images.GetSafeHandle() == nullptr)
        images.Create(nBitmap, 16, 1, RGB(255, 0, 255));
    if (images.GetSafeHandle() != nullptr)
        report.SetImageList(&images);
    report.InsertColor(0, RGB(192, 216, 192));
    report.InsertColor(1, ::GetSysColor(COLOR_GRAYTEXT));
    report.InsertColor(2, RGB(192, 192, 208));
    report.InsertColor(3, RGB(0, 64, 128));
    const int nColumns = static_cast<int>(captions.size());
    auto width = [&widths](int i)
    { return i < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(i)] : 100; };
    for (int i = 0; i < nColumns; ++i)
    {
        REPORTCOLUMN column;
        column.nFormat = i < std::max(nImageColumns, 1) ? 0x5090800 : 0x4000;
        column.iWidth = width(i);
        column.lpszText = captions[static_cast<size_t>(i)];
        report.DefineColumn(i, &column);
    }
    if (!report.LoadColumnLayout("Settings", "ReportCtrl"))
        for (int i = 0; i < nColumns; ++i)
        {
            report.ShowColumn(i, i);
            report.SetColumnWidth(i, width(i));
        }
    report.GetHeaderCtrl()->SetProperty(4, 106);
    report.GetHeaderCtrl()->SetProperty(6, FALSE);
}

CString CReportView::GetCellText(int iItem, int iColumn)
{
    CString text;
    m_wndReport.GetItemText(iItem, iColumn, text.GetBuffer(kWholeCellText), kWholeCellText);
    text.ReleaseBuffer();
    return text;
}

int CReportView::GetCellImage(int iItem, int iColumn)
{
    REPORTITEM item;
    item.mask = RIF_IMAGE;
    item.iItem = iItem;
    item.iSubItem = iColumn;
    return m_wndReport.GetItem(&item) && (item.mask & RIF_IMAGE) ? item.iImage : -1;
}
