// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the open and save dialog: what the dialog is asked (title, folder, filters as Qt name
// filters, flags), the answer read back (path parts, the chosen filter, several files), the
// default extension, the checks that keep the dialog open (file and path must exist, replacing
// asks), Cancel when nobody can see the dialog, and a name that does not fit the buffer.
#include "ui/CFileDialog.h"

#include "CommonDialogTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

// Runs CFileDialog, and once GetSaveFileName directly, with a hook or a queue of prepared answers
// in place of the user, then compares what was asked with what the caller gets back. The answers
// have to be in place before DoModal, which takes them during the call. A refused answer makes the
// same call take the next one, and when none is left the call ends as Cancel. Requests and message
// boxes are kept as records that pile up within a test, so some tests clear the boxes before
// counting again.
TEST_F(CommonDialogTest, FileDialogIsAskedWhatTheCallerSetAndReturnsTheAnswer)
{
    const CString folder = MakeFolderWith("scripts", {"b.sql"});
    CFileDialog dlg(TRUE, "sql", "a.sql", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                    "SQL Files (*.sql)|*.sql;*.pls|All Files (*.*)|*.*||");
    // The structure holds only a pointer to the folder's text, so the CString must stay alive and
    // unchanged while the dialog uses it.
    dlg.m_ofn.lpstrInitialDir = folder;
    dlg.m_ofn.lpstrTitle = "Load script";
    dlg.m_ofn.nFilterIndex = 2;
    AFX_COMMONDIALOG_REQUEST asked;
    AfxSetCommonDialogHook(
        [&](const AFX_COMMONDIALOG_REQUEST& request)
        {
            // Copied out so that the checks can run after DoModal has returned.
            asked = request;
            AFX_COMMONDIALOG_ANSWER answer;
            answer.nResult = IDOK;
            answer.paths = {"b.sql"}; // relative to the folder the dialog opened in
            answer.nFilterIndex = 1;
            return answer;
        });

    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(asked.nKind, AFX_DLG_OPEN);
    EXPECT_EQ(asked.strTitle, "Load script");
    EXPECT_EQ(asked.strInitialDir, folder);
    EXPECT_EQ(asked.strFileName, "a.sql");
    EXPECT_EQ(asked.strDefExt, "sql");
    // The caller did not pass OFN_EXPLORER; the dialog adds it.
    EXPECT_EQ(asked.dwFlags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER));
    // The patterns come from the part after the bar, not from the description: "(*.sql)" turns
    // into "(*.sql *.pls)", and "*.*" turns into "*".
    EXPECT_EQ(asked.nameFilters, (std::vector<CString>{"SQL Files (*.sql *.pls)", "All Files (*)"}));
    EXPECT_EQ(asked.nFilterIndex, 2);

    EXPECT_EQ(dlg.GetPathName(), folder + "/b.sql");
    EXPECT_EQ(dlg.GetFileName(), "b.sql");
    EXPECT_EQ(dlg.GetFileExt(), "sql");
    EXPECT_EQ(dlg.GetFileTitle(), "b");
    EXPECT_EQ(dlg.GetFolderPath(), folder);
    // The filter index counts from 1 and goes both ways: 2 went out with the request, 1 came back
    // with the answer.
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 1u);
    EXPECT_STREQ(dlg.m_ofn.lpstrFileTitle, "b.sql");
    // nFileExtension is the offset of the first character after the dot, so the text from there on
    // is the bare extension.
    EXPECT_STREQ(dlg.m_ofn.lpstrFile + dlg.m_ofn.nFileExtension, "sql");
}

