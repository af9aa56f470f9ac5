// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The Oracle tree from a connection to a schema's tables, end to end through the running program
// (offscreen) with the stand-in OCI as OracleLibraryPath: Database > Connect to Oracle with the
// login answered in its dialog; the root, Schemas (the login schema merged in), a schema and its
// Tables expanded from the work tree, with the labels and counts shown; a schema's menu from a
// right click; another schema's table list held at the server while the window goes on
// painting, ended by an Escape answered Yes with the cancel placeholder.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/CLoginDlg.h"
#include "support/TestSupport.h"

#include "core/KernelObjects.h"

#include <thread>

namespace
{
// A window that tells when it painted.
class PaintProbe : public CWnd
{
public:
    HANDLE hPainted = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ~PaintProbe() override { ::CloseHandle(hPainted); }
    BOOL CreateTop()
    {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                        120, 60, nullptr, nullptr);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            ::SetEvent(hPainted);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class OracleSchemaTreeEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleSchemaTreeEndToEndTest, FromAConnectionToASchemasTables)
{
    // APP owns three tables, ZED 300; SCOTT, the login, owns nothing.
    Sql("DELETE FROM sys.all_users");
    Sql("DELETE FROM sys.all_objects");
    for (const char* pszUser : {"APP", "SCOTT", "ZED"})
        Sql(CString("INSERT INTO sys.all_users(username) VALUES('") + pszUser + "')");
    AddTables("APP", 3);
    AddTables("ZED", 300);
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) SELECT owner, table_name, 'TABLE' FROM "
        "sys.all_tables");

    ATreeElement* pNode = RunConnectCommand(32787, AnswerOracleLogin);
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pSchemas = ChildStartingWith(pRoot, "Schemas");
    ASSERT_NE(pSchemas, nullptr);
    EXPECT_EQ(Label(pSchemas), "Schemas [3]") << "APP, PUBLIC and ZED; not the merged login";

    Expand(pSchemas);
    EXPECT_EQ(ChildTexts(pSchemas), (std::vector<std::string>{"APP", "PUBLIC", "New Schema SCOTT", "ZED"}));
    ATreeElement* pApp = ChildStartingWith(pSchemas, "APP");
    ASSERT_NE(pApp, nullptr);
    EXPECT_EQ(Image(pApp), 0);
    EXPECT_EQ(MenuHead(RightClickMenu(pApp)),
              (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                        "32848 Refresh current node\tF5", "8773 DBA ToolBox",
                                        "8719 Databasemonitor", "8718 Instancemanager", "32834 &Lockmanager",
                                        "32934 &Sessionmanager", "32839 Database Size", "32854 &Explainplan",
                                        "-", "32846 E&xtract objects", "32856 &Compile schema",
                                        "1182 Compile schema and &dependencies"}));

    Expand(pApp);
    const std::vector<std::string> folders = ChildTexts(pApp);
    ASSERT_EQ(folders.size(), 23u);
    EXPECT_EQ(folders.front(), "Tables [3]");
    EXPECT_EQ(folders.back(), "User Jobs");
    ATreeElement* pTables = ChildStartingWith(pApp, "Tables");
    ASSERT_NE(pTables, nullptr);
    Expand(pTables);
    EXPECT_EQ(ChildTexts(pTables), (std::vector<std::string>{"T0001", "T0002", "T0003"}));

    // ZED's table list waits at the server: the window goes on painting, an Escape asks.
    ATreeElement* pZed = ChildStartingWith(pSchemas, "ZED");
    ASSERT_NE(pZed, nullptr);
    Expand(pZed);
    ATreeElement* pZedTables = ChildStartingWith(pZed, "Tables");
    ASSERT_NE(pZedTables, nullptr);
    EXPECT_EQ(Label(pZedTables), "Tables [300]");
    CString error;
    ASSERT_TRUE(standIn.LoadScript(
        "account scott tiger\nserver ORCL\nquery SELECT table_name  FROM*'ZED'*\nonce\nhold\n", &error))
        << error;
    PaintProbe probe;
    ASSERT_TRUE(probe.CreateTop());
    AfxPumpTestEvents(10);
    ::ResetEvent(probe.hPainted);
    const HWND hTree = Tree()->GetSafeHwnd(), hProbe = probe.GetSafeHwnd();
    bool bPainted = false;
    std::thread user(
        [&]
        {
            WaitUntilHeld();
            ::InvalidateRect(hProbe, nullptr, TRUE);
            bPainted = ::WaitForSingleObject(probe.hPainted, INFINITE) == WAIT_OBJECT_0;
            ::PostMessage(hTree, WM_KEYDOWN, VK_ESCAPE, 0);
        });
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    Tree()->SetFocus();
    Expand(pZedTables);
    user.join();
    AfxSetMessageBoxHook({});
    probe.DestroyWindow();
    EXPECT_TRUE(bPainted) << "painted while the list was held";
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Are you sure, that you want to interrupt the expand request ?"}));
    EXPECT_GE(standIn.BreakCount(), 1);
    EXPECT_TRUE(Children(pZedTables).empty());
    EXPECT_EQ(
        ChildTexts(pZedTables),
        (std::vector<std::string>{"Error loading tree element  - Expand has been canceled by user !!!"}));
    EXPECT_TRUE(pZedTables->GetChildrenLoaded());
}
