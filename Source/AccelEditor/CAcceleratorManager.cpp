// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAcceleratorManager, registering the commands, building the frame's
// table, and the "Keyboard" value (layout in CAcceleratorManager.h).
#include "AccelEditor/CAcceleratorManager.h"

#include "ui/CFrameWnd.h"
#include "ui/WinAccel.h"

namespace
{
// Keeps the list of commands with their shortcuts and moves it between three places: the frame's
// accelerator table, the registry value and the kept defaults. AddCommandAccel reads the frame's
// table, UpdateWndTable replaces it, and Load and Write carry the user's shortcuts through the
// byte layout that SetKeyboardValue and GetKeyboardValue share. Commands must be registered before
// Load, because stored groups with an unknown id are skipped. They must also be registered before
// UpdateWndTable, because the new table is built from the registered commands alone.
const char* const kValueName = "Keyboard";
constexpr DWORD kLongCount = 0xFFFF; // the 16-bit count that says a 32-bit one follows

DWORD ReadDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

void PutDword(std::vector<BYTE>& bytes, DWORD dw)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<BYTE>(dw >> shift));
}

// The words of a value; FALSE when the bytes hold no count or fewer words than it says.
BOOL ReadWords(const BYTE* pData, DWORD cbData, std::vector<DWORD>& words)
{
    if (!pData || cbData < 2)
        return FALSE;
    // The count is put together byte by byte, so it reads the same whatever the machine's byte
    // order or the buffer's alignment.
    DWORD nWords = static_cast<DWORD>(pData[0]) | static_cast<DWORD>(pData[1]) << 8;
    DWORD at = 2;
    if (nWords == kLongCount)
    {
        if (cbData < 6)
            return FALSE;
        nWords = ReadDword(pData + 2);
        at = 6;
    }
    // Dividing the bytes that are left avoids the overflow that 4 * nWords could give for a huge
    // count. With 14 bytes and a count of 3, (14 - 2) / 4 = 3 words are there and the value is
    // accepted. Bytes beyond the announced words are ignored.
    if ((cbData - at) / 4 < nWords)
        return FALSE;
    words.resize(nWords);
    for (DWORD i = 0; i < nWords; ++i)
        words[i] = ReadDword(pData + at + 4 * i);
    return TRUE;
}

// TRUE when the G groups that word 0 announces lie wholly inside the words.
BOOL GroupsFit(const std::vector<DWORD>& words)
{
    // Reads word 0 unchecked, so the caller has to rule out an empty vector first.
    const DWORD nGroups = HIWORD(words[0]);
    size_t at = 1;
    for (DWORD g = 0; g < nGroups; ++g)
    {
        if (at >= words.size())
            return FALSE;
        // Steps over the group header and its K shortcut words. One group with K = 1 in three
        // words takes at from 1 to 3, which equals the size and still fits.
        at += 1 + HIWORD(words[at]);
        if (at > words.size())
            return FALSE;
    }
    return TRUE;
}
} // namespace

CAcceleratorManager::~CAcceleratorManager()
{
    // The subkey stays empty until Load names one, so a manager that never loaded writes nothing.
    if (m_bAutoSave && !m_szRegKey.IsEmpty())
        Write();
}

void CAcceleratorManager::Attach(CFrameWnd* pWnd, BOOL bAutoSave)
{
    m_pWndConnected = pWnd;
    m_bAutoSave = bAutoSave;
}

// The pointer leads into m_commands, so registering another command may invalidate it.
CCmdAccelOb* CAcceleratorManager::FindCommand(WORD wIDCommand)
{
    for (CCmdAccelOb& command : m_commands)
        if (command.m_wIDCommand == wIDCommand)
            return &command;
    return nullptr;
}

// Locked and user shortcuts both count; if several commands have the key, the one registered first
// is returned.
const CCmdAccelOb* CAcceleratorManager::FindCommandOfKey(const CAccelsOb& accel) const
{
    for (const CCmdAccelOb& command : m_commands)
        if (command.FindAccel(accel))
            return &command;
    return nullptr;
}

