// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeChartWnd, the tablespace size chart (see ASizeChartWnd.h).
#include "OracleTools/ASizeChartWnd.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include "core/CResourceException.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/CResourceManager.h"
#include "ui/CRgn.h"
#include "ui/MessageBox.h"

#include <algorithm>
#include <cstdlib>

// Draws a horizontal bar chart with GDI and can fill it with the tablespace usage of an Oracle
// connection. SetRange and AddItem store the data, CalcLayout turns it into row height, label
// width and scale, and painting reads those stored values without recomputing them. CalcLayout
// therefore has to run after the items and the range are set. GridX and BarRect share the same
// origin and scale, which keeps the bars in line with the grid.
IMPLEMENT_DYNCREATE(ASizeChartWnd, CWnd)

BEGIN_MESSAGE_MAP(ASizeChartWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

const COLORREF ASizeChartWnd::kBandColours[3] = {RGB(0, 128, 0), RGB(215, 215, 0), RGB(215, 0, 0)};

namespace
{
constexpr int kLabelLength = 25;
constexpr int kImageWidth = 22;
constexpr UINT kImageBitmap = 273;
constexpr COLORREF kGrey = RGB(170, 170, 170);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The sizes in megabytes from the bytes of the free space and of the segments.
constexpr const char* kTablespaceSelect =
    "SELECT a.tablespace_name,        dt.status,        ROUND(SUM(used), 3),        ROUND(SUM(mb), 0) FROM ( "
    "SELECT tablespace_name,        0 as used,        (SUM(bytes)/1048576) AS MB FROM   SYS.DBA_FREE_SPACE "
    "GROUP BY tablespace_name   union all SELECT tablespace_name,        (SUM(bytes)/1048576) AS used,       "
    " "
    "(SUM(bytes)/1048576) AS MB FROM   sys.dba_segments GROUP BY tablespace_name ) a, sys.dba_tablespaces dt "
    "WHERE a.tablespace_name = dt.tablespace_name GROUP BY a.tablespace_name, status";

// One pen line from (x0, y0) over (x1, y1) to (x2, y2).
void PolyLine3(CDC* pDC, int nWidth, COLORREF colour, CPoint a, CPoint b, CPoint c)
{
    // The old pen is selected back before the local pen is destroyed, because GDI does not delete
    // an object that is still selected.
    CPen pen(PS_SOLID, nWidth, colour);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(a);
    pDC->LineTo(b);
    pDC->LineTo(c);
    pDC->SelectObject(pOld);
}

// Fills [left, right) x [top, bottom) from p at the left edge to q at the right edge in strips.
void GradientPart(CDC* pDC, int left, int right, int top, int bottom, COLORREF p, COLORREF q)
{
    const int w = right - left;
    if (w <= 0)
        return;
    // Wide parts use strips of more than one pixel to limit the number of fills. With w = 300, g
    // is 2: the first strip lies at right - 2, close to q, and the last at right - 300, exactly p.
    const int g = std::max(1, w / 128);
    for (int h = g; h <= w; h += g)
    {
        CBrush brush;
        brush.CreateSolidBrush(ASizeChartWnd::GradientColour(p, q, h, w));
        CBrush* pOld = pDC->SelectObject(&brush);
        pDC->PatBlt(right - h, top, g, bottom - top, PATCOPY);
        pDC->SelectObject(pOld);
    }
}
} // namespace

ASizeChartWnd::ASizeChartWnd()
{
    // The static initialiser registers the window class with the first chart; later charts reuse
    // its result.
    static const BOOL s_bRegistered = []
    {
        WNDCLASS wndClass = {};
        wndClass.style = CS_DBLCLKS;
        wndClass.lpfnWndProc = nullptr; // the default window procedure
        wndClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wndClass.lpszClassName = kClassName;
        return AfxRegisterClass(&wndClass);
    }();
    if (!s_bRegistered)
        AfxThrowResourceException();
    m_font.CreateFont(14, 0, 0, 0, 300, FALSE, FALSE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

ASizeChartWnd::~ASizeChartWnd()
{
    // The items are raw pointers owned by the chart. m_pImageList is not deleted, since it may
    // belong to a caller.
    for (ASizeChartItem* pItem : m_items)
        delete pItem;
    m_font.DeleteObject();
    delete m_pOwnedImages;
}

BOOL ASizeChartWnd::SetRange(float fMinimum, float fMaximum, int nDivisions)
{
    m_fMinimum = fMinimum;
    m_fMaximum = fMaximum;
    if (fMaximum <= fMinimum)
        return FALSE;
    m_nDivisions = nDivisions;
    return TRUE;
}

BOOL ASizeChartWnd::AddItem(const CString& label, int nValue, COLORREF colour, int nImage)
{
    m_items.push_back(new ASizeChartItem(label, nValue, nImage, colour));
    const int nIndex = static_cast<int>(m_items.size()) - 1;
    // The test for -1 comes first, so the first item is taken without using -1 as an index.
    if (m_nLongestLabel < 0 ||
        label.GetLength() > m_items[static_cast<size_t>(m_nLongestLabel)]->m_strLabel.GetLength())
        m_nLongestLabel = nIndex;
    return TRUE;
}

BOOL ASizeChartWnd::SetTitle(const CString& title)
{
    // The title starts as "User", so setting "User" on a new chart is refused too.
    if (title == m_strTitle)
    {
        CString text;
        text.LoadString(429); // "They are the same ,  please input another name!\n"
        AfxMessageBox(text);
        return FALSE;
    }
    m_strTitle = title;
    return TRUE;
}

void ASizeChartWnd::SetBackgroundColor(COLORREF colour)
{
    m_crBackground = colour;
    m_bFillBackground = TRUE;
}

const ASizeChartItem* ASizeChartWnd::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)] : nullptr;
}

