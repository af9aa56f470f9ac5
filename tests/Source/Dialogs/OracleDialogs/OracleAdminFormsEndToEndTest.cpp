// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: from the server folders of a
// connected root, New on Users opens the user window, where a user is given a quota and a role
// and created; New on Rollbacksegments opens the rollback segment window, where a segment is
// created and brought online. The statements reach the stand-in and the result lines the output
// bar.
#include "AOracle/ATreeOracleRoot.h"
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "OracleFormTest.h"

namespace
{
class OracleAdminFormsEndToEndTest : public OracleFormTest
{
protected:
    // The root's folder of that element type, expanded so that its access test has run.
    ATreeElement* Folder(int nElementType)
    {
        Expand(pRoot);
        for (ATreeElement* pFolder : Children(pRoot))
        {
            if (pFolder->GetElementType() == nElementType)
                return pFolder;
        }
        return nullptr;
    }
    // New on a folder, as the main frame's command sends it; the form of the window it opened.
    template <class Form> Form* NewFrom(ATreeElement* pFolder)
    {
        Focus(pFolder);
        Main()->SendMessage(WM_COMMAND, 32843);
        pFrame = Main()->MDIGetActive();
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        return pTabs ? dynamic_cast<Form*>(pTabs->GetTabView(0)) : nullptr;
    }
    static void Pick(CWnd* pForm, int nList, const char* pszEntry)
    {
        CWnd* pList = pForm->GetDlgItem(nList);
        const auto nIndex = static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                                reinterpret_cast<LPARAM>(pszEntry)));
        pList->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(nIndex));
    }
};
} // namespace

TEST_F(OracleAdminFormsEndToEndTest, AUserWithAQuotaAndARoleIsCreatedAndASegmentBroughtOnline)
{
    dictionary.AddTablespace("USERS");
    dictionary.AddTablespace("RBS");
    dictionary.AddSessionRole("CONNECT");
    dictionary.AddDbaUser("SCOTT", "F894844C34402B67", "OPEN", "", "USERS", "USERS", "DEFAULT");
    ASSERT_EQ(dictionary.Errors(), "");

    auto* pUser = NewFrom<AOracleUserDlg>(Folder(198));
    ASSERT_NE(pUser, nullptr) << "New on Users opens the user window";
    EXPECT_FALSE(pUser->IsExistingObject());
    pUser->GetDlgItem(AOracleUserDlg::IDC_USER)->SetWindowText("APP");
    pUser->GetDlgItem(AOracleUserDlg::IDC_PASSWORD)->SetWindowText("tiger");
    Pick(pUser, AOracleUserDlg::IDC_ROLES, "CONNECT");
    pUser->SendMessage(WM_COMMAND, AOracleUserDlg::IDC_ROLE_ADD);
    Pick(pUser, AOracleUserDlg::IDC_TABLESPACES, "USERS");
    pUser->SendMessage(WM_COMMAND, AOracleUserDlg::IDC_QUOTA_ADD);
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{
                  "CREATE USER APP IDENTIFIED BY tiger ACCOUNT UNLOCK QUOTA UNLIMITED ON USERS  ",
                  "GRANT CONNECT TO APP", "commit"}));
    EXPECT_EQ(OutputLines().back(), "User APP has been created.");

    auto* pSegment = NewFrom<AOracleRollbackDlg>(Folder(184));
    ASSERT_NE(pSegment, nullptr) << "New on Rollbacksegments opens the rollback segment window";
    pSegment->GetDlgItem(AOracleRollbackDlg::IDC_NAME)->SetWindowText("RB9");
    Choose(pSegment, AOracleRollbackDlg::IDC_TABLESPACE, "RBS");
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(), (std::vector<std::string>{"CREATE ROLLBACK SEGMENT RB9 TABLESPACE RBS ",
                                                      "ALTER ROLLBACK SEGMENT RB9 ONLINE", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Rollbacksegment RB9 has been created.");
}
