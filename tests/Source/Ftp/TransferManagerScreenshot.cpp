// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the transfer manager with running, queued and failed
// rows offscreen into docs/screenshots/ftp-transfer-manager.png. The transfers are held and
// never connect; the running rows show the status texts their threads would post. Run from the
// source root: build/bin/ftp_transfer_manager_screenshot [folder].
#include "Ftp/AFtpTransferThread.h"
#include "Ftp/CTransferManagerDlg.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    auto* pManager = new CTransferManagerDlg(nullptr);
    if (!pManager->Create(TRUE))
        return 1;
    pManager->SetTransferMax(2);
    pManager->SetHold(TRUE);
    struct Row
    {
        const char* name;
        const char* remoteFolder;
        const char* local;
        BOOL bFailed;
        const char* status; // null: as queued
    } rows[] = {
        {"tarvik-data.tar.gz", "/pub/releases/", "/home/ann/Downloads/tarvik-data.tar.gz", FALSE,
         "Downloading"},
        {"schema.sql", "/pub/scripts", "/home/ann/Downloads/schema.sql", FALSE, "Connecting"},
        {"", "/pub/docs/", "/home/ann/Downloads/docs/", FALSE, nullptr},
        {"changes.txt", "/pub/", "/home/ann/Downloads/changes.txt", FALSE, nullptr},
        {"nightly.log", "/var/log/", "/home/ann/Downloads/nightly.log", TRUE, nullptr},
    };
    for (const Row& row : rows)
        pManager->QueueDownload("ftp.example.org", "ann", "", row.name, row.local, row.remoteFolder, 0,
                                FTP_TRANSFER_TYPE_BINARY, 3, 10, 21, TRUE, row.bFailed);
    pManager->QueueUpload("ftp.example.org", "ann", "", "/home/ann/site/index.html", "index.html", "/www/",
                          FTP_TRANSFER_TYPE_BINARY, 3, 10, 21, TRUE, FALSE);
    CListCtrl& list = pManager->GetList();
    for (int i = 0; i < int(std::size(rows)); ++i)
    {
        if (!rows[i].status)
            continue;
        AFtpTransferThread* pThread = pManager->FindThread(UINT(list.GetItemData(i)));
        char* pszText = new char[std::strlen(rows[i].status) + 1];
        std::strcpy(pszText, rows[i].status);
        pManager->SendMessage(AFtpTransferThread::WM_TRANSFER_STATUS, reinterpret_cast<WPARAM>(pThread),
                              reinterpret_cast<LPARAM>(pszText));
    }
    pManager->MoveWindow(0, 0, 820, 200);
    for (int i = 0; i < 6; ++i)
        list.SetColumnWidth(i, i == 2 || i == 3 ? 200 : i == 0 ? 140 : 90);
    list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    AfxPumpTestEvents(200);
    const bool bSaved = SaveScreenshot(pManager, folder + "/ftp-transfer-manager.png");
    pManager->DestroyWindow();
    return bSaved ? 0 : 1;
}
