// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's part in the script hot keys. For now the frame has no scripts
// bound to keys (they come with the hot-key editing and the script commands), so running the
// script of a captured key finds none and does nothing.
#include "CMainFrame.h"

void CMainFrame::RunAdaptorForKey(int) {}