// Each row opens a save dialog that is cancelled at once, because the request is recorded whatever
// the answer is.
TEST_F(CommonDialogTest, FiltersBecomeQtNameFilters)
{
    struct Case
    {
        const char* id;
        const char* filter; // MFC form
        std::vector<CString> expected;
    };
    // For "SQL (*.sql)|*.sql; *.ddl||" the blank after the semicolon is dropped, the patterns are
    // joined with a space and the old parentheses are replaced. Parentheses such as "(SQL)" hold
    // no pattern, so they stay and a second pair follows.
    const Case cases[] = {
        {"plain", "Text (*.txt)|*.txt||", {"Text (*.txt)"}},
        {"all files match names without a dot", "All Files (*.*)|*.*||", {"All Files (*)"}},
        {"patterns shown are those that apply", "SQL (*.sql)|*.sql; *.ddl||", {"SQL (*.sql *.ddl)"}},
        {"description without patterns", "Gif Files|*.gif||", {"Gif Files (*.gif)"}},
        {"parentheses that are no patterns stay", "Scripts (SQL)|*.sql||", {"Scripts (SQL) (*.sql)"}},
        {"missing pattern means every file", "Anything||", {"Anything (*)"}},
        {"two filters", "XML (*.xml)|*.xml|All Files (*.*)|*.*||", {"XML (*.xml)", "All Files (*)"}},
    };
    for (const Case& c : cases)
    {
        AfxQueueCommonDialogCancel(AFX_DLG_SAVE);
        CFileDialog dlg(FALSE, nullptr, nullptr, 0, c.filter);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.id;
        // Stops here on an empty list, since back() on an empty vector is undefined. The list
        // grows with each row, so the last record belongs to the current one.
        ASSERT_FALSE(AfxGetCommonDialogRecords().empty()) << c.id;
        EXPECT_EQ(AfxGetCommonDialogRecords().back().request.nameFilters, c.expected) << c.id;
    }
    // A dialog without a filter string asks with an empty list rather than an invented "All
    // Files", and falls back to the title "Open".
    CFileDialog none(TRUE);
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    none.DoModal();
    EXPECT_TRUE(AfxGetCommonDialogRecords().back().request.nameFilters.empty());
    EXPECT_EQ(AfxGetCommonDialogRecords().back().request.strTitle, "Open");
}

TEST_F(CommonDialogTest, SeveralChosenFilesAreWalkedOneByOne)
{
    const CString folder = MakeFolderWith("many", {"one.sql", "two.sql", "three.txt"});
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    dlg.m_ofn.lpstrInitialDir = folder;
    // Relative names and a full path may be mixed in one answer; the relative ones are completed
    // with the initial folder.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"one.sql", "two.sql", folder + "/three.txt"});
    ASSERT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(dlg.GetPathName(), folder); // several files: the folder
    std::vector<CString> walked;
    // GetNextPathName moves pos on itself and sets it to null after the last file, so the loop has
    // no step of its own.
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;)
        walked.push_back(dlg.GetNextPathName(pos));
    EXPECT_EQ(walked,
              (std::vector<CString>{folder + "/one.sql", folder + "/two.sql", folder + "/three.txt"}));
    // With several files the buffer holds the folder, a terminator and then the names, so
    // nFileOffset leads to the first name and the comparison ends at that name's terminator.
    EXPECT_STREQ(dlg.m_ofn.lpstrFile + dlg.m_ofn.nFileOffset, "one.sql");

    // One file in a dialog that takes several: the walk gives its full path once.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"two.sql"});
    // The same object is run again: the three files of the first run must not show up in this
    // walk.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    POSITION pos = dlg.GetStartPosition();
    EXPECT_EQ(dlg.GetNextPathName(pos), folder + "/two.sql");
    EXPECT_EQ(pos, nullptr);
}

TEST_F(CommonDialogTest, ControlTextsSetInOnInitDialogReachTheDialog)
{
    // Records what SetControlText answers while the dialog is being set up, so that the test can
    // check it after DoModal.
    class CRenamingDialog : public CFileDialog
    {
    public:
        CRenamingDialog() : CFileDialog(TRUE) {}
        // Runs inside DoModal before the answer is taken, so the texts are part of the request
        // even when the dialog is cancelled.
        BOOL OnInitDialog() override
        {
            ++nInits;
            // The chain stops at the first call that fails, so bKnown is true only if all three
            // succeed. IDOK is set twice on purpose, to show which text stays.
            bKnown =
                SetControlText(IDOK, "&Take") && SetControlText(stc4, "In:") && SetControlText(IDOK, "&Use");
            bUnknown = SetControlText(1234, "nothing");
            return CFileDialog::OnInitDialog();
        }
        int nInits = 0;
        // Both flags start with the opposite of the expected value, so the test fails if
        // OnInitDialog never runs.
        BOOL bKnown = FALSE;
        BOOL bUnknown = TRUE;
    };
    CRenamingDialog dlg;
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.nInits, 1);
    EXPECT_TRUE(dlg.bKnown);
    EXPECT_FALSE(dlg.bUnknown) << "an id the dialog has no control of";
    EXPECT_EQ(dlg.GetControlText(IDOK), "&Use") << "the last text of a control wins";
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    // IDOK appears once although it was set twice: the second text replaced the first instead of
    // adding an entry.
    EXPECT_EQ(records[0].request.controlTexts,
              (std::vector<std::pair<int, CString>>{{IDOK, "&Use"}, {stc4, "In:"}}));
}

