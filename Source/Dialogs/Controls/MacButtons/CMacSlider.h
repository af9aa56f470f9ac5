// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacSlider, the kit's flat slider. A trackbar (CSliderCtrl)
// drawn in three colours of its own: the channel, the thumb and the tick marks. It reports the
// user's moves as any trackbar does (WM_HSCROLL/WM_VSCROLL, NM_RELEASEDCAPTURE when the thumb is
// let go). Attached to a template control with DDX_Control. UI thread only.
#pragma once

#include "ui/CSliderCtrl.h"

class CMacSlider : public CSliderCtrl
{
    DECLARE_DYNAMIC(CMacSlider)
public:
    CMacSlider();
    ~CMacSlider() override;

    // Each takes effect at once when the window exists and is kept for a window made later.
    void SetChannelColour(COLORREF cr);
    void SetThumbColour(COLORREF cr);
    void SetTicColour(COLORREF cr);
    COLORREF GetChannelColour() const { return m_colours[0]; }
    COLORREF GetThumbColour() const { return m_colours[1]; }
    COLORREF GetTicColour() const { return m_colours[2]; }

protected:
    void PreSubclassWindow() override;

private:
    void ApplyColour(int nPart);

    COLORREF m_colours[3] = {CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT}; // channel, thumb, ticks
};
