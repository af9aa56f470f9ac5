// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script information dialog: the comment block read from a script's leading REM
// lines (any case, after blanks, up to the first other line, in pieces of 254 characters, without
// carriage returns), the title alone for a missing file, and the template tree's command opening
// a new window each time with the template's controls.
#include "Dialogs/AAdaptorScriptInfoDlg.h"

#include "Dialogs/Controls/CLabel.h"
#include "DockableWindow/TemplateTreeTestSupport.h"
#include "Registry/APreferenceStore.h"

#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
class AAdaptorScriptInfoDlgTest : public TemplateTreeTest
{
protected:
    AAdaptorScriptInfoDlgTest() : TemplateTreeTest("script-info") {}

    CString Write(const char* pszName, const std::string& text)
    {
        const std::string path = m_folder + "/" + pszName;
        EXPECT_TRUE(tarvik::test::WriteFile(path, text));
        return CString(path.c_str());
    }
    CString Path(const char* pszRelative) const { return CString((m_folder + pszRelative).c_str()); }
    // The dialog the tree's command 33010 opens for the selected script.
    CWnd* ShowInformation()
    {
        m_pTree->SendMessage(WM_COMMAND, ATemplateTreeCtrl::kWhatsThisCommand);
        return m_pTree->GetInfoDialog();
    }
};
} // namespace

TEST_F(AAdaptorScriptInfoDlgTest, TheCommentBlockIsTheLeadingRemLines)
{
    const std::string longLine = "REM" + std::string(297, 'x') + "\nREM next\n";
    const std::string longShown = std::string(251, 'x') + "\r\n";
    const struct
    {
        const char* id;
        const char* file;
        const char* shown;
    } cases[] = {
        {"no comment", "print 1\nREM later\n", ""},
        {"any case, after blanks", "REM first\n   rem second\nprint 1\n", " first\r\n second\r\n"},
        {"the first other line ends it", "Rem a\n\nREM b\n", " a\r\n"},
        {"DOS line ends", "REM a\r\nREM b\r\nprint 1\r\n", " a\r\n b\r\n"},
        {"last line without line end", "REM a", " a\r\n"},
        {"a keyword run on", "REMARK\n", "ARK\r\n"},
        {"split at 254", longLine.c_str(), longShown.c_str()},
    };
    for (const auto& c : cases)
    {
        CString text;
        ASSERT_TRUE(AAdaptorScriptInfoDlg::ReadCommentBlock(Write("case.bas", c.file), text)) << c.id;
        EXPECT_STREQ(text, c.shown) << c.id;
    }
    CString text = "left over";
    EXPECT_FALSE(AAdaptorScriptInfoDlg::ReadCommentBlock(Path("/missing.bas"), text));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(AAdaptorScriptInfoDlg::ReadCommentBlock(CString(), text));
}

TEST_F(AAdaptorScriptInfoDlgTest, EachCommandOpensItsOwnWindowWithTheTitleAndTheBlock)
{
    const std::string folder = m_folder + "/oracle-private";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    m_pFrame->GetPreferenceStore()->GetSettings().m_sOraclePrivateTemplates = folder.c_str();
    Write("oracle-private/report.bas", "REM Lists the tables\r\nREM of the schema\r\nprint 1\r\n");
    Load(1);
    HTREEITEM hRoot = m_pTree->GetRootItem();
    ASSERT_NE(hRoot, nullptr);
    HTREEITEM hScript = m_pTree->GetChildItem(hRoot);
    ASSERT_NE(hScript, nullptr);
    m_pTree->SelectItem(hScript);

    CWnd* pFirst = ShowInformation();
    ASSERT_NE(pFirst, nullptr);
    CString caption, title, text;
    pFirst->GetWindowText(caption);
    EXPECT_STREQ(caption, "Adaptor Script Information Dialog");
    auto* pTitle = dynamic_cast<CLabel*>(pFirst->GetDlgItem(AAdaptorScriptInfoDlg::kTitleId));
    ASSERT_NE(pTitle, nullptr);
    pTitle->GetWindowText(title);
    EXPECT_STREQ(title, "report");
    EXPECT_EQ(pTitle->GetLogFont().lfWeight, 700);
    EXPECT_EQ(pTitle->GetLogFont().lfHeight, -14);
    EXPECT_TRUE(pTitle->GetExStyle() & WS_EX_STATICEDGE);
    EXPECT_TRUE(pTitle->GetStyle() & WS_BORDER);
    CWnd* pText = pFirst->GetDlgItem(AAdaptorScriptInfoDlg::kTextId);
    ASSERT_NE(pText, nullptr);
    EXPECT_TRUE(pText->GetStyle() & ES_READONLY);
    EXPECT_TRUE(pText->GetStyle() & ES_MULTILINE);
    pText->GetWindowText(text);
    EXPECT_STREQ(text, " Lists the tables\r\n of the schema\r\n");
    EXPECT_EQ(text.Find("\r\r"), -1) << "no carriage return of the file is shown";

    // The OK button stays centred at the bottom when the window grows.
    CWnd* pOk = pFirst->GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    CRect rect;
    pFirst->GetWindowRect(&rect);
    pFirst->MoveWindow(rect.left, rect.top, rect.Width() + 200, rect.Height() + 100);
    CRect client, ok, box;
    pFirst->GetClientRect(&client);
    pOk->GetWindowRect(&ok);
    pFirst->ScreenToClient(&ok);
    pText->GetWindowRect(&box);
    pFirst->ScreenToClient(&box);
    EXPECT_LE(std::abs(ok.CenterPoint().x - client.CenterPoint().x), 4);
    EXPECT_GT(box.Height(), 250) << "the text box grows with the window";
    CRect label;
    pTitle->GetWindowRect(&label);
    pFirst->ScreenToClient(&label);
    EXPECT_LE(label.bottom, box.top) << "the title stays above the text box";

    // A second command opens a second window; the first stays.
    CWnd* pSecond = ShowInformation();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_TRUE(::IsWindow(pFirst->GetSafeHwnd()));
    pSecond->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_pTree->GetInfoDialog(), nullptr);
    EXPECT_TRUE(::IsWindow(pFirst->GetSafeHwnd()));
    pFirst->SendMessage(WM_COMMAND, IDOK);

    // A script that went away since the tree was read: the title alone.
    ASSERT_EQ(std::remove((folder + "/report.bas").c_str()), 0);
    CWnd* pMissing = ShowInformation();
    ASSERT_NE(pMissing, nullptr);
    pMissing->GetDlgItem(AAdaptorScriptInfoDlg::kTitleId)->GetWindowText(title);
    pMissing->GetDlgItem(AAdaptorScriptInfoDlg::kTextId)->GetWindowText(text);
    EXPECT_STREQ(title, "report");
    EXPECT_STREQ(text, "");
    pMissing->SendMessage(WM_COMMAND, IDCANCEL);
}
