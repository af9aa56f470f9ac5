// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ATabCtrl, the tab control with dialog pages as the administration forms use
// it: a CTabCtrlSSL with a message map of its own (empty so far). User-interface thread only.
#pragma once

#include "Dialogs/Controls/CTabCtrlSSL.h"

class ATabCtrl : public CTabCtrlSSL
{
    DECLARE_DYNAMIC(ATabCtrl)
public:
    ATabCtrl();
    ~ATabCtrl() override;

protected:
    DECLARE_MESSAGE_MAP()
};
