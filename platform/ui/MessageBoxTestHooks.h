// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: answering message boxes, reading what boxes were shown, and looking at
// the dialog a box builds. Only tests use this header. No Qt.
//
// A box asks, in this order: the answer hook (an answer other than 0 is taken, no dialog shown);
// then, when a key hook is installed or a user can see windows, the real dialog; on a headless
// platform (offscreen) without hooks, the box answers its default button at once. So no test
// ever waits on a box. Every box is recorded.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <vector>

struct AFX_MESSAGEBOX_RECORD
{
    CString strText;
    CString strTitle;
    UINT nType = 0; // as shown: AfxMessageBox's default icon included
    int nAnswer = 0;
    BOOL bShown = FALSE; // a real dialog was shown (the key hook drove it)
};

// Receives text, title and type of each box (on the user-interface thread) and returns the answer,
// which must be one of the box's buttons (asserted), or 0 to let the box go on as if there were no
// hook.
typedef std::function<int(LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType)> AFX_MESSAGEBOX_HOOK;
// Installs the hook (an empty function removes it); returns the one installed before.
AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook);

// Every box since the last clear, oldest first. Thread-safe.
std::vector<AFX_MESSAGEBOX_RECORD> AfxGetMessageBoxRecords();
void AfxClearMessageBoxRecords();

// The dialog a box builds, read back from the Qt widget itself.
struct AFX_MESSAGEBOX_LAYOUT
{
    CString strText;
    CString strTitle;
    std::vector<int> buttons;         // answers of the buttons, in the order Windows shows them
    std::vector<CString> buttonTexts; // their texts, "&" marking the mnemonic
    std::vector<CString> qtButtons;   // the Qt standard button of each ("Yes", "Cancel"), "" for none
    int nDefault = 0;                 // answer of the default button
    int nEscape = 0;                  // answer that Escape gives; 0 when Escape does nothing
    BOOL bCloseButton = FALSE;        // the title bar offers a close button
    CString strIcon;                  // "Critical", "Warning", "Information", "Question" or "NoIcon"
};
// Builds the dialog for a box of this type without showing it and describes it. Returns an empty
// layout (no buttons) for an unknown button set. Any thread: the dialog is built by the
// user-interface thread.
AFX_MESSAGEBOX_LAYOUT AfxDescribeMessageBox(LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType);

// Drives a shown box with the keyboard: while the dialog is up, the hook is asked for a key
// (VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_LEFT, VK_RIGHT or a letter 'A'..'Z') which is
// pressed in the dialog as a user would; nAttempt counts the keys asked for so far. Returning 0,
// or 16 keys that leave the box open, presses the default button, so a box never stays open.
// Installing a key hook makes boxes really show even on the offscreen platform.
typedef std::function<UINT(const AFX_MESSAGEBOX_LAYOUT& layout, int nAttempt)> AFX_MESSAGEBOX_KEY_HOOK;
AFX_MESSAGEBOX_KEY_HOOK AfxSetMessageBoxKeyHook(AFX_MESSAGEBOX_KEY_HOOK hook);

// The types of the MessageBeep calls since the last clear, oldest first. Thread-safe.
std::vector<UINT> AfxGetMessageBeeps();
void AfxClearMessageBeeps();
