// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle root against the stand-in OCI, in the started program: Connect to Oracle
// (32787) puts the root under the project with its label, stored parameters (password secret)
// and placeholder, a second one gets a numbered label; a cancelled login leaves nothing; a saved
// profile reconnects without a login and with the setting's library, never the profile's;
// disconnect and reconnect.
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/CLoginDlg.h"
#include "OracleLoginTest.h"

#include "AWorkTree.h"
#include "DockableWindow/AElementEntry.h"

namespace
{
class ATreeOracleRootTest : public OracleLoginTest
{
protected:
    // Command 32787; the login gets its fields typed and OK pressed.
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        Drive(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<CLoginDlg*>(pWnd); pLogin && bPressOk)
                {
                    pLogin->SetDlgItemText(CLoginDlg::kIdUser, "scott");
                    pLogin->SetDlgItemText(CLoginDlg::kIdPassword, "tiger");
                    pLogin->SetDlgItemText(CLoginDlg::kIdConnectString, "orcl");
                    Click(pLogin, IDOK);
                }
            });
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        ATreeElement* pBefore = WorkBar()->GetActiveElement();
        Main()->SendMessage(WM_COMMAND, 32787);
        AfxSetModalLoopHook({});
        ATreeElement* pActive = WorkBar()->GetActiveElement();
        return pActive == pBefore ? nullptr : pActive;
    }
    CString Label(ATreeElement* pNode) { return WorkBar()->GetWorkTree()->GetItemText(pNode->GetTreeItem()); }
};
} // namespace

TEST_F(ATreeOracleRootTest, ConnectToOracleAddsRootsWithStoredParametersAndNumberedDuplicateLabels)
{
    ATreeElement* pFirst = ConnectWithCommand();
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pFirst);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(Label(pFirst), "Oracle Database : orcl - SCOTT");
    EXPECT_EQ(pFirst->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_TRUE(pFirst->HasDummyElement());
    EXPECT_EQ(pFirst->GetElementType(), 120);
    EXPECT_EQ(pFirst->GetImage(), 23);
    EXPECT_TRUE(pRoot->OwnsConnection());
    // Stored parameters 0 connect string, 1 user, 2 password (secret), 3 mode, 4 library.
    EXPECT_EQ(pFirst->GetStoredStringParameter(0), "orcl");
    EXPECT_EQ(pFirst->GetStoredStringParameter(1), "scott");
    EXPECT_EQ(pFirst->GetStoredStringParameter(2), "tiger");
    EXPECT_EQ(pFirst->GetStoredStringParameter(3), "Normal");
    EXPECT_EQ(pFirst->GetStoredStringParameter(4), OciStandInLink::LibraryPath());
    EXPECT_TRUE(pFirst->IsStoredParameterSecret(2));
    EXPECT_EQ(pFirst->GetConnectionInfo1(), "scott");

    ATreeElement* pSecond = ConnectWithCommand();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    EXPECT_EQ(Label(pSecond), "Oracle Database : orcl - SCOTT - 2");
    EXPECT_NE(pFirst->GetConnection(), pSecond->GetConnection());
    EXPECT_EQ(Store().GetOracleLastIndex(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleRootTest, CancelledLoginLeavesNoNode)
{
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        EXPECT_NE(pEntry->m_pElement->GetElementType(), 120);
}

TEST_F(ATreeOracleRootTest, SavedProfileReconnectsWithTheSettingsLibraryAndDisconnectReleasesTheConnection)
{
    const CString user = "scott", password = "tiger", server = "", mode = "Normal",
                  library = "/nowhere/libclntsh.so";
    int nDialogs = 0;
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pNode = WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library);
    AfxSetModalLoopHook({});
    ASSERT_NE(pNode, nullptr) << FirstBox();
    EXPECT_EQ(nDialogs, 0);
    EXPECT_EQ(Label(pNode), "Oracle Database : (default) - SCOTT");
    auto* pRoot = static_cast<ATreeOracleRoot*>(pNode);
    EXPECT_EQ(pRoot->GetReconnectLibraryPath(), OciStandInLink::LibraryPath());
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_TRUE(pRoot->Connect());
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected));
    EXPECT_EQ(nImage, 23);
}

TEST_F(ATreeOracleRootTest,
       CloneSharesTheConnectionUnderTheSourcesLabelAndItsDisconnectLeavesTheSourceWorking)
{
    ATreeElement* pRoot = ConnectWithCommand();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AConnection* pShared = pRoot->GetConnection();
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pShared);
    ASSERT_NE(pClone, nullptr);
    ASSERT_NE(pClone->GetTreeItem(), nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    auto* pCloneRoot = dynamic_cast<ATreeOracleRoot*>(pClone);
    ASSERT_NE(pCloneRoot, nullptr);
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->GetConnection(), pShared);
    EXPECT_FALSE(pCloneRoot->OwnsConnection());
    EXPECT_EQ(pClone->GetName(), "Oracle Database : orcl - SCOTT") << "the source's item text";
    EXPECT_EQ(pClone->GetStoredStringParameter(2), "tiger");
    EXPECT_TRUE(pClone->IsStoredParameterSecret(2));
    pClone->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), pShared);
    EXPECT_TRUE(static_cast<ATreeOracleRoot*>(pRoot)->OwnsConnection());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
