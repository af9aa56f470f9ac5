// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the host procedures of scripts.
#include "Adaptor/Extension/AdaptorEngine.h"

#include "AMainFrameServices.h"

#include "ui/CWinApp.h"

#include <algorithm>

namespace
{
// The application's main frame (m_pMainWnd, the frame ATarvikAppServices::GetMainFrame gives once
// start-up made it the main window); null before and after.
CWnd* MainFrame()
{
    return AfxGetMainWnd();
}

// A command sent to the main frame, carried out before the call returns (from the interpreter's
// thread the call is carried to the user-interface thread). nHigh keeps its low 16 bits.
void SendCommand(UINT nID, int32_t nHigh = 0)
{
    if (CWnd* pFrame = MainFrame())
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, static_cast<WORD>(nHigh)), 0);
}
} // namespace

CView* AdaptorEngine::RememberActiveView()
{
    CWnd* pMain = MainFrame();
    if (!pMain)
        return nullptr;
    pMain->SendMessage(WM_COMMAND, kIdRememberActiveView, 0);
    AMainFrameServices* pFrame = dynamic_cast<AMainFrameServices*>(pMain);
    return pFrame ? pFrame->GetScriptView() : nullptr;
}

// ---- Views ----

int32_t AdaptorEngine::GetViewCount(int32_t, BasicVariant*, BasicVariant*)
{
    // Stand-in until the view registry has its entries: no value.
    return 0;
}

int32_t AdaptorEngine::GetActualViewIndex(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The index is the place of the remembered view in the view registry, counted from its oldest
    // entry. The registry gets its entries when the views register themselves there; until then
    // no entry holds the view and the index stays 0.
    RememberActiveView();
    return 0;
}

int32_t AdaptorEngine::CreateView(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(ID_FILE_NEW);
    if (!RememberActiveView())
        return 0;
    // The new window is the plain file editor; it takes the script's language type once the SQL
    // editor view offers to change it.
    pResult->SetInteger(1);
    return 0;
}

// ---- Output and status-bar progress ----

int32_t AdaptorEngine::Output(int32_t, BasicVariant*, BasicVariant*)
{
    // Stand-in until the output bar's script pane takes lines: no value.
    return 0;
}

int32_t AdaptorEngine::PrepareStatusBar(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(kIdPrepareStatusBar, std::max(pArgs[0].GetInteger(), 1));
    return 0;
}

int32_t AdaptorEngine::CloseStatusBar(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(kIdCloseStatusBar);
    return 0;
}

int32_t AdaptorEngine::RefreshStatusBar(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    SendCommand(kIdRefreshStatusBar, pArgs[0].GetInteger());
    return 0;
}

// ---- Stand-ins until their subsystems come: each leaves the fresh result, no value ----

int32_t AdaptorEngine::Exec(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::PrepareAutofilterReturn(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::CheckExcel(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::StartExcel(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::StopExcel(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::OpenSheet(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::CloseSheet(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::CreateSheet(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::PutCell(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::SaveSheet(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::GetConnectionFromTree(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::OpenCursor(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::CloseCursor(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::FetchCursor(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::GetVarByPositionCursor(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

int32_t AdaptorEngine::GetFieldCountCursor(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}
