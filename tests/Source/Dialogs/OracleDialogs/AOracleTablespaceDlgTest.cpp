// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tablespace form, its data file dialog and the data file form against the stand-in
// OCI: the alter-mode load with its options and data files (status images, usage bars), an
// unchanged form writing nothing, the data-file menu and its commands through the dialog, the
// toggles of the alter options, a tablespace of 300 files, two open forms' own sequences, and the
// display-only data file form.
#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatafileStandaloneDlg.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"
#include "OracleFormTest.h"

#include "ui/CDocument.h"

namespace
{
using Dlg = AOracleTablespaceDlg;
using FileDlg = AOracleDatafileStandaloneDlg;

// Seeds tablespaces and their data files, opens the tablespace form on them and reads its
// data-file list, records and statements. Seeding comes before opening, because the load reads the
// dictionary. Changes are made through clicks, the list's menu or the data file dialog, and Extra
// with NonEmpty then shows which statements they cause.
class AOracleTablespaceDlgTest : public OracleFormTest
{
protected:
    Dlg* OpenTablespace(BOOL bAlter, const CString& name = CString())
    {
        // In alter mode the name says which tablespace to load; a new tablespace is opened without
        // one.
        return Open<Dlg>(&CTarvikApp::OpenOracleTablespaceTemplate, bAlter, name);
    }
    // USERS: dictionary managed, online, permanent, logging, unlimited extents; three files.
    void AddUsers()
    {
        dictionary.AddTablespace("USERS", 64, 128, 1, "2147483645", 50, 0, "ONLINE", "PERMANENT", "LOGGING",
                                 "DICTIONARY", "USER");
        // The numbers after the file id are the size, the maximum size, the increment and, at the
        // end, the free space, from which the usage bar follows: (1024 - 256) / 1024 is 75
        // percent, 2048 with nothing free is 100, and 512 with all 512 free is 0.
        dictionary.AddDatafile("USERS", "/u01/oradata/users01.dbf", 4, 1024, 0, 0, "NO", "ONLINE", 256);
        dictionary.AddDatafile("USERS", "/u01/oradata/users02.dbf", 5, 2048, 4096, 128, "YES", "RECOVER", 0);
        dictionary.AddDatafile("USERS", "/u01/oradata/users03.dbf", 6, 512, 0, 0, "NO", "OFFLINE", 512);
        ASSERT_EQ(dictionary.Errors(), "");
    }
    AListCtrl* List(Dlg* pForm) { return static_cast<AListCtrl*>(pForm->GetDlgItem(Dlg::IDC_DATAFILES)); }
    static void Select(AListCtrl* pList, int nRow)
    {
        // The last argument is the mask: only the selected and focused bits of the row are
        // touched.
        pList->SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The data-file menu (entries and their grayed state), answered with nChoose.
    std::vector<std::pair<UINT, bool>> Menu(Dlg* pForm, UINT nChoose = 0)
    {
        // With nChoose at 0 no command is carried out and the call just reports the entries.
        return ContextMenu(pForm, Dlg::IDC_DATAFILES, nChoose);
    }
    // The list row showing a file (by its bare name); -1 when none does.
    int Row(Dlg* pForm, const char* pszBare)
    {
        AListCtrl* pList = List(pForm);
        // Column 1 shows the bare file name and column 2 the full path. Tests look rows up by name
        // because the row order follows the order in which the dictionary gives the files.
        for (int i = 0; i < pList->GetItemCount(); ++i)
            if (pList->GetItemText(i, 1) == pszBare)
                return i;
        return -1;
    }
    // Every extra statement of one walk, up to the end mark.
    static std::vector<std::string> Extra(Dlg* pForm)
    {
        std::vector<std::string> texts;
        // The limit has to stay above the longest sequence walked here, the 1216 statements of the
        // tablespace with 301 files.
        for (int i = 1; i < 10000; ++i)
        {
            const CString text = pForm->GetNextAlterSQL(i, FALSE);
            // The end mark is not stored, so the size of the result is the number of statements.
            // Empty texts are kept, which lets a test check the count of slots as well as their
            // contents.
            if (text == NOMORESTATEMENTS)
                break;
            texts.emplace_back(text.GetString());
        }
        return texts;
    }
    static std::vector<std::string> NonEmpty(const std::vector<std::string>& texts)
    {
        // Keeps the order, so an expected list also fixes the sequence in which the changes are
        // written.
        std::vector<std::string> kept;
        for (const std::string& text : texts)
            if (!text.empty())
                kept.push_back(text);
        return kept;
    }
};
} // namespace

TEST_F(AOracleTablespaceDlgTest, AnAlterLoadShowsTheOptionsAndTheFiles)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Tablespace : [USERS] / Oracle Database ORCL - SCOTT");
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_NAME)->IsWindowEnabled());
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ONLINE)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_PERMANENT)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_LOGGING)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_DICTIONARY)));
    // Auto allocation is checked even for a dictionary managed tablespace.
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_AUTO_ALLOCATE)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_LOCAL)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_OFFLINE_MODE)->IsWindowEnabled()) << "enabled only while offline";
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL)), "64");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NEXT)), "128");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)), "") << "2147483645 shows as unlimited";
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_UNLIMITED)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->IsWindowEnabled());

    AListCtrl* pList = List(pForm);
    ASSERT_EQ(pList->GetItemCount(), 3);
    // The expected image, bare name and usage of each file. The online file has the plain image;
    // only the one to be recovered and the offline one have their own.
    const struct
    {
        int nImage;
        const char* bare;
        int nUsage;
    } rows[] = {{Dlg::kImageOther, "users01.dbf", 75},
                {Dlg::kImageNeedsRecovery, "users02.dbf", 100},
                {Dlg::kImageOffline, "users03.dbf", 0}};
    // The rows in the order the dictionary gives the files, each with its record.
    for (const auto& row : rows)
    {
        const int i = Row(pForm, row.bare);
        // A missing file ends the test here, before -1 is used as an index into the list and the
        // records.
        ASSERT_GE(i, 0) << row.bare;
        EXPECT_EQ(pList->GetCellData(i, 0)->nImage, row.nImage) << row.bare;
        EXPECT_EQ(pList->GetItemText(i, 2), "/u01/oradata/" + CString(row.bare));
        EXPECT_EQ(pList->GetCellData(i, 5)->nProgressPercent, row.nUsage) << row.bare;
        // List row i and record i describe the same file. The menu commands and the checks below
        // rely on this pairing.
        EXPECT_EQ(pForm->GetRecords()[static_cast<size_t>(i)]->current.fileName, pList->GetItemText(i, 2));
    }
    const int nRecover = Row(pForm, "users02.dbf");
    EXPECT_EQ(pList->GetItemText(nRecover, 3), "2048");
    EXPECT_EQ(pList->GetItemText(nRecover, 4), "KB");
    const AOracleDatafileClass& recover = *pForm->GetRecords()[static_cast<size_t>(nRecover)];
    EXPECT_TRUE(recover.bNeedsRecovery);
    // A file with the status RECOVER counts as offline and carries the recovery flag besides.
    EXPECT_TRUE(recover.current.bOffline && !recover.current.bOnline);
    EXPECT_TRUE(recover.current.bAutoextend);
    EXPECT_EQ(recover.current.maxSize, "4096");
    EXPECT_EQ(recover.current.next, "128");

    // Nothing changed: no ALTER TABLESPACE and only empty extra statements.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "");
    const std::vector<std::string> extra = Extra(pForm);
    // The sequence has four slots for each file and four more, then eight for the tablespace
    // itself: with three files 4 * 4 + 8 = 24. The number does not depend on whether anything
    // changed.
    EXPECT_EQ(extra.size(), 4u * 4u + 8u);
    EXPECT_TRUE(NonEmpty(extra).empty());
    standIn.ClearRecord();
    Save();
    // Empty statements are not sent, but the save still commits and reports success.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"}));
    EXPECT_EQ(OutputLines().back(), "Tablespace USERS has been altered.");
}

