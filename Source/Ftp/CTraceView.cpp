// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the FTP trace line into the output bar's FTP pane.
#include "Ftp/CTraceView.h"

#include "Services/AMainFrameServices.h"
#include "DockableWindow/AOutputBar.h"

void CTraceView::PrintLine(int, const CString& text)
{
    AMainFrameServices* pFrame = TarvikMainFrame();
    AOutputBar* pBar = pFrame ? pFrame->GetOutputBar() : nullptr;
    if (pBar == nullptr)
        return;
    pBar->ShowFTPPane();
    pBar->AddFTPMessage(&text);
}
