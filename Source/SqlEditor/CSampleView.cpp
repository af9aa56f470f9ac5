// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView, the SQL editor view (see CSampleView.h): construction from the pending
// values, the initial update, the language choice and commands, activation and statements.
#include "SqlEditor/CSampleView.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "SqlEditor/AUIThreadWordCompletion.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "Frames/AChildFrm.h"
#include "Services/AResultViewServices.h"
#include "Services/AMainFrameServices.h"
#include "CSampleDoc.h"
#include "Services/AAllElements.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Parsers/AEditorLanguage.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/APreferenceStore.h"

#include <algorithm>
#include <cstdlib>

// Shows and edits a CSampleDoc's buffer as SQL or source text, and ties the window to the work
// tree, the main frame and the application's pending values. The constructor collects those
// values, then OnInitialUpdate attaches the buffer, settles the language, applies font and
// preferences, and starts the timers. Colouring rests on two shared members, m_nLanguageType and
// m_pSyntax: ParseLine reads both, and a change to either must be followed by ForgetParseStates.
// Cleanup that needs the window happens in OnDestroy, while the destructor withdraws the pointers
// other objects hold to the view.
IMPLEMENT_DYNCREATE(CSampleView, CCrystalEditView)

BEGIN_MESSAGE_MAP(CSampleView, CCrystalEditView)
ON_COMMAND(CSampleView::kStartSqlCommand, OnStartSql)
ON_COMMAND(CSampleView::kExecuteCommand, OnExecute)
ON_COMMAND(8863, OnCheckOffline)
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveObject)
ON_COMMAND(CSampleView::kCancelSqlCommand, OnCancelSql)
ON_COMMAND(CSampleView::kCancelRunningSqlCommand, OnCancelSql)
ON_UPDATE_COMMAND_UI(CSampleView::kCancelRunningSqlCommand, OnUpdateCancelRunningSql)
ON_COMMAND(32877, OnViewAsNone)
ON_COMMAND(32878, OnViewAsCpp)
ON_COMMAND(32893, OnViewAsOracle)
ON_COMMAND(32880, OnViewAsJava)
ON_COMMAND(32894, OnViewAsMySql)
ON_COMMAND(32928, OnViewAsInterbase)
ON_COMMAND(32935, OnViewAsBirdstep)
ON_COMMAND(8732, OnViewAsPostgreSql)
ON_COMMAND(8733, OnViewAsMsSql)
ON_COMMAND(8803, OnViewAsDb2)
ON_COMMAND(8871, OnViewAsIngres)
ON_COMMAND(8900, OnViewAsAnalytic)
ON_COMMAND(8901, OnViewAsArchiver)
ON_COMMAND_RANGE(8776, 8793, OnViewAsLanguageRange)
ON_COMMAND_RANGE(37100, 37125, OnCaretMoveCommand)
// Settings and switches (CSampleViewSettings.cpp).
ON_COMMAND_RANGE(1202, 1221, OnSelectSyntaxDefinition)
ON_COMMAND(8822, OnEditorProperties)
ON_COMMAND(8899, OnNorqEngine)
ON_COMMAND(8754, OnCheckUpdateable)
ON_COMMAND(CSampleView::kQuotedIdentifierCommand, OnQuotedIdentifier)
// Text tools (CSampleViewTools.cpp).
ON_COMMAND(8806, OnComment)
ON_COMMAND(8807, OnUncomment)
ON_COMMAND(8832, OnFindBrackets)
ON_COMMAND(8833, OnCountWords)
ON_COMMAND(8737, DeleteAll)
ON_COMMAND(8837, OnInsertFile)
ON_COMMAND(1186, OnOpenFileInEditor)
// Sorting and conversions (CSampleViewSort.cpp).
ON_COMMAND(8835, OnSortFile)
ON_COMMAND(8836, OnSortOptions)
ON_COMMAND(8849, OnEbcdicToAscii)
ON_COMMAND(8850, OnAsciiToEbcdic)
ON_COMMAND(8851, OnOemToAnsi)
ON_COMMAND(8852, OnAnsiToOem)
ON_COMMAND(8847, OnDosToMac)
ON_COMMAND(8848, OnDosToUnix)
ON_COMMAND(8853, OnToDos)
ON_WM_CONTEXTMENU()
ON_WM_MOUSEMOVE()
ON_WM_CHAR()
ON_WM_TIMER()
ON_WM_DESTROY()
// Statements and their commands (CSampleViewRun.cpp).
ON_COMMAND(CSampleView::kRunCurrentLineCommand, OnRunCurrentLine)
ON_COMMAND(CSampleView::kCommitCommand, OnCommit)
ON_COMMAND(CSampleView::kRollbackCommand, OnRollback)
ON_COMMAND(32900, OnOpenSqlEditor)
ON_COMMAND(8751, OnSqlHistory)
ON_COMMAND(8736, OnGenerateWhere)
ON_COMMAND(32881, OnRunDebugger)
// The debugger commands (CSampleViewDebug.cpp).
ON_COMMAND(32884, OnStepInto)
ON_COMMAND(32883, OnStepOver)
ON_COMMAND(32887, OnAutoStepInto)
ON_COMMAND(32886, OnAutoStepOver)
ON_COMMAND(32882, OnRunToCursor)
ON_COMMAND(32885, OnStopDebugger)
ON_COMMAND(32889, OnToggleBreakpoint)
ON_COMMAND(32919, OnWatchdog)
ON_UPDATE_COMMAND_UI(32919, OnUpdateWatchdog)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(32888, OnAcceptedCommand)
ON_COMMAND(8909, OnAcceptedCommand)
ON_UPDATE_COMMAND_UI(CSampleView::kStartSqlCommand, OnUpdateStartSql)
ON_UPDATE_COMMAND_UI(8772, OnUpdateStartSql)
ON_UPDATE_COMMAND_UI(CSampleView::kCommitCommand, OnUpdateCommit)
ON_UPDATE_COMMAND_UI(CSampleView::kRollbackCommand, OnUpdateRollback)
ON_UPDATE_COMMAND_UI(32851, OnUpdateSaveObject)
ON_UPDATE_COMMAND_UI_RANGE(32881, 32884, OnUpdateDebuggerStep)
ON_UPDATE_COMMAND_UI_RANGE(32886, 32887, OnUpdateDebuggerStep)
ON_UPDATE_COMMAND_UI(32889, OnUpdateDebuggerStep)
ON_UPDATE_COMMAND_UI(32885, OnUpdateStopDebugger)
ON_UPDATE_COMMAND_UI(32888, OnUpdateNever)
ON_UPDATE_COMMAND_UI_RANGE(8806, 8807, OnUpdateNotReadOnly)
ON_UPDATE_COMMAND_UI_RANGE(8835, 8836, OnUpdateNotReadOnly)
ON_UPDATE_COMMAND_UI_RANGE(8847, 8853, OnUpdateNotReadOnly)
ON_UPDATE_COMMAND_UI(8754, OnUpdateUpdateableSwitch)
ON_UPDATE_COMMAND_UI(8899, OnUpdateNorqSwitch)
ON_UPDATE_COMMAND_UI(CSampleView::kQuotedIdentifierCommand, OnUpdateQuotedIdentifier)
ON_UPDATE_COMMAND_UI(8795, OnUpdateAdaptorStatus)
ON_UPDATE_COMMAND_UI(1186, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(1200, OnUpdateAlways)
ON_COMMAND(1200, OnOpenIntoBrowser)
ON_UPDATE_COMMAND_UI_RANGE(1202, 1221, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8736, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8737, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8741, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8743, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8751, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8822, OnUpdateAlways)
ON_UPDATE_COMMAND_UI_RANGE(8832, 8833, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8837, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(8863, OnUpdateAlways)
END_MESSAGE_MAP()

namespace
{
// The language of an editor opened for a node of the element type; 0 keeps the constructor's.
int languageOfElementType(int nElementType)
{
    // The result is a language type as used by AEditorLanguage, not an element type: 303 gives 4,
    // 804 gives 27. Without a tree node OnInitialUpdate passes 0, which falls to the default, so
    // the language chosen in the constructor stays.
    switch (nElementType)
    {
    case 118:
    case 119:
    case 105:
    case 106:
    case 114:
    case 117:
    case 115:
    case 116:
    case 132:
    case 134:
    case 166:
    case 133:
    case 129:
    case 128:
    case 136:
    case 135:
        return 2;
    case 303:
        return 4;
    case 502:
    case 509:
        return 5;
    case 402:
    case 407:
        return 6;
    case 609:
    case 612:
        return 7;
    case 704:
    case 706:
        return 8;
    case 804:
    case 806:
        return 27;
    case 902:
    case 904:
        return 28;
    case 1002:
    case 1004:
        return 29;
    case 1102:
        return 30;
    default:
        return 0;
    }
}

// The debug unit kind of a stored-code element type.
CString debugUnitKindOf(int nElementType)
{
    // The kind is text, and empty means that the element type has no debug unit kind: 118 gives
    // "1", while 119 gives an empty string although both share editor language 2.
    switch (nElementType)
    {
    case 105:
    case 114:
    case 118:
    case 132:
        return "1";
    case 115:
    case 166:
        return "2";
    case 130:
        return "3";
    default:
        return CString();
    }
}

// The work tree's current node, null without a work bar.
ATreeElement* activeTreeNode()
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    return pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
}
} // namespace

// ---- Construction ------------------------------------------------------------------------------

CSampleView::CSampleView()
{
    m_completionTip.SetHighlight(TRUE);
    // A new editor starts without the keywords of a definition loaded into another one.
    ADynamicLineParser::ResetKeywordTable();
    ATarvikAppServices* pApp = TarvikApp();
    if (!pApp)
        return;
    // The pending language serves one editor: it is read and set back to -1 here, so the next
    // editor does not inherit it. OnInitialUpdate may still replace the value.
    m_nLanguageType = pApp->GetNewViewSyntax();
    pApp->SetNewViewSyntax(-1);

    m_pTreeElement = activeTreeNode();
    if (m_pTreeElement)
    {
        m_nElementType = m_pTreeElement->GetElementType();
        m_pConnection = m_pTreeElement->GetConnection();
    }
    // A connection handed over by the opener wins over the tree node's, so this block must come
    // after the node has been read. m_pHandedConnection is set only in this case and so tells a
    // handed connection from the node's own.
    if (AConnection* pConnection = pApp->TakePendingConnection())
    {
        m_pHandedConnection = pConnection;
        m_pConnection = pConnection;
    }
    m_strDebugUnitKind = debugUnitKindOf(m_nElementType);
    m_pParentElement = m_pTreeElement ? m_pTreeElement->GetParentElement() : nullptr;

    // The handed schema goes first and the node's schema fills in only when it is empty; the
    // object name below follows the same order.
    m_strSchema = pApp->TakePendingSchema();
    if (m_strSchema.IsEmpty() && m_pTreeElement)
        m_strSchema = m_pTreeElement->GetSchema();
    // The object name travels in the save answer; it goes back there for the document's title.
    const CString objectName = pApp->GetSaveAnswer();
    m_strObjectName = objectName;
    if (m_strObjectName.IsEmpty() && m_pTreeElement)
        m_strObjectName = m_pTreeElement->GetObjectName();
    // What goes back is the answer as it was read, not the name taken from the node. With an empty
    // answer and a node named EMP, m_strObjectName becomes EMP while the save answer stays empty.
    pApp->SetSaveAnswer(objectName);

    m_nWatchdog = pApp->GetPendingWatchdog();
    m_pDebugGridView = pApp->GetDebugGridView();
    // Read before the reset in the next line: this editor keeps the setting, and the next one
    // starts from 0.
    m_nQuotedIdentifier = pApp->GetQuotedIdentifierUsed();
    pApp->SetQuotedIdentifierUsed(0);
    pApp->SetTreeItemDropped(FALSE);

    // Kept in a member because OnInitialUpdate needs it again: the caret moves to a handed
    // position only in an editor opened from the output. Such an editor does not list the compile
    // errors here, and neither does one without a connection.
    m_bFromOutput = pApp->TakeEditorFromOutput();
    if (!m_bFromOutput && m_pConnection)
        pApp->ListCompileErrors(m_strSchema, m_strObjectName, m_nElementType, m_pConnection, this);
}

CSampleView::~CSampleView()
{
    // A save still running on this editor writes nothing to it from now on.
    AOracleUtil::ForgetEditor(this);
    // A debug session that still runs marks nothing in this editor from now on.
    CUIThreadOracleDebugger::ForgetWindow(this);
    EndWordHarvest();
    m_pSyntax.reset();
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        // The registration is cleared only while it still names this view, since another editor
        // may have registered itself in the meantime.
        if (pApp->GetActiveEditor() == this)
            pApp->SetActiveEditor(nullptr);
        // SetDebugViews sets both views at once, so the current grid view is passed back to keep
        // it registered.
        if (pApp->GetDebugUnitView() == this)
            pApp->SetDebugViews(nullptr, pApp->GetDebugGridView());
    }
}

