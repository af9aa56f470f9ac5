// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The dependency graph end to end through the running program (offscreen) with the stand-in OCI:
// Database > Connect to Oracle, a schema's procedure selected in the work tree, command 8808
// (enabled there, not on the schema node) opens the graph window with the procedure, the table and
// the package it uses and the package's own table; Ctrl+wheel zooms it and the middle button pans
// it.
#include "AOracle/OracleTreeTest.h"

#include "AModulVisualizing/AModule.h"
#include "AModulVisualizing/AModuleChildFrame.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/AModuleView.h"
#include "AModulVisualizing/AModuleVisualizingDoc.h"
#include "Source/CStateCmdUI.h"

#include "ui/CMDIChildWnd.h"

#include <string>
#include <vector>

namespace
{
class ModuleGraphEndToEndTest : public OracleTreeTest
{
protected:
    BOOL Enabled(UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(Main(), TRUE);
        return state.m_bEnabled;
    }
};
} // namespace

TEST_F(ModuleGraphEndToEndTest, ShowGraphicalDependenciesOfAProcedureThenZoomAndPan)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES "
        "('APP', 'RAISE_SAL', 'PROCEDURE', 11, 'VALID'), ('APP', 'EMP', 'TABLE', 12, 'VALID'), "
        "('APP', 'PAYROLL', 'PACKAGE', 13, 'VALID'), ('APP', 'GRADES', 'TABLE', 14, 'VALID')");
    Sql("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (13, 14), (11, 13), (11, "
        "12)");

    ATreeElement* pApp = ConnectAndOpenSchema("APP");
    ASSERT_NE(pApp, nullptr);
    Tree()->SelectItem(pApp->GetTreeItem());
    EXPECT_FALSE(Enabled(8808)) << "a schema is none of the seven kinds";
    ATreeElement* pProcedures = ChildStartingWith(pApp, "Procedures");
    ASSERT_NE(pProcedures, nullptr);
    Expand(pProcedures);
    ATreeElement* pRaise = ChildStartingWith(pProcedures, "RAISE_SAL");
    ASSERT_NE(pRaise, nullptr);
    Tree()->SelectItem(pRaise->GetTreeItem());
    EXPECT_TRUE(Enabled(8808));

    Main()->SendMessage(WM_COMMAND, 8808);
    AfxPumpTestEvents(10);
    auto* pFrame = dynamic_cast<AModuleChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    auto* pView = dynamic_cast<AModuleView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_NE(dynamic_cast<AModuleVisualizingDoc*>(pView->GetDocument()), nullptr);
    EXPECT_TRUE(pFrame->GetExStyle() & WS_EX_CONTEXTHELP);
    CString title;
    pFrame->GetWindowText(title);
    EXPECT_EQ(title.Find("ModulStructure : "), 0) << title.GetString();
    std::vector<std::string> names;
    for (AModule* pModule : pView->GetModuleList()->GetModules())
        names.push_back(std::to_string(pModule->m_nId) + " " + pModule->m_strName.GetString() + " ring " +
                        std::to_string(pModule->m_nLevel));
    EXPECT_EQ(names, (std::vector<std::string>{"1 RAISE_SAL ring 0", "2 EMP ring 1", "3 PAYROLL ring 1",
                                               "4 GRADES ring 2"}));
    pView->CenterViewOn(pView->FindModule(1)->Centre());
    pView->UpdateWindow();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    CPoint root = pView->FindModule(1)->m_pPosition + CSize(60, 5);
    pView->LogicalToDevice(&root, 1);
    EXPECT_EQ(image.At(root.x, root.y), RGB(214, 188, 140)) << "the procedure's picture";

    // Ctrl+wheel: three steps in about the procedure.
    CPoint centre = pView->FindModule(1)->Centre();
    pView->LogicalToDevice(&centre, 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AfxTestWheel(pView, centre.x, centre.y, 120, MK_CONTROL));
    EXPECT_NEAR(pView->GetZoomScale(), 1.3f, 1e-4);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(AfxTestWheel(pView, centre.x, centre.y, 120, MK_CONTROL));
    pView->UpdateWindow();

    // The middle button pans: 16 pixels left of the origin scrolls left by 2 a tick.
    ASSERT_TRUE(pView->GetStyle() & WS_HSCROLL);
    ASSERT_TRUE(pView->GetStyle() & WS_VSCROLL);
    CRect client;
    pView->GetClientRect(&client);
    CPoint press = client.CenterPoint();
    CPoint screen = press;
    pView->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONDOWN, press.x, press.y, MK_MBUTTON));
    ASSERT_TRUE(pView->IsPanning());
    CPoint origin = pView->GetPanOrigin();
    pView->ClientToScreen(&origin);
    ::SetCursorPos(origin.x - 16, origin.y);
    const int nBefore = pView->GetScrollPos(SB_HORZ);
    ASSERT_GE(nBefore, 2);
    pView->SendMessage(WM_TIMER, AModuleVisualizingSuperView::kPanTimer);
    EXPECT_EQ(pView->GetScrollPos(SB_HORZ), nBefore - 2);
    ASSERT_TRUE(AfxTestMouse(pView, WM_MBUTTONUP, press.x, press.y, 0));
    EXPECT_FALSE(pView->IsPanning());
    pFrame->SendMessage(WM_CLOSE);
}