TEST_F(CommonDialogTest, DefaultExtensionIsAddedToANameWithoutOne)
{
    const CString folder = MakeFolderWith("ext", {"Makefile", "notes.txt"});
    struct Case
    {
        const char* id;
        BOOL bOpen;
        const char* chosen;
        const char* expected;
    };
    // Opening first looks for the name exactly as chosen: "Makefile" exists and is kept, "data"
    // does not and becomes "data.csv". Saving adds the extension whether or not the bare name
    // exists.
    const Case cases[] = {
        {"save adds it", FALSE, "report", "report.csv"},
        {"save keeps another extension", FALSE, "report.txt", "report.txt"},
        {"save adds it to an existing name", FALSE, "Makefile", "Makefile.csv"},
        {"open keeps an existing name as it is", TRUE, "Makefile", "Makefile"},
        {"open adds it to a name that does not exist", TRUE, "data", "data.csv"},
        {"open keeps an extension", TRUE, "notes.txt", "notes.txt"},
    };
    for (const Case& c : cases)
    {
        // The extension is given with its dot here, yet "report" must become "report.csv" with a
        // single dot. Flags of 0 leave out the existence and replace checks, so only the extension
        // rule is at work.
        CFileDialog dlg(c.bOpen, ".csv", nullptr, 0);
        dlg.m_ofn.lpstrInitialDir = folder;
        AfxQueueCommonDialogOk(c.bOpen ? AFX_DLG_OPEN : AFX_DLG_SAVE, {c.chosen});
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.id;
        EXPECT_EQ(dlg.GetFileName(), c.expected) << c.id;
        // The flag is set whenever the final extension is not csv, which includes having none:
        // "Makefile" opened as it is sets it, "data.csv" does not.
        EXPECT_EQ((dlg.m_ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, dlg.GetFileExt() != "csv") << c.id;
    }
}

TEST_F(CommonDialogTest, FileAndPathMustExistKeepTheDialogOpen)
{
    const CString folder = MakeFolderWith("exist", {"here.sql"});
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    dlg.m_ofn.lpstrInitialDir = folder;
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"gone.sql"});
    // Both answers serve one DoModal call: the first is refused with a message box, the second is
    // accepted.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"here.sql"});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "here.sql");
    std::vector<AFX_COMMONDIALOG_RECORD> asks = AfxGetCommonDialogRecords();
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0].nResult, 0); // refused
    // Attempts count from 0, so the repeated question carries 1.
    EXPECT_EQ(asks[1].request.nAttempt, 1);
    std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].strText.Find("File not found"), -1);
    // The message names the completed path, not the bare name that was chosen.
    EXPECT_NE(boxes[0].strText.Find(folder + "/gone.sql"), -1);
    EXPECT_EQ(boxes[0].strTitle, "Open");

    // A missing folder is refused even where the file need not exist; with no further answer
    // the dialog ends as Cancel and the caller's buffer keeps no half answer.
    CFileDialog save(FALSE, nullptr, nullptr, OFN_PATHMUSTEXIST);
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {folder + "/missing/out.sql"});
    // Drops the "File not found" box of the first part, so that the count below covers this dialog
    // alone.
    AfxClearMessageBoxRecords();
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_NE(AfxGetMessageBoxRecords()[0].strText.Find("path does not exist"), -1);
    EXPECT_EQ(save.GetPathName(), "");

    // Without the flags a new file in a new folder is a valid choice (a save target).
    CFileDialog free(FALSE, nullptr, nullptr, 0);
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {folder + "/missing/out.sql"});
    EXPECT_EQ(free.DoModal(), IDOK);
}

