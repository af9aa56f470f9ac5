// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ATabCtrl (see ATabCtrl.h).
#include "Dialogs/Controls/ATabCtrl.h"

IMPLEMENT_DYNAMIC(ATabCtrl, CTabCtrlSSL)

BEGIN_MESSAGE_MAP(ATabCtrl, CTabCtrlSSL)
END_MESSAGE_MAP()

ATabCtrl::ATabCtrl() = default;
ATabCtrl::~ATabCtrl() = default;
