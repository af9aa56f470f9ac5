// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the application object's share of scripting: the script workbench frame,
// the engine's window provider (its "Terminal" and dialog windows), the registration of the host
// window, terminal font, constants, host functions and the "View" object with the script engine,
// and their end at exit together with Excel's.
#include "CTarvikApp.h"

#include "Adaptor/CAdaptorWindowProvider.h"
#include "Adaptor/CBasicEditWnd.h"
#include "Adaptor/Extension/AScriptCursors.h"
#include "Adaptor/Extension/AdaptorEngine.h"
#include "Adaptor/Extension/cview_object.h"
#include "CMainFrame.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "GridCtrl/GridFilterScript.h"

#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "core/Diagnostics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

namespace
{
struct ScriptConstant
{
    const char* pszName;
    int32_t nValue;
};

// Editor language types first, then database kinds, in registration order.
const ScriptConstant kScriptConstants[] = {
    {"UNKNOWN_TYPE", -1},       {"CPP_TYPE", 1},       {"ORACLE_TYPE", 2},        {"JAVA_TYPE", 3},
    {"MYSQL_TYPE", 4},          {"INTERBASE_TYPE", 5}, {"BIRDSTEP_TYPE", 6},      {"POSTGRESQL_TYPE", 7},
    {"MSSQL_TYPE", 8},          {"DB2_TYPE", 27},      {"INGRES_TYPE", 28},       {"UNKNOWN_DATABASE", -1},
    {"ORACLE_DATABASE", 1},     {"MYSQL_DATABASE", 2}, {"INTERBASE_DATABASE", 4}, {"BIRDSTEP_DATABASE", 3},
    {"POSTGRESQL_DATABASE", 5}, {"MSSQL_DATABASE", 6}, {"DB2_DATABASE", 7},       {"INGRES_DATABASE", 8},
};

struct ScriptFunction
{
    const char* pszName;
    int32_t nArgCount;
    BasicExtensionProc pProc;
};

// In registration order. GetActualViewIndex and GetCurrentViewIndex are one procedure.
const ScriptFunction kScriptFunctions[] = {
    {"GetViewCount", 0, &AdaptorEngine::GetViewCount},
    {"GetActualViewIndex", 0, &AdaptorEngine::GetActualViewIndex},
    {"GetCurrentViewIndex", 0, &AdaptorEngine::GetActualViewIndex},
    {"CreateView", 1, &AdaptorEngine::CreateView},
    {"Output", 1, &AdaptorEngine::Output},
    {"PrepareStatusBar", 1, &AdaptorEngine::PrepareStatusBar},
    {"CloseStatusBar", 0, &AdaptorEngine::CloseStatusBar},
    {"RefreshStatusBar", 1, &AdaptorEngine::RefreshStatusBar},
    {"Exec", 1, &AdaptorEngine::Exec},
    {"PrepareAutofilterReturn", 1, &AdaptorEngine::PrepareAutofilterReturn},
    {"CheckExcel", 0, &AdaptorEngine::CheckExcel},
    {"StartExcel", 0, &AdaptorEngine::StartExcel},
    {"StopExcel", 0, &AdaptorEngine::StopExcel},
    {"OpenSheet", 1, &AdaptorEngine::OpenSheet},
    {"CloseSheet", 0, &AdaptorEngine::CloseSheet},
    {"CreateSheet", 2, &AdaptorEngine::CreateSheet},
    {"PutCell", 2, &AdaptorEngine::PutCell},
    {"SaveSheet", 0, &AdaptorEngine::SaveSheet},
    {"GetConnectionFromTree", 0, &AdaptorEngine::GetConnectionFromTree},
    {"OpenCursor", 3, &AdaptorEngine::OpenCursor},
    {"CloseCursor", 1, &AdaptorEngine::CloseCursor},
    {"FetchCursor", 1, &AdaptorEngine::FetchCursor},
    {"GetVarByPositionCursor", 1, &AdaptorEngine::GetVarByPositionCursor},
    {"GetFieldCountCursor", 2, &AdaptorEngine::GetFieldCountCursor},
};
// The end of every run, on the interpreter thread: the run's cursors and sessions close.
void EndScriptRun()
{
    AScriptCursors::Instance().EndRun();
}

// The grid's filter scripts run as the template tree runs scripts, without its running note.
BOOL StartGridFilterScript(const CString& strScript)
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    CMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
    ATemplateTreeCtrl* pTree = pWorkBar ? pWorkBar->GetTemplatePage()->GetTemplateTree() : nullptr;
    if (!pTree)
        return FALSE;
    // The script of the row before has answered and runs on to its end: it must have ended, and
    // its end message been handled, before the next run sets the running flag again.
    c_engine* pEngine = BasicGetEngine();
    while (pEngine && pEngine->HasLiveThread())
        pEngine->WaitForThread(50); // the wait serves the calls the script carries here
    AUtilBase().PumpMessages();
    return pTree->RunTemplate(strScript, FALSE);
}
} // namespace

