// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The schema's further folders beyond their blocks, against the stand-in OCI in the started
// program: the Java folders' valid flags and pictures per status, the library label, the snapshot
// folder's count and expand for both CheckChild settings, the user-jobs folder's read test on
// every right click, focus and New (text 1431 naming SYS.USER_JOBS) and its clone.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleSchemaFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class FurtherFoldersTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // A failed assertion in the base SetUp() leaves only that function. Without this check the
        // lines below would go on with nodes that may not have been made.
        if (HasFatalFailure())
            return;
        // So that showing a node below expands nothing.
        Expand(pRoot);
        pSchema->SetChildrenLoaded(TRUE);
    }
    // The entries after the Oracle ones (Refresh ... Explainplan) and their separator.
    std::vector<std::string> OwnEntries(ATreeElement* pNode)
    {
        std::vector<std::string> menu = MenuHead(RightClickMenu(pNode));
        size_t i = 0;
        // Looks for the entry whose text starts with the id 32854. With the position 0, rfind()
        // compares the start only, and the blank after the number keeps a longer id from matching.
        while (i < menu.size() && menu[i].rfind("32854 ", 0) != 0)
            ++i;
        i += 2; // Explainplan and the separator
        // With the id found at index 5 of 9 entries, i is 7 and the entries 7 and 8 are returned.
        // When it is not found, or nothing follows the separator, i is not below the size and the
        // result is empty instead of a range beyond the end.
        return i < menu.size() ? std::vector<std::string>(menu.begin() + static_cast<long>(i), menu.end())
                               : std::vector<std::string>{};
    }
    void RefuseUserJobs()
    {
        // Answers this one statement with an error. The text has to be the folder's read test to
        // the letter, the same that the user-jobs test compares with; change them together.
        // Script("") takes the refusal back.
        Script(
            "query SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2\nerror 942 ORA-00942: table or view does not "
            "exist\n");
    }
};
} // namespace

