// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's Create MySQL database command on a "Databases" folder in the started
// program, on the run's MariaDB server: a name holding a back quote is created as typed, an
// existing name gives message 330 with the server's text, and the folder is read again.
#include "MySqlTreeTest.h"

#include "Tree/AWorkTree.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"

#include "ui/UiTestHooks.h"

namespace
{
class CMainFrameCreateDatabaseTest : public MySqlTreeTest
{
protected:
    // The command on the folder, the dialog answered with the name and OK.
    void CreateOn(ATreeElement* pFolder, const std::string& name)
    {
        Tree()->SelectItem(pFolder->GetTreeItem());
        WorkBar()->SetActiveElement(pFolder->GetTreeItem());
        AfxSetModalLoopHook(
            [name](CWnd* pWnd)
            {
                if (dynamic_cast<AMySqlCreateDlg*>(pWnd))
                {
                    pWnd->SetDlgItemText(AMySqlCreateDlg::kNameId, name.c_str());
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                }
            });
        Main()->SendMessage(WM_COMMAND, 32929);
        AfxSetModalLoopHook({});
    }
};
} // namespace

TEST_F(CMainFrameCreateDatabaseTest, ANameWithABackQuoteIsCreatedAndAnExistingOneGivesTheServersText)
{
    ATreeMySqlRoot* pRoot = NewRoot("");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pDatabases = Children(pRoot)[0];
    Expand(pDatabases);

    const std::string odd = server->Unique("n`q");
    CreateOn(pDatabases, odd);
    EXPECT_EQ(server->Query("SHOW DATABASES LIKE '" + odd + "'"), odd);
    EXPECT_NE(OutputText().find("MySQL database " + odd + " has been created."), std::string::npos)
        << OutputText();
    Expand(pDatabases);
    EXPECT_NE(Find(pDatabases, odd), nullptr) << "the folder was read again";

    CreateOn(pDatabases, server->Name());
    const std::string output = OutputText();
    EXPECT_NE(output.find("MySQL database " + server->Name() +
                          " has not been created. Perhaps the database already exists."),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("database exists"), std::string::npos) << "the server's own text: " << output;
    Expand(pDatabases);
    EXPECT_NE(Find(pDatabases, server->Name()), nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    std::string quoted = odd;
    for (size_t at = quoted.find('`'); at != std::string::npos; at = quoted.find('`', at + 2))
        quoted.insert(at, "`");
    EXPECT_TRUE(server->Exec("DROP DATABASE `" + quoted + "`")) << server->Error();
}
