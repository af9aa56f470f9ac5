// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, runs the compare command on two
// small sample folders (its open dialog filled in), opens one of their pairs from the folder
// compare window in the file compare window, and renders the dialog and both windows into PNG
// files, by default docs/screenshots/compare-open-dialog.png, docs/screenshots/folder-compare.png
// and docs/screenshots/file-compare.png.
// Run from the source root: build/bin/compare_windows_screenshot [folder file] [file file] [dialog file].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirView.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Merge/DiffContext.h"
#include "Merge/OpenDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utime.h>

namespace
{
// Writes a sample file and sets its access and modification times to when. The stream is a
// temporary that closes at the end of its statement; were it still open at utime, the later flush
// would put the current time back. Binary mode and the string's own length keep zero bytes and
// line ends as given.
void Write(const std::string& path, const std::string& text, time_t when)
{
    std::ofstream(path, std::ios::binary) << text;
    const utimbuf times = {when, when};
    ::utime(path.c_str(), &times);
}

// The two versions differ in three places: the customer column, the added shipped column together
// with the changed total, and the extra index at the end. The unchanged placed column keeps the
// first two apart, so main has a second difference to select.
const char* const kOrders =
    "CREATE TABLE orders (\n    id      INTEGER PRIMARY KEY,\n"
    "    customer INTEGER NOT NULL,\n    placed  DATE,\n    total   NUMERIC(10, 2)\n);\n\n"
    "CREATE INDEX orders_customer ON orders (customer);\n";
const char* const kOrdersNew = "CREATE TABLE orders (\n    id      INTEGER PRIMARY KEY,\n"
                               "    customer INTEGER NOT NULL REFERENCES customers (id),\n    placed  DATE,\n"
                               "    shipped DATE,\n    total   NUMERIC(12, 2)\n);\n\n"
                               "CREATE INDEX orders_customer ON orders (customer);\n"
                               "CREATE INDEX orders_placed ON orders (placed);\n";

// Two folders of a schema's scripts, a release apart.
void MakeSamples(const std::string& left, const std::string& right)
{
    ::mkdir(left.c_str(), 0755);
    ::mkdir(right.c_str(), 0755);
    // Seconds in a day, so that the file times below read as days after base.
    const time_t day = 86400;
    const time_t base = 1767225600; // 2026-01-01
    Write(left + "/orders.sql", kOrders, base + 3 * day);
    Write(right + "/orders.sql", kOrdersNew, base + 40 * day);
    // Same text and same time on both sides, which gives the folder window an identical pair
    // beside the changed ones.
    const std::string customers =
        "CREATE TABLE customers (\n    id   INTEGER PRIMARY KEY,\n    name VARCHAR(80)\n);\n";
    Write(left + "/customers.sql", customers, base + day);
    Write(right + "/customers.sql", customers, base + day);
    Write(left + "/grants.sql", "GRANT SELECT ON orders TO report;\n", base + 2 * day);
    Write(right + "/grants.sql", "GRANT SELECT ON orders TO report;\nGRANT SELECT ON customers TO report;\n",
          base + 38 * day);
    // The length 16 is needed because the literal contains zero bytes; without it the string would
    // end at the first of them.
    Write(left + "/logo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), base);
    Write(right + "/logo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), base);
    // Two binary files of equal size that differ only in the last byte, 3 against 4, so the size
    // alone cannot tell them apart.
    Write(left + "/schema.bin", std::string("\0\1\2\3", 4), base + 5 * day);
    Write(right + "/schema.bin", std::string("\0\1\2\4", 4), base + 41 * day);
    Write(left + "/views.sql", "CREATE VIEW open_orders AS SELECT * FROM orders WHERE shipped IS NULL;\n",
          base + 4 * day);
    Write(right + "/views.sql", "CREATE VIEW open_orders AS SELECT * FROM orders WHERE shipped IS NULL;\n",
          base + 4 * day);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folderShot = argc > 1 ? argv[1] : "docs/screenshots/folder-compare.png";
    const std::string fileShot = argc > 2 ? argv[2] : "docs/screenshots/file-compare.png";
    const std::string dialogShot = argc > 3 ? argv[3] : "docs/screenshots/compare-open-dialog.png";
    // Outlives the inner block, so the program object is destroyed before the session it runs in.
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string left = session.GetHome() + "/release-1.4";
    const std::string right = session.GetHome() + "/release-1.5";
    MakeSamples(left, right);
    // Failure is assumed until the end of the whole chain is reached, so a step that is skipped on
    // the way also yields exit code 1.
    int nResult = 1;
    {
        // Message boxes are answered OK at once; nobody is there to close them.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        bool bDialogShot = false;
        if (pMain)
        {
            pMain->ShowWindow(SW_RESTORE);
            pMain->MoveWindow(0, 0, 1180, 560);
            // Runs when a modal window enters its loop. It captures local variables by reference,
            // so it is removed again right after the command.
            AfxSetModalLoopHook(
                [&](CWnd* pWnd)
                {
                    // Only a dialog with the left path box is handled; for another modal window
                    // the hook does nothing.
                    if (!pWnd->GetDlgItem(OpenDlg::kLeftBox))
                        return;
                    pWnd->GetDlgItem(OpenDlg::kLeftBox)->SetWindowText(left.c_str());
                    pWnd->GetDlgItem(OpenDlg::kRightBox)->SetWindowText(right.c_str());
                    pWnd->GetDlgItem(OpenDlg::kExtensionBox)->SetWindowText("*.sql; *.bin; *.png");
                    // The button states are refreshed explicitly after the boxes have been filled
                    // from code, so that the picture and the IDOK below meet the dialog in its
                    // filled state.
                    static_cast<OpenDlg*>(pWnd)->UpdateButtonStates();
                    AfxPumpTestEvents(200);
                    bDialogShot = SaveScreenshot(pWnd, dialogShot);
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                });
            // SendMessage returns after the dialog has closed, so bDialogShot and the folder
            // document can be read straight afterwards.
            pMain->SendMessage(WM_COMMAND, 8864, 0);
            AfxSetModalLoopHook({});
        }
        CDirDoc* pFolderDoc = FolderCompareState().m_pFolderDoc;
        if (pMain && pFolderDoc && bDialogShot)
        {
            CView* pFirst = pFolderDoc->GetListView();
            CMDIChildWnd* pChild = pFirst ? dynamic_cast<CMDIChildWnd*>(pFirst->GetParentFrame()) : nullptr;
            auto* pDoc = pFolderDoc;
            if (pChild && pDoc->GetView())
            {
                pMain->MDIMaximize(pChild);
                CDirView* pView = pDoc->GetView();
                pView->GetListCtrl().SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED,
                                                  LVIS_SELECTED | LVIS_FOCUSED);
                // Toolbar and status bar are updated by hand, since the picture is taken without
                // waiting for the program to become idle.
                pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
                AfxPumpTestEvents(300);
                pView->SetFocus();
                bool bOk = SaveScreenshot(pMain, folderShot);
                // The pair of the orders table, opened from its row.
                pView->GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
                // The row is found by its name, so the code does not depend on how the list is
                // sorted.
                for (int n = 0; n < pView->GetListCtrl().GetItemCount(); ++n)
                    if (pView->GetListCtrl().GetItemText(n, 0) == "orders.sql")
                        pView->GetListCtrl().SetItemState(n, LVIS_SELECTED | LVIS_FOCUSED,
                                                          LVIS_SELECTED | LVIS_FOCUSED);
                pView->OpenSelectedItem();
                auto* pMerge = dynamic_cast<CMergeDoc*>(pMain->m_pMergeDoc);
                auto* pFrame =
                    pMain->MDIGetActive() ? dynamic_cast<CMergeChildFrm*>(pMain->MDIGetActive()) : nullptr;
                if (pMerge && pFrame)
                {
                    pMain->MDIMaximize(pFrame);
                    if (CMergeEditView* pLeft = pFrame->GetMergePane(0))
                        pLeft->GoToDifference(1, TRUE, FALSE);
                    pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
                    AfxPumpTestEvents(300);
                    // The call stands before bOk, so this picture is made even if the folder
                    // picture failed, while the earlier failure is still kept.
                    bOk = SaveScreenshot(pMain, fileShot) && bOk;
                    // Leaves nothing to save when the main window is destroyed.
                    pMerge->leftBuffer.SetModified(FALSE);
                    pMerge->rightBuffer.SetModified(FALSE);
                }
                else
                    bOk = false;
                nResult = bOk ? 0 : 1;
            }
        }
        // The windows go while app still exists; it is destroyed at the end of this block.
        if (pMain)
            pMain->DestroyWindow();
    }
    if (nResult != 0)
        std::fprintf(stderr, "the compare windows could not be rendered\n");
    return nResult;
}
