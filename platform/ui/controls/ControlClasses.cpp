// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the MFC class of each standard control class (see ControlClasses_p.h), which
// CWnd::FromHandle gives the temporary object of a control window that has no CWnd of its own.
#include "ui/controls/ControlClasses_p.h"

#include "ui/CAnimateCtrl.h"
#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDateTimeCtrl.h"
#include "ui/CEdit.h"
#include "ui/CHeaderCtrl.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"
#include "ui/CMonthCalCtrl.h"
#include "ui/CProgressCtrl.h"
#include "ui/CRichEditCtrl.h"
#include "ui/CScrollBar.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CTabCtrl.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CTreeCtrl.h"

#include <strings.h>

namespace tarvik::ui
{
namespace
{
template <class T> ControlObjectClass objectClass(LPCTSTR lpszClassName)
{
    return {lpszClassName, typeid(T), [] { return static_cast<CWnd*>(new T); }};
}
} // namespace

const ControlObjectClass* FindControlObjectClass(LPCTSTR lpszClassName)
{
    static const ControlObjectClass kClasses[] = {
        objectClass<CButton>(WC_BUTTON),
        objectClass<CEdit>(WC_EDIT),
        objectClass<CStatic>(WC_STATIC),
        objectClass<CScrollBar>(WC_SCROLLBAR),
        objectClass<CListBox>(WC_LISTBOX),
        objectClass<CListBox>("ComboLBox"), // the drop-down list of a combo box
        objectClass<CComboBox>(WC_COMBOBOX),
        objectClass<CComboBoxEx>(WC_COMBOBOXEX),
        objectClass<CSpinButtonCtrl>(UPDOWN_CLASS),
        objectClass<CProgressCtrl>(PROGRESS_CLASS),
        objectClass<CSliderCtrl>(TRACKBAR_CLASS),
        objectClass<CTreeCtrl>(WC_TREEVIEW),
        objectClass<CTabCtrl>(WC_TABCONTROL),
        objectClass<CToolTipCtrl>(TOOLTIPS_CLASS),
        objectClass<CDateTimeCtrl>(DATETIMEPICK_CLASS),
        objectClass<CMonthCalCtrl>(MONTHCAL_CLASS),
        objectClass<CRichEditCtrl>(RICHEDIT_CLASS),
        objectClass<CHeaderCtrl>(WC_HEADER),
        objectClass<CListCtrl>(WC_LISTVIEW),
        objectClass<CAnimateCtrl>(ANIMATE_CLASS),
    };
    if (!lpszClassName || IS_INTRESOURCE(lpszClassName))
        return nullptr;
    for (const ControlObjectClass& entry : kClasses)
    {
        if (strcasecmp(entry.lpszClassName, lpszClassName) == 0)
            return &entry;
    }
    return nullptr;
}
} // namespace tarvik::ui