CSampleDoc* CSampleView::GetDocument() const
{
    // The cast gives null when no document is attached or when it is of another class, so callers
    // test the result.
    return dynamic_cast<CSampleDoc*>(CView::GetDocument());
}

// Null until the document's buffer is initialized. The base view's initial update and ClearText
// both get the buffer from here.
CCrystalTextBuffer* CSampleView::LocateTextBuffer()
{
    CSampleDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_xTextBuffer.IsInitialized())
        return nullptr;
    return &pDoc->m_xTextBuffer;
}

// ---- Initial update ----------------------------------------------------------------------------

void CSampleView::OnInitialUpdate()
{
    // The text view attaches to the buffer LocateTextBuffer answers.
    CCrystalEditView::OnInitialUpdate();
    ATarvikAppServices* pApp = TarvikApp();
    // The node is read anew, since the tree's current node may have changed after construction.
    // m_nElementType and m_pConnection are not refreshed and still describe the node seen by the
    // constructor.
    m_pTreeElement = activeTreeNode();

    // The language: by the node's type, or the type the document took from the file's extension.
    const int nSourceType = pApp ? pApp->GetNextSourceType() : -1;
    // -1 means that no type was handed over, so the node decides: type 303 selects language 4, and
    // a type outside the table leaves m_nLanguageType alone.
    if (nSourceType == -1)
    {
        m_nInitialType = m_pTreeElement ? m_pTreeElement->GetElementType() : 0;
        if (const int nLanguage = languageOfElementType(m_nInitialType))
            m_nLanguageType = nLanguage;
    }
    else
    {
        m_nInitialType = nSourceType;
        // Cleared after use; otherwise the next editor would take this file's language instead of
        // asking its tree node.
        pApp->SetNextSourceType(-1);
        m_nLanguageType = nSourceType;
    }
    m_nDatabaseKind = AAllElements::GetDatabaseTypeOfElement(m_nInitialType);

    CSampleDoc* pDoc = GetDocument();
    // The document's font starts zeroed, so both a face name and a height must be present before
    // it replaces the view's font.
    if (pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
    if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        pFrame->SetEditorView(this);

    // A stored-unit position handed over: the caret goes there.
    if (pApp)
    {
        // A copy is taken because the pending unit is cleared before GoToPosition uses its fields.
        // It is cleared even when the caret does not move, so a stale position cannot reach the
        // next editor.
        const ATarvikAppServices::DebugUnit unit = pApp->GetDebugUnit();
        m_strDebugUnitType = unit.strType;
        pApp->ClearDebugUnit();
        if (!unit.strLine.IsEmpty() && m_bFromOutput)
            GoToPosition(unit.strOwner, unit.strName, unit.strType, unit.strLine, unit.strColumn);
    }
    // From here on the document can reach its view: its line-number command does nothing before
    // this, and a save in the background has no view to update.
    if (pDoc)
        pDoc->SetView(this);

    // The editor options of the preferences.
    if (APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr)
    {
        const APreferenceSettings& settings = pStore->GetSettings();
        SetViewTabs(settings.m_sShowTabs == "1");
        // atoi gives 0 for text that does not start with a number. A size outside kMinTabSize to
        // kMaxTabSize is ignored and the tab size in force remains.
        const int nTabSize = std::atoi(settings.m_sTabsSize);
        if (nTabSize >= kMinTabSize && nTabSize <= kMaxTabSize)
            SetTabSize(nTabSize);
        SetInsertTabs(settings.m_sInsertTabs == "1");
        SetAutoIndent(settings.m_sAutoIndent == "1" ? 1 : 0);
        SetWordCompletion(settings.m_sWordCompletion == "1");
        // The order sets the priority: with both preferences at "1" the style is none, and with
        // neither it is GNU.
        if (settings.m_sIndentBracketsNo == "1")
            SetBracketStyleNone();
        else if (settings.m_sAnsiStyle == "1")
            SetBracketStyleAnsi();
        else
            SetBracketStyleGnu();
    }
    InitAutoSave();
    // Fires every 10 seconds. The test for 0 prevents a second timer if the initial update runs
    // again; OnDestroy stops the timer and sets the id back to 0.
    if (GetSafeHwnd() && m_nWordCompletionTimer == 0)
        m_nWordCompletionTimer = SetTimer(kWordCompletionTimer, 10000, nullptr);
    if (GetSafeHwnd())
        SetFocus();

    // Runs after the language choice because a definition found for the document overrides it in
    // ParseLine.
    LoadSyntaxForDocument();
    // The completion tip's window stands for both tips: they are created together, and only once.
    if (!m_completionTip.GetSafeHwnd() && GetSafeHwnd())
    {
        m_valueTip.Create(this);
        m_completionTip.Create(this);
    }
}

void CSampleView::InitAutoSave()
{
    // Without a preference store m_bAutoSave keeps its earlier value. With the option off, the
    // minutes are not read and RestartAutoSave is not called.
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (!pStore)
        return;
    const APreferenceSettings& settings = pStore->GetSettings();
    m_bAutoSave = settings.m_sAutoSaveEditor == "1";
    if (!m_bAutoSave)
        return;
    m_nAutoSaveMinutes = std::atoi(settings.m_sAutoSaveMinutes);
    RestartAutoSave();
}

void CSampleView::LoadSyntaxForDocument()
{
    CSampleDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // A document without a path is looked up by its title, so this must run after the document has
    // been titled.
    const CString path = pDoc->GetPathName().IsEmpty() ? pDoc->GetTitle() : pDoc->GetPathName();
    if (path.IsEmpty())
        return;
    // The view takes ownership of the loaded definition. When none is found, the definition and
    // language in force stay untouched.
    std::unique_ptr<ASyntaxClass> pSyntax(AUtil().LoadSyntaxDefinition(path));
    if (!pSyntax)
        return;
    // The markers and the keyword table are derived from the definition, so it is stored first.
    // The parse states go last, since they were made with the previous rules.
    m_pSyntax = std::move(pSyntax);
    m_dynamicMarkers = ADynamicLineParser::MarkersOf(m_pSyntax.get());
    ADynamicLineParser::FillKeywordTable(*m_pSyntax);
    ForgetParseStates();
}

void CSampleView::ForgetParseStates()
{
    // The states cached for the lines belong to the parser that made them.
    std::fill(m_aParseStates.begin(), m_aParseStates.end(), kUnknownParseState);
    // The cached states keep their number of entries and only their values are reset; with the
    // limit at 0, none of them counts as valid. The repaint is skipped while there is no window.
    m_nParseValidTo = 0;
    if (GetSafeHwnd())
        Invalidate();
}

// ---- Language ----------------------------------------------------------------------------------

DWORD CSampleView::ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems)
{
    // A loaded definition takes precedence: the built-in language is set to unknown on each parsed
    // line, and the definition's markers are passed along. Without a definition the markers are
    // null and m_nLanguageType alone decides.
    if (m_pSyntax)
        m_nLanguageType = AEditorLanguage::kUnknownType;
    return AEditorLanguage::ParseLine(m_nLanguageType, m_pSyntax ? &m_dynamicMarkers : nullptr, dwCookie,
                                      GetLineText(nLineIndex), GetLineLength(nLineIndex), pBuf, nActualItems);
}

