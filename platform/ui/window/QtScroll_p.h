// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the scroll code (SB_*) of a toolkit slider action, for the scroll-bar
// control and the scroll bars of windows, which both report WM_HSCROLL/WM_VSCROLL.
#pragma once

#include "core/WinMessages.h"

#include <QAbstractSlider>

namespace tarvik::ui
{
// -1 for an action that has no scroll code.
inline int ScrollCodeOfSliderAction(int qtAction)
{
    switch (qtAction)
    {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return -1;
    }
}
} // namespace tarvik::ui