const char* ASizeChartWnd::GetTablespaceSelect()
{
    return kTablespaceSelect;
}

CString ASizeChartWnd::FormatLabel(const CString& name, const CString& used, const CString& total)
{
    CString label;
    label.Format("%s (%s /%s MB)", name.GetString(), used.GetString(), total.GetString());
    // Adding 25 blanks makes every text long enough for Left to return exactly 25 characters.
    // "USERS (10.5 /20 MB)" has 19, becomes 44 and is cut to 25, so six blanks remain.
    label += CString(' ', kLabelLength);
    return label.Left(kLabelLength);
}

double ASizeChartWnd::ShareOf(double used, double total)
{
    // The test of total prevents a division by zero. 30 of 40 MB gives 75.
    return used != 0 && total != 0 ? used * 100 / total : 0;
}

int ASizeChartWnd::BandOf(double share)
{
    // The limits belong to the higher band: 49.9 gives 0, 50 gives 1 and 75 gives 2.
    return share < 50 ? 0 : share < 75 ? 1 : 2;
}

BOOL ASizeChartWnd::CalcLayout()
{
    if (m_items.empty())
        return TRUE;
    // Measuring text and client area needs a window. Without one the label width and scale keep
    // their values and only the picture height below can change the row height.
    if (GetSafeHwnd())
    {
        CClientDC dc(this);
        const CSize size =
            dc.GetTextExtent(m_items[static_cast<size_t>(std::max(0, m_nLongestLabel))]->m_strLabel);
        // The row height only grows here, so a small font does not shrink the rows.
        if (size.cy > m_nRowHeight)
            m_nRowHeight = size.cy;
        m_nLabelWidth = size.cx + 4;
        CRect client;
        GetClientRect(&client);
        // The 24 pixels are 4 before the first grid line and 20 after the last. A client width of
        // 500 and a label width of 176 leave 300 pixels, which is 3 per unit for a range of 0 to
        // 100.
        m_fScale = static_cast<float>(client.Width() - (m_nLabelWidth + 24)) / (m_fMaximum - m_fMinimum);
    }
    int cx = 0, cy = 0;
    // A picture may exceed the row by up to two pixels. With rows of 24, a 26 pixel picture
    // changes nothing, while one of 32 raises the rows to 30.
    if (m_pImageList && m_pImageList->GetImageCount() > 0 && m_pImageList->GetIconSize(&cx, &cy) &&
        m_nRowHeight + 2 < cy)
        m_nRowHeight = cy - 2;
    return TRUE;
}

