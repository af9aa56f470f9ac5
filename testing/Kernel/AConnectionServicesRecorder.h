// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support for the connection layer: while an object of this class lives, the connection
// layer's message boxes, output-bar lines and trace lines are recorded here instead of shown,
// and its data folder may be set. One at a time; tests make it a local or a fixture member.
#pragma once

#include "core/CString.h"

#include <mutex>
#include <vector>

class AConnectionServicesRecorder
{
public:
    struct Message
    {
        CString text;
        CString title;
        UINT type = 0; // MB_ICONERROR, MB_ICONINFORMATION ...
    };

    AConnectionServicesRecorder();
    ~AConnectionServicesRecorder();

    // Trace lines are recorded only while tracing is on (off at first).
    void SetTraceActive(bool bActive);
    // The data folder the connection layer sees; empty: the settings folder (the default).
    void SetXMLPath(const CString& path);

    std::vector<Message> Messages() const;
    std::vector<CString> OutputLines() const;
    std::vector<CString> TraceLines() const;
    void Clear();

    AConnectionServicesRecorder(const AConnectionServicesRecorder&) = delete;
    AConnectionServicesRecorder& operator=(const AConnectionServicesRecorder&) = delete;

private:
    static void ShowMessage(LPCTSTR text, LPCTSTR title, UINT type);
    static BOOL IsTraceActive();
    static void TraceLog(LPCTSTR text);
    static void WriteOutputText(LPCTSTR text);
    static CString GetXMLPath();

    mutable std::mutex m_lock;
    bool m_bTraceActive = false;
    CString m_strXMLPath;
    std::vector<Message> m_messages;
    std::vector<CString> m_output;
    std::vector<CString> m_trace;
};
