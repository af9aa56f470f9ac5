// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the form view: its controls come from a dialog template, its drawing is the
// template's size, data exchange fills and reads the controls, the dialog keyboard moves the
// focus, and the controls' notifications reach the view's handlers.
#include "WindowTestSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CFormView.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceScript.h"
#include "ui/DialogDataExchange.h"
#include "ui/WinDialog.h"

namespace
{
const char kFormScript[] = R"(
9120 DIALOG 0, 0, 300, 200
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&Name:", IDC_STATIC, 7, 7, 40, 8
    EDITTEXT 1001, 50, 5, 100, 14
    PUSHBUTTON "&Apply", 1002, 160, 5, 50, 14
END
)";

class CTestForm : public CFormView
{
    DECLARE_DYNCREATE(CTestForm)
public:
    CTestForm() : CFormView(9120) {}
    CString m_strName = "SCOTT";
    int m_nApplied = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1001, m_strName); }
    afx_msg void OnApply() { ++m_nApplied; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestForm, CFormView)
BEGIN_MESSAGE_MAP(CTestForm, CFormView)
ON_BN_CLICKED(1002, OnApply)
END_MESSAGE_MAP()

class CNoTemplateForm : public CFormView
{
    DECLARE_DYNCREATE(CNoTemplateForm)
public:
    CNoTemplateForm() : CFormView(9199) {}
};
IMPLEMENT_DYNCREATE(CNoTemplateForm, CFormView)

CFrameWnd* MakeFrame(CRuntimeClass* pViewClass)
{
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    auto* pFrame = new CFrameWnd;
    if (!pFrame->Create(nullptr, "Form", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0,
                        &context))
        return nullptr;
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    return pFrame;
}
} // namespace

TEST_F(UiTest, AFormViewShowsItsTemplatesControlsAndExchangesTheirData)
{
    AfxAddResourceScript(kFormScript, "form.rc");
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CTestForm));
    ASSERT_NE(pFrame, nullptr);
    auto* pForm = dynamic_cast<CTestForm*>(pFrame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    CWnd* pEdit = pForm->GetDlgItem(1001);
    ASSERT_NE(pEdit, nullptr);
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "SCOTT"); // the initial update filled the controls

    RECT units = {0, 0, 300, 200};
    ASSERT_TRUE(::MapDialogRect(pForm->m_hWnd, &units));
    EXPECT_EQ(pForm->GetTotalSize(), CSize(units.right, units.bottom));

    pEdit->SetWindowText("SYSTEM");
    ASSERT_TRUE(pForm->UpdateData(TRUE));
    EXPECT_EQ(pForm->m_strName, "SYSTEM");

    // Tab moves from the edit to the button through the dialog keyboard.
    pEdit->SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Tab"));
    AfxPumpTestEventsUntil([&] { return CWnd::GetFocus() == pForm->GetDlgItem(1002); }, INFINITE);
    EXPECT_EQ(CWnd::GetFocus(), pForm->GetDlgItem(1002));
    // The button's click reaches the view's handler.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED),
                       reinterpret_cast<LPARAM>(pForm->GetDlgItem(1002)->m_hWnd));
    EXPECT_EQ(pForm->m_nApplied, 1);
    pFrame->DestroyWindow();
}

TEST_F(UiTest, AFormViewWithoutItsTemplateFailsItsFrame)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CNoTemplateForm);
    auto* pFrame = new CFrameWnd;
    EXPECT_FALSE(pFrame->Create(nullptr, "Form", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr,
                                0, &context));
}
