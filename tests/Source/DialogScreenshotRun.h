// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The rendering of modal dialogs that the dialog screenshot tools under tests/ (not tests)
// share: the next dialog shown modally is prepared, rendered into a PNG file of the output folder
// after the pending events, and cancelled; failures are counted for the tool's exit code.
#pragma once

#include "ui/CWnd.h"

#include <functional>
#include <string>

class DialogScreenshotRun
{
public:
    // folder: where the PNG files go (made when missing).
    explicit DialogScreenshotRun(std::string folder);
    // Takes the modal-loop hook back.
    ~DialogScreenshotRun();
    DialogScreenshotRun(const DialogScreenshotRun&) = delete;
    DialogScreenshotRun& operator=(const DialogScreenshotRun&) = delete;

    // The next modal dialog, once prepare (when given) has filled it, goes into <folder>/name and
    // is closed with IDCANCEL; so does every later one until the next call.
    void RenderNextAs(const std::string& name, std::function<void(CWnd*)> prepare = {});
    // 0 when every dialog was written, 1 otherwise.
    int ExitCode() const { return m_nFailures == 0 ? 0 : 1; }

private:
    std::string m_folder;
    int m_nFailures = 0;
};