TEST_F(AOracleTablespaceDlgTest, ALocalTablespaceWithUniformSizeLoadsItsExtentOptions)
{
    // Local management, a uniform extent size of 1024 and the status OFFLINE are the opposite of
    // USERS, so the load has to set the other button of each pair.
    dictionary.AddTablespace("TEMP2", 1024, 1024, 1, "100", 0, 1024, "OFFLINE", "TEMPORARY", "NOLOGGING",
                             "LOCAL", "UNIFORM");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenTablespace(TRUE, "TEMP2");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_OFFLINE)));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_OFFLINE_MODE)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OFFLINE_MODE)), "NORMAL");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_TEMPORARY)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NO_LOGGING)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_LOCAL)));
    // With uniform extents auto allocation is off and the size field is filled instead.
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_AUTO_ALLOCATE)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_UNIFORM)), "1024");
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_INITIAL)->IsWindowEnabled()) << "no default storage when local";
    EXPECT_EQ(List(pForm)->GetItemCount(), 0);

    Click(pForm, Dlg::IDC_ONLINE);
    Click(pForm, Dlg::IDC_LOGGING);
    // The slot for the status comes before the one for logging. Both statements appear although
    // the tablespace has no files.
    const std::vector<std::string> expected = {"ALTER TABLESPACE TEMP2 ONLINE",
                                               "ALTER TABLESPACE TEMP2 LOGGING"};
    EXPECT_EQ(NonEmpty(Extra(pForm)), expected);
}

