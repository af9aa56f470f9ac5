// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: answering the document manager's file prompt (File Open, Save As)
// without a dialog. Only tests use this header. No Qt.
#pragma once

#include "core/CString.h"

#include <functional>

class CDocTemplate;

// Receives the proposed name (to be replaced by the chosen path), whether it is the open
// prompt, and the template; returns TRUE for a choice, FALSE for Cancel. Installed, it answers
// every prompt; an empty function removes it. Returns the hook installed before.
typedef std::function<BOOL(CString& fileName, BOOL bOpenFileDialog, CDocTemplate* pTemplate)>
    AFX_DOCPROMPT_HOOK;
AFX_DOCPROMPT_HOOK AfxSetDocPromptHook(AFX_DOCPROMPT_HOOK hook);
