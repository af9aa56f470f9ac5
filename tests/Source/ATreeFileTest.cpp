// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project file node: kind by extension, label and icon, menus by kind and for a
// clone, enable flags, and opening the file into an editor or a browse window.
#include "Tree/ATreeFile.h"

#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ImgViewer/CImgViewerDoc.h"
#include "ui/CMDIChildWnd.h"
#include "TreeNodeTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CDialog.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The tree, the work bar and the menu reader come from the base fixture. This class adds only a
// way to reach the node that AddFile makes, which the helper finds through the tree.
class FileNodeTest : public TreeNodeTest
{
protected:
    // A file node for the path under the project, as the add-files command makes it.
    ATreeFile* AddFileNode(const std::string& path)
    {
        // AddFile gets a path but no parent, so the project item is selected first; the search
        // below looks only at the project's direct children.
        m_pTree->SelectItem(m_pWorkBar->GetProjectElement()->GetTreeItem());
        m_pWorkBar->AddFile(path.c_str());
        // The newest node is taken to be the last child. A test that calls this helper repeatedly
        // leaves its earlier nodes in front, so a third call has to step over those of the first
        // two.
        HTREEITEM hItem = m_pTree->GetChildItem(m_pWorkBar->GetProjectElement()->GetTreeItem());
        while (m_pTree->GetNextSiblingItem(hItem))
            hItem = m_pTree->GetNextSiblingItem(hItem);
        // The cast gives null when the last child is not a file node, so a caller can assert on
        // the result before using it.
        return dynamic_cast<ATreeFile*>(m_pWorkBar->GetElement(hItem));
    }
};
} // namespace

TEST_F(FileNodeTest, KindLabelAndImageFollowTheNameWithoutRegardToCase)
{
    // Scripts and other files share image 56, so kind and image have separate columns: a .sql path
    // taken for kOtherFile would still show the right image. The expected extension is upper case
    // without its dot, and empty for a name such as Makefile that has none.
    struct Case
    {
        const char* pszPath;
        const char* pszLabel;
        int nKind;
        int nImage;
        const char* pszExtension;
    } cases[] = {
        {"/data/photo.JPG", "photo.JPG", ATreeFile::kPictureFile, 130, "JPG"},
        {"/data/logo.gif", "logo.gif", ATreeFile::kPictureFile, 130, "GIF"},
        {"C:\\media\\song.Wav", "song.Wav", ATreeFile::kSoundFile, 131, "WAV"},
        {"/data/tune.mp3", "tune.mp3", ATreeFile::kSoundFile, 131, "MP3"},
        {"/scripts/emp.sql", "emp.sql", ATreeFile::kSqlScript, 56, "SQL"},
        {"/notes/readme.txt", "readme.txt", ATreeFile::kOtherFile, 56, "TXT"},
        {"/notes/Makefile", "Makefile", ATreeFile::kOtherFile, 56, ""},
        {"plain.emf", "plain.emf", ATreeFile::kPictureFile, 130, "EMF"},
    };
    for (const Case& c : cases)
    {
        ATreeFile* pFile = AddFileNode(c.pszPath);
        ASSERT_NE(pFile, nullptr) << c.pszPath;
        EXPECT_STREQ(m_pTree->GetItemText(pFile->GetTreeItem()), c.pszLabel) << c.pszPath;
        EXPECT_EQ(pFile->GetFileKind(), c.nKind) << c.pszPath;
        EXPECT_EQ(pFile->GetImage(), c.nImage) << c.pszPath;
        EXPECT_STREQ(pFile->GetExtension(), c.pszExtension) << c.pszPath;
        EXPECT_STREQ(pFile->GetFilePath(), c.pszPath);
        EXPECT_STREQ(pFile->GetStoredStringParameter(0), c.pszPath) << "the project file keeps the path";
        EXPECT_EQ(pFile->GetElementType(), 3);
        EXPECT_FALSE(pFile->HasDummyElement());
        // The mask is compared as a whole, so an extra command bit fails here just as a missing
        // one does.
        EXPECT_EQ(pFile->GetMultiSelectCommands(),
                  ATreeElement::kMultiEdit | ATreeElement::kMultiRemoveFromProject);
    }
}

