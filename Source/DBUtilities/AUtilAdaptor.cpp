// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's script loader — a script file handed to the script engine.
#include "DBUtilities/AUtil.h"

#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"

#include "basic/BasicApi.h"

#include "ui/WindowFunctions.h"

#include <fstream>
#include <iterator>
#include <string>

BOOL AUtil::LoadAdaptorScript(const CString& path)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->IsAdaptorScriptRunning())
    {
        CString message;
        message.Format(1418, static_cast<LPCTSTR>(pFrame->GetRunningScriptName()));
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
    CString text(bytes.c_str());
    ConvertLineEndsToCrLf(text);
    text += "\r\n";
    BasicSetHostWindow(pFrame ? pFrame->GetSafeHwnd() : nullptr);
    return BasicLoadSource(text) != 0;
}