BOOL CAcceleratorManager::AddCommandAccel(WORD wIDCommand, LPCTSTR szCommand, BOOL bLocked)
{
    if (!m_pWndConnected || !m_pWndConnected->m_hAccelTable)
        return FALSE;
    // Called without a buffer, CopyAcceleratorTable returns the number of entries, which sizes the
    // vector for the second call.
    const int nEntries = ::CopyAcceleratorTable(m_pWndConnected->m_hAccelTable, nullptr, 0);
    std::vector<ACCEL> entries(static_cast<size_t>(nEntries));
    if (nEntries > 0)
        ::CopyAcceleratorTable(m_pWndConnected->m_hAccelTable, entries.data(), nEntries);
    CCmdAccelOb found(wIDCommand, szCommand);
    for (const ACCEL& entry : entries)
        if (entry.cmd == wIDCommand)
            found.Add(CAccelsOb(entry.fVirt, entry.key, bLocked));
    if (found.m_Accels.empty())
        return FALSE;
    if (CCmdAccelOb* pKnown = FindCommand(wIDCommand))
    {
        // A command that is already registered keeps its name, and a key it already has keeps its
        // locked flag, because Add turns down duplicates.
        for (const CAccelsOb& accel : found.m_Accels)
            pKnown->Add(accel);
        return TRUE;
    }
    m_commands.push_back(found);
    return TRUE;
}

BOOL CAcceleratorManager::CreateEntry(WORD wIDCommand, LPCTSTR szCommand)
{
    if (!FindCommand(wIDCommand))
        m_commands.emplace_back(wIDCommand, szCommand);
    return TRUE;
}

BOOL CAcceleratorManager::UpdateWndTable()
{
    if (!m_pWndConnected)
        return FALSE;
    std::vector<ACCEL> entries;
    for (const CCmdAccelOb& command : m_commands)
        for (const CAccelsOb& accel : command.m_Accels)
            entries.push_back(ACCEL{accel.m_cVirt, accel.m_wKey, command.m_wIDCommand});
    HACCEL hNew = nullptr;
    // With no shortcuts at all no table is created, and the frame ends up with a null handle.
    if (!entries.empty())
    {
        // The new table is created before the old one is touched, so a failure here leaves the
        // frame with its working table.
        hNew = ::CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
        if (!hNew)
            return FALSE;
    }
    HACCEL hOld = m_pWndConnected->m_hAccelTable;
    if (hOld && !::DestroyAcceleratorTable(hOld))
    {
        // The old table stays in use, so the new one is released here or its handle would leak.
        if (hNew)
            ::DestroyAcceleratorTable(hNew);
        return FALSE;
    }
    m_pWndConnected->m_hAccelTable = hNew;
    return TRUE;
}

void CAcceleratorManager::CreateDefaultTable()
{
    m_defaults.clear();
    for (const CCmdAccelOb& command : m_commands)
    {
        CCmdAccelOb kept(command.m_wIDCommand, command.m_szCommand);
        // Locked shortcuts are left out because Default does not delete them and so has no need to
        // restore them.
        for (const CAccelsOb& accel : command.m_Accels)
            if (!accel.m_bLocked)
                kept.Add(accel);
        if (!kept.m_Accels.empty())
            m_defaults.push_back(kept);
    }
}

void CAcceleratorManager::Default()
{
    // User shortcuts go first, so commands without a kept entry end up with their built-in ones
    // only. If CreateDefaultTable was never called, this removes every user shortcut.
    for (CCmdAccelOb& command : m_commands)
        command.DeleteUserAccels();
    for (const CCmdAccelOb& kept : m_defaults)
        if (CCmdAccelOb* pCommand = FindCommand(kept.m_wIDCommand))
            for (const CAccelsOb& accel : kept.m_Accels)
                pCommand->Add(accel);
}