TEST_F(FileNodeTest, MenusByKindAndForAClone)
{
    const std::vector<std::string> base = {"32828 Copy text of TreeElement", "32833 Connectionfolder"};
    const std::vector<std::string> open = {"-", "32853 Open file", "1201 Open into browser",
                                           "32925 Remove file from project"};
    // The first list is taken by value and extended as a copy, so base and open stay unchanged for
    // the comparisons that follow.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A script adds nothing of its own: two base entries and four open entries, six in all with
    // the separator.
    EXPECT_EQ(MenuOf(AddFileNode("/s/a.sql")), join(base, open));
    EXPECT_EQ(MenuOf(AddFileNode("/p/a.bmp")), join(join(base, open), {"32924 Image view\tAlt+V"}));
    struct Sound
    {
        const char* pszPath;
        const char* pszPlay;
        const char* pszStop;
    } sounds[] = {
        {"/m/a.wav", "32947 &Play WAV files", "32948 &Stop WAV files"},
        {"/m/a.MID", "32947 &Play MID files", "32948 &Stop MID files"},
        {"/m/a.rmi", "32947 &Play RMI files", "32948 &Stop RMI files"},
        {"/m/a.mp3", "32947 &Play MP3 files", "32948 &Stop MP3 files"},
    };
    // The play and stop texts carry the extension in upper case however the path spells it: a.wav
    // gives WAV and a.MID gives MID. With the six shared entries that makes eight.
    for (const Sound& s : sounds)
        EXPECT_EQ(MenuOf(AddFileNode(s.pszPath)), join(join(base, open), {s.pszPlay, s.pszStop}))
            << s.pszPath;

    // A clone offers removing the clone, not opening or removing the file.
    ATreeFile* pSource = AddFileNode("/p/b.gif");
    ATreeElement* pClone = pSource->Clone(m_pWorkBar->GetProjectElement(), nullptr);
    ASSERT_NE(pClone, nullptr);
    m_pWorkBar->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_STREQ(static_cast<ATreeFile*>(pClone)->GetFilePath(), "/p/b.gif");
    // Image view depends on the kind and so remains for the clone, but the separator now follows
    // the remove entry.
    EXPECT_EQ(MenuOf(pClone), join(base, {"1143 Remove clone object", "-", "32924 Image view\tAlt+V"}));
}

TEST_F(FileNodeTest, FocusEnablesTheCommandsOfTheKind)
{
    CMainFrame* pFrame = m_app->GetMainFrame();
    struct Case
    {
        const char* pszPath;
        bool bSound;
        bool bPicture;
    } cases[] = {{"/a.wav", true, false}, {"/a.ico", false, true}, {"/a.sql", false, false}};
    // The row order matters. The picture row runs after the .wav row has enabled the sound
    // commands, so it passes only if focus also switches commands off. The .sql row does the same
    // for Image view.
    for (const Case& c : cases)
    {
        AddFileNode(c.pszPath)->OnSetFocus();
        // Comparing with 0 first turns any nonzero result into true, so it can be matched with the
        // bool of the row.
        EXPECT_EQ(pFrame->IsCommandEnabled(32947) != 0, c.bSound) << c.pszPath;
        EXPECT_EQ(pFrame->IsCommandEnabled(32948) != 0, c.bSound) << c.pszPath;
        EXPECT_EQ(pFrame->IsCommandEnabled(32924) != 0, c.bPicture) << c.pszPath;
        EXPECT_TRUE(pFrame->IsCommandEnabled(32925)) << c.pszPath;
    }
}

