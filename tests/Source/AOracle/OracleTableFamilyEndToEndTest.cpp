// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The table family end to end through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's Sequences expanded from the work tree, a sequence dropped from its context menu with
// the question answered Yes (the node gone, the output bar's message, the folder's count), and a
// view double-clicked with ExpandOnDoubleClick "0", which opens the view form with the view's
// whole text as the pending SQL.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Dialogs/OracleDialogs/AOracleViewDlg.h"

#include "ui/CMDIChildWnd.h"

#include <algorithm>
#include <string>

namespace
{
class OracleTableFamilyEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleTableFamilyEndToEndTest, DropASequenceFromItsMenuAndOpenAViewWithItsText)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_sequences(sequence_owner, sequence_name) VALUES ('APP', 'S1'), ('APP', 'S2')");
    std::string text = "SELECT ";
    while (text.size() < 6000)
        text += "empno, ";
    text += "ename FROM emp";
    Sql(CString("INSERT INTO sys.all_views(owner, view_name, text) VALUES ('APP', 'EMP_V', '") +
        text.c_str() + "')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'EMP_V', 'VIEW',"
        " 'VALID'), ('APP', 'S1', 'SEQUENCE', 'VALID'), ('APP', 'S2', 'SEQUENCE', 'VALID')");

    ATreeElement* pApp = ConnectAndOpenSchema("APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pSequences = ChildStartingWith(pApp, "Sequences");
    ASSERT_NE(pSequences, nullptr);
    EXPECT_EQ(Label(pSequences), "Sequences [2]");
    Expand(pSequences);
    EXPECT_EQ(ChildTexts(pSequences), (std::vector<std::string>{"S1", "S2"}));

    // Right-click S1, choose Drop sequence, answer Yes.
    ATreeElement* pS1 = ChildStartingWith(pSequences, "S1");
    ASSERT_NE(pS1, nullptr);
    Sql("DELETE FROM sys.all_sequences WHERE sequence_name = 'S1'");
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return 32845; });
    Tree()->EnsureVisible(pS1->GetTreeItem());
    CRect rect;
    Tree()->GetItemRect(pS1->GetTreeItem(), &rect, TRUE);
    const CPoint point = rect.CenterPoint();
    standIn.ClearRecord();
    EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONDOWN, point.x, point.y, MK_RBUTTON));
    EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONUP, point.x, point.y, 0));
    AfxPumpTestEvents(10);
    AfxSetTrackPopupMenuHook({});
    AfxSetMessageBoxHook({});
    EXPECT_EQ(questions, (std::vector<std::string>{"Would you like to drop the object APP.S1 ?"}));
    const std::vector<CString> sent = standIn.Statements();
    EXPECT_NE(std::find(sent.begin(), sent.end(), CString("DROP SEQUENCE APP.S1")), sent.end());
    EXPECT_EQ(ChildTexts(pSequences), (std::vector<std::string>{"S2"}));
    EXPECT_NE(Output().Find("Sequence APP.S1 has been dropped"), -1) << Output();
    EXPECT_EQ(Label(pSequences), "Sequences [1]");

    // Double-click the view with ExpandOnDoubleClick "0": the view form with the whole text.
    Settings().m_sExpandOnDoubleClick = "0";
    ATreeElement* pViews = ChildStartingWith(pApp, "Views");
    ASSERT_NE(pViews, nullptr);
    EXPECT_EQ(Label(pViews), "Views [1]");
    Expand(pViews);
    ATreeElement* pView = ChildStartingWith(pViews, "EMP_V");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Image(pView), 13);
    m_pApp->SetPendingSql("");
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    DoubleClick(pView);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    EXPECT_NE(dynamic_cast<AOracleViewDlg*>(pChild->GetActiveView()), nullptr);
    EXPECT_EQ(std::string(m_pApp->GetPendingSql(FALSE).GetString()), text);
    EXPECT_TRUE(m_pApp->GetAlterMode());
    EXPECT_TRUE(Children(pView).empty()) << "not expanded";
    pChild->SendMessage(WM_CLOSE);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
