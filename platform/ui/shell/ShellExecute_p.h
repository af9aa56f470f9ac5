// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the one way ShellExecute and the help functions hand a URL to the
// desktop's opener, with the record and hooks that tests see (ui/ShellTestHooks.h).
#pragma once

#include "ui/ShellTestHooks.h"

namespace tarvik::ui
{
// Records the request and opens request.strUrl with the desktop's opener (or asks the test
// hook; a headless platform only records unless a test named a stand-in opener). TRUE when it
// was opened. A help request (bHelp) that fails, also later when the opener ends with a failure,
// is reported to the user in a message box naming the page's file. User-interface thread.
bool OpenShellRequest(const AFX_SHELL_REQUEST& request, bool bHelp);
} // namespace tarvik::ui
