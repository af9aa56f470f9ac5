// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's choosers against the dialog hooks: the folder chooser's result, Cancel and
// the error box for a choice without a path; the file dialog's fixed options, its preset name and
// starting folder; and the system image index of files and folders.
#include "DBUtilities/AUtil.h"
#include "Registry/ARegistry.h"

#include "platform/ui/CommonDialogTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CComboBox.h"
#include "ui/CResourceManager.h"
#include "ui/CommDlg.h"
#include "ui/ShellBrowse.h"
#include "ui/ShellFileInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Adds nothing of its own; it gives these tests their own suite name on top of the shared dialog
// fixture.
class AUtilChoosersTest : public CommonDialogTest
{
};
} // namespace

TEST_F(AUtilChoosersTest, BrowseForFolderGivesTheChosenFolderOrNothing)
{
    const CString folder = MakeFolderWith("ftp-downloads", {});
    AUtil util;
    // The answer has to be queued before the call that opens the dialog, and the request is read
    // from the records afterwards.
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {folder});
    EXPECT_EQ(util.BrowseForFolder(nullptr, "Select a directory:", BIF_RETURNONLYFSDIRS), folder);
    const AFX_COMMONDIALOG_REQUEST asked = AfxGetCommonDialogRecords().back().request;
    EXPECT_EQ(asked.strTitle, "Select a directory:");
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(BIF_RETURNONLYFSDIRS));
    EXPECT_TRUE(asked.strInitialDir.IsEmpty()); // no callback picks a starting folder

    AfxQueueCommonDialogCancel(AFX_DLG_FOLDER);
    // Cancel and a failed choice both return an empty string; the message box is what tells them
    // apart.
    EXPECT_EQ(util.BrowseForFolder(nullptr, "Select a directory:", BIF_RETURNONLYFSDIRS), "");
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()); // Cancel is no failure

    // An item without a file-system path (a virtual folder) is reported.
    AfxQueueCommonDialogOk(AFX_DLG_FOLDER, {""});
    EXPECT_EQ(util.BrowseForFolder(nullptr, "Pick", 0), "");
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    // Stops the test if there is no box, since the next lines index into the list. One box after
    // three calls also shows that the first two raised none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Failed to get directory");
    // The mask keeps the icon bits, so the box's buttons do not matter here.
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(AUtilChoosersTest, ChooseFileStartsWithDirectorySelectionInTheGivenFolder)
{
    const CString folder = MakeFolderWith("compare", {"left.sql"});
    AUtil util;
    // A value already in path must not influence the dialog: the starting folder below comes from
    // the second argument, and path is overwritten.
    CString path = "old";
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"Directory Selection"}); // the user opened the folder
    // TRUE as the last argument asks for the open dialog, FALSE for the save dialog. The
    // placeholder name passes although the folder was made with left.sql alone.
    ASSERT_TRUE(util.ChooseFile(path, folder, "Open", 0, TRUE));
    EXPECT_EQ(path, folder + "/Directory Selection");
    CString chosenFolder;
    // Splitting the result drops the placeholder name and leaves the folder the user was in. Parts
    // that are not wanted are passed as null.
    util.SplitPath(path, &chosenFolder, nullptr, nullptr);
    EXPECT_EQ(chosenFolder, folder);

    const AFX_COMMONDIALOG_REQUEST asked = AfxGetCommonDialogRecords().back().request;
    EXPECT_EQ(asked.nKind, AFX_DLG_OPEN);
    EXPECT_EQ(asked.strTitle, "Open");
    EXPECT_EQ(asked.strFileName, "Directory Selection");
    EXPECT_EQ(asked.strInitialDir, folder);
    EXPECT_EQ(asked.strDefExt, "");
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(0x806 | OFN_EXPLORER));
    EXPECT_EQ(asked.nameFilters, std::vector<CString>{"All Files (*)"});
}

