// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the Find in Files dialog after a search over a small
// sample folder offscreen into docs/screenshots/find-in-files.png. Run from the source root:
// build/bin/find_in_files_screenshot [folder].
#include "FindInFiles/FindFilesDlg.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Relative to the working directory unless the first argument replaces it.
std::string g_folder = "docs/screenshots";
// Counted inside the hook, which cannot return a result, and turned into the exit code at the end.
int g_failures = 0;

void WriteSample(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // search reads it.
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_folder = argv[1];
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    const std::string samples = std::filesystem::temp_directory_path() / "tarvik-find-in-files-sample";
    // The folder name is fixed, so leftovers of an interrupted run are removed first; they could
    // otherwise show up in the picture.
    std::filesystem::remove_all(samples);
    std::filesystem::create_directories(samples + "/scripts");
    WriteSample(samples + "/customers.sql", "SELECT name FROM customers;\n");
    // Does not contain "customers", so the search lists only the other two files.
    WriteSample(samples + "/orders.sql", "SELECT id FROM orders;\n" + std::string(12000, '-') + "\n");
    WriteSample(samples + "/scripts/report.sql", "select * from customers where id = 42;\n");
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDialog = dynamic_cast<FindFilesDlg*>(pWnd);
            if (pDialog == nullptr)
                return;
            pDialog->SetDlgItemText(FindFilesDlg::kFolderId, samples.c_str());
            pDialog->SetDlgItemText(FindFilesDlg::kFileMaskId, ".sql");
            pDialog->SetDlgItemText(FindFilesDlg::kTextId, "customers");
            pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(FindFilesDlg::kSearchId, BN_CLICKED), 0);
            // The search is finished when SendMessage returns; pumping events lets pending
            // painting happen before the picture is taken.
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, g_folder + "/find-in-files.png"))
                ++g_failures;
            // Without this command DoModal would not return.
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    {
        FindFilesDlg dialog;
        dialog.DoModal();
    }
    AfxSetModalLoopHook({});
    std::filesystem::remove_all(samples);
    return g_failures ? 1 : 0;
}
