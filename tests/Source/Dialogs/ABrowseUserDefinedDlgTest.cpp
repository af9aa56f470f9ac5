// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the user-defined autofilter dialog on its own: the record shown on a first and on a
// later opening, the record read back by OK (the name also from a disabled box), Cancel, the
// name box following the check box, the name required while it is checked, and the script chooser.
#include "Dialogs/ABrowseUserDefinedDlg.h"

#include "CTarvikApp.h"

#include "Source/ProgramResourcesTest.h"

#include "support/TestSupport.h"
#include "ui/CComboBox.h"
#include "ui/CFileDialog.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Dlg = ABrowseUserDefinedDlg;

class ABrowseUserDefinedDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        ProgramResourcesTest::TearDown();
    }
    // Runs the dialog; act works on it while it is shown and ends it.
    INT_PTR Run(Dlg& dialog, const std::function<void(Dlg&)>& act)
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pDlg = dynamic_cast<Dlg*>(pWnd))
                {
                    act(*pDlg);
                    if (::IsWindow(pDlg->GetSafeHwnd()) && pDlg->ContinueModal())
                        pDlg->EndDialog(IDABORT);
                }
            });
        return dialog.DoModal();
    }
    static CComboBox& Combo(Dlg& dlg, int nId) { return *static_cast<CComboBox*>(dlg.GetDlgItem(nId)); }
    static std::string Text(Dlg& dlg, int nId)
    {
        CString text;
        dlg.GetDlgItemText(nId, text);
        return text.GetString();
    }
    static bool Checked(Dlg& dlg, int nId) { return dlg.IsDlgButtonChecked(nId) == BST_CHECKED; }
    static bool Enabled(Dlg& dlg, int nId) { return dlg.GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    // A click as the user makes it (a check box toggles itself).
    static void Click(Dlg& dlg, int nId)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(nId)->m_hWnd));
    }

    CTarvikApp app;
    std::vector<std::string> boxes;
};
} // namespace

TEST_F(ABrowseUserDefinedDlgTest, FirstOpeningShowsAnEmptyRecordJoinedByAnd)
{
    Dlg dialog;
    Run(dialog,
        [](Dlg& dlg)
        {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "User defined autofilter");
            for (int nId : {Dlg::kFirstOperatorId, Dlg::kSecondOperatorId})
            {
                CComboBox& box = Combo(dlg, nId);
                ASSERT_EQ(box.GetCount(), 12);
                CString first, last;
                box.GetLBText(0, first);
                box.GetLBText(11, last);
                EXPECT_EQ(first, "is equal");
                EXPECT_EQ(last, "contains not");
                EXPECT_EQ(box.GetCurSel(), CB_ERR) << "no operator chosen yet";
            }
            EXPECT_EQ(Text(dlg, Dlg::kFirstValueId), "");
            EXPECT_EQ(Text(dlg, Dlg::kSecondValueId), "");
            EXPECT_EQ(Text(dlg, Dlg::kScriptId), "");
            EXPECT_TRUE(Checked(dlg, Dlg::kAndId));
            EXPECT_FALSE(Checked(dlg, Dlg::kOrId));
            EXPECT_FALSE(Checked(dlg, Dlg::kSaveId));
            EXPECT_FALSE(Enabled(dlg, Dlg::kNameId)) << "the name box follows the check box";
            // The check box switches the name box on and off.
            Click(dlg, Dlg::kSaveId);
            EXPECT_TRUE(Enabled(dlg, Dlg::kNameId));
            Click(dlg, Dlg::kSaveId);
            EXPECT_FALSE(Enabled(dlg, Dlg::kNameId));
        });
}

