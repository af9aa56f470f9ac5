// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the progress window of a download and of an upload in the
// middle of their copy offscreen into docs/screenshots/ftp-download-progress.png and
// ftp-upload-progress.png. Run from the source root: build/bin/ftp_progress_screenshot [folder].
#include "Ftp/CProgressDlg.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    struct Shot
    {
        int nAnimation;
        const char* caption;
        const char* status;
        const char* subStatus;
        int nPos;
        const char* file;
    } shots[] = {
        {CProgressDlg::kAnimationDownload, "Receiving pub/releases/tarvik-data.tar.gz",
         "tarvik-data.tar.gz (3686400 of 8601600  bytes transferred)",
         "to: /home/ann/Downloads/tarvik-data.tar.gz", 42, "ftp-download-progress.png"},
        {CProgressDlg::kAnimationUpload, "Sending /home/ann/site/index.html",
         "/home/ann/site/index.html (12288 of 16384  bytes transferred)", "to: site/index.html", 75,
         "ftp-upload-progress.png"},
    };
    int failures = 0;
    for (const Shot& shot : shots)
    {
        CProgressDlg dlg;
        dlg.m_nAnimationId = shot.nAnimation;
        if (!dlg.Create(nullptr, nullptr))
            return 1;
        dlg.SetCaption(shot.caption);
        dlg.SetRange(100);
        dlg.SetStatus(shot.status);
        dlg.SetSubStatus(shot.subStatus);
        dlg.SetPos(shot.nPos);
        dlg.Flush();
        AfxPumpTestEvents(400); // the refresh, and the animation some frames on
        if (!SaveScreenshot(&dlg, folder + "/" + shot.file))
            ++failures;
        dlg.DestroyProgressWindow();
    }
    return failures == 0 ? 0 : 1;
}
