// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: answering the boxes of the XMessageBox kit and reading what they
// showed. Only tests use this header. No Qt.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <vector>

// One box as it was built, and how it was answered.
struct XMESSAGEBOX_RECORD
{
    CString strText;
    CString strTitle;
    UINT nStyle = 0;
    std::vector<int> buttons;         // answers of the buttons, left to right
    std::vector<CString> buttonTexts; // their texts, "&" marking the mnemonic
    int nDefault = 0;                 // answer of the default button
    CString strCheckBox;              // the check box's text; empty when there is none
    int nResult = 0;                  // what XMessageBox returned
};

// Receives each box before it is shown and returns the result to give (an answer of one of its
// buttons, with the check box's style bit when it should count as ticked), or 0 to let the box
// go on as if there were no hook.
typedef std::function<int(const XMESSAGEBOX_RECORD& box)> AFX_XMESSAGEBOX_HOOK;
AFX_XMESSAGEBOX_HOOK AfxSetXMessageBoxHook(AFX_XMESSAGEBOX_HOOK hook);

// Makes boxes really show (also on the offscreen platform) and hands each shown box to the
// driver once it is up: the driver ticks its check box and presses a button as a user would.
// A box the driver leaves open is answered with its default button, so no test waits on it.
class XMESSAGEBOX_DRIVE
{
public:
    virtual ~XMESSAGEBOX_DRIVE() = default;
    virtual const XMESSAGEBOX_RECORD& Box() const = 0;
    // Clicks the check box (FALSE when the box has none).
    virtual BOOL ClickCheckBox() = 0;
    // Clicks the button with this answer (FALSE when the box has no such button).
    virtual BOOL Press(int nAnswer) = 0;
    // Presses Escape.
    virtual void PressEscape() = 0;
};
typedef std::function<void(XMESSAGEBOX_DRIVE& drive)> AFX_XMESSAGEBOX_DRIVER;
AFX_XMESSAGEBOX_DRIVER AfxSetXMessageBoxDriver(AFX_XMESSAGEBOX_DRIVER driver);

// Every box since the last clear, oldest first.
std::vector<XMESSAGEBOX_RECORD> AfxGetXMessageBoxRecords();
void AfxClearXMessageBoxRecords();
