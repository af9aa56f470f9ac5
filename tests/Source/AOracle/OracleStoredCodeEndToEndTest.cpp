// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Stored code end to end through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's Procedures expanded from the work tree, a procedure double-clicked with
// ExpandOnDoubleClick "0", which opens a stored-unit editor holding its source with the owner on
// the first line; New on the procedure folder, whose stored-unit dialog answered OK opens an
// editor on the template text and answered Cancel opens nothing.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "SqlEditor/AChildStoredUnitFrame.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"

#include "ui/CMDIChildWnd.h"

#include <string>

namespace
{
class OracleStoredCodeEndToEndTest : public OracleTreeTest
{
};
} // namespace

namespace
{
// Closes an editor window and waits until it is gone, so that the next window found active is
// never the closing one.
void CloseAndWait(CMDIChildWnd* pChild)
{
    const HWND hChild = pChild->GetSafeHwnd();
    pChild->SendMessage(WM_CLOSE);
    AfxPumpTestEventsUntil([hChild] { return !::IsWindow(hChild); }, INFINITE);
}
} // namespace

TEST_F(OracleStoredCodeEndToEndTest, OpenAProcedureBySourceAndStartANewOneFromItsFolder)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'RAISE_SAL', "
        "'PROCEDURE', 'VALID'), ('APP', 'BROKEN', 'PROCEDURE', 'INVALID')");
    // Stored out of line order: the editor shows them in line order.
    Sql("INSERT INTO sys.all_source(owner, name, type, line, text) VALUES ('APP', 'RAISE_SAL', 'PROCEDURE', "
        "3, "
        "'END;'), ('APP', 'RAISE_SAL', 'PROCEDURE', 1, 'procedure   raise_sal(p NUMBER) IS\n'), ('APP', "
        "'RAISE_SAL', 'PROCEDURE', 2, 'BEGIN NULL;\n')");

    ATreeElement* pApp = ConnectAndOpenSchema("APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pProcedures = ChildStartingWith(pApp, "Procedures");
    ASSERT_NE(pProcedures, nullptr);
    EXPECT_EQ(Label(pProcedures), "Procedures [2]");
    Expand(pProcedures);
    EXPECT_EQ(ChildTexts(pProcedures), (std::vector<std::string>{"BROKEN", "RAISE_SAL"}));
    ATreeElement* pBroken = ChildStartingWith(pProcedures, "BROKEN");
    ASSERT_NE(pBroken, nullptr);
    EXPECT_EQ(Image(pBroken), 5);
    EXPECT_EQ(Tree()->GetItemColor(pBroken->GetTreeItem()), RGB(255, 0, 0));

    // Double-click RAISE_SAL: its source in a stored-unit editor.
    Settings().m_sExpandOnDoubleClick = "0";
    ATreeElement* pRaise = ChildStartingWith(pProcedures, "RAISE_SAL");
    ASSERT_NE(pRaise, nullptr);
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    DoubleClick(pRaise);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    EXPECT_NE(dynamic_cast<AChildStoredUnitFrame*>(pChild), nullptr);
    EXPECT_EQ(EditorLines(pChild),
              (std::vector<std::string>{"procedure APP.raise_sal(p NUMBER) IS", "BEGIN NULL;", "END;"}));
    EXPECT_TRUE(Children(pRaise).empty()) << "not expanded";
    CloseAndWait(pChild);

    // New on the folder: dialog 336, OK with a name: an editor on the template text.
    Tree()->SelectItem(pProcedures->GetTreeItem());
    Drive(
        [](CWnd* pWnd)
        {
            if (auto* pDialog = dynamic_cast<AOracleSourceDlg*>(pWnd))
            {
                pDialog->SetDlgItemText(AOracleSourceDlg::kNameId, "HIRE");
                Click(pDialog, IDOK);
            }
        });
    pBefore = Main()->MDIGetActive();
    Main()->SendMessage(WM_COMMAND, 32843);
    AfxPumpTestEvents(10);
    AfxSetModalLoopHook({});
    pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    EXPECT_NE(dynamic_cast<AChildStoredUnitFrame*>(pChild), nullptr);
    const std::vector<std::string> lines = EditorLines(pChild);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "PROCEDURE APP.HIRE");
    EXPECT_EQ(lines[1], "IS");
    CloseAndWait(pChild);

    // Cancel: nothing opens.
    Tree()->SelectItem(pProcedures->GetTreeItem());
    Drive([](CWnd*) {});
    pBefore = Main()->MDIGetActive();
    Main()->SendMessage(WM_COMMAND, 32843);
    AfxPumpTestEvents(10);
    AfxSetModalLoopHook({});
    EXPECT_EQ(Main()->MDIGetActive(), pBefore);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
