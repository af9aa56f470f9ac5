// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the control-bar tests (see BarsTestSupport.h).
#include "BarsTestSupport.h"

#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"

#include <map>

namespace
{
// Builds the frame that the control-bar tests work on, from a toolbar script, a table of strings
// and a folder of images. SetUp registers all three before it makes the frame, because MakeFrame
// loads the toolbar by its resource ID. The application object is created before the frame and
// deleted after the window is destroyed. The string loader is process-wide, so the previous one is
// kept and put back last.
const char kBarsScript[] = R"(
#define ID_BAR_RUN 9401
#define ID_BAR_TOGGLE 9402
#define ID_BAR_OFF 9403
#define ID_BAR_NOHANDLER 9404
9301 TOOLBAR 16, 15
BEGIN
    BUTTON ID_BAR_RUN
    SEPARATOR
    BUTTON ID_BAR_TOGGLE
    BUTTON ID_BAR_OFF
    BUTTON ID_BAR_NOHANDLER
END
)";

BOOL loadBarString(UINT nID, CString& rString)
{
    // By the MFC convention the text before the line feed is the status-bar message and the text
    // after it the tooltip. An ID without an entry, such as ID_BAR_NOHANDLER, returns FALSE and
    // leaves rString as it was.
    static const std::map<UINT, const char*> s_strings = {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_BAR_RUN, "Run the thing\nRun"},
        {ID_BAR_TOGGLE, "Toggle the thing\nToggle"},
        {ID_BAR_OFF, "Never available"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_PANE_MODE, "MODE"},
    };
    auto it = s_strings.find(nID);
    if (it == s_strings.end())
        return FALSE;
    rString = it->second;
    return TRUE;
}

AFX_STRING_LOADER g_pfnOldLoader = nullptr;
} // namespace

BOOL CSizingTestBar::Create(CFrameWnd* pFrame, LPCTSTR lpszTitle, UINT nID)
{
    // The bar styles go straight into the member, since the window itself is created with plain
    // window styles only.
    m_dwStyle = CBRS_TOP | CBRS_SIZE_DYNAMIC;
    return CWnd::Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pFrame, nID);
}

CSize CSizingTestBar::CalcDynamicLayout(int, DWORD dwMode)
{
    // The docked modes are tested first and win over LM_MRUWIDTH. With the default sizes, a
    // remembered width of 240 gives 240 x 90, and a call with none of these flags gives 180 x 90.
    if (dwMode & LM_HORZDOCK)
        return m_sizeHorz;
    if (dwMode & LM_VERTDOCK)
        return m_sizeVert;
    if (dwMode & LM_MRUWIDTH)
        return CSize(static_cast<int>(m_nMRUWidth), m_sizeFloat.cy);
    return m_sizeFloat;
}

BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
ON_COMMAND(ID_BAR_RUN, OnRun)
ON_COMMAND(ID_BAR_OFF, OnOff)
ON_COMMAND(ID_BAR_TOGGLE, OnToggle)
ON_UPDATE_COMMAND_UI(ID_BAR_TOGGLE, OnUpdateToggle)
ON_UPDATE_COMMAND_UI(ID_BAR_OFF, OnUpdateOff)
ON_UPDATE_COMMAND_UI(ID_PANE_MODE, OnUpdateMode)
ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnDropDown)
END_MESSAGE_MAP()

void CBarsFrame::OnDropDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    // NMTOOLBAR begins with the NMHDR, so the header pointer of a TBN_DROPDOWN can be cast back to
    // the full structure.
    m_dropDowns.push_back(static_cast<UINT>(reinterpret_cast<NMTOOLBAR*>(pNMHDR)->iItem));
    *pResult = TBDDRET_DEFAULT;
}

void BarsTest::SetUp()
{
    UiTest::SetUp();
    AfxAddResourceScript(kBarsScript, "bars.rc");
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_TEST_DATA_DIR "/ui/bars"));
    g_pfnOldLoader = AfxSetStringLoader(loadBarString);
    m_pApp = new CBarsTestApp;
    m_pFrame = MakeFrame();
    ASSERT_NE(m_pFrame, nullptr);
    m_pApp->m_pMainWnd = m_pFrame;
}

void BarsTest::TearDown()
{
    // SetUp can stop at a failed assertion before the application or its main window exists, so
    // both are checked.
    if (m_pApp && m_pApp->m_pMainWnd)
        m_pApp->m_pMainWnd->DestroyWindow();
    UiTest::TearDown();
    delete m_pApp;
    m_pApp = nullptr;
    AfxSetStringLoader(g_pfnOldLoader);
}

CBarsFrame* BarsTest::MakeFrame()
{
    auto* pFrame = new CBarsFrame;
    if (!pFrame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)))
        return nullptr;
    static const UINT indicators[] = {ID_SEPARATOR, ID_PANE_MODE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    // The 10 x 10 size is provisional; RecalcLayout below runs once the bars exist and fits the
    // view between them.
    EXPECT_TRUE(pFrame->m_wndView.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pFrame,
                                         AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(pFrame->m_wndToolBar.CreateEx(pFrame, TBSTYLE_FLAT,
                                              WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
    EXPECT_TRUE(pFrame->m_wndToolBar.LoadToolBar(IDR_BARS));
    EXPECT_TRUE(pFrame->m_wndStatusBar.Create(pFrame));
    EXPECT_TRUE(pFrame->m_wndStatusBar.SetIndicators(indicators, 4));
    pFrame->ShowWindow(SW_SHOW);
    pFrame->RecalcLayout();
    return pFrame;
}

void BarsTest::Idle()
{
    m_pApp->OnIdle(0);
}

CRect BarsTest::ViewRect() const
{
    CRect rect;
    m_pFrame->m_wndView.GetWindowRect(&rect);
    m_pFrame->ScreenToClient(&rect);
    return rect;
}

CRect BarsTest::ButtonRect(UINT nID) const
{
    CRect rect;
    // GetItemRect takes an index, not a command. Separators count, so ID_BAR_TOGGLE is at index 2.
    m_pFrame->m_wndToolBar.GetItemRect(m_pFrame->m_wndToolBar.CommandToIndex(nID), &rect);
    return rect;
}
