// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExcel, the application's one Excel automation object, constructed and
// destroyed with the application object (CTarvikApp::GetExcel); the application quits it at exit,
// the export writer and the script host functions start and drive it.
//
// There is no Excel on Linux: this object never starts one, so Start fails without a message and
// Quit has nothing to end. Workbook operations come with the Excel export.
#pragma once

#include "core/WinTypes.h"

class AExcel
{
public:
    AExcel() = default;
    AExcel(const AExcel&) = delete;
    AExcel& operator=(const AExcel&) = delete;
    // Quits Excel when this object started it.
    virtual ~AExcel();

    // TRUE when this object started Excel.
    BOOL IsStarted() const { return m_bStarted; }
    // Starts Excel, invisible, unless it is started; returns whether it is started. Fails here
    // without a message: no Excel can be created.
    BOOL Start();
    // TRUE when started, else Start.
    BOOL EnsureStarted();
    // Tells an Excel this object started to quit and lets it go; nothing when not started.
    void Quit();

private:
    BOOL m_bStarted = FALSE; // the Excel application object was created by this object
};
