// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: InitCommonControls(Ex). The common-control classes are registered with the
// process from the start (WindowClassRegistry), so there is nothing left to do here.
#include "ui/CommCtrl.h"

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce)
{
    return picce != nullptr ? TRUE : FALSE;
}

void WINAPI InitCommonControls() {}