BOOL ASizeChartWnd::LoadTablespaces()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto* pImages = new CImageList;
    pImages->Create(kImageBitmap, kImageWidth, 1, RGB(192, 192, 192));
    // After a repeated load m_pImageList may still point to the list deleted here, so it has to be
    // replaced before anything draws.
    delete m_pOwnedImages;
    m_pOwnedImages = pImages;
    SetImageList(pImages);
    SetRange(0.0f, 100.0f, 4);
    AMainFrameServices* pFrame = TarvikMainFrame();
    AMainFrameServices::ActiveNode node;
    AConnection* pConnection = pFrame && pFrame->GetActiveNode(node) ? node.pConnection : nullptr;
    if (pConnection == nullptr)
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    AStatementRunner runner(pConnection, kTablespaceSelect, 4);
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (AStatementRunner::Row row : rows)
            {
                for (CString& value : row)
                    value.Trim();
                // The statement's total adds free space and segments, while used counts the
                // segments alone. Used 30.5 of 40 gives 76.25: the bar gets length 76 and the
                // band, chosen from the unrounded share, is 2. Empty text converts to 0 and so
                // gives a share of 0.
                const double total = std::atof(row[3].GetString());
                const double used = std::atof(row[2].GetString());
                const double share = ShareOf(used, total);
                AddItem(FormatLabel(row[0], row[2], row[3]), static_cast<int>(share),
                        kBandColours[BandOf(share)], row[1] == "ONLINE" ? 0 : 1);
            }
            return true;
        });
    util.SetCursor(IDC_ARROW);
    if (end != AStatementRunner::kDone)
        return FALSE;
    // The layout comes after the rows because it measures the longest label among them.
    return CalcLayout();
}

int ASizeChartWnd::GridX(int i) const
{
    return m_nLabelWidth + static_cast<int>(i * (m_fMaximum - m_fMinimum) * m_fScale / m_nDivisions) + 4;
}

std::vector<CString> ASizeChartWnd::GetScaleTexts() const
{
    std::vector<CString> texts;
    for (int i = 0; i <= m_nDivisions; ++i)
    {
        CString text;
        // The cast drops fractions: 8 divisions of 0 to 100 would label the first step 12, not
        // 12.5.
        text.Format("%d", static_cast<int>((m_fMaximum - m_fMinimum) * i / m_nDivisions + m_fMinimum));
        if (m_bPercent)
            text += "%";
        texts.push_back(text);
    }
    return texts;
}

CRect ASizeChartWnd::BarRect(int nIndex) const
{
    const ASizeChartItem* pItem = GetItem(nIndex);
    const int nValue = pItem ? pItem->m_nValue : 0;
    // The right edge falls on the grid position of the value: label width 176, scale 3 and value
    // 50 give 181 to 330, and 330 is also GridX(2) with 4 divisions. The 4 pixels above and below
    // separate the bars. An unknown index counts as value 0.
    return CRect(m_nLabelWidth + 5, m_nTopMargin + nIndex * m_nRowHeight + 4,
                 m_nLabelWidth + 4 + static_cast<int>((nValue - m_fMinimum) * m_fScale),
                 m_nTopMargin + (nIndex + 1) * m_nRowHeight - 4);
}

COLORREF ASizeChartWnd::GradientColour(COLORREF p, COLORREF q, int h, int w)
{
    // The two cases keep the difference from being negative, so the division rounds towards Q
    // either way. From P = 0 to Q = 255, h = 50 of w = 100 gives 255 - 127 = 128; h = w gives P
    // itself.
    auto component = [h, w](int nP, int nQ)
    { return nP >= nQ ? nQ + (nP - nQ) * h / w : nQ - (nQ - nP) * h / w; };
    return RGB(component(GetRValue(p), GetRValue(q)), component(GetGValue(p), GetGValue(q)),
               component(GetBValue(p), GetBValue(q)));
}

void ASizeChartWnd::DrawBar3D(CDC* pDC, CRect rect, COLORREF colour, COLORREF highlight, BOOL bShadow)
{
    // For value 0 with minimum 0, BarRect returns a width of -1; two pixels keep such an item
    // visible. The rectangle is a copy, so the caller's stays unchanged.
    if (rect.Width() < 1)
        rect.right = rect.left + 2;
    else if (rect.Height() < 1)
        rect.top -= 2;
    const int nThird = rect.left + rect.Width() / 3;
    GradientPart(pDC, rect.left, nThird, rect.top, rect.bottom, colour, highlight);
    GradientPart(pDC, nThird, rect.right, rect.top, rect.bottom, highlight, colour);
    CPen outline(PS_SOLID, 2, colour);
    CPen* pOldPen = pDC->SelectObject(&outline);
    // The null brush keeps Rectangle from filling over the gradient just drawn.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(&rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    if (bShadow)
    {
        // Two lines, each a pixel further out and the outer one lighter, let the shadow fade.
        PolyLine3(pDC, 2, kGrey, CPoint(rect.left, rect.bottom + 1), CPoint(rect.right + 1, rect.bottom + 1),
                  CPoint(rect.right + 1, rect.top));
        PolyLine3(pDC, 2, RGB(190, 190, 190), CPoint(rect.left + 1, rect.bottom + 2),
                  CPoint(rect.right + 2, rect.bottom + 2), CPoint(rect.right + 2, rect.top + 1));
    }
}

