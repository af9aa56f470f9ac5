// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarTab, the work bar dialog's tab control (control 1006) with the Project,
// Adaptor templates and FTP Server pages. It erases no background and paints itself through a
// memory device context filled with the button face colour, so it never flickers while the bar
// is resized. UI thread only.
#pragma once

#include "Dialogs/Controls/CTabCtrlSSL.h"

class AWorkBarTab : public CTabCtrlSSL
{
    DECLARE_DYNAMIC(AWorkBarTab)
public:
    AWorkBarTab();
    ~AWorkBarTab() override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
