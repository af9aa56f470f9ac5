// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AIntervalSwitcher, the refresh-interval chooser (control 8799) on the
// interval toolbar of the monitor and DBA toolbox frames. Choosing an entry restarts the monitor
// frame's refresh timer and tells the chart view its interval; a switcher whose targets were never
// set (the toolbox's) only records the chosen text. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/OracleIconListBox.h"

class AGraficView;
class AOracleDatabaseMonitorChildFrame;

class AIntervalSwitcher : public OracleIconListBox
{
public:
    enum : int
    {
        kImage = 181, // the clock of every entry
    };

    AIntervalSwitcher();
    ~AIntervalSwitcher() override;

    // OracleIconListBox::AddItem with the clock image.
    void AddInterval(CString strText);
    void SetFrame(AOracleDatabaseMonitorChildFrame* pFrame) { m_pFrame = pFrame; }
    void SetView(AGraficView* pView) { m_pView = pView; }
    // The text of the last chosen entry.
    const CString& GetChosenText() const { return m_strChosen; }

    // String id and seconds of list position nPosition (any other position counts as 0).
    static void LookUpInterval(int nPosition, UINT& nStringId, int& nSeconds);

protected:
    afx_msg void OnSelChange();
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

    AOracleDatabaseMonitorChildFrame* m_pFrame = nullptr;
    AGraficView* m_pView = nullptr;
    CString m_strChosen;
};
