// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAcceleratorManager, the keeper of the commands whose shortcuts the user
// may change. It takes the built-in shortcuts from a frame's accelerator table, gives the frame a
// new table built from all shortcuts, and loads and saves the user's own ones in the registry
// value "Keyboard". The application object owns one; CAccelMapPage edits it. UI thread.
//
// The value "Keyboard" (REG_BINARY, at most kMaxValueBytes bytes), all numbers little-endian:
//     bytes 0-1   N, the number of 32-bit words that follow; when N is 65535 or more these two
//                 bytes are FF FF and a 32-bit N follows
//     word 0      header: bits 16-31 the number G of groups, bits 0-15 kValueMark (0xFFFF)
//     G groups    group header: bits 16-31 the number K of shortcut words, bits 0-15 the command
//                 id; then K shortcut words (layout in CAccelsOb.h)
// Only the user's own shortcuts are written (kind 2), and only commands that have one get a
// group. A reader takes kind 1 as a built-in shortcut, skips the groups of commands it does not
// know, and ignores a value whose word 0 lacks the mark.
#pragma once

#include "AccelEditor/CCmdAccelOb.h"

#include "core/CString.h"
#include "core/Registry.h"
#include "core/WinTypes.h"

#include <vector>

class CFrameWnd;

class CAcceleratorManager
{
public:
    static constexpr WORD kValueMark = 0xFFFF;
    static constexpr DWORD kMaxValueBytes = 4095;
    static constexpr DWORD kReadBufferBytes = 4096;

    CAcceleratorManager() = default;
    // Saves the user's shortcuts (Write) when auto-save is on and a load named the key.
    ~CAcceleratorManager();
    CAcceleratorManager(const CAcceleratorManager&) = delete;
    CAcceleratorManager& operator=(const CAcceleratorManager&) = delete;

    // The frame whose accelerator table the manager reads and replaces.
    void Attach(CFrameWnd* pWnd, BOOL bAutoSave = TRUE);
    CFrameWnd* GetConnectedWindow() const { return m_pWndConnected; }
    // Forgets the frame as it goes; the user's shortcuts are still saved at the end.
    void DetachWindow() { m_pWndConnected = nullptr; }

    // Registers the command with every entry of the frame's current table that has its id, each
    // with the locked flag. FALSE, and nothing registered, when the table has no such entry.
    BOOL AddCommandAccel(WORD wIDCommand, LPCTSTR szCommand, BOOL bLocked = TRUE);
    // Registers the command without shortcuts (an already registered one is left as it is).
    BOOL CreateEntry(WORD wIDCommand, LPCTSTR szCommand);

    // Gives the frame a new table of all shortcuts in command order. The old table is destroyed
    // first; when that fails the old one stays and the result is FALSE.
    BOOL UpdateWndTable();
    // Keeps a copy of the user's shortcuts as the ones Default restores.
    void CreateDefaultTable();
    // Puts the kept user shortcuts back in place of the present ones (no new table).
    void Default();

    // Reads "Keyboard" under the key root\subkey (opened, never created) and rebuilds the table.
    // A missing key or value changes nothing and is TRUE; a value that cannot be read (error,
    // longer than the read buffer, not REG_BINARY, not in the layout above) is FALSE and changes
    // nothing.
    BOOL Load(HKEY hRegKey, LPCTSTR szRegKey);
    // Writes the user's shortcuts as "Keyboard" under the key of the last Load. FALSE when the key
    // cannot be opened, the value cannot be set, or it would not fit in kMaxValueBytes (then
    // nothing is written: a cut value would lose groups).
    BOOL Write();

    // The value's bytes for the present shortcuts, whatever their size.
    std::vector<BYTE> GetKeyboardValue() const;
    // Applies a value's bytes as Load does after reading them. FALSE, with nothing changed, when
    // they do not hold the layout; TRUE also when the mark is missing (then nothing changes).
    BOOL SetKeyboardValue(const BYTE* pData, DWORD cbData);

    // The registered commands in registration order.
    std::vector<CCmdAccelOb>& GetCommands() { return m_commands; }
    const std::vector<CCmdAccelOb>& GetCommands() const { return m_commands; }
    CCmdAccelOb* FindCommand(WORD wIDCommand);
    // The command that has a shortcut with this key, or null.
    const CCmdAccelOb* FindCommandOfKey(const CAccelsOb& accel) const;

    HKEY GetRegKey() const { return m_hRegKey; }
    const CString& GetRegSubKey() const { return m_szRegKey; }

private:
    CFrameWnd* m_pWndConnected = nullptr;
    BOOL m_bAutoSave = FALSE;
    HKEY m_hRegKey = HKEY_CURRENT_USER;
    CString m_szRegKey;
    std::vector<CCmdAccelOb> m_commands;
    // Per command id, the user's shortcuts CreateDefaultTable kept.
    std::vector<CCmdAccelOb> m_defaults;
};
