// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The started program that the main-window and SQL editor screenshot tools under tests/ (not
// tests) share: InitInstance on the session's settings folder, the main window restored at (0, 0)
// in a given size, SQL editors opened through the editor's template, the main window rendered
// once its layout, command states and pending events have settled.
#pragma once

#include "ui/CWnd.h"

#include <memory>
#include <string>

class CMainFrame;
class CSampleView;
class CTarvikApp;

class MainWindowScreenshotRun
{
public:
    // Starts the program (its settings folder is the running ScreenshotSession's) with the main
    // window at (0, 0) in cx x cy. bNoToClosing: a Yes/No question (the closing's one about unsaved
    // text) is answered No and other boxes OK; otherwise every box is answered OK.
    MainWindowScreenshotRun(int cx, int cy, bool bNoToClosing);
    // Destroys the main window.
    ~MainWindowScreenshotRun();
    MainWindowScreenshotRun(const MainWindowScreenshotRun&) = delete;
    MainWindowScreenshotRun& operator=(const MainWindowScreenshotRun&) = delete;

    // False when the program did not start.
    bool IsReady() const { return m_pFrame != nullptr; }
    CTarvikApp& App() { return *m_pApp; }
    CMainFrame* Frame() { return m_pFrame; }

    // The view of an SQL editor opened through the editor's template: a new one without a path,
    // else the file; null when no window was made.
    CSampleView* OpenSqlEditor(LPCTSTR lpszPath = nullptr);
    // Lays the main window out, updates the command states of its windows, lets the pending events
    // run and renders it into the PNG file; false when it failed.
    bool SaveMainWindow(const std::string& path);

private:
    std::unique_ptr<CTarvikApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
};
