// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of documents: the save question and its answers ("No to all" in the save-all walk
// ending the walk), saving and opening through Serialize (a failed save leaves the old file and
// the modified flag), closing frames, and views told of changes.
#include "DocViewTestSupport.h"

#include "support/TestSupport.h"
#include "core/AfxRes.h"
#include "ui/CDocManager.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/CMenu.h"
#include "ui/CMenuCmdUI.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// The archive bytes of one short CString: its length, then its characters.
std::string Archived(const std::string& text)
{
    // One length byte is enough because the tests archive short texts only: "hello" becomes the
    // byte 5 and then five characters, six bytes in all. MFC archives switch to a longer length
    // prefix from 255 characters on.
    return std::string(1, static_cast<char>(text.size())) + text;
}
} // namespace

// Runs each row of the table on a fresh document: the message box hook gives the answer to the
// question, the common dialog hook plays the Save As prompt, and the result, the file and the
// modified flag are then compared with the row.
TEST_F(DocViewTest, SaveModifiedAsksAndFollowsTheAnswer)
{
    const std::string folder = tarvik::test::MakeTempFolder("docs");
    struct Case
    {
        const char* id;
        int answer;
        BOOL promptChoice; // the Save As prompt picks a file
        BOOL expectResult;
        bool expectSaved;
        bool expectModified;
    };
    // A TRUE result means the caller may go on, not that anything was saved: "no" returns TRUE and
    // leaves the document modified. The "no" and "cancel" rows let the prompt pick a file, so a
    // prompt opened by mistake would write it and fail expectSaved.
    const Case cases[] = {
        {"yes saves under the chosen name", IDYES, TRUE, TRUE, true, false},
        {"yes, but the prompt is cancelled", IDYES, FALSE, FALSE, false, true},
        {"no lets it go unsaved", IDNO, TRUE, TRUE, false, true},
        {"cancel keeps it", IDCANCEL, TRUE, FALSE, false, true},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        auto* pDoc = static_cast<CNoteDoc*>(NewDocument(m_pNotes));
        ASSERT_NE(pDoc, nullptr) << c.id;
        pDoc->m_text = "hello";
        pDoc->SetModifiedFlag();
        // Each case has its own file, case1.nte to case4.nte, so a file saved by one row cannot
        // satisfy the check of another. The raised n is used again for the expected title.
        const std::string path = folder + "/case" + std::to_string(++n) + ".nte";
        CString proposed;
        CString filter;
        AfxSetCommonDialogHook(
            [&](const AFX_COMMONDIALOG_REQUEST& request)
            {
                EXPECT_EQ(request.nKind, AFX_DLG_SAVE) << c.id;
                proposed = request.strFileName;
                filter = request.nameFilters.empty() ? CString() : request.nameFilters[0];
                AFX_COMMONDIALOG_ANSWER answer;
                answer.nResult = c.promptChoice ? IDOK : IDCANCEL;
                answer.paths = {path.c_str()};
                return answer;
            });
        // The title has to be read before SaveModified, since a successful save renames the
        // document after its file. Both the question and the proposed file name are built from the
        // old title.
        const CString title = pDoc->GetTitle();
        AfxClearMessageBoxRecords();
        AfxSetMessageBoxHook([&](LPCTSTR, LPCTSTR, UINT) { return c.answer; });
        EXPECT_EQ(pDoc->SaveModified(), c.expectResult) << c.id;
        const auto boxes = AfxGetMessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1u) << c.id;
        EXPECT_EQ(boxes[0].strText, "Save changes to " + title + "?") << c.id;
        EXPECT_EQ(boxes[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL)) << c.id;
        EXPECT_EQ(tarvik::test::ReadFile(path) == Archived("hello"), c.expectSaved) << c.id;
        // IsModified returns a BOOL; comparing it with FALSE gives the plain bool that the table
        // holds.
        EXPECT_EQ(pDoc->IsModified() != FALSE, c.expectModified) << c.id;
        if (c.expectSaved)
        {
            EXPECT_EQ(proposed, title + ".nte") << c.id; // the title with the extension
            EXPECT_EQ(filter, "Notes (*.nte)") << c.id;  // the template's filter first
            EXPECT_EQ(pDoc->GetPathName(), path.c_str()) << c.id;
            EXPECT_EQ(pDoc->GetTitle(), ("case" + std::to_string(n) + ".nte").c_str()) << c.id;
        }
    }
    // An unmodified document asks nothing.
    AfxClearMessageBoxRecords();
    CDocument* pClean = NewDocument(m_pNotes);
    EXPECT_TRUE(pClean->SaveModified());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(DocViewTest, AFailedSaveKeepsTheOldFileAndTheDocumentModified)
{
    const std::string folder = tarvik::test::MakeTempFolder("save");
    const std::string path = folder + "/kept.nte";
    ASSERT_TRUE(tarvik::test::WriteFile(path, Archived("old")));
    auto* pDoc = static_cast<CNoteDoc*>(m_pApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_text, "old");
    EXPECT_EQ(pDoc->GetDocTemplate(), m_pNotes);
    pDoc->m_text = "new";
    pDoc->SetModifiedFlag();
    // Answers the box that reports the failed save, so the test does not wait for a user.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    // A folder that is not there: nothing can be written.
    EXPECT_FALSE(pDoc->DoSave((folder + "/missing/kept.nte").c_str()));
    EXPECT_TRUE(pDoc->IsModified());
    // The failed DoSave must not adopt the new path, because the DoFileSave below writes to
    // whatever path the document still has.
    EXPECT_EQ(pDoc->GetPathName(), path.c_str());
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u); // the failure was reported
    // Saving over the old file replaces it whole.
    EXPECT_TRUE(pDoc->DoFileSave());
    // The comparison covers the whole file, length byte included: the byte 3 followed by "new".
    EXPECT_EQ(tarvik::test::ReadFile(path), Archived("new"));
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(DocViewTest, OpeningAFileTwiceShowsTheOpenDocumentAndAnUnreadableFileOpensNothing)
{
    const std::string folder = tarvik::test::MakeTempFolder("open");
    const std::string sheet = folder + "/a.sht";
    ASSERT_TRUE(tarvik::test::WriteFile(sheet, Archived("cells")));
    CDocument* pDoc = m_pApp->OpenDocumentFile(sheet.c_str());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CSheetDoc))); // chosen by the extension
    EXPECT_EQ(pDoc->GetTitle(), "a.sht");
    // The second call must return the same pointer, and the count of 1 below shows that no second
    // document was made beside it.
    EXPECT_EQ(m_pApp->OpenDocumentFile(sheet.c_str()), pDoc);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);

    // A truncated archive: the length byte promises more than the file holds.
    const std::string broken = folder + "/broken.nte";
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, a, b and c would become part of the number. As it stands the file holds the byte
    // 9 and then only three characters.
    ASSERT_TRUE(tarvik::test::WriteFile(broken, std::string("\x09"
                                                            "abc")));
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    EXPECT_EQ(m_pApp->OpenDocumentFile(broken.c_str()), nullptr);
    EXPECT_EQ(m_pApp->OpenDocumentFile((folder + "/none.nte").c_str()), nullptr);
    // One box for the truncated file and one for the missing file: each failed opening is reported
    // once.
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 2u);
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1); // no half-opened documents or frames are left
    EXPECT_EQ(m_pMain->MDIGetActive(), FrameOf(pDoc));
}

