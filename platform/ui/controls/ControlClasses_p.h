// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the list of the standard control classes that every process has
// registered from the start ("Button", "Edit", "msctls_updown32" ...). Each control's own file
// defines the function that gives its class record; WindowClassRegistry registers the list when
// its table is made. Adding a class: declare its function here and add one line to the list.
#pragma once

#include "ui/WinUser.h"

#include <vector>

namespace tarvik::ui
{
// ---- One function per control class (defined in the control's XxxControl.cpp) ----
WNDCLASS EditControlClass();
WNDCLASS ButtonControlClass();
WNDCLASS StaticControlClass();
WNDCLASS ScrollBarControlClass();
WNDCLASS UpDownControlClass();
WNDCLASS ProgressControlClass();
WNDCLASS TrackbarControlClass();
WNDCLASS TreeViewControlClass();
WNDCLASS TabControlClass();
WNDCLASS ToolTipControlClass();
WNDCLASS DateTimeControlClass();
WNDCLASS MonthCalControlClass();
WNDCLASS RichEditControlClass();
WNDCLASS ListBoxControlClass();
WNDCLASS ComboListBoxControlClass();
WNDCLASS ComboBoxControlClass();
WNDCLASS HeaderControlClass();
WNDCLASS ListViewControlClass();
WNDCLASS ComboBoxExControlClass();

// All standard control classes, in no particular order.
inline std::vector<WNDCLASS> StandardControlClasses()
{
    return {
        EditControlClass(),     ButtonControlClass(),   StaticControlClass(),        ScrollBarControlClass(),
        UpDownControlClass(),   ProgressControlClass(), TrackbarControlClass(),      TreeViewControlClass(),
        TabControlClass(),      ToolTipControlClass(),  DateTimeControlClass(),      MonthCalControlClass(),
        RichEditControlClass(), ListBoxControlClass(),  ComboListBoxControlClass(),  ComboBoxControlClass(),
        HeaderControlClass(),   ListViewControlClass(), ComboBoxExControlClass(),
    };
}
} // namespace tarvik::ui