// Finds the language whose menu command matches, the first match winning. Returns FALSE for a
// command the table does not hold, leaving language and definition as they were.
BOOL CSampleView::OnViewAsLanguage(UINT nCommandId)
{
    int nCount = 0;
    const AEditorLanguage* pTable = AEditorLanguage::GetTable(nCount);
    for (int i = 0; i < nCount; ++i)
    {
        if (pTable[i].nMenuCommand != nCommandId)
            continue;
        m_nLanguageType = pTable[i].nType;
        // Choosing a language by hand drops the loaded definition; otherwise ParseLine would set
        // the language back to unknown at the next line it parses.
        m_pSyntax.reset();
        ForgetParseStates();
        return TRUE;
    }
    return FALSE;
}

void CSampleView::OnViewAsLanguageRange(UINT nCommandId)
{
    // The result is ignored, so a command of this range without a table entry changes nothing.
    OnViewAsLanguage(nCommandId);
}

void CSampleView::OnViewAsNone()
{
    // ON_COMMAND handlers receive no command id, so this handler and the ones below repeat theirs.
    // The number must agree with the message map and with the nMenuCommand of the language table,
    // or the choice has no effect.
    OnViewAsLanguage(32877);
}
void CSampleView::OnViewAsCpp()
{
    OnViewAsLanguage(32878);
}
void CSampleView::OnViewAsOracle()
{
    OnViewAsLanguage(32893);
}
void CSampleView::OnViewAsJava()
{
    OnViewAsLanguage(32880);
}
void CSampleView::OnViewAsMySql()
{
    OnViewAsLanguage(32894);
}
void CSampleView::OnViewAsInterbase()
{
    OnViewAsLanguage(32928);
}
void CSampleView::OnViewAsBirdstep()
{
    OnViewAsLanguage(32935);
}
void CSampleView::OnViewAsPostgreSql()
{
    OnViewAsLanguage(8732);
}
void CSampleView::OnViewAsMsSql()
{
    OnViewAsLanguage(8733);
}
void CSampleView::OnViewAsDb2()
{
    OnViewAsLanguage(8803);
}
void CSampleView::OnViewAsIngres()
{
    OnViewAsLanguage(8871);
}
void CSampleView::OnViewAsAnalytic()
{
    OnViewAsLanguage(8900);
}
void CSampleView::OnViewAsArchiver()
{
    OnViewAsLanguage(8901);
}