TEST_F(AOracleTablespaceDlgTest, ReadOnlyClickedTwiceWritesNoReadMode)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    Click(pForm, Dlg::IDC_READ_ONLY);
    EXPECT_EQ(NonEmpty(Extra(pForm)), (std::vector<std::string>{"ALTER TABLESPACE USERS READ ONLY"}));
    // The page composes the sequence itself, so the statement must show up there as well as in the
    // walk above, which has already reached its end mark.
    const std::vector<std::string> shown = ShowDDL();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ALTER TABLESPACE USERS READ ONLY"), shown.end())
        << "the Show DDL page walks the same sequence";
    // Read only and read write exclude each other: choosing one clears the other, and only the
    // last choice is written.
    Click(pForm, Dlg::IDC_READ_WRITE);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)));
    EXPECT_EQ(NonEmpty(Extra(pForm)), (std::vector<std::string>{"ALTER TABLESPACE USERS READ WRITE"}));
    // Clicking the chosen button again clears it, so the form returns to the state in which no
    // read mode is written.
    Click(pForm, Dlg::IDC_READ_WRITE);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_READ_WRITE)));
    EXPECT_TRUE(NonEmpty(Extra(pForm)).empty()) << "a second click leaves neither chosen";
    Click(pForm, Dlg::IDC_BEGIN_BACKUP);
    Click(pForm, Dlg::IDC_BEGIN_BACKUP);
    // The second click took back the begin of the backup, so only the end is left to write.
    Click(pForm, Dlg::IDC_END_BACKUP);
    EXPECT_EQ(NonEmpty(Extra(pForm)), (std::vector<std::string>{"ALTER TABLESPACE USERS END BACKUP"}));
}

TEST_F(AOracleTablespaceDlgTest, TheMenuGraysWhatTheSelectionCannotTake)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    using Entries = std::vector<std::pair<UINT, bool>>;
    // The flag of each pair is true when the entry is grayed. Without a selection both 1157 and
    // 1158 are grayed; a selected server file frees 1157 but not the delete entry 1158.
    EXPECT_EQ(Menu(pForm), (Entries{{1155, false}, {1156, false}, {1157, true}, {1158, true}}));
    Select(List(pForm), Row(pForm, "users01.dbf"));
    EXPECT_EQ(Menu(pForm), (Entries{{1155, false}, {1156, false}, {1157, false}, {1158, true}}))
        << "a file read from the server cannot be deleted";
    // The command goes straight to the form, past the grayed menu entry. The list keeping its
    // three files shows that the handler checks for itself.
    pForm->SendMessage(WM_COMMAND, Dlg::ID_DELETE_DATAFILE);
    EXPECT_EQ(List(pForm)->GetItemCount(), 3);
}