std::vector<BYTE> CAcceleratorManager::GetKeyboardValue() const
{
    // Word 0 is a placeholder, since the number of groups is known only after the loop. One
    // command with id 100 and the user shortcut Ctrl+F5 gives the words 0x0001FFFF, 0x00010064 and
    // 0x02090074, which with the count bytes 03 00 make 14 bytes.
    std::vector<DWORD> words{0};
    DWORD nGroups = 0;
    for (const CCmdAccelOb& command : m_commands)
    {
        const int nUser = command.GetUserAccelCount();
        if (nUser == 0)
            continue;
        words.push_back(static_cast<DWORD>(nUser) << 16 | command.m_wIDCommand);
        for (const CAccelsOb& accel : command.m_Accels)
            if (!accel.m_bLocked)
                words.push_back(accel.GetData());
        ++nGroups;
    }
    words[0] = nGroups << 16 | kValueMark;

    std::vector<BYTE> bytes;
    const DWORD nWords = static_cast<DWORD>(words.size());
    // 65535 itself needs the long form, because FF FF in the short count announces a 32-bit one.
    if (nWords < kLongCount)
    {
        bytes.push_back(static_cast<BYTE>(nWords));
        bytes.push_back(static_cast<BYTE>(nWords >> 8));
    }
    else
    {
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
        PutDword(bytes, nWords);
    }
    for (DWORD word : words)
        PutDword(bytes, word);
    return bytes;
}

BOOL CAcceleratorManager::SetKeyboardValue(const BYTE* pData, DWORD cbData)
{
    std::vector<DWORD> words;
    if (!ReadWords(pData, cbData, words))
        return FALSE;
    if (words.empty() || LOWORD(words[0]) != kValueMark)
        return TRUE;
    // The whole layout is checked before the first command is changed, so a damaged value cannot
    // leave the shortcuts half replaced.
    if (!GroupsFit(words))
        return FALSE;
    size_t at = 1;
    for (DWORD g = 0; g < HIWORD(words[0]); ++g)
    {
        const DWORD header = words[at++];
        CCmdAccelOb* pCommand = FindCommand(LOWORD(header));
        // A stored group replaces the command's user shortcuts, while registered commands without
        // a group keep theirs.
        if (pCommand)
            pCommand->DeleteUserAccels();
        for (DWORD k = 0; k < HIWORD(header); ++k, ++at)
        {
            // The words of an unknown command are still counted by the loop, so at lands on the
            // next group header.
            if (!pCommand)
                continue;
            CAccelsOb accel;
            accel.SetData(words[at]);
            pCommand->Add(accel);
        }
    }
    return TRUE;
}

BOOL CAcceleratorManager::Load(HKEY hRegKey, LPCTSTR szRegKey)
{
    // Remembered before the key is opened, so Write has its target even when this load finds no
    // key or value.
    m_hRegKey = hRegKey;
    m_szRegKey = szRegKey ? szRegKey : "";
    HKEY hKey = nullptr;
    if (::RegOpenKeyEx(hRegKey, m_szRegKey, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS)
        return TRUE;
    std::vector<BYTE> buffer(kReadBufferBytes);
    DWORD dwType = REG_NONE;
    DWORD cbData = kReadBufferBytes;
    const LONG nResult = ::RegQueryValueEx(hKey, kValueName, nullptr, &dwType, buffer.data(), &cbData);
    ::RegCloseKey(hKey);
    if (nResult == ERROR_FILE_NOT_FOUND)
        return TRUE;
    // A value larger than the buffer makes the query return ERROR_MORE_DATA and ends up here too.
    if (nResult != ERROR_SUCCESS || dwType != REG_BINARY)
        return FALSE;
    if (!SetKeyboardValue(buffer.data(), cbData))
        return FALSE;
    UpdateWndTable();
    return TRUE;
}

BOOL CAcceleratorManager::Write()
{
    const std::vector<BYTE> bytes = GetKeyboardValue();
    // The limit is one byte below the read buffer's size, so whatever is written here can be read
    // back by Load.
    if (bytes.size() > kMaxValueBytes)
        return FALSE;
    HKEY hKey = nullptr;
    if (::RegOpenKeyEx(m_hRegKey, m_szRegKey, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS)
        return FALSE;
    const LONG nResult =
        ::RegSetValueEx(hKey, kValueName, 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    ::RegCloseKey(hKey);
    return nResult == ERROR_SUCCESS;
}
