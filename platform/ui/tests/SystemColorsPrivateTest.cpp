// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the system colours the toolkit's palette gives: the desktop and the application
// workspace (the MDI client areas) are the palette's mid and dark shades, not black.
#include "WindowTestSupport.h"

#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <QApplication>
#include <QPalette>

namespace
{
COLORREF PaletteColour(QPalette::ColorRole role)
{
    const QColor c = QApplication::palette().color(QPalette::Active, role);
    return RGB(c.red(), c.green(), c.blue());
}
} // namespace

// The MDI client area and its logo were painted black: both colours were fixed black defaults.
TEST_F(UiTest, DesktopAndWorkspaceColoursComeFromThePalette)
{
    EXPECT_EQ(::GetSysColor(COLOR_BACKGROUND), PaletteColour(QPalette::Mid));
    EXPECT_EQ(::GetSysColor(COLOR_APPWORKSPACE), PaletteColour(QPalette::Dark));
    EXPECT_NE(::GetSysColor(COLOR_DESKTOP), RGB(0, 0, 0));
    EXPECT_NE(::GetSysColor(COLOR_APPWORKSPACE), RGB(0, 0, 0));
}
