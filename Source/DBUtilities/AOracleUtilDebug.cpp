// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil's support of the PL/SQL debugger: the DBMS_DEBUG self
// check, the run state of the debugger thread, the texts of GET_VALUE's result codes, the display
// form of a value, and bringing the editor of the unit where a debug session stands to the front
// (or opening it).
#include "DBUtilities/AOracleUtil.h"

#include "AChildFrm.h"
#include "AMainFrameServices.h"
#include "CMyGridView.h"
#include "CSampleDoc.h"
#include "CSampleView.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "ViewContainer.h"

#include "ui/CDocument.h"

#include <mutex>

namespace
{
constexpr UINT IDS_DEBUG_CLOSE_LOCK = 355; // "You can not close this document during debug operation. ..."
constexpr UINT IDS_ERROR_TITLE = 5001;

struct ValueError
{
    int nCode;
    UINT nId;
    const char* pszText; // when the string table lacks the id
};
constexpr ValueError kValueErrors[] = {
    {1, 767, "(can not find frame)"},
    {2, 768, "(no debug info found)"},
    {3, 769, "(no such object found)"},
    {4, 770, "(unknown type)"},
    {18, 771, "(can not get an entire collection at once)"},
    {19, 772, "(illegal collection index)"},
    {32, 774, "(null)"},
    {40, 773, "(collection is atomically null)"},
};
constexpr ValueError kVariableNotFound = {0, 760, "<Variable not found>"};

CString TextOf(const ValueError& error)
{
    const CString text = AConnectionServices::LoadText(error.nId);
    return text.IsEmpty() ? CString(error.pszText) : text;
}

// The editors opened by type when a debug stop lies in a unit without an open editor.
struct DebugOpener
{
    const char* pszType;
    BOOL (ATarvikAppServices::*pfnOpen)();
    int nKind;
    const char* pszNamespace;
};
constexpr DebugOpener kDebugOpeners[] = {
    {"PROCEDURE", &ATarvikAppServices::OpenProcedureTemplate, 118, "1"},
    {"FUNCTION", &ATarvikAppServices::OpenFunctionTemplate, 105, "1"},
    {"PACKAGE", &ATarvikAppServices::OpenPackageTemplate, 114, "1"},
    {"PACKAGE BODY", &ATarvikAppServices::OpenPackageBodyTemplate, 115, "2"},
    {"TRIGGER", &ATarvikAppServices::OpenOracleTriggerSourceTemplate, 130, "3"},
};

AMainFrameServices* MainFrame(ATarvikAppServices* pApp)
{
    return pApp ? pApp->GetMainFrame() : nullptr;
}

AChildFrm* ActiveChildFrame(ATarvikAppServices* pApp)
{
    AMainFrameServices* pMain = MainFrame(pApp);
    return pMain ? dynamic_cast<AChildFrm*>(pMain->MDIGetActive()) : nullptr;
}

CUIThreadOracleDebugger* DebuggerThread(ATarvikAppServices* pApp)
{
    CMyGridView* pGrid = pApp ? pApp->GetDebugGridView() : nullptr;
    return pGrid ? pGrid->GetDebuggerThread() : nullptr;
}

// The editor that was active before the stop leaves the debug marks behind.
void ReleaseActiveEditor(ATarvikAppServices* pApp)
{
    AUtil util;
    CView* pActive = util.GetActiveView();
    if (pActive == nullptr)
        return;
    auto* pEditor = dynamic_cast<CSampleView*>(pActive);
    if (pEditor)
        pEditor->SetDebugMode(FALSE);
    CString owner, name;
    if (!util.GetObjectOfWindow(pActive, owner, name) || owner.IsEmpty() || name.IsEmpty())
        return;
    if (AChildFrm* pFrame = ActiveChildFrame(pApp))
        pFrame->SetCloseLockMessage(0);
    if (pEditor)
    {
        pEditor->SetReadOnly(FALSE);
        pEditor->SetDebugMode(FALSE);
    }
}

// Brings an open editor of the unit forward and hands it to the debugger.
void ShowOpenEditor(ATarvikAppServices* pApp, CSampleView* pEditor, AOracleConnection* pConnection,
                    const CString& owner, const CString& name, const CString& nameSpace, const CString& line,
                    int nFlag)
{
    pApp->SetDebugUnit(pConnection, &owner, &name, &nameSpace, &line, nullptr, nFlag);
    AMainFrameServices* pMain = MainFrame(pApp);
    if (pMain && pEditor->GetParentFrame())
        pMain->MDIActivate(pEditor->GetParentFrame());
    AChildFrm* pFrame = ActiveChildFrame(pApp);
    if (!owner.IsEmpty() && !name.IsEmpty())
    {
        if (pFrame)
            pFrame->SetCloseLockMessage(IDS_DEBUG_CLOSE_LOCK);
        pEditor->SetReadOnly(TRUE);
    }
    CSampleView* pFirst = pEditor;
    CMyGridView* pGrid = nullptr;
    if (CDocument* pDoc = pEditor->GetDocument())
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        if (auto* pView = dynamic_cast<CSampleView*>(pos ? pDoc->GetNextView(pos) : nullptr))
            pFirst = pView;
        pGrid = dynamic_cast<CMyGridView*>(pos ? pDoc->GetNextView(pos) : nullptr);
    }
    if (pGrid == nullptr)
        pGrid = pApp->GetDebugGridView();
    pFirst->SetDebugMode(TRUE);
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        if (CUIThreadOracleDebugger* pThread = pGrid ? pGrid->GetDebuggerThread() : nullptr)
            pThread->SetViews(pGrid, pFirst, dynamic_cast<AChildFrm*>(pFirst->GetParentFrame()));
    }
    CString unitLine;
    pApp->GetDebugUnit(nullptr, nullptr, nullptr, &unitLine, nullptr, nullptr, TRUE);
    if (!unitLine.IsEmpty())
        pFirst->MarkStoredUnitLine(TRUE, owner, name, nameSpace, unitLine, TRUE);
}
} // namespace

