// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chooser "Select or open new connection" in the started program with real
// InterBase roots on the embedded Firebird: the kind preselected by StartupDatabase, the "New"
// rule, OK without a line, the line text, New returning the new connection whatever line is
// selected, and the connection folder's choice.
#include "DockableWindow/AOpenConnectionDlg.h"

#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/InterbaseLoginTest.h"
#include "Windows/CFolderPropSheet.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ui/CListBox.h"
#include "ui/CListCtrl.h"
#include "ui/WinListView.h"

namespace
{
class AOpenConnectionDlgTest : public InterbaseLoginTest
{
protected:
    // StartupDatabase is read from m_strStartup at the time of the call, so a derived fixture has
    // to set the member in its constructor, which googletest runs before SetUp.
    std::vector<std::pair<std::string, std::string>> Preferences() override
    {
        return {{"Database", path}, {"StartupDatabase", m_strStartup}};
    }
    // A root through the InterBase login on the demo profile.
    ATreeElement* NewRoot()
    {
        // The login is accepted with the values it comes up with; other windows are left alone.
        Drive(
            [](CWnd* pWnd)
            {
                if (dynamic_cast<AInterLoginDlg*>(pWnd))
                    Click(pWnd, IDOK);
            });
        ATreeElement* pRoot = WorkBar()->InsertNewInterbaseRoot();
        AfxSetModalLoopHook({});
        // The selection goes back to the project element, so the next root or chooser starts from
        // there and not from the root just made.
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        return pRoot;
    }
    // Runs the chooser; drive acts on it, logins press OK. Returns the chooser's result.
    AConnection* Choose(const std::function<void(AOpenConnectionDlg&)>& drive, INT_PTR* pResult = nullptr)
    {
        AOpenConnectionDlg dialog;
        Drive(
            [&](CWnd* pWnd)
            {
                // New can start a login while the chooser's own modal loop is still running, so
                // one callback serves both windows and tells them apart by the pointer or type it
                // gets.
                if (pWnd == &dialog)
                    drive(dialog);
                else if (dynamic_cast<AInterLoginDlg*>(pWnd))
                    Click(pWnd, IDOK);
            });
        const INT_PTR nResult = dialog.DoModal();
        // The callback refers to the local dialog and to drive, so the hook has to be cleared
        // before this method returns.
        AfxSetModalLoopHook({});
        if (pResult)
            *pResult = nResult;
        // Only the pointer leaves this method; the tests compare it with the connection held by a
        // tree element.
        return dialog.GetConnection();
    }
    static CListBox* Lines(AOpenConnectionDlg& dialog)
    {
        return static_cast<CListBox*>(dialog.GetDlgItem(AOpenConnectionDlg::kIdConnections));
    }
    static CString Kind(AOpenConnectionDlg& dialog)
    {
        auto* pKinds = static_cast<OracleIconListBox*>(dialog.GetDlgItem(AOpenConnectionDlg::kIdServerKinds));
        return pKinds->GetSelectedText(TRUE);
    }

    std::string m_strStartup = "Interbase";
};

class AOpenConnectionDlgUnknownKindTest : public AOpenConnectionDlgTest
{
protected:
    // The base's initializer has already stored "Interbase" by now; the body replaces it before
    // SetUp asks for the preferences.
    AOpenConnectionDlgUnknownKindTest() { m_strStartup = "Informix"; }
};
} // namespace

TEST_F(AOpenConnectionDlgTest, StartupKindIsPreselectedAndOkWithoutAnyConnectionIsDisabled)
{
    INT_PTR nResult = 0;
    AConnection* pChosen = Choose(
        [&](AOpenConnectionDlg& dlg)
        {
            EXPECT_EQ(Kind(dlg), "Interbase");
            EXPECT_TRUE(Enabled(&dlg, AOpenConnectionDlg::kIdNew));
            EXPECT_EQ(Lines(dlg)->GetCount(), 0);
            EXPECT_FALSE(Enabled(&dlg, IDOK));
        },
        &nResult);
    // The callback presses no button, and a modal loop left like that ends as cancelled.
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(pChosen, nullptr);
}

TEST_F(AOpenConnectionDlgUnknownKindTest, UnknownStartupKindLeavesNoneAndNewDisabled)
{
    Choose(
        [&](AOpenConnectionDlg& dlg)
        {
            EXPECT_EQ(Kind(dlg), OracleIconListBox::GetNoneText());
            EXPECT_FALSE(Enabled(&dlg, AOpenConnectionDlg::kIdNew));
        });
}

