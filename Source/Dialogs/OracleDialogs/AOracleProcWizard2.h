// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard2 (template 322), the call wizard's page "Editor options": "Yes,
// open in SQL Editor" or "No, execute now" (preset), and "activate WatchDog" (preset from the
// WatchDog preference; each click flips it and hands the new state to the application's watchdog
// switch, which the next SQL editor view takes over). The run-now and watchdog flags belong to
// the page, that is to one run of the wizard. Built on the stack of a tree node's Execute;
// user-interface thread only.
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

    // TRUE while "No, execute now" is chosen, FALSE while "Yes, open in SQL Editor" is.
    BOOL IsRunNow() const { return m_bRunNow; }
    // The state of "activate WatchDog".
    BOOL GetWatchDog() const { return m_bWatchDog; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnOpenInEditor();
    afx_msg void OnExecuteNow();
    afx_msg void OnWatchDog();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bRunNow = TRUE;
    BOOL m_bWatchDog = FALSE;
};