// The replace check looks at the completed name: "old" first becomes "old.sql", and that is the
// file that exists.
TEST_F(CommonDialogTest, ReplacingAnExistingFileAsksFirst)
{
    const CString folder = MakeFolderWith("replace", {"old.sql"});
    int nBoxAnswer = IDNO;
    // Captures nBoxAnswer by reference, so changing the variable later changes the answer without
    // setting a new hook.
    AfxSetMessageBoxHook([&](LPCTSTR, LPCTSTR, UINT) { return nBoxAnswer; });

    CFileDialog dlg(FALSE, "sql", nullptr, OFN_OVERWRITEPROMPT);
    dlg.m_ofn.lpstrInitialDir = folder;
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"old"});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL); // No, and no further answer
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].strText,
              folder + "/old.sql already exists.\nDo you want to replace it?");
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));

    nBoxAnswer = IDYES;
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"old"});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), folder + "/old.sql");

    // Without the flag, and for new files, nobody is asked.
    AfxClearMessageBoxRecords();
    CFileDialog quiet(FALSE, "sql", nullptr, 0);
    quiet.m_ofn.lpstrInitialDir = folder;
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"old"});
    // Both answers wait in one queue and are taken in order: quiet takes "old", and "new" is left
    // for dlg below.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"new"});
    EXPECT_EQ(quiet.DoModal(), IDOK);
    dlg.m_ofn.lpstrInitialDir = folder;
    // This dialog still has OFN_OVERWRITEPROMPT, but new.sql does not exist, so there is nothing
    // to ask.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(CommonDialogTest, UnansweredDialogEndsAsCancelWithoutShowing)
{
    // The name given here is put in the path buffer beforehand, and Cancel must leave it there.
    CFileDialog dlg(TRUE, nullptr, "keep.txt");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(CommDlgExtendedError(), 0u); // Cancel is no error
    ASSERT_EQ(AfxGetCommonDialogRecords().size(), 1u);
    EXPECT_FALSE(AfxGetCommonDialogRecords()[0].bShown);
    EXPECT_EQ(dlg.GetPathName(), "keep.txt");
}

// Calls the C function directly, because here the test has to choose the size of the buffer
// itself.
TEST_F(CommonDialogTest, NameThatDoesNotFitTheBufferFails)
{
    const CString folder = MakeFolderWith("small", {});
    char buffer[8] = "";
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof(buffer);
    ofn.lpstrInitialDir = folder;
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {"a-long-name.txt"});
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    WORD nNeeded = 0;
    // On this error the first two bytes of the buffer hold the size needed instead of text. They
    // are copied because a char array need not be aligned for a WORD.
    std::memcpy(&nNeeded, buffer, sizeof(nNeeded));
    // The folder, one separator, the 15 characters of "a-long-name.txt" and the terminator: a
    // folder of 20 characters needs 37.
    EXPECT_EQ(nNeeded, folder.GetLength() + 1 + 15 + 1);
}

TEST_F(CommonDialogTest, DialogOfAWorkerRunsOnTheUserInterfaceThread)
{
    const CString folder = MakeFolderWith("worker", {"w.txt"});
    std::thread::id hookThread;
    AfxSetCommonDialogHook(
        [&](const AFX_COMMONDIALOG_REQUEST&)
        {
            hookThread = std::this_thread::get_id();
            AFX_COMMONDIALOG_ANSWER answer;
            answer.nResult = IDOK;
            answer.paths = {folder + "/w.txt"};
            return answer;
        });
    // -1 means that the worker is not done yet; no dialog result used here has that value.
    std::atomic<int> nResult{-1};
    CString path;
    std::thread worker(
        [&]
        {
            CFileDialog dlg(TRUE);
            // The result is stored before the path, so seeing it change does not mean that path is
            // ready. Only the join below makes path readable.
            nResult = static_cast<int>(dlg.DoModal());
            path = dlg.GetPathName();
        });
    // Events must be pumped here before joining: the worker waits for its dialog to run on this
    // thread, so joining first would leave both waiting for each other.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return nResult != -1; }, INFINITE));
    worker.join();
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(path, folder + "/w.txt");
    EXPECT_EQ(hookThread, std::this_thread::get_id());
}
