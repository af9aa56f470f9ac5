// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the edit view: typing marks the document modified, and the document's text is saved
// and loaded as plain bytes through the view.
#include "WindowTestSupport.h"

#include "core/CArchive.h"
#include "support/TestSupport.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CEdit.h"
#include "ui/CEditView.h"
#include "ui/CFrameWnd.h"

namespace
{
class CTextDoc : public CDocument
{
    DECLARE_DYNCREATE(CTextDoc)
public:
    void Serialize(CArchive& ar) override
    {
        // The document holds no text of its own: loading and saving both go through its first
        // view. Without a view, or with one that is no CEditView, nothing is read or written.
        POSITION pos = GetFirstViewPosition();
        if (auto* pView = pos ? dynamic_cast<CEditView*>(GetNextView(pos)) : nullptr)
            pView->SerializeRaw(ar);
    }
};
IMPLEMENT_DYNCREATE(CTextDoc, CDocument)
} // namespace

TEST_F(UiTest, AnEditViewKeepsItsDocumentsTextAndModifiedState)
{
    auto* pDoc = new CTextDoc;
    CCreateContext context;
    // No document template is involved here, so this context is what ties the view created with
    // the frame to pDoc.
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = RUNTIME_CLASS(CEditView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Text", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr,
                               0, &context));
    pFrame->InitialUpdateFrame(pDoc, TRUE);
    auto* pView = dynamic_cast<CEditView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetDocument(), pDoc);

    const std::string folder = tarvik::test::MakeTempFolder("edit");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/in.txt", "first line\nsecond"));
    ASSERT_TRUE(pDoc->OnOpenDocument((folder + "/in.txt").c_str()));
    AfxPumpTestEvents(10);
    CString text;
    pView->GetWindowText(text);
    EXPECT_EQ(text, "first line\r\nsecond"); // the control's own line breaks
    // Ten characters, two for the line break and six for "second" make 18, one more than the
    // file's 17 bytes.
    EXPECT_EQ(pView->GetBufferLength(), 18u);
    // Filling the control while loading must not count as an edit by the user.
    EXPECT_FALSE(pDoc->IsModified());

    pView->SetFocus();
    CEdit& edit = pView->GetEditCtrl();
    EXPECT_NE(dynamic_cast<CEdit*>(static_cast<CWnd*>(&edit)), nullptr) << "a real CEdit";
    edit.SetSel(0, 0);
    ASSERT_TRUE(AfxTestTypeText(pView, "A "));
    // Typed keys travel through the event queue, so the test pumps events until the change has
    // reached the document.
    AfxPumpTestEventsUntil([&] { return pDoc->IsModified() != FALSE; }, INFINITE);
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_TRUE(pDoc->OnSaveDocument((folder + "/out.txt").c_str()));
    // Saving turns the control's "\r\n" back into the file's "\n", so only the typed "A " differs
    // from the input.
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/out.txt"), "A first line\nsecond");
    pFrame->DestroyWindow();
}