TEST_F(DocViewTest, ClosingAFrameOfAModifiedDocumentAsksFirst)
{
    CDocument* pDoc = NewDocument(m_pNotes);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetModifiedFlag();
    CMDIChildWnd* pFrame = FrameOf(pDoc);
    // The handle is kept apart from the object because an MFC frame deletes itself when its window
    // is destroyed. After the close, only the handle may still be asked about.
    const HWND hFrame = pFrame->m_hWnd;
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDCANCEL; });
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(hFrame));
    // The main window asks too (its save-all prompt also offers "No to all"), and Cancel keeps
    // the program running.
    AfxClearXMessageBoxRecords();
    AfxSetXMessageBoxHook([](const XMESSAGEBOX_RECORD&) { return IDCANCEL; });
    m_pMain->SendMessage(WM_CLOSE);
    AfxSetXMessageBoxHook({});
    EXPECT_TRUE(::IsWindow(m_pMain->m_hWnd));
    // The two questions land in separate record lists. The plain box comes from closing the child
    // frame and the extended one from closing the main window, so each list holds exactly one.
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetXMessageBoxRecords().size(), 1u);

    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    ::SendMessage(hFrame, WM_COMMAND, ID_FILE_CLOSE, 0);
    EXPECT_FALSE(::IsWindow(hFrame));
    // The frame was the document's only one, so closing it with "No" closes the document as well,
    // without saving.
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 0);
}

