// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: COLORREF values as the toolkit's colours and back, for the controls and
// dialogs that hand colours to widgets.
#pragma once

#include "core/WinTypes.h"

#include <QColor>

namespace tarvik::ui
{
inline QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline COLORREF FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}
} // namespace tarvik::ui
