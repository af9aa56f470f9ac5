// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CLegendWnd, the chart control's legend: a list of point entries (one per point
// of series 0) and a list of series entries (one per series), of which one is shown, laid out in
// centred rows (top and bottom legends) or columns (left and right legends). It tells the control
// the size it needs within its size limits. UI thread only.
#pragma once

#include "Chart/CChartWndBase.h"
#include "Chart/CLegendText.h"

#include "core/CSize.h"

#include <memory>
#include <vector>

class CLegendWnd : public CChartWndBase
{
public:
    CLegendWnd();
    ~CLegendWnd() override;

    // A series entry (AddText) or a point entry (AddPointText) with that text and marker colour,
    // appended to its list.
    void AddText(LPCTSTR lpszText, COLORREF color);
    void AddPointText(LPCTSTR lpszText, COLORREF color);
    // Destroys the point entry at nIndex; nothing for an index outside the list.
    void RemovePointText(int nIndex);
    // Destroys every entry of both lists.
    void RemoveAll();

    // TRUE: the point entries are shown, FALSE: the series entries.
    void ShowPointEntries(BOOL bShow) { m_bShowPoints = bShow; }
    BOOL GetShowPointEntries() const { return m_bShowPoints; }
    // 0 top, 1 bottom, 2 left, 4 right; 2 and 4 arrange the entries in columns.
    void SetPosition(int nPosition) { m_nPosition = nPosition; }
    int GetPosition() const { return m_nPosition; }
    // Percent of the layout area's width (left and right legends) or height (the others) the
    // legend may take; each taken as a byte and capped at 100.
    void SetSizeLimits(int nWidthPercent, int nHeightPercent);
    int GetWidthLimit() const { return m_nWidthLimit; }
    int GetHeightLimit() const { return m_nHeightLimit; }

    // The size the shown entries need within the layout rectangle (SetLayoutRect): 0 x 0 when
    // there is none, when not one line of them fits, or when it exceeds the size limit.
    CSize CalcSize() const;
    void CalcSize(RECT* pRect) const;

    // Remembers size and face for new entries and gives every entry the font, then itself.
    int SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags) override;
    // Every entry and its marker, then the legend itself.
    COLORREF SetBkColor(COLORREF color) override;
    // Fills the client rectangle and places the shown entries in it (the others are hidden),
    // drawing each into pDC at its place. When not one line of entries fits, none is shown.
    void Draw(CDC* pDC) override;

    int GetPointEntryCount() const { return static_cast<int>(m_points.size()); }
    int GetSeriesEntryCount() const { return static_cast<int>(m_series.size()); }
    // Null outside the list.
    CLegendText* GetPointEntry(int nIndex) const;
    CLegendText* GetSeriesEntry(int nIndex) const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The widest entry, the first one's height and their count, of the shown list.
    struct Metrics
    {
        int w = 0;
        int h = 0;
        int n = 0;
    };
    // Where the shown entries go in a W x H area: f entries per line (row or column), lines
    // lines; f 0 when nothing fits.
    struct Arrangement
    {
        int f = 0;
        int nLines = 0;
        int nWidth = 0;  // needed width
        int nHeight = 0; // needed height
    };
    std::unique_ptr<CLegendText> CreateEntry(LPCTSTR lpszText, COLORREF color);
    const std::vector<std::unique_ptr<CLegendText>>& Shown() const
    {
        return m_bShowPoints ? m_points : m_series;
    }
    Metrics Measure() const;
    Arrangement Arrange(const Metrics& metrics, int W, int H) const;
    bool InColumns() const { return m_nPosition == 2 || m_nPosition == 4; }

    std::vector<std::unique_ptr<CLegendText>> m_points;
    std::vector<std::unique_ptr<CLegendText>> m_series;
    BOOL m_bShowPoints = TRUE;
    BYTE m_nEntryFontSize = 0;
    CString m_strEntryFontFace;
    int m_nPosition = 1;
    int m_nWidthLimit = 100;
    int m_nHeightLimit = 100;
};
