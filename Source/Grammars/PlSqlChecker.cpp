// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the offline PL/SQL checker's driver (see PlSqlChecker.h): one run object per
// check, taken under one lock, reported to the output bar or a sink.
#include "Grammars/PlSqlChecker.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "PlSqlCheckParser.h"

#include <mutex>

namespace
{
std::mutex g_checkLock; // one run at a time
} // namespace

int CheckPlSqlText(const CString& text, const APlSqlCheckRun::Sink& sink)
{
    std::lock_guard<std::mutex> lock(g_checkLock);
    APlSqlCheckRun run(text, sink);
    run.ResetCheckPosition();
    return RunPlSqlCheckParser(run);
}

int CheckPlSqlText(const CString& text)
{
    return CheckPlSqlText(text,
                          [](const CString& entry)
                          {
                              CTarvikApp* pApp = TarvikGetApp();
                              CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr;
                              if (pMain)
                                  pMain->ShowOutputText(entry, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                                        nullptr);
                          });
}
