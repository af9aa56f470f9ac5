// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The start-up and saving shared by the screenshot helper tools under tests/ (not tests): the
// offscreen platform, a fresh settings folder, the program's resources, an owner window, PNG files.
#pragma once

#include "ui/CWnd.h"

#include <string>
#include <vector>

class CImageList;

// One run of a screenshot tool. Starting it selects the offscreen platform (unless the caller chose
// another), makes a fresh temporary folder the settings folder (TARVIK_HOME), starts the window
// layer for tests and adds the program's resources. The folder is removed when the session ends,
// so the session must outlive every window the tool makes.
class ScreenshotSession
{
public:
    // bPreferences: the settings folder starts with the shipped preference.xml.
    explicit ScreenshotSession(bool bPreferences = false);
    ~ScreenshotSession();
    ScreenshotSession(const ScreenshotSession&) = delete;
    ScreenshotSession& operator=(const ScreenshotSession&) = delete;

    // False when a step of the start-up failed (the reason went to stderr).
    bool IsReady() const { return m_bReady; }
    // The settings folder of this run.
    const std::string& GetHome() const { return m_home; }
    // Makes the demo Firebird database from share/demo/tarvik-demo.sql in <home>/demo (run from
    // the source root) and points the shipped preferences' demo entry at it; false, with the
    // reason on stderr, when the database could not be made.
    bool MakeDemoDatabase() const;

private:
    std::string m_home;
    bool m_bReady = false;
};

// Creates and shows a plain overlapped window at (0, 0) of the given size to own a control.
bool CreateScreenshotOwner(CWnd& owner, LPCTSTR lpszCaption, int cx, int cy);

// Renders the window (bClientArea: its client area only) into the PNG file at path, making the
// file's folder first. Prints the path on success, "cannot write <path>" on stderr otherwise.
bool SaveScreenshot(CWnd* pWnd, const std::string& path, BOOL bClientArea = FALSE);

// Renders the whole window pWnd with the popup windows (a dropped list, a tip, a pop-up dialog)
// laid over it where they stand on the screen, on white where they reach beyond it, into the PNG
// file at path. Prints the path on success, "cannot write <path>" on stderr otherwise.
bool SaveScreenshotWithPopups(CWnd* pWnd, const std::vector<CWnd*>& popups, const std::string& path);

// Adds a 16 x 16 image to the list: a disc of the colour on a transparent ground.
void AddDiscImage(CImageList& images, COLORREF colour);
