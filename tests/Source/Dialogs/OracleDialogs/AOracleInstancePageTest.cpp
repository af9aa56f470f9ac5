// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the instance manager against the stand-in OCI: its four pages in their order, each
// listing its group in the server's name order ("processes" on two pages, a name in capitals only
// when the server spells it so), the tab and document titles, edits that stay in the window, and
// a failing parameter query that leaves the pages empty without a message.
#include "Dialogs/OracleDialogs/AOracleInstanceBasicDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceComplexDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceInheritedDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceSpecificDlg.h"

#include "OracleFormTest.h"
#include "Windows/ViewContainer.h"

#include "ui/CDocument.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
class AOracleInstancePageTest : public OracleFormTest
{
protected:
    void AddParameter(const char* pszName, const char* pszValue)
    {
        Sql(Formatted("INSERT INTO sys.\"v_$parameter\"(name, value) VALUES('%s', '%s')", pszName, pszValue));
    }
    // The instance manager opened for the node (the work bar's current node).
    ATabFrm* OpenManager()
    {
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 8718);
        return dynamic_cast<ATabFrm*>(Main()->MDIGetActive());
    }
    static std::vector<std::string> Rows(AOracleInstancePage* pPage)
    {
        std::vector<std::string> rows;
        for (int i = 0; pPage && i < pPage->GetRowCount(); ++i)
            rows.push_back(std::string(pPage->GetRow(i)->m_propName) + "=" +
                           pPage->GetRow(i)->m_curValue.GetString());
        return rows;
    }
};
} // namespace

TEST_F(AOracleInstancePageTest, EachPageListsItsGroupInTheServersNameOrder)
{
    // Inserted out of order: the server's ORDER BY name decides.
    AddParameter("timed_statistics", "TRUE");
    AddParameter("processes", "150");
    AddParameter("db_name", "ORCL");
    AddParameter("audit_trail", "NONE");
    AddParameter("cpu_count", "2");
    AddParameter("O7_DICTIONARY_ACCESSIBILITY", "FALSE");
    AddParameter("o7_dictionary_accessibility", "FALSE");
    AddParameter("nls_language", "AMERICAN");
    AddParameter("no_such_parameter", "1");
    AfxClearMessageBoxRecords();
    ATabFrm* pFrame = OpenManager();
    ASSERT_NE(pFrame, nullptr);
    ASSERT_TRUE(dynamic_cast<AOracleInstanceBasicDlg*>(pFrame->GetTabView(0)));
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(pFrame->SelectTab(i)) << i;
    const struct
    {
        int nTab;
        std::vector<std::string> rows;
    } pages[] = {
        {0, {"audit_trail=NONE", "processes=150", "timed_statistics=TRUE"}},
        {1, {"db_name=ORCL", "processes=150"}},
        {2, {"O7_DICTIONARY_ACCESSIBILITY=FALSE", "nls_language=AMERICAN"}},
        {3, {"cpu_count=2"}},
    };
    for (const auto& page : pages)
    {
        auto* pPage = dynamic_cast<AOracleInstancePage*>(pFrame->GetTabView(page.nTab));
        ASSERT_NE(pPage, nullptr) << page.nTab;
        EXPECT_EQ(Rows(pPage), page.rows) << "tab " << page.nTab;
        EXPECT_EQ(pPage->GetPropertyList().GetCount(), pPage->GetRowCount());
        EXPECT_EQ(pPage->GetRow(0)->m_nItemType, PropertyItem::kEdit);
    }
    EXPECT_TRUE(dynamic_cast<AOracleInstanceSpecificDlg*>(pFrame->GetTabView(1)));
    EXPECT_TRUE(dynamic_cast<AOracleInstanceComplexDlg*>(pFrame->GetTabView(2)));
    EXPECT_TRUE(dynamic_cast<AOracleInstanceInheritedDlg*>(pFrame->GetTabView(3)));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(AOracleInstancePageTest, TheTabNamesTheInstanceAndEditsSendNothing)
{
    AddParameter("processes", "150");
    ATabFrm* pFrame = OpenManager();
    ASSERT_NE(pFrame, nullptr);
    auto* pPage = dynamic_cast<AOracleInstancePage*>(pFrame->GetTabView(0));
    ASSERT_NE(pPage, nullptr);
    ViewContainer* pContainer = pPage->GetViewTag().GetContainer();
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetDisplayName(), "Oracleinstance: " + pRoot->GetConnectionInfo3());
    EXPECT_EQ(pPage->GetDocument()->GetTitle(),
              "Oracle Database : " + pRoot->GetConnectionInfo3() + " - " + pRoot->GetConnectionInfo1());
    // The value edited in its row as the user types it.
    standIn.ClearRecord();
    PropertyList& list = pPage->GetPropertyList();
    list.SetCurSel(0);
    list.ShowEditor();
    APropertyListEdit& edit = list.GetEditBox();
    ASSERT_NE(edit.GetSafeHwnd(), nullptr);
    edit.SetWindowText("300");
    list.SendMessage(WM_COMMAND, MAKEWPARAM(PropertyList::kEditId, EN_CHANGE),
                     reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    EXPECT_EQ(pPage->GetRow(0)->m_curValue, "300");
    EXPECT_EQ(AllStatements(), std::vector<std::string>{}) << "the pages change nothing on the server";
}

TEST_F(AOracleInstancePageTest, AFailingParameterQueryLeavesThePageEmptyWithoutAMessage)
{
    Sql("DROP TABLE sys.\"v_$parameter\"");
    AfxClearMessageBoxRecords();
    ATabFrm* pFrame = OpenManager();
    ASSERT_NE(pFrame, nullptr);
    auto* pPage = dynamic_cast<AOracleInstancePage*>(pFrame->GetTabView(0));
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetRowCount(), 0);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}
