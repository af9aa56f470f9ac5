// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAccelMapPage, the property page (template 26150) on which the user
// gives commands shortcuts: the commands by name, the selected one's shortcuts, a field that takes
// the next key combination pressed, and buttons to assign, remove and go back to the defaults. It
// edits a CAcceleratorManager; Cancel puts back what the manager held. Used by the main frame.
#pragma once

#include "AccelEditor/CAccelsOb.h"
#include "AccelEditor/CCmdAccelOb.h"

#include "ui/CListBox.h"
#include "ui/CPropertyPage.h"

#include <vector>

class CAcceleratorManager;

class CAccelMapPage : public CPropertyPage
{
public:
    enum : UINT
    {
        kTemplate = 26150,
        kCommandList = 26151,
        kAccelList = 26152,
        kRemove = 26153,
        kKeyField = 26154,
        kAssign = 26155,
        kKeyOwner = 26156,
        kResetAll = 26157,
    };

    explicit CAccelMapPage(CAcceleratorManager* pManager);

    // The combination last pressed in the key field, null before one was.
    const CAccelsOb* GetPendingAccel() const { return m_bPending ? &m_pending : nullptr; }

    // Takes key presses on the key field as the combination to assign; Tab, Return and Escape
    // without Ctrl or Alt still move the focus or end the sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Puts back the commands as they were when the page was made.
    void OnReset() override;

    afx_msg void OnSelectCommand();
    afx_msg void OnSelectAccel();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();
    DECLARE_MESSAGE_MAP()

private:
    CCmdAccelOb* GetSelectedCommand();
    // Lists the selected command's shortcuts and sets the buttons.
    void ShowCommand();
    // Assign works for a pressed combination that no command has yet.
    void EnableAssign();
    void TakeKey(WORD wKey);

    CAcceleratorManager* m_pManager = nullptr;
    std::vector<CCmdAccelOb> m_backup;
    CListBox m_commandList;
    CListBox m_accelList;
    CAccelsOb m_pending;
    BOOL m_bPending = FALSE;
};