TEST_F(AOpenConnectionDlgTest, LinesNameEngineAndLabelAndOkReturnsTheSelectedLinesConnection)
{
    ATreeElement* pFirst = NewRoot();
    ATreeElement* pSecond = NewRoot();
    ASSERT_TRUE(pFirst && pSecond);
    // Keeps what follows the last slash, so "/tmp/demo.fdb" gives "demo.fdb". Without a slash
    // rfind returns npos, npos + 1 wraps to 0, and the whole path is kept.
    std::string name = path.substr(path.rfind('/') + 1);
    // The cast matters because toupper is undefined for the negative values a plain char can have.
    for (char& c : name)
        c = char(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Choose(
                  [&](AOpenConnectionDlg& dlg)
                  {
                      // A failing ASSERT leaves only this lambda; OK is then not pressed, and the
                      // comparison with pSecond's connection around it fails too.
                      ASSERT_EQ(Lines(dlg)->GetCount(), 2);
                      CString line;
                      Lines(dlg)->GetText(0, line);
                      EXPECT_EQ(line, ("Interbase: " + name + " - SYSDBA").c_str());
                      Lines(dlg)->GetText(1, line);
                      // Both roots log in to the same database as the same user, so the second
                      // label needs the number to differ from the first.
                      EXPECT_EQ(line, ("Interbase: " + name + " - SYSDBA - 2").c_str());
                      Lines(dlg)->SetCurSel(1);
                      Click(&dlg, IDOK);
                  }),
              pSecond->GetConnection());
    // OK with no line selected closes with the result still null.
    INT_PTR nResult = 0;
    EXPECT_EQ(Choose([&](AOpenConnectionDlg& dlg) { Click(&dlg, IDOK); }, &nResult), nullptr);
    // IDOK tells this case from a cancelled chooser, which gives a null connection as well.
    EXPECT_EQ(nResult, IDOK);
}

TEST_F(AOpenConnectionDlgTest, NewReturnsTheNewConnectionEvenWithALineSelected)
{
    // The OK handler used to put back the selected line's connection after New.
    ATreeElement* pOld = NewRoot();
    ASSERT_NE(pOld, nullptr);
    INT_PTR nResult = 0;
    AConnection* pChosen = Choose(
        [&](AOpenConnectionDlg& dlg)
        {
            // The selected line competes with New: it stands for pOld, so returning its connection
            // would fail the last check.
            Lines(dlg)->SetCurSel(0);
            Click(&dlg, AOpenConnectionDlg::kIdNew);
        },
        &nResult);
    EXPECT_EQ(nResult, IDOK);
    // The root made by New is the active element once the chooser has closed, which gives the test
    // its expected connection.
    ATreeElement* pNew = WorkBar()->GetActiveElement();
    ASSERT_NE(pNew, pOld);
    ASSERT_NE(pChosen, nullptr);
    EXPECT_EQ(pChosen, pNew->GetConnection());
    EXPECT_NE(pChosen, pOld->GetConnection());
}

TEST_F(AOpenConnectionDlgTest, ChoiceInTheConnectionFolderBecomesTheResult)
{
    ATreeElement* pOld = NewRoot();
    ASSERT_NE(pOld, nullptr);
    // The dialog is run here and not through Choose because the callback also has to drive the
    // folder sheet, a window Choose does not pass on.
    AOpenConnectionDlg dialog;
    Drive(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
            {
                EXPECT_EQ(pSheet->GetActiveIndex(), 2); // StartupDatabase "Interbase"
                CListCtrl* pList = pSheet->GetActiveList();
                pList->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                // The double click goes straight to PreTranslateMessage with the list as its
                // target. Its coordinates stay zero, and the row is selected beforehand.
                MSG msg = {};
                msg.hwnd = pList->GetSafeHwnd();
                msg.message = WM_LBUTTONDBLCLK;
                pSheet->PreTranslateMessage(&msg);
            }
            else if (pWnd == &dialog)
            {
                // A line for pOld is selected first, so the test also shows that the folder's
                // choice wins over it.
                Lines(dialog)->SetCurSel(0);
                Click(&dialog, AOpenConnectionDlg::kIdFolder);
            }
        });
    const INT_PTR nResult = dialog.DoModal();
    AfxSetModalLoopHook({});
    EXPECT_EQ(nResult, IDOK);
    ATreeElement* pNew = WorkBar()->GetActiveElement();
    ASSERT_NE(pNew, pOld);
    EXPECT_EQ(pNew->GetElementType(), 500);
    EXPECT_EQ(dialog.GetConnection(), pNew->GetConnection());
}

TEST_F(AOpenConnectionDlgTest, GetConnectionOrAskRunsTheChooserWhenNoConnectionIsOpen)
{
    int nChoosers = 0;
    Drive(
        [&](CWnd* pWnd)
        {
            if (dynamic_cast<AOpenConnectionDlg*>(pWnd))
            {
                ++nChoosers;
                Click(pWnd, AOpenConnectionDlg::kIdNew);
            }
            else if (dynamic_cast<AInterLoginDlg*>(pWnd))
                Click(pWnd, IDOK);
        });
    // No root has been made in this test, so there is no connection to hand back and the chooser
    // must run; its New button then leads to the login.
    AConnection* pConnection = AUtil().GetConnectionOrAsk();
    AfxSetModalLoopHook({});
    EXPECT_EQ(nChoosers, 1);
    ASSERT_NE(pConnection, nullptr);
    EXPECT_EQ(pConnection, WorkBar()->GetActiveElement()->GetConnection());
}
