// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The started program of the fuzz targets whose readers need its windows (the work bar, the
// syntax dialog): made once per process on Qt's offscreen platform, with the program's resources,
// the shipped preference.xml in a private settings folder, every message box answered (questions
// with No unless a target says otherwise) and every modal dialog cancelled. It lives until the
// process ends; its workers (the template reader the work bar starts) are stopped and waited for
// at the exit, so none is still ending when the threads are joined.
#pragma once

#include "FuzzSupport.h"

#include "CTarvikApp.h"
#include "DBUtilities/AWorkerThreads.h"

#include "core/WinStyles.h"
#include "ui/CDialog.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

namespace fuzz
{
// The answer to yes/no questions (IDYES or IDNO); other boxes get OK.
inline int& QuestionAnswer()
{
    static int answer = IDNO;
    return answer;
}

inline CTarvikApp& StartedProgram()
{
    static CTarvikApp* app = []
    {
        const std::string home = UsePrivateSettings();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!AfxInitUiForTests() || !AfxAddResourceFolder(TARVIK_SOURCE_DIR "/Source/Resources"))
            Fail("the window layer did not start");
        if (!WriteBytes(home + "/preference.xml", ReadBytes(TARVIK_SOURCE_DIR "/share/preference.xml")))
            Fail("cannot write preference.xml");
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? QuestionAnswer() : IDOK;
            });
        AfxSetModalLoopHook(
            [](CWnd* pWnd)
            {
                if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                    pDialog->EndDialog(IDCANCEL);
            });
        auto* started = new CTarvikApp;
        if (!started->InitInstance() || !started->GetMainFrame())
            Fail("the program did not start");
        // Runs before the join of ended threads, which the first thread start registered.
        std::atexit([] { AWorkerThreads::StopAll(); });
        return started;
    }();
    return *app;
}
} // namespace fuzz