TEST_F(AUtilChoosersTest, ChooseFilePresetsTheNameOfAnExistingFile)
{
    const CString folder = MakeFolderWith("preset", {"right.sql"});
    AUtil util;
    CString path;
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"other.sql"});
    // A starting path that names an existing file is divided: right.sql becomes the preset name
    // and the rest the starting folder. The null title ends up as "Save As".
    ASSERT_TRUE(util.ChooseFile(path, folder + "/right.sql", nullptr, 0, FALSE));
    EXPECT_EQ(path, folder + "/other.sql");
    const AFX_COMMONDIALOG_REQUEST asked = AfxGetCommonDialogRecords().back().request;
    EXPECT_EQ(asked.nKind, AFX_DLG_SAVE);
    EXPECT_EQ(asked.strFileName, "right.sql");
    EXPECT_EQ(asked.strInitialDir, folder); // the file's folder
    EXPECT_EQ(asked.strTitle, "Save As");

    // Saving over the existing file asks; No and no further choice is Cancel.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"right.sql"});
    // right.sql exists, so the overwrite question comes up and the hook answers No. No further
    // answer is queued, so the dialog ends as canceled and path loses its earlier "other.sql".
    EXPECT_FALSE(util.ChooseFile(path, folder, nullptr, 0, FALSE));
    EXPECT_EQ(path, "");
    // The earlier save to other.sql, a new name, asked nothing, so the single box is this
    // overwrite question.
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);

    // A missing starting item presets the folder-selection name.
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    EXPECT_FALSE(util.ChooseFile(path, folder + "/gone.sql", nullptr, 0, TRUE));
    EXPECT_EQ(AfxGetCommonDialogRecords().back().request.strFileName, "Directory Selection");
}

// The paths need not exist: the icon follows from the extension and the folder argument. The last
// argument, open, changes the result for a folder but not for the script file.
TEST_F(AUtilChoosersTest, FileIconIndexIsTheKindOfFileInTheSmallSystemList)
{
    AUtil util;
    EXPECT_EQ(util.GetFileIconIndex("/nowhere/build.sql", FALSE, FALSE), SHFI_SCRIPT);
    EXPECT_EQ(util.GetFileIconIndex("/nowhere/build.sql", FALSE, TRUE), SHFI_SCRIPT);
    EXPECT_EQ(util.GetFileIconIndex("/nowhere/readme", FALSE, FALSE), SHFI_FILE);
    EXPECT_EQ(util.GetFileIconIndex("/nowhere/dir", TRUE, FALSE), SHFI_FOLDER);
    EXPECT_EQ(util.GetFileIconIndex("/nowhere/dir", TRUE, TRUE), SHFI_FOLDEROPEN);
}

TEST_F(AUtilChoosersTest, FilterListHoldsNoneAndTheFilterFilesOfTheFilterFolder)
{
    AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR); // "<none>"
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "filters", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_CHILD | WS_VSCROLL, CRect(0, 0, 200, 150),
                             &parent, 100));
    // This entry must be gone after the fill, which shows that the list is emptied first.
    combo.AddString("left over");
    // Joins the entries in list order with "|", so one comparison covers content, order and
    // duplicates. The order is the combo box's own sorting through CBS_SORT.
    const auto items = [&combo]
    {
        std::string all;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            all += std::string(i ? "|" : "") + text.GetString();
        }
        return all;
    };

    AUtil util;
    util.FillFilterList(nullptr); // nothing to fill
    util.FillFilterList(&combo);
    EXPECT_EQ(items(), "<none>") << "no filter folder set";

    const std::string folder = tarvik::test::MakeTempFolder("filters");
    // Each name tests a rule: All.XML that the extension's case is ignored, notes.txt that other
    // files are left out, and v1.2.xml that just the last extension is cut, leaving "v1.2".
    for (const char* name : {"tables.xml", "All.XML", "notes.txt", "v1.2.xml"})
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/" + name, "<Filter/>"));
    ARegistry registry;
    ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
    // The folder is set after the first fill, and the same util object must pick it up on the next
    // one, so the setting is read anew.
    ASSERT_TRUE(registry.WriteString("Filter", folder.c_str()));
    util.FillFilterList(&combo);
    EXPECT_EQ(items(), "<none>|All|tables|v1.2");
    parent.DestroyWindow();
}