TEST_F(FileNodeTest, OpeningReadsTheTextAndHandsTheNodeToTheNextWindow)
{
    const std::string folder = tarvik::test::MakeTempFolder("files");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/emp.sql", "SELECT * FROM EMP;\n"));
    ATreeFile* pFile = AddFileNode(folder + "/emp.sql");
    ASSERT_NE(pFile, nullptr);

    // Into a browse window: command 1199. Without any connection the chooser asks; cancelled,
    // a plain editor takes the hand-over and shows the file.
    std::vector<CString> dialogs;
    // Ending the dialog at once keeps its modal loop from waiting for a user. The hook refers to
    // the local list, so it is removed as soon as the call under test returns.
    AfxSetModalLoopHook(
        [&dialogs](CWnd* pWnd)
        {
            // A window without a runtime class is recorded as an empty text and still counts.
            dialogs.push_back(pWnd->GetRuntimeClass() ? pWnd->GetRuntimeClass()->m_lpszClassName : "");
            if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                pDialog->EndDialog(IDCANCEL);
        });
    // The request serves one opening. It has to be set before OnAlterObject, and its being cleared
    // is what sends the second opening below to an editor.
    m_app->SetBrowseNextFile(TRUE);
    pFile->OnAlterObject();
    AfxSetModalLoopHook({});
    EXPECT_STREQ(pFile->GetText(), "SELECT * FROM EMP;\n");
    EXPECT_EQ(dialogs.size(), 1u) << "the connection chooser";
    EXPECT_EQ(m_app->GetFormElement(), nullptr) << "the plain editor took it";
    EXPECT_FALSE(m_app->IsBrowseNextFile()) << "cleared after use";
    EXPECT_TRUE(pFile->IsDoubleClicked());
    ASSERT_NE(m_app->GetLastEditorDocument(), nullptr);

    // Into an editor: File New (57600) takes the hand-over; the editor document uses it up and
    // shows the file.
    m_app->SetFormElement(nullptr, FALSE);
    pFile->OnAlterObject();
    EXPECT_EQ(m_app->GetFormElement(), nullptr);
    EXPECT_FALSE(m_app->IsFormElementKept()) << "File New took it";
    CSampleDoc* pDoc = m_app->GetLastEditorDocument();
    ASSERT_NE(pDoc, nullptr);
    ASSERT_GT(pDoc->m_xTextBuffer.GetLineCount(), 0);
    EXPECT_EQ(CString(pDoc->m_xTextBuffer.GetLineText(0), pDoc->m_xTextBuffer.GetLineLength(0)),
              "SELECT * FROM EMP;");
}

TEST_F(FileNodeTest, ImageViewOpensTheActivePictureNodesFile)
{
    const std::string folder = tarvik::test::MakeTempFolder("pictures");
    const std::string gif = tarvik::test::ReadFile(TARVIK_TEST_DATA_DIR "/ImgViewer/transparent.gif");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/logo.gif", gif));
    ATreeFile* pFile = AddFileNode(folder + "/logo.gif");
    ASSERT_NE(pFile, nullptr);
    // The command carries no path or node; it works on the active node, so the picture has to be
    // selected before the message is sent.
    m_pTree->SelectItem(pFile->GetTreeItem());
    CMainFrame* pFrame = m_app->GetMainFrame();
    pFrame->SendMessage(WM_COMMAND, 32924);
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    auto* pDoc = dynamic_cast<CImgViewerDoc*>(pChild->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetPathName(), CString((folder + "/logo.gif").c_str()));

    // Without a file node active the command opens nothing.
    m_pTree->SelectItem(m_pWorkBar->GetProjectElement()->GetTreeItem());
    // A newly opened window would become the active one, so finding the same child again shows
    // that none was added.
    pFrame->SendMessage(WM_COMMAND, 32924);
    EXPECT_EQ(pFrame->MDIGetActive(), pChild);
}

TEST_F(FileNodeTest, MissingFileIsReportedAndNothingOpens)
{
    std::vector<std::string> messages;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            messages.emplace_back(lpszText);
            return IDOK;
        });
    const std::string folder = tarvik::test::MakeTempFolder("gone");
    // The folder exists but the file is never written. Adding the node still succeeds, so the
    // missing file shows up only on opening.
    ATreeFile* pFile = AddFileNode(folder + "/moved.sql");
    ASSERT_NE(pFile, nullptr);
    // Any earlier hand-over is dropped first, so the null check below speaks for this opening
    // alone.
    m_app->SetFormElement(nullptr, FALSE);
    pFile->OnAlterObject();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Could not read filestatistic and/or file. Perhaps file has been moved or deleted.");
    EXPECT_EQ(m_app->GetFormElement(), nullptr);
    // A successful opening sets this flag, so a failed read must leave before that step.
    EXPECT_FALSE(pFile->IsDoubleClicked());
}
