// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window tabs: TTabItem, one tab of a TTabWnd: the window the tab shows (a view or a splitter,
// not owned), the caption (a static control laid over the tab, owned) and the tab's left and
// right x as last painted. Owned by its tab window. User-interface thread only.
#pragma once

#include "ui/CStatic.h"

class CWnd;

class TTabItem
{
public:
    // Makes the caption: a centred static with the label, child of pTabWnd, id 0xFFFF.
    TTabItem(CWnd* pTabWnd, CWnd* pWnd, LPCTSTR lpszLabel);
    virtual ~TTabItem();

    CWnd* m_pWnd = nullptr; // the tab's window
    CStatic m_caption;
    int m_nLeft = 0;  // x of the tab's left edge, as last painted
    int m_nRight = 0; // x of the tab's right edge, as last painted
};
