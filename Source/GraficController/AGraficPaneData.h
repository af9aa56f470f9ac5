// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AGraficPaneData, the data of a chart sub-pane (a tab with AGraficControllerView
// below a report's list): the statement and its cursor, the chart type and the axis titles. A
// class may set the chart's looks (SetupChart) and fill it itself (FillChart); otherwise the view
// charts the statement's label and value columns. Its parent report owns it. User-interface
// thread only.
#pragma once

#include "EditController/APaneData.h"

#include "core/CString.h"

class ACursor;
class AGraficControllerView;
class CChartCtrl;

class AGraficPaneData : public APaneData
{
public:
    // The chart defaults: sub-pane kind 2 (chart), no cursor, empty statement and title, caption
    // "Listcontrol window", icon 5268, owned by its view, layout 1, axis titles "X Axis" and
    // "Y Axis"; the parent (may be null) becomes the owner.
    explicit AGraficPaneData(APaneData* pParent = nullptr);
    // Deletes the cursor.
    ~AGraficPaneData() override;

    // Sets the chart's looks; nothing in the base.
    virtual void SetupChart(CChartCtrl* pChart) { (void)pChart; }
    // Fills the chart and returns TRUE; the base fills nothing and returns FALSE (the view then
    // charts the statement's two columns).
    virtual BOOL FillChart(AGraficControllerView* pView, CChartCtrl* pChart)
    {
        (void)pView;
        (void)pChart;
        return FALSE;
    }

    // Stores the cursor (owned; a new one replaces the old) and the statement.
    void SetCursorAndStatement(ACursor* pCursor, const char* pszStatement);
    ACursor* GetCursor() const { return m_pCursor; }
    void SetXAxisTitle(const CString& title) { m_strXAxisTitle = title; }
    const CString& GetXAxisTitle() const { return m_strXAxisTitle; }
    void SetYAxisTitle(const CString& title) { m_strYAxisTitle = title; }
    const CString& GetYAxisTitle() const { return m_strYAxisTitle; }

    AGraficPaneData(const AGraficPaneData&) = delete;
    AGraficPaneData& operator=(const AGraficPaneData&) = delete;

protected:
    // What the concrete classes set: title and caption (string nName), icon 5269 not owned by
    // its view, the chart type, the axis titles and the text and plot colour of the set-up.
    void SetUpChartData(UINT nName, int nChartType, const CString& xTitle, const CString& yTitle,
                        const CString& setupTitle, COLORREF plotColour);
    // The set-up every chart of the toolbox has: title band on, footer off, legend on, the
    // centred title text and the plot colour of SetUpChartData.
    void ApplyCommonSetup(CChartCtrl* pChart) const;

private:
    ACursor* m_pCursor = nullptr; // owned
    CString m_strXAxisTitle;
    CString m_strYAxisTitle;
    CString m_strSetupTitle;
    COLORREF m_plotColour = RGB(255, 255, 255);
};
