// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: CPropertySheetTabs, the toolkit tab bar a CPropertySheet shows its page
// captions with until the tab control class exists. A click on a tab asks the sheet to change
// pages; a refused change puts the tab back. User-interface thread only.
#pragma once

#include "core/CString.h"

#include <QPointer>
#include <QTabBar>

#include <vector>

class CPropertySheet;

class CPropertySheetTabs
{
public:
    CPropertySheetTabs(CPropertySheet* pSheet, QWidget* pParent);
    ~CPropertySheetTabs();
    // The height the bar needs with its font.
    int Height() const;
    // Places the bar at a client rectangle of the sheet.
    void Place(int x, int y, int cx, int cy);
    // Shows these captions with tab nCurrent selected, without asking the sheet.
    void Set(const std::vector<CString>& captions, int nCurrent);

private:
    CPropertySheet* m_pSheet;
    QPointer<QTabBar> m_pBar;
};