TEST_F(ABrowseUserDefinedDlgTest, ARecordWithANameOpensWithEveryFieldAndOkReadsThemBack)
{
    Dlg dialog;
    dialog.SetFirstOperator(2);
    dialog.SetSecondOperator(11);
    dialog.SetFirstValue("5");
    dialog.SetSecondValue("x");
    dialog.SetJoinedByAnd(FALSE);
    dialog.SetScript("/tmp/verdict.bas");
    dialog.SetName("big ones");
    const INT_PTR result = Run(dialog,
                               [](Dlg& dlg)
                               {
                                   EXPECT_EQ(Combo(dlg, Dlg::kFirstOperatorId).GetCurSel(), 2);
                                   EXPECT_EQ(Combo(dlg, Dlg::kSecondOperatorId).GetCurSel(), 11);
                                   EXPECT_EQ(Text(dlg, Dlg::kFirstValueId), "5");
                                   EXPECT_EQ(Text(dlg, Dlg::kSecondValueId), "x");
                                   EXPECT_TRUE(Checked(dlg, Dlg::kOrId));
                                   EXPECT_FALSE(Checked(dlg, Dlg::kAndId));
                                   EXPECT_EQ(Text(dlg, Dlg::kScriptId), "/tmp/verdict.bas");
                                   EXPECT_EQ(Text(dlg, Dlg::kNameId), "big ones");
                                   EXPECT_TRUE(Checked(dlg, Dlg::kSaveId));
                                   EXPECT_TRUE(Enabled(dlg, Dlg::kNameId));
                                   // New choices: no first operator, "contains not" second, "and".
                                   Combo(dlg, Dlg::kFirstOperatorId).SetCurSel(-1);
                                   Combo(dlg, Dlg::kSecondOperatorId).SetCurSel(10);
                                   dlg.SetDlgItemText(Dlg::kFirstValueId, "7");
                                   dlg.CheckRadioButton(Dlg::kAndId, Dlg::kOrId, Dlg::kAndId);
                                   // The name stays when the box is unchecked (disabled).
                                   Click(dlg, Dlg::kSaveId);
                                   dlg.SetDlgItemText(Dlg::kScriptId, "");
                                   Click(dlg, IDOK);
                               });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetFirstOperator(), -1);
    EXPECT_EQ(dialog.GetSecondOperator(), 10);
    EXPECT_EQ(dialog.GetFirstValue(), "7");
    EXPECT_EQ(dialog.GetSecondValue(), "x");
    EXPECT_TRUE(dialog.GetJoinedByAnd());
    EXPECT_EQ(dialog.GetScript(), "");
    EXPECT_EQ(dialog.GetName(), "big ones") << "taken from the disabled box too";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ABrowseUserDefinedDlgTest, ACheckedSaveBoxNeedsANameAndCancelKeepsTheRecord)
{
    Dlg dialog;
    dialog.SetFirstOperator(0);
    dialog.SetFirstValue("a");
    const INT_PTR result = Run(dialog,
                               [this](Dlg& dlg)
                               {
                                   Combo(dlg, Dlg::kFirstOperatorId).SetCurSel(4);
                                   Click(dlg, Dlg::kSaveId);
                                   Click(dlg, IDOK);
                                   ASSERT_EQ(boxes.size(), 1u);
                                   EXPECT_EQ(boxes[0], "Please enter a name for the autofilter.");
                                   EXPECT_TRUE(dlg.ContinueModal()) << "the dialog stays open";
                                   EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(Dlg::kNameId));
                                   Click(dlg, IDCANCEL);
                               });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.GetFirstOperator(), 0) << "Cancel leaves the record";
    EXPECT_EQ(dialog.GetFirstValue(), "a");
    EXPECT_EQ(dialog.GetName(), "");
}

TEST_F(ABrowseUserDefinedDlgTest, TheScriptButtonOffersAdaptorScriptsAndPutsTheChoiceInTheBox)
{
    const std::string folder = tarvik::test::MakeTempFolder("userdefined");
    const std::string script = folder + "/verdict.bas";
    ASSERT_TRUE(tarvik::test::WriteFile(script, "PrepareAutofilterReturn(1)\n"));
    app.GetFileDialogFolder() = folder.c_str();
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(script.c_str())});
    Dlg dialog;
    Run(dialog,
        [&](Dlg& dlg)
        {
            Click(dlg, Dlg::kBrowseId);
            EXPECT_EQ(Text(dlg, Dlg::kScriptId), script);
            // Cancel in the chooser leaves the box as it is.
            AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
            Click(dlg, Dlg::kBrowseId);
            EXPECT_EQ(Text(dlg, Dlg::kScriptId), script);
            Click(dlg, IDOK);
        });
    EXPECT_EQ(dialog.GetScript(), script.c_str());
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 2u);
    const AFX_COMMONDIALOG_REQUEST& request = records[0].request;
    EXPECT_EQ(request.strTitle, "Select Adaptor script");
    EXPECT_EQ(request.strDefExt, "bas");
    EXPECT_EQ(request.strInitialDir, folder.c_str());
    EXPECT_TRUE(request.dwFlags & OFN_FILEMUSTEXIST);
    ASSERT_FALSE(request.nameFilters.empty());
    EXPECT_EQ(request.nameFilters[0], "Adaptor Scripts (*.bas)");
}
