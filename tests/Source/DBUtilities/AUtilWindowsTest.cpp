// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's helpers over the list of open windows and the main frame's window tabs: the
// window of an object (package head and body, trigger), lookups after a window went,
// titles, binding the active view, the close check at exit and switching the tabs off.
#include "DBUtilities/AUtil.h"

#include "Frames/AChildFrm.h"
#include "Forms/ATabChildFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "TabView/CViewManager.h"
#include "Windows/ViewContainer.h"
#include "WorkBarTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class CTriggerTabView : public CView
{
    DECLARE_DYNCREATE(CTriggerTabView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CTriggerTabView, CView)

class AUtilWindowsTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(m_app);
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR title, UINT type)
            {
                m_boxes.push_back(std::string(title) + "|" + text + "|" + std::to_string(type & MB_ICONMASK));
                return IDOK;
            });
    }
    void TearDown() override
    {
        m_containers.clear();
        if (m_app.GetMainFrame())
            m_app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // A container for pWindow bound to the object with the element type.
    ViewContainer* bind(CWnd* pWindow, int nType, const char* pszSchema, const char* pszObject)
    {
        m_containers.push_back(std::make_unique<ViewContainer>(pWindow));
        m_containers.back()->SetObject(pszSchema, pszObject);
        m_containers.back()->SetElementType(nType);
        return m_containers.back().get();
    }
    // Opens a procedure source window; its view (which enters the list itself).
    CView* openWindow()
    {
        EXPECT_TRUE(m_app.OpenProcedureTemplate());
        CMDIChildWnd* pChild = m_app.GetMainFrame()->MDIGetActive();
        return pChild ? pChild->GetActiveView() : nullptr;
    }

    CTarvikApp m_app;
    std::vector<std::unique_ptr<ViewContainer>> m_containers;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST_F(AUtilWindowsTest, PackageSpecificationAndBodyAreFoundByTheirPart)
{
    CWnd spec, body, other, trigger;
    bind(&spec, 114, "SCOTT", "PKG");
    bind(&body, 115, "SCOTT", "PKG");
    bind(&other, 118, "SCOTT", "PROC");
    bind(&trigger, 130, "SCOTT", "TRG");
    AUtil util;
    struct Case
    {
        const char* pszObject;
        const char* pszPart;
        CWnd* pWindow;
    } const cases[] = {
        {"PKG", "1", &spec},    {"PKG", "2", &body},
        {"PKG", "3", nullptr},  {"PROC", "", &other}, // any other type at once, whatever the part
        {"TRG", "3", &trigger},                       // a trigger outside a tabbed frame: its own window
        {"pkg", "1", nullptr},                        // names compare exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(util.FindObjectWindow("SCOTT", c.pszObject, c.pszPart), c.pWindow)
            << c.pszObject << c.pszPart;
    EXPECT_EQ(util.FindObjectWindow("HR", "PKG", "1"), nullptr);

    CWnd newer;
    bind(&newer, 114, "SCOTT", "PKG");
    EXPECT_EQ(util.FindObjectWindow("SCOTT", "PKG", "1"), &newer) << "the window added last";
}

TEST_F(AUtilWindowsTest, LookupsForgetAWindowWhoseContainerWent)
{
    CWnd window, frame;
    ViewContainer* pContainer = bind(&window, 118, "SCOTT", "PROC");
    AUtil util;
    CString schema, object;
    ASSERT_TRUE(util.GetObjectOfWindow(&window, schema, object));
    EXPECT_EQ(schema, "SCOTT");
    EXPECT_EQ(object, "PROC");
    EXPECT_EQ(ViewContainer::Find(&window), pContainer);
    m_containers.clear();
    EXPECT_FALSE(util.GetObjectOfWindow(&window, schema, object));
    EXPECT_EQ(ViewContainer::Find(&window), nullptr);
    EXPECT_EQ(util.FindObjectWindow("SCOTT", "PROC", "1"), nullptr);
    EXPECT_EQ(util.GetWindowTitle(&window), "");
    EXPECT_EQ(ViewContainer::Find(nullptr), nullptr);
}

TEST_F(AUtilWindowsTest, TitleAndBindingOfAnOpenWindow)
{
    CView* pView = openWindow();
    ASSERT_NE(pView, nullptr);
    AUtil util;
    ViewContainer* pContainer = ViewContainer::Find(pView);
    ASSERT_NE(pContainer, nullptr) << "the stored-unit view enters the list";
    EXPECT_EQ(ViewContainer::Find(pView->GetParent()), pContainer) << "found through its parent too";
    pView->GetDocument()->SetTitle("PROC1");
    EXPECT_EQ(util.GetWindowTitle(pView->GetParent()), "PROC1");
    EXPECT_EQ(util.GetWindowTitle(pView), "PROC1");

    AConnection connection;
    ATestNode* pRoot = AddNode(*m_app.GetWorkBarDlg(), "root", nullptr, &connection, 120);
    ATestNode* pProc = AddNode(*m_app.GetWorkBarDlg(), "PROC1", pRoot, nullptr, 118);
    pProc->SetSchema("SCOTT");
    pProc->SetObjectName("PROC1");
    m_app.GetWorkBarDlg()->GetWorkTree()->SelectItem(pProc->GetTreeItem());
    util.BindActiveViewToSelection(118);
    EXPECT_EQ(pContainer->GetSchema(), "SCOTT");
    EXPECT_EQ(pContainer->GetObjectName(), "PROC1");
    EXPECT_EQ(util.FindObjectWindow("SCOTT", "PROC1", "1"), pView);
}

TEST_F(AUtilWindowsTest, LeavingIsRefusedByARunningScriptOrACloseLock)
{
    AUtil util;
    EXPECT_TRUE(util.CheckWindowsClosable());
    m_app.GetMainFrame()->SetAdaptorScriptRunning(TRUE);
    EXPECT_FALSE(util.CheckWindowsClosable());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("You can not leave TarvikSQL while an adaptor script is running"),
              std::string::npos)
        << m_boxes[0];
    m_app.GetMainFrame()->SetAdaptorScriptRunning(FALSE);

    CView* pView = openWindow();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(util.CheckWindowsClosable()) << "no close lock yet";
    auto* pFrame = dynamic_cast<AChildFrm*>(pView->GetParentFrame());
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetCloseLockMessage(381); // "unnamed project"
    m_boxes.clear();
    EXPECT_FALSE(util.CheckWindowsClosable());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "TarvikSQL Information|unnamed project|" + std::to_string(MB_ICONINFORMATION));
}

