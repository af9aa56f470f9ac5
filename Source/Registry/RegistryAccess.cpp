// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: the free registry functions and the process-wide value
// enumeration behind ARegistryKey.
#include "Registry/RegistryAccess.h"

#include <cstring>
#include <new>
#include <vector>

namespace
{
// Deleting needs to open subkeys for reading, creating below them and changing their values.
constexpr REGSAM kDeleteAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

// The pointer is tested before its first character, so a null subkey is never dereferenced.
bool hasSubkey(LPCTSTR subkey)
{
    return subkey && *subkey;
}

// The key a call works on: the named subkey, opened (or created) for this call only and closed
// when the object goes, or the caller's key itself.
class CallKey
{
public:
    // The access rights apply only to a subkey opened or created here; the caller's own key keeps
    // the rights it was opened with. A failed open leaves m_key null, so each user of this class
    // tests get() before going on.
    CallKey(HKEY key, LPCTSTR subkey, REGSAM access, bool create)
    {
        if (!hasSubkey(subkey))
            m_key = key;
        else
        {
            m_key = create ? RegistryCreateKey(key, subkey, access) : RegistryOpenKey(key, subkey, access);
            m_owned = true;
        }
    }
    // A copy would close the same handle a second time.
    CallKey(const CallKey&) = delete;
    CallKey& operator=(const CallKey&) = delete;
    ~CallKey()
    {
        if (m_owned)
            RegistryCloseKey(m_key);
    }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
    // Stays false for the caller's own key, which must remain open after the call.
    bool m_owned = false;
};

// RegistryReadValue refuses other types, such as REG_QWORD, before it allocates anything.
bool isSupportedType(DWORD type)
{
    switch (type)
    {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_BINARY:
    case REG_DWORD:
    case REG_LINK:
    case REG_MULTI_SZ:
        return true;
    default:
        return false;
    }
}

// GetText and RegistryReadString both rely on this list to decide what may be read as characters.
bool isStringType(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ;
}

// The one enumeration of the process.
struct Enumeration
{
    DWORD count = 0;        // values of the key when the enumeration began
    DWORD nameSize = 0;     // longest value name plus one
    DWORD next = 0;         // index of the value the next step returns
    std::vector<char> name; // shared name buffer handed to the caller
};

Enumeration& enumeration()
{
    static Enumeration state;
    return state;
}

// Moves the shared state on by one value. With a count of 3, the steps use indexes 0, 1 and 2, and
// a fourth call returns FALSE without asking the registry. Before the first RegistryFirstValue the
// count is 0, so that case ends here too.
BOOL enumerationStep(HKEY key, LPCTSTR* name, ARegistryValue& value)
{
    Enumeration& e = enumeration();
    if (e.next >= e.count || e.name.empty())
        return FALSE;
    // RegEnumValue takes the buffer size here and overwrites it with the length of the name, so
    // each step passes a fresh copy and nameSize stays intact.
    DWORD length = e.nameSize;
    const LONG rc = RegEnumValue(key, e.next, e.name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    // Advanced before the result is tested, so a value that fails is not tried again by the next
    // call.
    ++e.next;
    if (rc != ERROR_SUCCESS)
        return FALSE;
    if (name)
        *name = e.name.data();
    return RegistryReadValue(key, nullptr, e.name.data(), value);
}
} // namespace

ARegistryValue::~ARegistryValue()
{
    RegistryFreeValue(*this);
}

LPCTSTR ARegistryValue::GetText() const
{
    // A number or an empty record gives "" and not null. Otherwise the pointer leads into the
    // record's own buffer and is valid only until that is freed or replaced.
    if (!isStringType(type) || !data)
        return "";
    return reinterpret_cast<LPCTSTR>(data);
}

HKEY RegistryOpenKey(HKEY root, LPCTSTR subkey, REGSAM access)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subkey, 0, access, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY RegistryCreateKey(HKEY root, LPCTSTR subkey, REGSAM access)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return nullptr;
    return key;
}

void RegistryCloseKey(HKEY key)
{
    if (key)
        RegCloseKey(key);
}

BOOL RegistryReadValue(HKEY key, LPCTSTR subkey, LPCTSTR name, ARegistryValue& value)
{
    CallKey call(key, subkey, KEY_READ, false);
    if (!call.get())
        return FALSE;
    // The first query passes no buffer and only asks for the type and the byte count.
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(call.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        !isSupportedType(type))
        return FALSE;
    if (type == REG_DWORD)
    {
        DWORD number = 0;
        // The capacity passed in; data longer than four bytes makes the query fail instead of
        // overrunning number.
        DWORD length = sizeof number;
        if (RegQueryValueEx(call.get(), name, nullptr, &type, reinterpret_cast<LPBYTE>(&number), &length) !=
                ERROR_SUCCESS ||
            type != REG_DWORD)
            return FALSE;
        // The old content goes only after the new value has been read, which keeps value unchanged
        // on every FALSE. The call also resets all fields, so it must come before they are set.
        RegistryFreeValue(value);
        value.type = REG_DWORD;
        value.dword = number;
        return TRUE;
    }
    // Two zero bytes past the data keep a string (or multi-string) terminated even when it was
    // stored without its zero, so readers of GetText never run past the buffer.
    BYTE* buffer = new (std::nothrow) BYTE[static_cast<size_t>(size) + 2];
    if (!buffer)
        return FALSE;
    // For example, "abc" stored as 3 bytes without a zero gets 5 bytes here: the three letters and
    // two zeros.
    std::memset(buffer, 0, static_cast<size_t>(size) + 2);
    DWORD length = size;
    DWORD readType = 0;
    // The value may be rewritten between the two queries. Data that has grown fails the call, and
    // a changed type is refused, because the caller would interpret the bytes wrongly.
    if (RegQueryValueEx(call.get(), name, nullptr, &readType, buffer, &length) != ERROR_SUCCESS ||
        readType != type)
    {
        delete[] buffer;
        return FALSE;
    }
    RegistryFreeValue(value);
    value.type = type;
    value.data = buffer;
    // The bytes actually read, without the two added zeros.
    value.size = length;
    return TRUE;
}

