// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AGraficView, a chart view of the Oracle database monitor. So far it keeps the
// refresh interval in seconds that the frame's interval switcher gives it; the charts come with the
// monitor itself. No Qt; user-interface thread only.
#pragma once

#include "ui/CView.h"

class AGraficView : public CView
{
    DECLARE_DYNCREATE(AGraficView)
public:
    AGraficView();
    ~AGraficView() override;

    // The refresh interval of the chart, in seconds.
    virtual void SetRefreshSeconds(int nSeconds);
    int GetRefreshSeconds() const { return m_nRefreshSeconds; }

protected:
    void OnDraw(CDC* pDC) override;

    int m_nRefreshSeconds = 15;
};