TEST_F(AUtilWindowsTest, WindowTabsGoOffOnlyWithoutATab)
{
    AUtil util;
    CMainFrame* pMain = m_app.GetMainFrame();
    pMain->SetWindowTabsOff();
    util.ShowWindowTabs(0);
    EXPECT_FALSE(pMain->AreWindowTabsOn()) << "0 does nothing";
    util.ShowWindowTabs(1);
    ASSERT_TRUE(pMain->AreWindowTabsOn());
    CView* pView = openWindow();
    ASSERT_NE(pView, nullptr);
    ASSERT_GT(pMain->GetViewManager()->GetViewCount(), 0);
    EXPECT_FALSE(util.HideWindowTabs()) << "a tab is open";
    EXPECT_TRUE(pMain->AreWindowTabsOn());
    pView->GetParentFrame()->DestroyWindow();
    ASSERT_EQ(pMain->GetViewManager()->GetViewCount(), 0);
    EXPECT_TRUE(util.HideWindowTabs());
    EXPECT_FALSE(pMain->AreWindowTabsOn());
    EXPECT_FALSE(util.HideWindowTabs()) << "already off";
}

TEST_F(AUtilWindowsTest, MainTitleWithoutABracketGetsTheProjectPart)
{
    m_app.GetMainFrame()->SetWindowText("TarvikSQL");
    m_app.GetWorkBarDlg()->SetProjectSaved(TRUE);
    AUtil().UpdateMainTitle();
    CString title;
    m_app.GetMainFrame()->GetWindowText(title);
    EXPECT_EQ(title, "[unnamed project]");
}

TEST_F(AUtilWindowsTest, TriggerInATabbedFrameGivesTheViewOfItsSecondTab)
{
    auto* pDoc = new CDocument;
    auto* pFrame = new ATabChildFrm;
    pFrame->AddTab("General", RUNTIME_CLASS(CTriggerTabView));
    pFrame->AddTab("Source", RUNTIME_CLASS(CTriggerTabView));
    pFrame->InitializeTabs("trigger", 1, 0);
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    ASSERT_TRUE(pFrame->Create(nullptr, "trigger", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 400, 300), m_app.GetMainFrame(), &context));
    CView* pFirst = pFrame->GetTabView(0);
    ASSERT_NE(pFirst, nullptr);
    bind(pFirst, 130, "SCOTT", "TRG");
    AUtil util;
    EXPECT_EQ(util.FindObjectWindow("SCOTT", "TRG", ""), nullptr) << "the second tab's view is not made yet";
    ASSERT_TRUE(pFrame->SelectTab(1));
    ASSERT_NE(pFrame->GetTabView(1), nullptr);
    EXPECT_EQ(util.FindObjectWindow("SCOTT", "TRG", ""), pFrame->GetTabView(1));
    m_containers.clear();
    pFrame->DestroyWindow();
}

TEST_F(AUtilWindowsTest, WindowIconsComeFromTheConnectionsIconResource)
{
    CWnd view, second, other;
    ViewContainer* pView = bind(&view, 0, "", "");
    ViewContainer* pSecond = bind(&second, 0, "", "");
    ViewContainer* pOther = bind(&other, 0, "", "");
    AConnection connection;
    connection.SetIconId(198);
    AUtil().SetWindowIcons(&connection, &view, &second);
    EXPECT_NE(pView->GetIcon(), nullptr);
    EXPECT_EQ(pSecond->GetIcon(), pView->GetIcon());
    EXPECT_EQ(pOther->GetIcon(), nullptr);
}