TEST_F(AOracleTablespaceDlgTest, ANewFileIsProposedAddedUnderATypedNameAndDeleted)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    CString proposal;
    // The function is set up before the menu command that opens the dialog, as that call returns
    // only after the dialog has closed.
    Drive(
        [&](CWnd* pDialog)
        {
            EXPECT_EQ(WindowText(pDialog), "Oracle datafile dialog");
            // Copied while the dialog is open, since its controls are gone when the menu command
            // returns.
            proposal = WindowText(pDialog->GetDlgItem(FileDlg::IDC_FILE_NAME));
            EXPECT_EQ(WindowText(pDialog->GetDlgItem(FileDlg::IDC_FILE_SIZE)), "5");
            EXPECT_FALSE(pDialog->GetDlgItem(FileDlg::IDC_ONLINE)->IsWindowEnabled()) << "new mode";
            EXPECT_TRUE(pDialog->GetDlgItem(FileDlg::IDC_REUSE)->IsWindowEnabled());
            EXPECT_FALSE(pDialog->GetDlgItem(FileDlg::IDC_TABLESPACE)->IsWindowEnabled());
            pDialog->GetDlgItem(FileDlg::IDC_FILE_NAME)->SetWindowText("/u02/oradata/users04.dbf");
            pDialog->SendMessage(WM_COMMAND, IDOK);
        });
    // Read before the command, because afterwards back() is the new record and the proposal could
    // no longer be compared with its source.
    const CString last = pForm->GetRecords().back()->current.fileName;
    Menu(pForm, Dlg::ID_NEW_DATAFILE);
    EXPECT_EQ(proposal, AOracleTablespaceSql::ProposeFileName(last, FALSE, "USERS"))
        << "counted on from the last file";
    // These 19 characters stop before the last digit of the number, which depends on the file that
    // comes last.
    EXPECT_EQ(proposal.Left(19), "/u01/oradata/users0");
    ASSERT_EQ(pForm->GetRecords().size(), 4u);
    // The reference is used only before the delete below, which takes this record out of the list.
    const AOracleDatafileClass& added = *pForm->GetRecords().back();
    EXPECT_TRUE(added.current.bNew);
    EXPECT_TRUE(added.current.bNameChanged) << "a typed name keeps its rename mark";
    EXPECT_TRUE(added.IsNameChanged());
    EXPECT_FALSE(added.IsSizeChanged());
    EXPECT_EQ(added.current.tablespace, "USERS");
    // The proposed size of 5 with the unit MB becomes SIZE 5M. The increment and maximum are
    // empty, so AUTOEXTEND ON stands without NEXT or MAXSIZE.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "ALTER TABLESPACE USERS ADD DATAFILE  '/u02/oradata/users04.dbf' SIZE 5M AUTOEXTEND ON  ");
    EXPECT_TRUE(NonEmpty(Extra(pForm)).empty())
        << "the new file is created under its typed name: nothing is renamed from the proposal";

    // Rows count from 0, so row 3 is the file just added. Being new, it is the one kind of file
    // for which the delete entry is open.
    Select(List(pForm), 3);
    using Entries = std::vector<std::pair<UINT, bool>>;
    EXPECT_EQ(Menu(pForm), (Entries{{1155, false}, {1156, false}, {1157, false}, {1158, false}}));
    Menu(pForm, Dlg::ID_DELETE_DATAFILE);
    // Deleting a new file simply removes its record. Nothing exists on the server yet, so the ADD
    // DATAFILE clause goes away and no other statement takes its place.
    EXPECT_EQ(pForm->GetRecords().size(), 3u);
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "");
}

TEST_F(AOracleTablespaceDlgTest, AServerFileConfirmedUnchangedPassesEveryTest)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    Select(List(pForm), Row(pForm, "users02.dbf"));
    CString warning;
    // Starts as TRUE so that the check for FALSE further down can pass only if the dialog was
    // really driven.
    BOOL bOnlineEnabled = TRUE;
    Drive(
        [&](CWnd* pDialog)
        {
            warning = WindowText(pDialog->GetDlgItem(FileDlg::IDC_RECOVERY));
            bOnlineEnabled = pDialog->GetDlgItem(FileDlg::IDC_ONLINE)->IsWindowEnabled();
            EXPECT_FALSE(pDialog->GetDlgItem(FileDlg::IDC_REUSE)->IsWindowEnabled()) << "the file exists";
            // Confirming writes the control texts back into the record. A value that changed its
            // form on the way through the controls would show up as a change below.
            pDialog->SendMessage(WM_COMMAND, IDOK);
        });
    Menu(pForm, Dlg::ID_ALTER_DATAFILE);
    EXPECT_EQ(warning, "Datafile need recover !!!");
    EXPECT_FALSE(bOnlineEnabled);
    const AOracleDatafileClass& r = *pForm->GetRecords()[1];
    EXPECT_FALSE(r.IsStatusChanged() || r.IsAutoextendChanged() || r.IsNextChanged() ||
                 r.IsMaxSizeChanged() || r.IsSizeChanged() || r.IsNameChanged() || r.current.bNameChanged);
    EXPECT_TRUE(NonEmpty(Extra(pForm)).empty());

    // A resize of the first file through the dialog.
    const int nFirst = Row(pForm, "users01.dbf");
    Select(List(pForm), nFirst);
    Drive(
        [&](CWnd* pDialog)
        {
            pDialog->GetDlgItem(FileDlg::IDC_FILE_SIZE)->SetWindowText("2");
            // Item 1 of the unit list is MB, as the list row shows afterwards.
            pDialog->GetDlgItem(FileDlg::IDC_FILE_SIZE_UNIT)->SendMessage(CB_SETCURSEL, 1);
            pDialog->SendMessage(WM_COMMAND, IDOK);
        });
    Menu(pForm, Dlg::ID_ALTER_DATAFILE);
    // Of the file's four statements only the resize is filled, and it joins the number with the
    // first letter of the unit: 2 and MB give 2M.
    EXPECT_EQ(NonEmpty(Extra(pForm)),
              (std::vector<std::string>{"ALTER DATABASE DATAFILE  '/u01/oradata/users01.dbf' RESIZE 2M"}));
    EXPECT_EQ(List(pForm)->GetItemText(nFirst, 3), "2");
    EXPECT_EQ(List(pForm)->GetItemText(nFirst, 4), "MB");
    // The refresh reads the files from the dictionary again, so edits not yet saved are lost.
    Menu(pForm, Dlg::ID_REFRESH_LIST);
    EXPECT_TRUE(NonEmpty(Extra(pForm)).empty()) << "the refresh drops the change";
}