// Only the exact text VALID counts: the lower-case "valid" and NULL are both invalid. The names
// begin with A to D because the children are listed by name and are compared with the array by
// position, so a new status needs a name that sorts where it stands.
TEST_F(FurtherFoldersTest, JavaChildrenAreValidOnlyForStatusVALIDAndShowTheirPictureFromIt)
{
    struct Folder
    {
        const char* pszType;
        int nValidImage;
    };
    struct Status
    {
        const char* pszName;
        const char* pszStatus; // null: NULL
        bool bValid;
    };
    const Status statuses[] = {
        {"A_VALID", "VALID", true},
        {"B_INVALID", "INVALID", false},
        {"C_LOWER", "valid", false},
        {"D_NULL", nullptr, false},
    };
    const Folder folders[] = {{"JAVA CLASS", 38}, {"JAVA SOURCE", 38}, {"JAVA RESOURCE", 40}};
    // All 12 rows go into the one dictionary table before any folder is made, since a folder
    // counts when it is inserted. Each folder must then show only the 4 of its own type.
    for (const Folder& folder : folders)
        for (const Status& status : statuses)
            Sql(CString(
                    "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', '") +
                status.pszName + "', '" + folder.pszType + "', " +
                (status.pszStatus ? CString("'") + status.pszStatus + "'" : CString("NULL")) + ")");
    const CString owner = "APP";
    // In the same order as folders above, since both arrays are read with the same index.
    ATreeElement* apFolders[] = {Insert(new ATreeOracleJavaClassRoot(&owner), pSchema),
                                 Insert(new ATreeOracleJavaSourceRoot(&owner), pSchema),
                                 Insert(new ATreeOracleJavaResourceRoot(&owner), pSchema)};
    for (size_t f = 0; f < std::size(folders); ++f)
    {
        SCOPED_TRACE(folders[f].pszType);
        ASSERT_NE(apFolders[f], nullptr);
        Expand(apFolders[f]);
        const std::vector<ATreeElement*> children = Children(apFolders[f]);
        ASSERT_EQ(children.size(), std::size(statuses));
        for (size_t i = 0; i < children.size(); ++i)
        {
            SCOPED_TRACE(statuses[i].pszName);
            EXPECT_EQ(Label(children[i]), statuses[i].pszName);
            EXPECT_EQ(children[i]->IsValidFlag() != 0, statuses[i].bValid);
            EXPECT_EQ(children[i]->GetIconId(), statuses[i].bValid ? 192 : 261);
            EXPECT_EQ(Image(children[i]), statuses[i].bValid ? folders[f].nValidImage : 63);
            EXPECT_FALSE(children[i]->HasDummyElement()) << "a leaf";
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Only the end of the file spec is trimmed. "  /u01/my lib.so" keeps its two leading blanks, which
// together with the one after the colon makes three in the label. A spec of blanks and tabs alone
// counts as none, and then the colon is left out too. The names with %s and %n show that neither
// text is used as a format string.
TEST_F(FurtherFoldersTest, LibraryLabelTrimsTheFileSpecAndTakesThePercentAsItStands)
{
    struct Case
    {
        const char* pszName;
        const char* pszFileSpec;
        const char* pszLabel;
    };
    const Case cases[] = {
        {"LIB_EXT", "/u01/lib/libext.so", "LIB_EXT : /u01/lib/libext.so"},
        {"LIB_EXT", "/u01/lib/libext.so  \t", "LIB_EXT : /u01/lib/libext.so"},
        {"LIB_EXT", "  /u01/my lib.so", "LIB_EXT :   /u01/my lib.so"},
        {"LIB_EXT", "", "LIB_EXT"},
        {"LIB_EXT", " \t ", "LIB_EXT"},
        {"LIB%s%d", "/u01/%n.so", "LIB%s%d : /u01/%n.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleLibraryRoot::LibraryLabel(c.pszName, c.pszFileSpec), c.pszLabel)
            << "'" << c.pszFileSpec << "'";

    // Through the folder: a NULL and a blank file spec, and a percent in the name.
    Sql("INSERT INTO sys.all_libraries(owner, library_name, file_spec) VALUES ('APP', 'A%s', NULL),"
        " ('APP', 'B', '   '), ('APP', 'C', '/lib/c.so ')");
    const CString owner = "APP";
    ATreeElement* pFolder = Insert(new ATreeOracleLibraryRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Expand(pFolder);
    EXPECT_EQ(Labels(pFolder), (std::vector<std::string>{"A%s", "B", "C : /lib/c.so"}));
    // The object name is the name from the dictionary, without any part of the label's file spec.
    EXPECT_EQ(Children(pFolder)[0]->GetObjectName(), "A%s");
}

TEST_F(FurtherFoldersTest, SnapshotsSendNothingAndExpandOnlyWithCheckChildOff)
{
    const CString owner = "APP";
    // Counting on: no expand button, nothing sent.
    standIn.ClearRecord();
    ATreeOracleSnapshotRoot* pCounted = Insert(new ATreeOracleSnapshotRoot(&owner), pSchema);
    ASSERT_NE(pCounted, nullptr);
    EXPECT_EQ(Label(pCounted), "Snapshots");
    EXPECT_FALSE(pCounted->HasDummyElement());
    EXPECT_EQ(pCounted->checkChild(), 0);
    // The flag belongs to the shared work bar, so it is set back right after the check; the folder
    // inserted below would otherwise meet it too.
    WorkBar()->SetLoadingProject(TRUE);
    EXPECT_EQ(pCounted->checkChild(), -1) << "while a project is read";
    WorkBar()->SetLoadingProject(FALSE);

    // Counting off: an expand button; expanding takes it and lists nothing, every time.
    Settings().m_sCheckChild = "0";
    // A second folder, inserted after the setting was changed, because the expand button is
    // settled when a folder enters the tree.
    ATreeOracleSnapshotRoot* pUncounted = Insert(new ATreeOracleSnapshotRoot(&owner), pSchema);
    ASSERT_NE(pUncounted, nullptr);
    EXPECT_EQ(Label(pUncounted), "Snapshots");
    EXPECT_TRUE(pUncounted->HasDummyElement());
    Expand(pUncounted);
    EXPECT_FALSE(pUncounted->HasDummyElement());
    EXPECT_TRUE(ChildTexts(pUncounted).empty());
    EXPECT_FALSE(pUncounted->GetChildrenLoaded()) << "never marked loaded";
    pUncounted->RefreshNode();
    EXPECT_TRUE(ChildTexts(pUncounted).empty());
    // The record was last cleared at the top of the test, so this covers both folders: insert,
    // checkChild(), expand and refresh.
    EXPECT_TRUE(standIn.Statements().empty());

    // Its focus enables Add object, which opens nothing.
    Focus(pUncounted);
    EXPECT_EQ(Flags({32843, 32846}), (std::vector<std::string>{"32843 on", "32846 off"}));
    // Switched on beforehand so that the check below can tell that the command switched it off,
    // although no form opens.
    m_pApp->SetAlterMode(TRUE);
    ObservedForms forms;
    Main()->SendMessage(WM_COMMAND, 32843);
    EXPECT_TRUE(forms.Openings().empty());
    EXPECT_FALSE(m_pApp->GetAlterMode());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(FurtherFoldersTest, UserJobsAreReadTestedOnEveryRightClickFocusAndNew)
{
    const CString owner = "APP";
    ATreeOracleUserJobRoot* pFolder = Insert(new ATreeOracleUserJobRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    const CString test = "SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2";
    const std::vector<std::string> offered = {"32846 E&xtract objects", "32843 &Insert a new job\tAlt+i"};

    // Readable: offered; the test runs for the menu (and the focus the click gives) and once per
    // focus change.
    standIn.ClearRecord();
    EXPECT_EQ(OwnEntries(pFolder), offered);
    const std::vector<CString> onRightClick = standIn.Statements();
    EXPECT_FALSE(onRightClick.empty());
    // The number of runs is left open, because the right click also moves the focus, but nothing
    // except the read test may be sent. The check for an empty record above is needed, as all_of()
    // is true for an empty range.
    EXPECT_TRUE(std::all_of(onRightClick.begin(), onRightClick.end(),
                            [&test](const CString& statement) { return statement == test; }))
        << ::testing::PrintToString(onRightClick);
    standIn.ClearRecord();
    Focus(pFolder);
    EXPECT_EQ(Flags({32846, 32843}), (std::vector<std::string>{"32846 on", "32843 on"}));
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{test});

    // Refused: Extract grayed and disabled, Insert stays; New says so and opens no form.
    RefuseUserJobs();
    EXPECT_EQ(OwnEntries(pFolder), (std::vector<std::string>{"32846 E&xtract objects (grayed)",
                                                             "32843 &Insert a new job\tAlt+i"}));
    Focus(pFolder);
    EXPECT_EQ(Flags({32846, 32843}), (std::vector<std::string>{"32846 off", "32843 on"}));
    EXPECT_TRUE(boxes.empty()) << "the test itself shows nothing";
    // A marker value: it must still be -1 after the refused New, and 2 after the one that opens
    // the form at the end.
    m_pApp->SetNewViewSyntax(-1);
    {
        ObservedForms forms;
        pFolder->OnNewObject();
        EXPECT_TRUE(forms.Openings().empty());
    }
    EXPECT_EQ(m_pApp->GetNewViewSyntax(), -1);
    // Exactly one box, which also makes reading boxes[0] below valid.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "It seems, that you have no rights to access the table SYS.USER_JOBS.\nPlease contact you "
              "database adminstrator.");

    // Nothing of the test is kept: readable again, offered again.
    Script("");
    Focus(pFolder); // back on the folder after the box
    EXPECT_EQ(OwnEntries(pFolder), offered);
    Focus(pFolder);
    EXPECT_EQ(Flags({32846}), std::vector<std::string>{"32846 on"});
    ObservedForms forms;
    pFolder->OnNewObject();
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{47, pFolder, FALSE, FALSE}}));
    EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
}

TEST_F(FurtherFoldersTest, AClonedUserJobsFolderListsTheSameJobsAndOpensTheJobFormOnItself)
{
    // The job of ZED must appear in neither folder.
    Sql("INSERT INTO sys.user_jobs(job, schema_user, what, broken) VALUES (42, 'APP', 'purge;', 'Y'),"
        " (7, 'ZED', 'other;', 'N')");
    const CString owner = "APP";
    ATreeOracleUserJobRoot* pFolder = Insert(new ATreeOracleUserJobRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    ATreeElement* pClone = pFolder->Clone(WorkBar()->GetProjectElement(), pFolder->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(pClone->GetSchema(), "APP");
    EXPECT_EQ(pClone->GetElementType(), 206);
    // The clone sits in the project, so its mask has the bit for removing it from there besides
    // the folder's usual 1024.
    EXPECT_EQ(pClone->GetMultiSelectCommands(), 1024 | ATreeElement::kMultiRemoveFromProject);
    Expand(pFolder);
    Expand(pClone);
    EXPECT_EQ(Folders(pClone), Folders(pFolder));
    // Compared with fixed values as well, since two empty folders would also be equal to each
    // other.
    EXPECT_EQ(Folders(pClone), (std::vector<std::pair<std::string, int>>{{"42 - APP(purge;)", 167}}));
    ObservedForms forms;
    pClone->OnNewObject();
    // The form must be opened on the clone and not on the folder it was made from.
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{47, pClone, FALSE, FALSE}}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
