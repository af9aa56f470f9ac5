// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's script loader — a script file handed to the script engine.
#include "DBUtilities/AUtil.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"

#include "basic/BasicApi.h"

#include "ui/WindowFunctions.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{
// The name of the script the engine runs, when one runs: the template tree's (the running flag
// is set) or the script workbench's, whose runs do not set the flag; empty when none runs.
CString RunningScriptName(ATarvikAppServices* pApp, AMainFrameServices* pFrame)
{
    if (pFrame && pFrame->IsAdaptorScriptRunning())
        return pFrame->GetRunningScriptName();
    if (!BasicIsRunning())
        return CString();
    const CString name = pApp ? pApp->GetScriptEditName() : CString();
    return name.IsEmpty() ? CString("?") : name;
}
} // namespace

BOOL AUtil::LoadAdaptorScript(const CString& path)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    // One script at a time, whoever started the running one.
    const CString running = RunningScriptName(pApp, pFrame);
    if (!running.IsEmpty())
    {
        CString message;
        message.Format(1418, static_cast<LPCTSTR>(running));
        ShowInformation(message);
        return FALSE;
    }
    std::ifstream file(static_cast<LPCTSTR>(path), std::ios::binary);
    if (!file)
    {
        CString message;
        message.Format(1519, static_cast<LPCTSTR>(path));
        ShowError(message);
        return FALSE;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    BasicSetHostWindow(pFrame ? pFrame->GetSafeHwnd() : nullptr);
    return BasicLoadSource(ScriptTextOf(CString(bytes.c_str()))) != 0;
}

CString AUtil::ScriptTextOf(CString text)
{
    // Read as text: a DOS line end counts as one line feed; every line then ends in CR LF, the
    // last one too, and one more CR LF closes the text.
    text.Replace("\r\n", "\n");
    if (!text.IsEmpty() && text[text.GetLength() - 1] != '\n')
        text += '\n';
    text.Replace("\n", "\r\n");
    return text + "\r\n";
}
