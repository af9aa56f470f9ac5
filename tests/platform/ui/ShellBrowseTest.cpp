// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder chooser: the starting folder its callback selects, the chosen folder read
// back through the item list, Cancel, items without a file-system path, and the folders a chooser
// for file-system folders only refuses.
#include "ui/ShellBrowse.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Selects the folder passed in lpData when the chooser comes up, as the program's callbacks do.
int CALLBACK SelectStartFolder(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED)
        ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, lpData);
    return 0;
}

CString PathOf(LPITEMIDLIST pidl)
{
    char szPath[MAX_PATH] = "x";
    const BOOL bPath = SHGetPathFromIDList(pidl, szPath);
    EXPECT_EQ(bPath, szPath[0] != '\0');
    return szPath;
}

void Free(LPITEMIDLIST pidl)
{
    LPMALLOC pMalloc = nullptr;
    ASSERT_EQ(SHGetMalloc(&pMalloc), S_OK);
    pMalloc->Free(pidl);
    pMalloc->Release();
}
} // namespace

TEST_F(CommonDialogTest, FolderChooserStartsWhereItsCallbackSaysAndReturnsTheChoice)
{
    const CString root = MakeFolderWith("tree", {});
    tarvik::test::MakeTempFolder("tree/downloads");
    char szName[MAX_PATH] = "";
    BROWSEINFO bi{};
    bi.lpszTitle = "Select a directory:";
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    bi.pszDisplayName = szName;
    bi.lpfn = SelectStartFolder;
    bi.lParam = reinterpret_cast<LPARAM>(root.GetString());
    AFX_COMMONDIALOG_REQUEST asked;
    AfxSetCommonDialogHook(
        [&](const AFX_COMMONDIALOG_REQUEST& request)
        {
            asked = request;
            AFX_COMMONDIALOG_ANSWER answer;
            answer.nResult = IDOK;
            answer.paths = {"downloads"}; // relative to where the chooser started
            return answer;
        });

    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    EXPECT_EQ(asked.nKind, AFX_DLG_FOLDER);
    EXPECT_EQ(asked.strTitle, "Select a directory:");
    EXPECT_EQ(asked.strInitialDir, root);
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(BIF_RETURNONLYFSDIRS));
    EXPECT_EQ(PathOf(pidl), root + "/downloads");
    EXPECT_STREQ(szName, "downloads");
    Free(pidl);
}

TEST_F(CommonDialogTest, FolderChooserCancelAndItemsWithoutAPath)
{
    const CString root = MakeFolderWith("items", {"file.txt"});
    BROWSEINFO bi{};
    AfxQueueCommonDialogCancel(AFX_DLG_FOLDER);
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr); // nobody answers: Cancel, nothing shown
    EXPECT_FALSE(AfxGetCommonDialogRecords().back().bShown);
    EXPECT_TRUE(AfxGetCommonDialogRecords().back().request.strInitialDir.IsEmpty()); // no callback

    // Without BIF_RETURNONLYFSDIRS the user may pick an item that is no folder on disk: the chooser
    // returns it, and it has no path.
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {""});
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    EXPECT_EQ(PathOf(pidl), "");
    CoTaskMemFree(pidl);

    // For folders only, such items, files and missing folders cannot be chosen.
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    AfxClearCommonDialogRecords();
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {""});
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {root + "/file.txt"});
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {root + "/missing"});
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {root});
    pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    EXPECT_EQ(PathOf(pidl), root);
    EXPECT_EQ(AfxGetCommonDialogRecords().size(), 4u);
    ILFree(pidl);
    EXPECT_FALSE(SHGetPathFromIDList(nullptr, nullptr));
}