// ---- Activation and commands -------------------------------------------------------------------

void CSampleView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // The tip is hidden on activation as well as on deactivation, so it does not stay on screen
    // when the focus moves between windows.
    if (m_completionTip.IsShowing())
        m_completionTip.Hide();
    m_bCompletionTipShown = FALSE;
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp)
        pApp->SetTreeItemDropped(FALSE);
    if (bActivate && pActivateView == this)
    {
        if (pApp)
            pApp->SetActiveEditor(this);
        SwitchTemplates();
        // The result grid below the editor of a browse window shows itself anew.
        if (AResultViewServices* pGrid = GetResultServices(); pGrid && pGrid->GetSafeHwnd())
            pGrid->Invalidate();
    }
    else if (!bActivate && pDeactiveView == this && pApp)
    {
        if (AMainFrameServices* pMain = pApp->GetMainFrame())
            pMain->GetStatusBar()->ClearMessage();
        // Cleared only if this view is still the registered one: when another editor has already
        // registered itself, a late deactivation here must not remove it.
        if (pApp->GetActiveEditor() == this)
            pApp->SetActiveEditor(nullptr);
    }
    CCrystalEditView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CSampleView::SwitchTemplates()
{
    // The work bar switches when the preference asks it; a view without a connection (kind -1) has
    // no templates to switch to.
    if (ATreeHost* pHost = TarvikTreeHost())
        pHost->SwitchTemplates(m_nDatabaseKind);
}