TEST_F(AOracleTablespaceDlgTest, ATablespaceOf300FilesLoadsAndTakesAnother)
{
    dictionary.AddTablespace("BIG", 64, 64, 1, "100", 0, 0, "ONLINE", "PERMANENT", "LOGGING", "LOCAL",
                             "SYSTEM");
    for (int i = 1; i <= 300; ++i)
    {
        CString name;
        // Three digits keep the names the same length, and 100 + i gives each file an id of its
        // own.
        name.Format("/u01/oradata/big%03d.dbf", i);
        dictionary.AddDatafile("BIG", name, 100 + i, 1024, 0, 0, "NO", "ONLINE", 512);
    }
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenTablespace(TRUE, "BIG");
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(List(pForm)->GetItemCount(), 300);
    EXPECT_GE(Row(pForm, "big300.dbf"), 0);
    const CString last = pForm->GetRecords().back()->current.fileName;
    // The dialog is confirmed untouched, so the new record must carry exactly the proposed name.
    Drive([](CWnd* pDialog) { pDialog->SendMessage(WM_COMMAND, IDOK); });
    Menu(pForm, Dlg::ID_NEW_DATAFILE);
    ASSERT_EQ(pForm->GetRecords().size(), 301u);
    EXPECT_EQ(pForm->GetRecords().back()->current.fileName,
              AOracleTablespaceSql::ProposeFileName(last, FALSE, "BIG"));
    EXPECT_TRUE(pForm->GetRecords().back()->current.bNew);
    EXPECT_EQ(List(pForm)->GetItemCount(), 301);
    const std::vector<std::string> extra = Extra(pForm);
    // 301 records give 4 * 302 + 8 = 1216 slots, so the sequence grows with the list and has no
    // fixed size.
    EXPECT_EQ(extra.size(), 4u * 302u + 8u);
}

TEST_F(AOracleTablespaceDlgTest, TwoOpenFormsKeepTheirOwnSequences)
{
    AddUsers();
    dictionary.AddTablespace("TOOLS", 64, 64, 1, "100", 0, 0, "ONLINE", "PERMANENT", "LOGGING", "DICTIONARY",
                             "USER");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pUsers = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pUsers, nullptr);
    Dlg* pTools = OpenTablespace(TRUE, "TOOLS");
    ASSERT_NE(pTools, nullptr);
    // Coalesce is the only change and fills the last slot, so a walk cut short or mixed up by the
    // other form would not end with it.
    Click(pUsers, Dlg::IDC_COALESCE);
    // One form's walk, with the other's whole walk (its Show DDL) in between each call.
    std::vector<std::string> texts;
    for (int i = 1; i < 100; ++i)
    {
        // The text is taken before the other form runs through its whole sequence. If the two
        // shared a position or a list of statements, the next number would bring a wrong text or
        // an early end.
        const CString text = pUsers->GetNextAlterSQL(i, FALSE);
        Extra(pTools);
        if (text == NOMORESTATEMENTS)
            break;
        texts.emplace_back(text.GetString());
    }
    // The 24 slots of three files, although TOOLS has no files and therefore a shorter sequence.
    EXPECT_EQ(texts.size(), 4u * 4u + 8u);
    EXPECT_EQ(texts.back(), "ALTER TABLESPACE USERS COALESCE");
}

