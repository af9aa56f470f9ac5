// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the single-document template: the one document and frame are made once and reused
// for the next file after the save question; the main window's caption names the document.
#include "DocViewTestSupport.h"

#include "core/CArchive.h"
#include "support/TestSupport.h"
#include "ui/CFrameWnd.h"
#include "ui/CSingleDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

TEST_F(UiTest, ASingleDocumentProgramReusesItsDocumentAndFrame)
{
    AfxClearMessageBoxRecords();
    auto* pApp = new CWinApp("SdiTest");
    auto* pTemplate = new CSingleDocTemplate(9110, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CFrameWnd),
                                             RUNTIME_CLASS(CNoteView));
    pTemplate->m_strDocStrings = "Memo Pad\nMemo\nMemo\nMemos (*.memo)\n.memo";
    pApp->AddDocTemplate(pTemplate);
    pApp->m_nCmdShow = SW_SHOW;

    pApp->OnFileNew();
    auto* pDoc = static_cast<CNoteDoc*>(pTemplate->m_pOnlyDoc);
    ASSERT_NE(pDoc, nullptr);
    CWnd* pFrame = pApp->m_pMainWnd;
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    CString caption;
    pFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "Memo - Memo Pad");

    // The next file asks about the modified one, then goes into the same document and frame.
    const std::string folder = tarvik::test::MakeTempFolder("sdi");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/b.memo", std::string("\x03") + "new"));
    pDoc->m_text = "typed";
    pDoc->SetModifiedFlag();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    EXPECT_EQ(pApp->OpenDocumentFile((folder + "/b.memo").c_str()), pDoc);
    EXPECT_EQ(pApp->m_pMainWnd, pFrame);
    EXPECT_EQ(pDoc->m_text, "new");
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    pFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "b.memo - Memo Pad");

    // Closing the main window (a save-all walk, whose prompt is the XMessageBox one) closes the
    // document and ends the program's window.
    pDoc->SetModifiedFlag();
    AfxSetXMessageBoxHook([](const XMESSAGEBOX_RECORD&) { return IDCANCEL; });
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(pApp->m_pMainWnd, pFrame);
    AfxSetXMessageBoxHook([](const XMESSAGEBOX_RECORD&) { return IDNO; });
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(pApp->m_pMainWnd, nullptr);
    EXPECT_EQ(pTemplate->m_pOnlyDoc, nullptr);
    AfxSetXMessageBoxHook({});
    AfxSetMessageBoxHook({});
    delete pApp;
}