void CSampleView::OnExecute()
{
    // Acts on the node current in the tree now, not on m_pTreeElement, so the user may have moved
    // to another node since the editor opened. Without a node nothing runs.
    if (ATreeElement* pElement = activeTreeNode())
        pElement->OnExecute();
}

LRESULT CSampleView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For these element types, each message this window receives enables saving the object again
    // before the message is handled. A disabled state set elsewhere therefore lasts only until the
    // next message here. The type is the one found at construction.
    switch (m_nElementType)
    {
    case 118:
    case 119:
    case 105:
    case 106:
    case 114:
    case 117:
    case 116:
    case 115:
        if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetMainFrame())
            pApp->GetMainFrame()->SetSaveObjectEnabled(TRUE);
        break;
    default:
        break;
    }
    return CCrystalEditView::WindowProc(message, wParam, lParam);
}

BOOL CSampleView::DestroyWindow()
{
    // Full screen ends while the window still exists. OnDestroy repeats the call because a window
    // destroyed along with its parent gets there without passing through this method.
    ViewBase::EndFullScreen();
    return CCrystalEditView::DestroyWindow();
}

void CSampleView::OnDestroy()
{
    // A run of this window's result view reports to this editor: it is stopped and waited for
    // before the editor goes (the frame refuses to close meanwhile; this is the program's end).
    if (AResultViewServices* pResult = GetResultServices(); pResult && pResult->GetBrowseThread())
        pResult->StopRunAndWait();
    CUIThreadOracleDebugger::EndRunOf(GetResultServices());
    // The timers belong to the window and are stopped while its handle is still valid. An id of 0
    // means that no timer runs, which is also what OnInitialUpdate tests before starting one.
    if (m_nRunTimer != 0)
    {
        KillTimer(m_nRunTimer);
        m_nRunTimer = 0;
    }
    if (m_nAutoSaveTimer != 0)
    {
        KillTimer(m_nAutoSaveTimer);
        m_nAutoSaveTimer = 0;
    }
    if (m_nWordCompletionTimer != 0)
    {
        KillTimer(m_nWordCompletionTimer);
        m_nWordCompletionTimer = 0;
    }
    // The tips exist only if OnInitialUpdate got as far as creating them, hence the handle tests.
    if (m_completionTip.GetSafeHwnd())
        m_completionTip.DestroyWindow();
    if (m_valueTip.GetSafeHwnd())
        m_valueTip.DestroyWindow();
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->GetStatusBar()->ClearMessage();
    // The base handler comes after the steps above, which still use the window, its timers and its
    // result view.
    CCrystalEditView::OnDestroy();
    ViewBase::EndFullScreen();
}

// ---- Statements --------------------------------------------------------------------------------

void CSampleView::ClearText()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    SelectAll();
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    // An empty text gives equal ends, and then there is nothing to delete.
    if (ptStart != ptEnd)
        pBuffer->DeleteText(this, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, CE_ACTION_DELSEL);
    // The old caret position may lie beyond the text that is left, so the caret returns to the
    // start.
    SetCursorPos(CPoint(0, 0));
}
