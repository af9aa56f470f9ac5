// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the list of the standard control classes that every process has
// registered from the start ("Button", "Edit", "msctls_updown32" ...). Each control's own file
// defines the function that gives its class record; WindowClassRegistry registers the list when
// its table is made, and CWnd::FromHandle makes a window of such a class an object of its MFC
// class (FindControlObjectClass). Adding a class: declare its function here, add one line to the
// list and one to the object classes in ControlClasses.cpp.
#pragma once

#include "ui/WinUser.h"

#include <typeinfo>
#include <vector>

class CWnd;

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
WNDCLASS AnimateControlClass();

// All standard control classes, in no particular order.
inline std::vector<WNDCLASS> StandardControlClasses()
{
    return {
        EditControlClass(),     ButtonControlClass(),   StaticControlClass(),       ScrollBarControlClass(),
        UpDownControlClass(),   ProgressControlClass(), TrackbarControlClass(),     TreeViewControlClass(),
        TabControlClass(),      ToolTipControlClass(),  DateTimeControlClass(),     MonthCalControlClass(),
        RichEditControlClass(), ListBoxControlClass(),  ComboListBoxControlClass(), ComboBoxControlClass(),
        HeaderControlClass(),   ListViewControlClass(), ComboBoxExControlClass(),   AnimateControlClass(),
    };
}

// The MFC class of a standard control class ("Button" is a CButton, "SysListView32" a CListCtrl).
struct ControlObjectClass
{
    LPCTSTR lpszClassName;      // the window class
    const std::type_info& type; // the MFC class
    CWnd* (*make)();            // a new object of that class, attached to no window
};
// The MFC class of the window class lpszClassName (ASCII case ignored); nullptr for a class that
// is not a standard control (frames, dialogs, the program's own classes).
const ControlObjectClass* FindControlObjectClass(LPCTSTR lpszClassName);
} // namespace tarvik::ui
