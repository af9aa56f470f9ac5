// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: facts about the window toolkit underneath.
#include "ui/UiPlatform.h"

#include <QtGlobal>

CString AfxGetToolkitVersion()
{
    return CString("Qt ") + qVersion();
}
