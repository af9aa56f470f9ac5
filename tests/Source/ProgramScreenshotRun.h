// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The started program that the login and connection-root screenshot tools under tests/ (not
// tests) share: InitInstance on the session's settings folder, message boxes printed and answered
// OK, the connect commands sent from the project node, the main window saved with the work bar.
#pragma once

#include "ui/CWnd.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class CMainFrame;
class CTarvikApp;

class ProgramScreenshotRun
{
public:
    // Starts the program (its settings folder is the running ScreenshotSession's): message boxes
    // go to stderr and are answered OK, server messages become message boxes, the main window
    // stands at (0, 0) in 1000 x 640.
    ProgramScreenshotRun();
    // Destroys the main window.
    ~ProgramScreenshotRun();
    ProgramScreenshotRun(const ProgramScreenshotRun&) = delete;
    ProgramScreenshotRun& operator=(const ProgramScreenshotRun&) = delete;

    // False when the program did not start.
    bool IsReady() const { return m_pFrame != nullptr; }
    CTarvikApp& App() { return *m_pApp; }
    CMainFrame* Frame() { return m_pFrame; }

    // Sends the connect command as the menu does right after the start; every modal dialog it
    // opens goes to onDialog inside its modal loop.
    void Connect(UINT nCommand, const std::function<void(CWnd*)>& onDialog);
    // Renders the dialog, after the pending events, into the PNG file; false when it failed.
    static bool SaveDialog(CWnd* pDialog, const std::string& path);
    // Renders the main window, its work bar as wide as it opens, into the PNG file; false when it
    // failed.
    bool SaveMainWindow(const std::string& path);
    // Expands the project's first root and, step by step, the child whose text starts with each
    // step's text (a step "" stays on the item), the last one only with bExpandLast; selects the
    // last one reached. False (a line on stderr) when a step finds no item.
    bool OpenTreePath(std::initializer_list<const char*> steps, bool bExpandLast = true);

private:
    std::unique_ptr<CTarvikApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
};
