// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard2 (template 322), the call wizard's page "Editor options": "Yes,
// open in SQL Editor" or "No, execute now" (preset), and "activate WatchDog" (preset from the
// WatchDog preference; each click flips it and hands the new state to the application's watchdog
// switch, which the next SQL editor view takes over). The run-now and watchdog flags are one pair
// for the whole program. Built on the stack of a
// tree node's Execute; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

class AOracleProcWizard2 : public ADialog
{
public:
    enum : UINT
    {
        IDD = 322,
        kOpenInEditorId = 1090,
        kExecuteNowId = 1091,
        kWatchDogId = 1008,
    };

    // The watchdog flag from the WatchDog preference ("1": on).
    explicit AOracleProcWizard2(CWnd* pParent = nullptr);

    // 1 while "No, execute now" is chosen, 0 while "Yes, open in SQL Editor" is.
    static int GetExecuteNow() { return s_nExecuteNow; }
    // The state of "activate WatchDog".
    static BOOL GetWatchDog() { return s_bWatchDog; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnOpenInEditor();
    afx_msg void OnExecuteNow();
    afx_msg void OnWatchDog();
    DECLARE_MESSAGE_MAP()

private:
    static int s_nExecuteNow;
    static BOOL s_bWatchDog;
};