void ASizeChartWnd::DrawTitle(CDC* pDC)
{
    CRect cell(4 + m_nTextMargin, 0, m_nLabelWidth - m_nTextMargin, m_nTopMargin);
    pDC->DrawText(m_strTitle, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void ASizeChartWnd::DrawScale(CDC* pDC)
{
    const std::vector<CString> texts = GetScaleTexts();
    for (int i = 0; i <= m_nDivisions; ++i)
    {
        const int x = GridX(i);
        CRect cell(x - 46, 2, x + 50, 30);
        pDC->DrawText(texts[static_cast<size_t>(i)], &cell, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }
}

void ASizeChartWnd::DrawGrid(CDC* pDC, const CRect& client)
{
    struct Stroke
    {
        int dx;
        COLORREF colour;
    };
    // Four adjacent one-pixel lines form one grid line: white at x, the grid colour on both sides
    // and grey at x + 2 as its shadow.
    const Stroke strokes[] = {{0, kWhite}, {-1, m_crGrid}, {1, m_crGrid}, {2, kGrey}};
    for (int i = 0; i <= m_nDivisions; ++i)
    {
        const int x = GridX(i);
        for (const Stroke& stroke : strokes)
        {
            CPen pen(PS_SOLID, 1, stroke.colour);
            CPen* pOld = pDC->SelectObject(&pen);
            pDC->MoveTo(x + stroke.dx, m_nTopMargin - 4);
            pDC->LineTo(x + stroke.dx, client.bottom - 1);
            pDC->SelectObject(pOld);
        }
    }
}

void ASizeChartWnd::DrawLabel(CDC* pDC, int nIndex)
{
    const ASizeChartItem* pItem = m_items[static_cast<size_t>(nIndex)];
    CRect cell(4 + m_nTextMargin, m_nTopMargin + nIndex * m_nRowHeight, m_nLabelWidth - m_nTextMargin,
               m_nTopMargin + (nIndex + 1) * m_nRowHeight);
    const int nImages = m_pImageList ? m_pImageList->GetImageCount() : 0;
    if (nImages > 0)
    {
        int cx = 0, cy = 0;
        m_pImageList->GetIconSize(&cx, &cy);
        // An image index outside the list falls back to the first picture.
        const int nImage = pItem->m_nImage >= 0 && pItem->m_nImage < nImages ? pItem->m_nImage : 0;
        m_pImageList->Draw(pDC, nImage, CPoint(cell.left, cell.top + (cell.Height() - cy) / 2 + 1),
                           ILD_TRANSPARENT);
        // Moves the text start past the picture; without pictures the label begins at the cell's
        // edge.
        cell.left += cx + m_nTextMargin;
    }
    pDC->DrawText(pItem->m_strLabel, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void ASizeChartWnd::DrawNormal(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    if (clip.IsRectEmpty())
        return;
    CRect client;
    GetClientRect(&client);
    // Filled before the test for items, so an empty chart still shows its background.
    if (m_bFillBackground)
        pDC->FillSolidRect(&client, m_crBackground);
    if (m_items.empty())
        return;
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_font);
    DrawTitle(pDC);
    DrawScale(pDC);
    // The grid goes first so that the bars cover its lines.
    DrawGrid(pDC, client);
    for (int i = 0; i < GetItemCount(); ++i)
    {
        DrawLabel(pDC, i);
        DrawBar3D(pDC, BarRect(i), m_items[static_cast<size_t>(i)]->m_colour, kWhite, TRUE);
    }
    pDC->SelectObject(pOldFont);
    pDC->DrawEdge(&client, EDGE_ETCHED, BF_RECT);
}

BOOL ASizeChartWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    // TRUE tells Windows that the background is done. DrawNormal fills it instead, which avoids a
    // flash between erasing and drawing.
    return TRUE;
}

void ASizeChartWnd::OnPaint()
{
    // Constructing CPaintDC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CRgn clip;
    clip.CreateRectRgnIndirect(&client);
    dc.SelectClipRgn(&clip);
    if (m_bDoubleBuffer)
    {
        CMemDC memory(&dc, &client);
        DrawNormal(&memory);
    }
    else
        DrawNormal(&dc);
}
