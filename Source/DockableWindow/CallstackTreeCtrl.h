// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: CallstackTreeCtrl, the tree of the call-stack bar: DBMS_DEBUG's backtrace as a
// chain, the last line of the backtrace at the root and the first one deepest, every item with
// image 101 of the work tree's images. Text after the last line feed is not shown.
// User-interface thread.
#pragma once

#include "core/CStringArray.h"
#include "ui/CTreeCtrl.h"

class AMainFrameServices;
class AOracleDebuggerDebug;

class CallstackTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CallstackTreeCtrl)

public:
    static constexpr int kImage = 101;

    CallstackTreeCtrl();
    ~CallstackTreeCtrl() override;

    // The tree anew from the thread's backtrace; nothing without a thread.
    void Refresh(AOracleDebuggerDebug* pThread);
    // The same from a backtrace text.
    void ShowBacktrace(const CString& backtrace);
    // The pieces of a backtrace the tree shows: each line up to its line feed, up to the first
    // empty line; the text after the last line feed is left out.
    static CStringArray SplitBacktrace(const CString& backtrace);

    // The work bar's node images of the frame (or of the running program's main frame, when none
    // is given), once the work bar has them.
    void UseNodeImages(AMainFrameServices* pFrame = nullptr);
};
