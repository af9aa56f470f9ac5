// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The modal-dialog rendering of the dialog screenshot tools (see DialogScreenshotRun.h).
#include "DialogScreenshotRun.h"

#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <utility>

DialogScreenshotRun::DialogScreenshotRun(std::string folder) : m_folder(std::move(folder)) {}

DialogScreenshotRun::~DialogScreenshotRun()
{
    AfxSetModalLoopHook({});
}

void DialogScreenshotRun::RenderNextAs(const std::string& name, std::function<void(CWnd*)> prepare)
{
    AfxSetModalLoopHook(
        [this, name, prepare = std::move(prepare)](CWnd* pWnd)
        {
            if (prepare)
                prepare(pWnd);
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, m_folder + "/" + name))
                ++m_nFailures;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
}
