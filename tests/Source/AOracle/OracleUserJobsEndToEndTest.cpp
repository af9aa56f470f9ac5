// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A schema's jobs end to end, through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog; the root,
// Schemas, a schema and its User Jobs expanded from the work tree; for a login that may not read
// sys.user_jobs the folder's menu grays Extract and its Insert entry answers with the information
// box; then a broken job run from its own menu writes its message and shows the not-broken picture.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class OracleUserJobsEndToEndTest : public OracleTreeTest
{
protected:
    // Right-clicks the node, picks the command from the menu that opens (when it is there and not
    // grayed) and lets the program handle what the menu posted. The menu's lines.
    std::vector<std::string> Choose(ATreeElement* pNode, UINT nCommand)
    {
        std::vector<std::string> lines;
        RightClick(pNode,
                   [&](HMENU hMenu) -> UINT
                   {
                       lines = WorkBarTest::MenuLines(hMenu);
                       return nCommand;
                   });
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        return lines;
    }
    static bool Holds(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};
} // namespace

TEST_F(OracleUserJobsEndToEndTest, RefusedJobsViewGraysExtractAndAnswersNewThenAJobRunsFromItsMenu)
{
    Sql("INSERT INTO sys.all_users(username) VALUES ('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'T', 'TABLE', "
        "'VALID')");
    Sql("INSERT INTO sys.user_jobs(job, schema_user, what, broken) VALUES (4, 'APP', 'purge_log;', 'Y'),"
        " (5, 'APP', 'refresh_totals;', 'N'), (6, 'ZED', 'other;', 'N')");

    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(RunConnectCommand(32787, AnswerOracleLogin));
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pSchemas = ChildStartingWith(pRoot, "Schemas");
    ASSERT_NE(pSchemas, nullptr);
    Expand(pSchemas);
    ATreeElement* pApp = Child(pSchemas, "APP");
    ASSERT_NE(pApp, nullptr);
    Expand(pApp);
    ATreeElement* pJobs = Child(pApp, "User Jobs [2]");
    ASSERT_NE(pJobs, nullptr);
    EXPECT_EQ(Image(pJobs), 165);

    // A login that may not read sys.user_jobs.
    Script("query SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    ObservedForms forms;
    const std::vector<std::string> menu = Choose(pJobs, 32843);
    EXPECT_TRUE(Holds(menu, "32846 E&xtract objects (grayed)"));
    EXPECT_TRUE(Holds(menu, "32843 &Insert a new job\tAlt+i"));
    EXPECT_EQ(Flags({32846, 32843}), (std::vector<std::string>{"32846 off", "32843 on"}));
    EXPECT_TRUE(forms.Openings().empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "It seems, that you have no rights to access the table SYS.USER_JOBS.\nPlease contact you "
              "database adminstrator.");

    // The broken job, run from its menu.
    Script("");
    Expand(pJobs);
    EXPECT_EQ(Folders(pJobs), (std::vector<std::pair<std::string, int>>{{"4 - APP(purge_log;)", 167},
                                                                        {"5 - APP(refresh_totals;)", 165}}));
    ATreeElement* pBroken = Child(pJobs, "4 - APP(purge_log;)");
    ASSERT_NE(pBroken, nullptr);
    standIn.ClearRecord();
    const CString before = Output();
    const std::vector<std::string> jobMenu = Choose(pBroken, 32840);
    EXPECT_TRUE(Holds(jobMenu, "32840 Execute job now (force)"));
    const std::vector<CString> sent = standIn.Statements();
    EXPECT_NE(std::find(sent.begin(), sent.end(), CString("BEGIN DBMS_JOB.RUN(4, TRUE); END;")), sent.end());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "commit");
    EXPECT_NE(Output().Mid(before.GetLength()).Find("Job 4 has been started."), -1) << Output();
    EXPECT_EQ(Image(pBroken), 165);
    EXPECT_EQ(boxes.size(), 1u) << FirstBox();
}
