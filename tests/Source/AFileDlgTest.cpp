// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's file-open dialog: many files with long names come back as folder and
// names while they fit the 204800-byte buffer and not beyond, the flags it adds, its own texts.
#include "Windows/AFileDlg.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CommonDialogTestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class AFileDlgTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
    }
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        UiTest::TearDown();
    }
    // Makes nCount empty files in a new folder, the names nLength characters long (the last
    // one nLastLength), and returns their paths.
    static std::vector<CString> MakeFiles(const std::string& folder, int nCount, int nLength, int nLastLength)
    {
        std::vector<CString> paths;
        for (int i = 0; i < nCount; ++i)
        {
            std::string name = std::to_string(i) + "_";
            name.append((i + 1 == nCount ? nLastLength : nLength) - name.size() - 4, 'n');
            name += ".sql";
            const std::string path = folder + "/" + name;
            EXPECT_TRUE(tarvik::test::WriteFile(path, ""));
            paths.emplace_back(path.c_str());
        }
        return paths;
    }
    static INT_PTR Choose(AFileDlg& dlg, const std::vector<CString>& paths)
    {
        AfxQueueCommonDialogOk(AFX_DLG_OPEN, paths);
        return dlg.DoModal();
    }
};

// The buffer the dialog fills for these files: folder, each name, each ended by a zero, and
// the closing zero.
size_t NeededBytes(const std::string& folder, const std::vector<CString>& paths)
{
    size_t n = folder.size() + 1 + 1;
    for (const CString& path : paths)
        n += static_cast<size_t>(path.GetLength()) - folder.size();
    return n;
}
} // namespace

TEST_F(AFileDlgTest, ThirtyFilesWithLongNamesComeBackAsFolderAndNames)
{
    const std::string folder = tarvik::test::MakeTempFolder("thirty");
    const std::vector<CString> paths = MakeFiles(folder, 30, 240, 240);
    AFileDlg dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT, "All Files (*.*)|*.*||");
    ASSERT_EQ(Choose(dlg, paths), IDOK);

    EXPECT_EQ(dlg.m_ofn.nMaxFile, AFileDlg::kFileBufferSize);
    std::vector<CString> walked;
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;)
        walked.push_back(dlg.GetNextPathName(pos));
    EXPECT_EQ(walked, paths);
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.dwFlags & (OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT),
              static_cast<DWORD>(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT));
}

TEST_F(AFileDlgTest, ChoiceFitsUpToTheLastByteOfTheBuffer)
{
    struct Case
    {
        const char* id;
        int nOver; // bytes the choice needs beyond the buffer
        INT_PTR nResult;
    };
    const Case cases[] = {{"exactly full", 0, IDOK}, {"one byte over", 1, IDCANCEL}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const std::string folder = tarvik::test::MakeTempFolder("full");
        // Names of 200 characters, as many as leave 30 to 230 bytes for the last one, which is
        // sized so that the choice needs the buffer's size plus nOver bytes.
        const size_t nRoom = AFileDlg::kFileBufferSize - folder.size() - 2 - 30;
        const int nCount = static_cast<int>(nRoom / 201) + 1;
        const size_t nFixed = folder.size() + 2 + (nCount - 1) * 201;
        const int nLast = static_cast<int>(AFileDlg::kFileBufferSize + c.nOver - nFixed - 1);
        ASSERT_GT(nLast, 10);
        ASSERT_LE(nLast, 255);
        const std::vector<CString> paths = MakeFiles(folder, nCount, 200, nLast);
        ASSERT_EQ(NeededBytes(folder, paths), AFileDlg::kFileBufferSize + c.nOver);

        AFileDlg dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
        EXPECT_EQ(Choose(dlg, paths), c.nResult);
        if (c.nResult == IDOK)
        {
            int nWalked = 0;
            CString last;
            for (POSITION pos = dlg.GetStartPosition(); pos != nullptr; ++nWalked)
                last = dlg.GetNextPathName(pos);
            EXPECT_EQ(nWalked, nCount);
            EXPECT_EQ(last, paths.back());
        }
        else
            EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    }
}

TEST_F(AFileDlgTest, ButtonsAndLabelsGetTheProgramsTexts)
{
    AFileDlg dlg(TRUE, nullptr, "ignored.sql", OFN_ALLOWMULTISELECT);
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.controlTexts, (std::vector<std::pair<int, CString>>{{IDOK, "&Open"},
                                                                                     {IDCANCEL, "&Cancel"},
                                                                                     {stc3, "Filename:"},
                                                                                     {stc2, "Filetype:"},
                                                                                     {stc4, "&Search in:"}}));
    // The dialog's own buffer starts empty: the initial name does not reach the dialog.
    EXPECT_EQ(records[0].request.strFileName, "");
}