BOOL AOracleUtil::SelfCheck(AOracleConnection* pConnection)
{
    CString flag("0");
    CString statement(
        "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       :1 := 0; END;");
    AOracleCursor cursor(pConnection, &statement, TRUE);
    cursor.bindPlaceHolder(pConnection, &flag);
    if (cursor.execute(0) != 0)
        cursor.display_error();
    cursor.close();
    flag.Trim();
    return !flag.IsEmpty() && flag != "0";
}

BOOL AOracleUtil::IsDebugging()
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    CUIThreadOracleDebugger* pThread = DebuggerThread(TarvikApp());
    return pThread && pThread->IsSessionRunning();
}

void AOracleUtil::EndDebugRun()
{
    ATarvikAppServices* pApp = TarvikApp();
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        CUIThreadOracleDebugger* pThread = DebuggerThread(pApp);
        if (pThread == nullptr)
            return;
        pThread->SetSessionRunning(FALSE);
    }
    if (CSampleView* pView = pApp->GetDebugUnitView())
        pView->SetRunning(FALSE);
}

BOOL AOracleUtil::IsAutoStepping()
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    CUIThreadOracleDebugger* pThread = DebuggerThread(TarvikApp());
    return pThread && pThread->IsAutoStepping();
}

void AOracleUtil::StopAutoStepping()
{
    ATarvikAppServices* pApp = TarvikApp();
    {
        std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
        if (CUIThreadOracleDebugger* pThread = DebuggerThread(pApp))
            pThread->SetAutoStep(FALSE);
    }
    if (CSampleView* pView = pApp ? pApp->GetDebugUnitView() : nullptr)
        pView->SetRunning(FALSE);
}

CString AOracleUtil::GetValueErrorText(int nCode)
{
    for (const ValueError& error : kValueErrors)
        if (error.nCode == nCode)
            return TextOf(error);
    return TextOf(kVariableNotFound);
}

CString AOracleUtil::FormatDebugValue(const CString& value)
{
    CString text;
    const int nLength = value.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '\r' && i + 1 < nLength && value[i + 1] == '\n')
            continue; // CR LF is one line break
        text += (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
    text.TrimRight(' ');
    return text;
}

void AOracleUtil::OpenStoredUnitTemplateDuringDebug(AOracleConnection* pConnection, const CString& owner,
                                                    const CString& name, const CString& nameSpace,
                                                    const CString& line, int nFlag)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    const CString type = GetObjectType(pConnection, owner, name, nameSpace);
    const bool bAnonymous = owner.IsEmpty() && name.IsEmpty();
    // An anonymous block has no window of its own: any SQL editor without an object would match
    // the empty names, so the editor the debug run started from is taken.
    CSampleView* pEditor = nullptr;
    if (!bAnonymous)
        pEditor = dynamic_cast<CSampleView*>(AUtil().FindObjectWindow(owner, name, nameSpace));
    else if (!line.IsEmpty())
        pEditor = pApp->GetDebugUnitView();

    ReleaseActiveEditor(pApp);

    if (pEditor)
    {
        ShowOpenEditor(pApp, pEditor, pConnection, owner, name, nameSpace, line, nFlag);
        return;
    }
    for (const DebugOpener& opener : kDebugOpeners)
    {
        if (type != opener.pszType)
            continue;
        pApp->SetDebugUnit(pConnection, &owner, &name, &nameSpace, &line, nullptr, nFlag);
        (pApp->*opener.pfnOpen)();
        CView* pActive = AUtil().GetActiveView();
        if (pActive == nullptr)
            return;
        if (ViewContainer* pContainer = ViewContainer::Find(pActive))
        {
            pContainer->SetObject(owner, name);
            pContainer->SetElementType(opener.nKind);
        }
        if (AChildFrm* pFrame = ActiveChildFrame(pApp))
            pFrame->SetCloseLockMessage(IDS_DEBUG_CLOSE_LOCK);
        if (auto* pView = dynamic_cast<CSampleView*>(pActive))
        {
            pView->SetDebugNamespace(opener.pszNamespace);
            pView->SetReadOnly(TRUE);
            pView->SetDebugMode(TRUE);
        }
        return;
    }
    AConnectionServices::ShowMessage("Can not open template in OpenStoredUnitTemplateDuringDebug",
                                     AConnectionServices::LoadText(IDS_ERROR_TITLE), MB_ICONINFORMATION);
}
