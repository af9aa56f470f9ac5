// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// What the Oracle screenshot tools under tests/ (not tests) share: the setting OracleLibraryPath
// naming the stand-in OCI, the stand-in's dictionary set-up and its login, and the program
// connected through Connect to Oracle with the login answered for scott on ORCL.
#pragma once

#include "OciStandInLink.h"
#include "OracleTreeHelpers.h"
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <initializer_list>
#include <string>

// Points the program at the stand-in, runs the set-up statements on its dictionary and lets
// scott/tiger log on to ORCL; false (a line on stderr) when the stand-in or a statement failed.
inline bool PrepareOracleStandIn(OciStandInLink& standIn, std::initializer_list<const char*> setUp)
{
    if (!standIn.IsLoaded())
        return false;
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
    }
    CString error;
    for (const char* pszSql : setUp)
        if (!standIn.Sql(pszSql, &error))
        {
            std::fprintf(stderr, "%s: %s\n", pszSql, error.GetString());
            return false;
        }
    return standIn.LoadScript("account scott tiger\nserver ORCL\n", &error) != FALSE;
}

// Database > Connect to Oracle (32787), the login answered for scott/tiger on ORCL.
inline void ConnectOracle(ProgramScreenshotRun& run)
{
    run.Connect(32787, AnswerOracleLogin);
}

// Connects as scott, makes the connection's root the form element and opens a form window
// through the opener, in create mode or (bAlter) in alter mode on the object named (given to the
// root as its object); its tabbed frame, or null when any step failed.
inline ATabFrm* OpenOracleFormAsScott(ProgramScreenshotRun& run, BOOL (CTarvikApp::*pfnOpen)(),
                                      BOOL bAlter = FALSE, const CString& objectName = CString())
{
    run.Connect(32787, [](CWnd* pWnd) { AnswerOracleLoginAs(pWnd, "SCOTT"); });
    if (!run.OpenTreePath({""}, false))
        return nullptr;
    ATreeElement* pRoot = run.Frame()->GetWorkBarDlg()->GetActiveElement();
    if (!objectName.IsEmpty())
        pRoot->SetObjectName(objectName);
    run.App().SetFormElement(pRoot, FALSE);
    run.App().SetAlterMode(bAlter);
    if (!(run.App().*pfnOpen)())
        return nullptr;
    return dynamic_cast<ATabFrm*>(run.Frame()->MDIGetActive());
}

// Opens the work tree along the path, alters its last node as the node's Alter does, maximises the
// window that opens and saves the main window with each tabbed page of it in turn (page i into
// files[i], below folder); false when any step failed.
inline bool SaveAlteredWindowPages(ProgramScreenshotRun& run, std::initializer_list<const char*> treePath,
                                   const std::string& folder, std::initializer_list<const char*> files)
{
    if (!run.OpenTreePath(treePath, false))
        return false;
    ATreeElement* pNode = run.Frame()->GetWorkBarDlg()->GetActiveElement();
    if (!pNode)
        return false;
    pNode->OnAlterObject();
    auto* pFrame = dynamic_cast<ATabFrm*>(run.Frame()->MDIGetActive());
    if (!pFrame)
        return false;
    pFrame->MDIMaximize();
    int nPage = 0;
    for (const char* pszFile : files)
    {
        if (!pFrame->SelectTab(nPage++))
            return false;
        AfxPumpTestEvents(100);
        if (!run.SaveMainWindow(folder + "/" + pszFile))
            return false;
    }
    return true;
}