TEST_F(AOracleTablespaceDlgTest, TheDataFileFormShowsItsLayoutAndSavesNothing)
{
    auto* pForm =
        Open<AOracleDatafileDlg>(&CTarvikApp::OpenOracleDatafileTemplate, TRUE, "/u01/oradata/users01.dbf");
    ASSERT_NE(pForm, nullptr);
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_NE(pTabs, nullptr);
    // The file name given on opening is not shown: the form leaves its fields empty.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleDatafileDlg::IDC_DATAFILE)), "");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleDatafileDlg::IDC_TABLESPACE)), "");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(1489)), "");
    EXPECT_TRUE(ShowDDL().empty() || ShowDDL() == std::vector<std::string>{""});
    standIn.ClearRecord();
    Save();
    // Either no statement at all or a lone commit is accepted; what matters is that no ALTER is
    // sent.
    EXPECT_TRUE(Statements().empty() || Statements() == std::vector<std::string>{"commit"});
    // The success line is written even though the form composed nothing.
    EXPECT_EQ(OutputLines().back(), "Data File has been altered.");
}

TEST_F(AOracleTablespaceDlgTest, ANewTablespaceStartsWithTheDefaults)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    // The seeded tablespace is offered by name in the new form too, as the name control is a list
    // that also takes typed text.
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_NAME)), (std::vector<std::string>{"USERS"}))
        << "no <none> item";
    for (int nId :
         {Dlg::IDC_ONLINE, Dlg::IDC_PERMANENT, Dlg::IDC_DICTIONARY, Dlg::IDC_LOGGING, Dlg::IDC_AUTO_ALLOCATE})
        EXPECT_TRUE(IsChecked(pForm->GetDlgItem(nId))) << nId;
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OFFLINE_MODE)), "NORMAL");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL_UNIT)), "KB");
    // Auto allocation is checked by the loop above and yet disabled here, because it opens only
    // with local management. The other controls belong to an existing tablespace or to a choice
    // not made yet.
    for (int nId : {Dlg::IDC_MIN_SIZE, Dlg::IDC_COALESCE, Dlg::IDC_BEGIN_BACKUP, Dlg::IDC_READ_ONLY,
                    Dlg::IDC_OFFLINE_MODE, Dlg::IDC_AUTO_ALLOCATE, Dlg::IDC_UNIFORM})
        EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_EQ(List(pForm)->GetItemCount(), 0);

    // Local management opens auto allocation, and its uncheck the uniform size.
    Click(pForm, Dlg::IDC_LOCAL);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_AUTO_ALLOCATE)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_INITIAL)->IsWindowEnabled());
    Click(pForm, Dlg::IDC_AUTO_ALLOCATE);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_UNIFORM)->IsWindowEnabled());

    // A new file's record: the defaults, and a proposal after a file of any tablespace.
    AOracleDatafileClass record;
    // The name is typed before the record is prepared, because the record takes its tablespace and
    // its proposed file name from it.
    pForm->GetDlgItem(Dlg::IDC_NAME)->SetWindowText("DATA");
    pForm->PrepareDatafile(&record, -1);
    const auto& c = record.current;
    EXPECT_TRUE(c.bAutoextend && c.bOnline && c.bNew);
    EXPECT_FALSE(c.bUnlimited || c.bReuse || c.bOffline || c.bNameChanged || record.bNeedsRecovery);
    // Number and unit are joined so that one comparison checks both.
    EXPECT_EQ(c.size + c.sizeUnit, "5MB");
    // Both numbers are empty and both units are KB, which leaves KBKB.
    EXPECT_EQ(c.maxSize + c.maxUnit + c.next + c.nextUnit, "KBKB");
    EXPECT_EQ(c.tablespace, "DATA");
    // Only the last ten characters are compared, the length of DATA01.DBF; the directory in front
    // is left open.
    EXPECT_EQ(c.fileName.Right(10), "DATA01.DBF") << c.fileName;
}

