// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the offline PL/SQL checker's driver (see PlSqlChecker.h): one run object per
// check, taken under one lock, reported to the output bar or a sink.
#include "Grammars/PlSqlChecker.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "PlSqlCheckParser.h"

#include <mutex>

namespace
{
// One run at a time. Recursive, so that a check started from within an output entry's handling
// on the same thread cannot wait for itself; each run has its own state in any case.
std::recursive_mutex g_checkLock;
} // namespace

int CheckPlSqlText(const CString& text, const APlSqlCheckRun::Sink& sink, APlSqlCheckRun::Findings* pFindings)
{
    std::lock_guard<std::recursive_mutex> lock(g_checkLock);
    APlSqlCheckRun run(text, sink);
    run.ResetCheckPosition();
    const int nResult = RunPlSqlCheckParser(run);
    if (pFindings)
        *pFindings = run.GetFindings();
    return nResult;
}

int CheckPlSqlText(const CString& text)
{
    return CheckPlSqlText(text,
                          [](const CString& entry)
                          {
                              ATarvikAppServices* pApp = TarvikApp();
                              AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
                              if (pMain)
                                  pMain->ShowOutputText(entry, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                                        nullptr);
                          });
}