BOOL RegistryReadDword(HKEY key, LPCTSTR subkey, LPCTSTR name, DWORD& result)
{
    CallKey call(key, subkey, KEY_READ, false);
    if (!call.get())
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(call.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return FALSE;
    DWORD number = 0;
    DWORD length = sizeof number;
    if (RegQueryValueEx(call.get(), name, nullptr, &type, reinterpret_cast<LPBYTE>(&number), &length) !=
        ERROR_SUCCESS)
        return FALSE;
    result = number;
    return TRUE;
}

BOOL RegistryReadString(HKEY key, LPCTSTR subkey, LPCTSTR name, CString& text)
{
    CallKey call(key, subkey, KEY_READ, false);
    if (!call.get())
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(call.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        !isStringType(type))
        return FALSE;
    // The extra zero byte ends the text even when it was stored without a terminator.
    std::vector<BYTE> bytes(static_cast<size_t>(size) + 1, 0);
    DWORD length = size;
    if (RegQueryValueEx(call.get(), name, nullptr, &type, bytes.data(), &length) != ERROR_SUCCESS)
    {
        text.Empty();
        return FALSE;
    }
    text = reinterpret_cast<LPCTSTR>(bytes.data());
    return TRUE;
}

BOOL RegistryWriteDword(HKEY key, LPCTSTR subkey, LPCTSTR name, DWORD value)
{
    CallKey call(key, subkey, KEY_WRITE, true);
    if (!call.get())
        return FALSE;
    return RegSetValueEx(call.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof value) == ERROR_SUCCESS;
}

BOOL RegistryWriteString(HKEY key, LPCTSTR subkey, LPCTSTR name, LPCTSTR text)
{
    CallKey call(key, subkey, KEY_WRITE, true);
    if (!call.get())
        return FALSE;
    // A null text is stored as an empty string, one zero byte long; "abc" is stored as 4 bytes.
    const char* bytes = text ? text : "";
    const DWORD length = static_cast<DWORD>(std::strlen(bytes) + 1);
    return RegSetValueEx(call.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes), length) ==
           ERROR_SUCCESS;
}

BOOL RegistryDelete(HKEY key, LPCTSTR subkey, LPCTSTR name)
{
    {
        CallKey call(key, subkey, kDeleteAccess, false);
        if (!call.get())
            return FALSE;
        // The test is for null only: an empty name still means a value, the key's default one, and
        // does not delete the subkey.
        if (name)
            return RegDeleteValue(call.get(), name) == ERROR_SUCCESS;
        if (!RegistryDeleteSubkeys(call.get()))
            return FALSE;
    }
    // The subkey is closed again before the key itself goes, subkeys first.
    return RegDeleteKey(key, subkey) == ERROR_SUCCESS;
}

// Works depth first, because RegDeleteKey refuses a key that still has subkeys. The values of the
// given key itself are not touched. It stops at the first failure, and what was deleted by then
// stays deleted.
BOOL RegistryDeleteSubkeys(HKEY key)
{
    DWORD count = 0;
    DWORD longest = 0;
    if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr) != ERROR_SUCCESS)
        return FALSE;
    if (count == 0)
        return TRUE;
    // The reported longest name does not count its terminating zero.
    std::vector<char> name(static_cast<size_t>(longest) + 1);
    // Runs from the last index down, since a deletion shifts the later subkeys: with three, the
    // order is 2, 1, 0, while counting up would skip some.
    for (DWORD index = count; index-- > 0;)
    {
        if (RegEnumKey(key, index, name.data(), static_cast<DWORD>(name.size())) != ERROR_SUCCESS)
            return FALSE;
        HKEY child = RegistryOpenKey(key, name.data(), kDeleteAccess);
        if (!child)
            return FALSE;
        const BOOL emptied = RegistryDeleteSubkeys(child);
        RegistryCloseKey(child);
        if (!emptied || RegDeleteKey(key, name.data()) != ERROR_SUCCESS)
            return FALSE;
    }
    return TRUE;
}

BOOL RegistryFirstValue(HKEY key, LPCTSTR* name, ARegistryValue& value)
{
    DWORD count = 0;
    DWORD longest = 0;
    if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longest, nullptr,
                        nullptr, nullptr) != ERROR_SUCCESS ||
        count == 0)
        return FALSE;
    Enumeration& e = enumeration();
    e.count = count;
    // As with subkeys, the reported length leaves out the zero: a longest name of 7 characters
    // needs 8.
    e.nameSize = longest + 1;
    e.next = 0;
    // This may move the buffer. Later steps overwrite it in place, so a caller that needs a name
    // after the next step must copy it.
    e.name.assign(e.nameSize, 0);
    return enumerationStep(key, name, value);
}

// The state does not remember the key, so the caller must pass the one given to
// RegistryFirstValue.
BOOL RegistryNextValue(HKEY key, LPCTSTR* name, ARegistryValue& value)
{
    return enumerationStep(key, name, value);
}

// Clearing the pointer makes a second call harmless, which matters because the destructor calls
// this again.
void RegistryFreeValue(ARegistryValue& value)
{
    delete[] value.data;
    value.data = nullptr;
    value.size = 0;
    value.dword = 0;
    value.type = REG_NONE;
}