TEST_F(DocViewTest, SaveAllOffersNoToAllWhichEndsTheWalk)
{
    CDocument* pFirst = NewDocument(m_pNotes);
    CDocument* pSecond = NewDocument(m_pNotes);
    CDocument* pSheet = NewDocument(m_pSheets);
    for (CDocument* pDoc : {pFirst, pSecond, pSheet})
        pDoc->SetModifiedFlag();
    std::vector<XMESSAGEBOX_RECORD> asked;
    // The hook captures this variable by reference, so assigning another answer later changes what
    // the hook returns without installing it again.
    int nAnswer = IDNOTOALL;
    AfxSetXMessageBoxHook(
        [&](const XMESSAGEBOX_RECORD& box)
        {
            asked.push_back(box);
            return nAnswer;
        });
    EXPECT_TRUE(m_pApp->SaveAllModified());
    ASSERT_EQ(asked.size(), 1u) << "no further document is asked";
    EXPECT_EQ(asked[0].strText, "Save changes to " + pFirst->GetTitle() + "?");
    EXPECT_EQ(asked[0].buttons, (std::vector<int>{IDYES, IDNO, IDNOTOALL, IDCANCEL}));
    // The "No to all" answer can still be read after the walk has ended, while the saving-all
    // state is already cleared. The direct SaveModified below therefore runs with IsNoToAll still
    // set and must ask all the same.
    EXPECT_TRUE(m_pApp->m_pDocManager->IsNoToAll());
    EXPECT_FALSE(m_pApp->m_pDocManager->IsSavingAll());
    EXPECT_TRUE(pFirst->IsModified()) << "nothing was saved";

    // Outside the walk the prompt keeps its three buttons.
    AfxClearMessageBoxRecords();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    EXPECT_TRUE(pSecond->SaveModified());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));

    // The next walk starts afresh: "No" goes on to every document.
    asked.clear();
    nAnswer = IDNO;
    EXPECT_TRUE(m_pApp->SaveAllModified());
    // "No" saves nothing and leaves the modified flag set, so all three documents are asked again,
    // including pSecond, which was already answered "No" on its own.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_FALSE(m_pApp->m_pDocManager->IsNoToAll());
    // The hook refers to asked and nAnswer, which end with this test, so it has to be removed
    // before they go out of scope.
    AfxSetXMessageBoxHook({});
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSenderAndASecondWindowNumbersTheCaptions)
{
    CDocument* pDoc = NewDocument(m_pNotes);
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pFirst = FrameOf(pDoc);
    // A second window on the same document (Window > New Window).
    m_pMain->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    CMDIChildWnd* pSecond = m_pMain->MDIGetActive();
    ASSERT_NE(pSecond, pFirst);
    ASSERT_EQ(pSecond->GetActiveDocument(), pDoc);
    CString first;
    CString second;
    pFirst->GetWindowText(first);
    pSecond->GetWindowText(second);
    EXPECT_EQ(first, "Note1:1");
    EXPECT_EQ(second, "Note1:2");

    auto* pSender = static_cast<CNoteView*>(pFirst->GetActiveView());
    auto* pOther = static_cast<CNoteView*>(pSecond->GetActiveView());
    // Pending paint work is let through first and both views are then validated, so that any
    // update region found afterwards can only come from UpdateAllViews.
    AfxPumpTestEvents(20);
    pOther->ValidateRect(nullptr);
    pSender->ValidateRect(nullptr);
    pDoc->UpdateAllViews(pSender);
    CRect dirty;
    // GetUpdateRect returns nonzero only when something is waiting to be painted, which makes it
    // show whether a view was told of the change.
    EXPECT_TRUE(pOther->GetUpdateRect(&dirty));
    EXPECT_FALSE(pSender->GetUpdateRect(&dirty));

    // One frame closing leaves the document to the other without asking.
    pDoc->SetModifiedFlag();
    pFirst->SendMessage(WM_CLOSE);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);
    pSecond->GetWindowText(second);
    // With one window left the number goes from the caption again: "Note1:2" becomes "Note1".
    EXPECT_EQ(second, "Note1");
}

