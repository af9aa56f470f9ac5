// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacSlider, the flat slider (see CMacSlider.h).
#include "Dialogs/Controls/MacButtons/CMacSlider.h"

#include "ui/CommCtrl.h"

IMPLEMENT_DYNAMIC(CMacSlider, CSliderCtrl)

CMacSlider::CMacSlider() = default;

CMacSlider::~CMacSlider() = default;

void CMacSlider::SetChannelColour(COLORREF cr)
{
    m_colours[TBPC_CHANNEL] = cr;
    ApplyColour(TBPC_CHANNEL);
}

void CMacSlider::SetThumbColour(COLORREF cr)
{
    m_colours[TBPC_THUMB] = cr;
    ApplyColour(TBPC_THUMB);
}

void CMacSlider::SetTicColour(COLORREF cr)
{
    m_colours[TBPC_TICS] = cr;
    ApplyColour(TBPC_TICS);
}

void CMacSlider::ApplyColour(int nPart)
{
    if (GetSafeHwnd())
        SendMessage(TBM_SETPARTCOLOR, static_cast<WPARAM>(nPart), static_cast<LPARAM>(m_colours[nPart]));
}

void CMacSlider::PreSubclassWindow()
{
    CSliderCtrl::PreSubclassWindow();
    for (int nPart = TBPC_CHANNEL; nPart <= TBPC_TICS; ++nPart)
        if (m_colours[nPart] != CLR_DEFAULT)
            ApplyColour(nPart);
}