TEST_F(AOracleTablespaceDlgTest, AFailingFileQueryLeavesTheListEmptyAndTheLoadGoesOn)
{
    AddUsers();
    // Scripted before the form opens, since the failing query is part of the load.
    Script("query SELECT tablespace_name,        file_name*\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(List(pForm)->GetItemCount(), 0);
    EXPECT_TRUE(pForm->GetRecords().empty());
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("ORA-00942"), std::string::npos) << boxes.back();
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL)), "64") << "the rest of the load stands";

    // A usage query that fails shows the server's text and gives 0.
    boxes.clear();
    Script("query SELECT ((df.bytes*\nerror 942 ORA-00942: table or view does not exist\n");
    Menu(pForm, Dlg::ID_REFRESH_LIST);
    ASSERT_EQ(List(pForm)->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(List(pForm)->GetCellData(i, 5)->nProgressPercent, 0) << i;
    // Usage is queried for each file separately, so three files give three boxes, and the rows are
    // listed in spite of the failures.
    EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(AOracleTablespaceDlgTest, WithoutAutoextendTheDialogLocksTheGrowthControls)
{
    AddUsers();
    Dlg* pForm = OpenTablespace(TRUE, "USERS");
    ASSERT_NE(pForm, nullptr);
    Select(List(pForm), Row(pForm, "users01.dbf"));
    // Collects the enabled states in three rounds: as the dialog opens, after autoextend is
    // checked, and after unlimited is checked.
    std::vector<bool> enabled;
    Drive(
        [&](CWnd* pDialog)
        {
            EXPECT_FALSE(IsChecked(pDialog->GetDlgItem(FileDlg::IDC_AUTOEXTEND)));
            for (int nId : {FileDlg::IDC_NEXT, FileDlg::IDC_UNLIMITED, FileDlg::IDC_MAX_SIZE})
                enabled.push_back(pDialog->GetDlgItem(nId)->IsWindowEnabled() != FALSE);
            pDialog->GetDlgItem(FileDlg::IDC_AUTOEXTEND)->SendMessage(BM_CLICK);
            for (int nId : {FileDlg::IDC_NEXT, FileDlg::IDC_UNLIMITED, FileDlg::IDC_MAX_SIZE})
                enabled.push_back(pDialog->GetDlgItem(nId)->IsWindowEnabled() != FALSE);
            // An unlimited size leaves no number to type, so the maximum is locked again while
            // autoextend stays on.
            pDialog->GetDlgItem(FileDlg::IDC_UNLIMITED)->SendMessage(BM_CLICK);
            enabled.push_back(pDialog->GetDlgItem(FileDlg::IDC_MAX_SIZE)->IsWindowEnabled() != FALSE);
            pDialog->SendMessage(WM_COMMAND, IDOK);
        });
    Menu(pForm, Dlg::ID_ALTER_DATAFILE);
    // The first three values are the locked start, the next three the opened controls, and the
    // last is the maximum size closed by unlimited.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, true, true, false}));
    // Switching autoextend on and lifting the limit share one statement. The increment was left
    // alone, so there is no NEXT part.
    EXPECT_EQ(NonEmpty(Extra(pForm)),
              (std::vector<std::string>{
                  "ALTER DATABASE DATAFILE  '/u01/oradata/users01.dbf' AUTOEXTEND ON  MAXSIZE "
                  "UNLIMITED"}))
        << "the increment did not change";
}

TEST_F(AOracleTablespaceDlgTest, AFileOfAnotherStatusIsNeitherOnlineNorOffline)
{
    dictionary.AddTablespace("ODD", 64, 64, 1, "100", 0, 0, "ONLINE", "PERMANENT", "LOGGING", "DICTIONARY",
                             "USER");
    // SYSOFF matches none of the statuses that the form turns into online, offline or recovery.
    dictionary.AddDatafile("ODD", "/u01/oradata/odd01.dbf", 9, 1024, 0, 0, "NO", "SYSOFF", 0);
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenTablespace(TRUE, "ODD");
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(pForm->GetRecords().size(), 1u);
    const AOracleDatafileClass& r = *pForm->GetRecords()[0];
    EXPECT_FALSE(r.current.bOnline || r.current.bOffline || r.bNeedsRecovery);
    // The plain image serves for such a file too, so the picture alone does not say that it is
    // online.
    EXPECT_EQ(List(pForm)->GetCellData(0, 0)->nImage, Dlg::kImageOther);
    // With neither status set on loading, the record also has no difference that would lead to an
    // ONLINE or OFFLINE statement.
    EXPECT_TRUE(NonEmpty(Extra(pForm)).empty()) << "no status statement unless one is chosen";
}