void CTarvikApp::CreateScriptEditWnd()
{
    m_pScriptEditWnd = new CBasicEditWnd;
    if (!m_pScriptEditWnd->LoadFrame(CBasicEditWnd::kIdResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
    {
        m_pScriptEditWnd = nullptr; // a frame whose window failed deletes itself
        return;
    }
    m_pScriptEditWnd->InitialUpdateFrame(nullptr, FALSE);
}

void CTarvikApp::RegisterScriptExtensions()
{
    ASSERT(BasicEngineExists());
    // The engine's messages leave its thread through the window layer's queue.
    BasicSetPostProc([](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL
                     { return ::PostMessage(hWnd, message, wParam, lParam); });
    BasicSetHostWindow(m_pScriptEditWnd ? m_pScriptEditWnd->GetSafeHwnd() : nullptr);
    BasicSetRunEndProc(&EndScriptRun);
    AfxSetBuiltInGridFilterScriptStarter(&StartGridFilterScript);
    // The font lives as long as the application object, beyond the engine.
    if (!m_terminalFont.GetSafeHandle())
        m_terminalFont.CreateFont(-12, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Courier New");
    BasicSetTerminalFont(m_terminalFont);

    for (const ScriptConstant& constant : kScriptConstants)
        VERIFY(BasicAddIntegerConstant(constant.pszName, constant.nValue));
    for (const ScriptFunction& function : kScriptFunctions)
        VERIFY(BasicAddExtensionFunction(function.pszName, function.nArgCount, function.pProc));

    cview_object* pView = new cview_object;
    cobject* pTable = BasicGetObjectTable();
    if (!pTable || !pTable->AddChild(pView))
    {
        ASSERT(FALSE);
        delete pView; // refused: the table did not take it
    }
}

void CTarvikApp::EndScripting()
{
    m_excel.Quit();
    if (m_pScriptEditWnd)
    {
        // The frame deletes itself with its window and tells the application it is gone.
        CBasicEditWnd* pFrame = m_pScriptEditWnd;
        m_pScriptEditWnd = nullptr;
        pFrame->DestroyWindow();
    }
    AfxSetBuiltInGridFilterScriptStarter({});
    if (m_bScriptEngineCreated)
    {
        BasicDestroyEngine();
        AScriptCursors::Instance().EndRun();
        m_bScriptEngineCreated = FALSE;
        BasicSetWindowProvider(nullptr);
    }
    if (BasicGetTerminalFont() == static_cast<HFONT>(m_terminalFont))
        BasicSetTerminalFont(nullptr);
}

void CTarvikApp::StartScripting()
{
    CreateScriptEditWnd();
    // The engine makes its terminal and dialog windows through the provider as it is created.
    BasicSetWindowProvider(&CAdaptorWindowProvider::Instance());
    m_bScriptEngineCreated = BasicCreateEngine(AfxGetInstanceHandle());
    ASSERT(m_bScriptEngineCreated);
    RegisterScriptExtensions();
}