TEST_F(DocViewTest, FileOpenAsksWithEveryTemplatesFilterAndOpensTheChoice)
{
    const std::string folder = tarvik::test::MakeTempFolder("fileopen");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/b.sht", Archived("x")));
    AfxClearCommonDialogRecords();
    // The answer is queued before the command runs, because OnFileOpen asks for the file and opens
    // it within the same call.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {(folder + "/b.sht").c_str()});
    m_pApp->OnFileOpen();
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.nameFilters,
              (std::vector<CString>{"Notes (*.nte)", "Sheets (*.sht)", "All Files (*)"}));
    CDocument* pDoc = m_pMain->GetActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CSheetDoc)));
    EXPECT_EQ(static_cast<CNoteDoc*>(pDoc)->m_text, "x");
    // Cancel opens nothing.
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    m_pApp->OnFileOpen();
    EXPECT_EQ(m_pApp->GetOpenDocumentCount(), 1);
}

TEST_F(DocViewTest, TheRecentFileListFillsTheMenuOpensItsEntriesAndIsKeptInTheProfile)
{
    const std::string folder = tarvik::test::MakeTempFolder("mru");
    m_pApp->LoadStdProfileSettings(2);
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // This one item is the placeholder for the whole list: the update greys it while the list is
    // empty and puts one item per file in its place otherwise.
    popup.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent File");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
    AfxUpdateMenuCommandUI(&popup, m_pApp);
    EXPECT_EQ(popup.GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));

    // Saving or opening a file puts it on top; the list keeps two.
    for (const char* name : {"c.nte", "a&b.nte", "d.nte"})
    {
        const std::string path = folder + "/" + name;
        ASSERT_TRUE(tarvik::test::WriteFile(path, Archived(name)));
        ASSERT_NE(m_pApp->OpenDocumentFile(path.c_str()), nullptr) << name;
    }
    // Three files were opened with room for two, so c.nte, the oldest, has dropped out and d.nte
    // stands before a&b.nte.
    ASSERT_EQ(m_pApp->GetRecentFiles().size(), 2u);
    EXPECT_EQ(m_pApp->GetRecentFiles()[0], (folder + "/d.nte").c_str());
    AfxUpdateMenuCommandUI(&popup, m_pApp);
    // Two file items, the separator and Exit: the single placeholder has grown into two items.
    ASSERT_EQ(popup.GetMenuItemCount(), 4u);
    CString text;
    popup.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, ("&1 " + folder + "/d.nte").c_str());
    popup.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, ("&2 " + folder + "/a&&b.nte").c_str()); // "&" is no mnemonic here
    EXPECT_EQ(popup.GetMenuState(ID_FILE_MRU_FILE2, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // An entry opens (or brings up) its file; one that is gone leaves the list.
    m_pMain->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2, 0);
    // This document was still open, so the command only brought it to the front and left the order
    // of the list alone. d.nte is still the first entry when ID_FILE_MRU_FILE1 is sent below.
    EXPECT_EQ(m_pMain->GetActiveDocument()->GetPathName(), (folder + "/a&b.nte").c_str());
    // d.nte must be closed before its file is deleted; otherwise the command would find the open
    // document and never notice that the file is gone.
    m_pApp->CloseAllDocuments(FALSE);
    ASSERT_EQ(::unlink((folder + "/d.nte").c_str()), 0);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    m_pMain->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    ASSERT_EQ(m_pApp->GetRecentFiles().size(), 1u);

    m_pApp->SaveStdProfileSettings();
    // Loading replaces the list in memory instead of adding to it, so one entry remains although
    // there is now room for four.
    m_pApp->LoadStdProfileSettings(4);
    ASSERT_EQ(m_pApp->GetRecentFiles().size(), 1u);
    EXPECT_EQ(m_pApp->GetRecentFiles()[0], (folder + "/a&b.nte").c_str());
}
