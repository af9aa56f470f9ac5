// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): a scrolling view over a 1200 x 900 drawing of the
// document's colour, with a grid to show the scrolling; every paint is counted.
#pragma once

#include "ui/CScrollView.h"

class CMdiDemoView : public CScrollView
{
    DECLARE_DYNCREATE(CMdiDemoView)
public:
    static int s_nPaints;
    static bool s_bQuitAfterPaint; // the first paint closes the main window (unattended runs)
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
};
