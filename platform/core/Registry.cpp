// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the registry functions — open handles, path resolution and the Win32 calling
// conventions, over one RegistryStore per root key.
#include "core/Registry.h"

#include "core/RegistryStore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
using Key = RegistryStore::Key;
using Value = RegistryStore::Value;

// What a handle refers to. Handles name their key by path, so they survive reloads of the
// store; the id tells a key deleted and created again from the one the handle was opened on.
struct OpenKey
{
    int root = 0;                  // index into the stores
    std::vector<std::string> path; // below the root; empty for the root itself
    uint64_t id = 0;               // the key's identity when opened (unused for the root)
    // Rights checked by writeKey and createPath. The default is what a root key gets, since
    // resolve builds its OpenKey afresh.
    REGSAM access = KEY_ALL_ACCESS;
};

RegistryStore& storeOf(int root)
{
    // Never destroyed, so that code running at exit can still read settings.
    static RegistryStore* const stores[] = {new RegistryStore("HKEY_CLASSES_ROOT"),
                                            new RegistryStore("HKEY_CURRENT_USER"),
                                            new RegistryStore("HKEY_LOCAL_MACHINE")};
    return *stores[root];
}

// Maps a predefined handle to its store's index, or gives -1 for a handle that has to be looked up
// in the table. HKEY_USERS shares the store of HKEY_CURRENT_USER, so a key written through one is
// seen through the other.
int rootIndex(HKEY h)
{
    if (h == HKEY_CLASSES_ROOT)
        return 0;
    if (h == HKEY_CURRENT_USER || h == HKEY_USERS)
        return 1;
    if (h == HKEY_LOCAL_MACHINE)
        return 2;
    return -1;
}

// Open handles by number. Numbers are never reused, so a closed handle stays invalid.
class HandleTable
{
public:
    HKEY Add(OpenKey key)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The first handle is 0x10000, the next 0x10008. Null is never given out, and resolve and
        // RegCloseKey reject it without a lookup.
        const uintptr_t number = m_next;
        m_next += 8;
        m_keys.emplace(number, std::move(key));
        return reinterpret_cast<HKEY>(number);
    }
    // Copies the entry out under the lock, so the caller's OpenKey stays usable if another thread
    // closes the handle meanwhile.
    bool Find(HKEY h, OpenKey& key)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto it = m_keys.find(reinterpret_cast<uintptr_t>(h));
        if (it == m_keys.end())
            return false;
        key = it->second;
        return true;
    }
    bool Remove(HKEY h)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_keys.erase(reinterpret_cast<uintptr_t>(h)) != 0;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<uintptr_t, OpenKey> m_keys;
    uintptr_t m_next = 0x10000;
};

HandleTable& handles()
{
    static HandleTable* const table = new HandleTable;
    return *table;
}

// Turns a handle into an OpenKey for the callers below. Predefined roots are tried first and need
// no table entry; they come back with an empty path and full access. False means a null, closed or
// unknown handle.
bool resolve(HKEY h, OpenKey& key)
{
    const int root = rootIndex(h);
    if (root >= 0)
    {
        key = OpenKey();
        key.root = root;
        return true;
    }
    return h && handles().Find(h, key);
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Splits a sub-key path into its components.
LONG splitPath(LPCTSTR subKey, std::vector<std::string>& parts)
{
    parts.clear();
    if (!subKey || !*subKey)
        return ERROR_SUCCESS;
    std::string_view s(subKey);
    if (hasLineBreak(s))
        return ERROR_INVALID_PARAMETER;
    if (s[0] == '\\')
        return ERROR_BAD_PATHNAME;
    // Trailing backslashes are dropped, so "A\B\" gives A and B, while "A\\B" fails in the loop
    // because its middle part is empty. The first character is known not to be a backslash, so s
    // cannot become empty here.
    while (!s.empty() && s.back() == '\\')
        s.remove_suffix(1);
    for (;;)
    {
        const size_t slash = s.find('\\');
        const std::string_view part = s.substr(0, slash);
        if (part.empty())
            return ERROR_BAD_PATHNAME;
        parts.emplace_back(part);
        if (slash == std::string_view::npos)
            return ERROR_SUCCESS;
        s.remove_prefix(slash + 1);
    }
}

// The key a handle refers to, or null with ERROR_KEY_DELETED.
template <typename K> K* locate(K& root, const OpenKey& h, LONG& rc)
{
    K* k = &root;
    for (const std::string& part : h.path)
        if (!(k = k->FindSubkey(part)))
            break;
    // If A\B is deleted and created again, the path matches once more but the new key has another
    // id, so the old handle stays dead. A root has an empty path and skips the id check.
    if (!k || (!h.path.empty() && k->id != h.id))
    {
        rc = ERROR_KEY_DELETED;
        return nullptr;
    }
    return k;
}

// Follows parts down from k; null when one is missing. names receives the stored names.
template <typename K>
K* walk(K* k, const std::vector<std::string>& parts, std::vector<std::string>* names = nullptr)
{
    for (const std::string& part : parts)
    {
        if (!(k = k->FindSubkey(part)))
            return nullptr;
        if (names)
            names->push_back(k->name);
    }
    return k;
}

// Follows parts down from k, creating missing keys when the handle h may create subkeys.
Key* createPath(Key* k, const std::vector<std::string>& parts, const OpenKey& h, bool& created, LONG& rc,
                std::vector<std::string>* names)
{
    // Checked for the whole path before the loop, so a path that is too deep adds nothing. For a
    // handle 3 levels down and 2 parts, the total compared is 5.
    if (h.path.size() + parts.size() > RegistryStore::kMaxKeyDepth)
    {
        rc = ERROR_BAD_PATHNAME;
        return nullptr;
    }
    for (const std::string& part : parts)
    {
        Key* sub = k->FindSubkey(part);
        if (!sub)
        {
            // Only a missing key needs this right. h.access stays the same through the loop, so a
            // refusal comes at the first missing key, before any was added.
            if (!(h.access & KEY_CREATE_SUB_KEY))
            {
                rc = ERROR_ACCESS_DENIED;
                return nullptr;
            }
            sub = &k->AddSubkey(part);
            created = true;
        }
        if (names)
            names->push_back(sub->name);
        k = sub;
    }
    return k;
}

// Resolves the handle, finds its key in the store and runs reader on it. If the key is gone, the
// result is ERROR_KEY_DELETED and reader is not run. Readers copy what they need into the caller's
// buffers, so no reference to the Key leaves the callback.
LONG readKey(HKEY hKey, const std::function<LONG(const Key&)>& reader)
{
    OpenKey h;
    if (!resolve(hKey, h))
        return ERROR_INVALID_HANDLE;
    return storeOf(h.root).Read(
        [&](const Key& root)
        {
            LONG rc = ERROR_SUCCESS;
            const Key* k = locate(root, h, rc);
            return k ? reader(*k) : rc;
        });
}

// Runs writer on the handle's key (and on the root, for paths beyond the handle).
LONG writeKey(HKEY hKey, REGSAM needed,
              const std::function<LONG(Key& root, Key& key, const OpenKey& h, bool& changed)>& writer)
{
    OpenKey h;
    if (!resolve(hKey, h))
        return ERROR_INVALID_HANDLE;
    // Every bit of needed must be granted. Callers that create sub-keys pass 0, as createPath
    // tests KEY_CREATE_SUB_KEY itself, and only where a key is missing.
    if ((h.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    return storeOf(h.root).Write(
        [&](Key& root, bool& changed)
        {
            LONG rc = ERROR_SUCCESS;
            Key* k = locate(root, h, rc);
            return k ? writer(root, *k, h, changed) : rc;
        });
}

// cch counts characters with the terminating zero on the way in and without it on the way out. The
// name "Data" needs 5 and comes back as 4, so a caller that loops must reset the count before each
// call. When the buffer is too small, neither it nor cch is touched.
LONG copyName(const std::string& name, LPTSTR buffer, LPDWORD cch)
{
    if (!buffer || !cch)
        return ERROR_INVALID_PARAMETER;
    if (*cch < name.size() + 1)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *cch = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// A null buffer is a size query and succeeds; a buffer that is too small is left alone and the
// size needed is reported; a fitting one is filled. With 12 stored bytes and *cb of 8, *cb becomes
// 12 and the result is ERROR_MORE_DATA. Sizes are raw bytes, and no terminating zero is added.
LONG copyData(const std::string& data, LPBYTE buffer, LPDWORD cb)
{
    const DWORD size = static_cast<DWORD>(data.size());
    if (!buffer)
    {
        if (cb)
            *cb = size;
        return ERROR_SUCCESS;
    }
    if (!cb)
        return ERROR_INVALID_PARAMETER;
    if (*cb < size)
    {
        *cb = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(buffer, data.data(), data.size());
    *cb = size;
    return ERROR_SUCCESS;
}

REGSAM effectiveAccess(REGSAM sam)
{
    return (sam & MAXIMUM_ALLOWED) ? KEY_ALL_ACCESS : sam;
}

enum class DeleteMode
{
    KeyWithoutSubkeys, // RegDeleteKey
    Tree,              // the key and everything below it
    Contents           // everything below the key, keeping the key
};

// Shared by RegDeleteKey, RegDeleteTree and SHDeleteKey. The path is rebuilt from the root because
// the key to remove may be the handle's own, and removing it takes its parent, which lies above
// the handle.
LONG deleteKey(HKEY hKey, LPCTSTR subKey, DeleteMode mode)
{
    std::vector<std::string> parts;
    if (const LONG rc = splitPath(subKey, parts))
        return rc;
    return writeKey(hKey, 0,
                    [&](Key& root, Key& key, const OpenKey& h, bool& changed) -> LONG
                    {
                        if (mode == DeleteMode::Contents)
                        {
                            // Has to be worked out before the clears, which would make both sides
                            // false.
                            changed = !key.subkeys.empty() || !key.values.empty();
                            key.subkeys.clear();
                            key.values.clear();
                            return ERROR_SUCCESS;
                        }
                        std::vector<std::string> full = h.path;
                        full.insert(full.end(), parts.begin(), parts.end());
                        if (full.empty())
                            return ERROR_ACCESS_DENIED; // a root key cannot be deleted
                        // For a handle on A\B and sub-key C, full is A, B, C: name is C and the
                        // parent is found by walking A, B. With no sub-key, name is B and the
                        // parent is A.
                        const std::string name = full.back();
                        full.pop_back();
                        Key* parent = walk(&root, full);
                        Key* target = parent ? parent->FindSubkey(name) : nullptr;
                        if (!target)
                            return ERROR_FILE_NOT_FOUND;
                        if (mode == DeleteMode::KeyWithoutSubkeys && !target->subkeys.empty())
                            return ERROR_ACCESS_DENIED;
                        parent->RemoveSubkey(name);
                        changed = true;
                        return ERROR_SUCCESS;
                    });
}
} // namespace

// ---- Keys -------------------------------------------------------------------------------------

LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::vector<std::string> parts;
    if (const LONG rc = splitPath(lpSubKey, parts))
        return rc;
    OpenKey h;
    if (!resolve(hKey, h))
        return ERROR_INVALID_HANDLE;
    // Starts from the parent's entry, so walk appends the stored names to a path that already
    // leads to the parent. The rights and the id are then replaced by those of the new handle.
    OpenKey result = h;
    result.access = effectiveAccess(samDesired);
    const LONG rc = storeOf(h.root).Read(
        [&](const Key& root)
        {
            LONG rc = ERROR_SUCCESS;
            const Key* k = locate(root, h, rc);
            if (!k)
                return rc;
            if (!(k = walk(k, parts, &result.path)))
                return LONG(ERROR_FILE_NOT_FOUND);
            result.id = k->id;
            return LONG(ERROR_SUCCESS);
        });
    if (rc == ERROR_SUCCESS)
        *phkResult = handles().Add(std::move(result));
    return rc;
}

LONG RegOpenKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    // Without a sub-key the caller's own handle comes back and no table entry is added, so closing
    // the result closes the original too. Only the handle is checked here, not whether its key
    // still exists.
    if (!lpSubKey || !*lpSubKey)
    {
        OpenKey h;
        *phkResult = resolve(hKey, h) ? hKey : nullptr;
        return *phkResult ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    }
    return RegOpenKeyEx(hKey, lpSubKey, 0, KEY_ALL_ACCESS, phkResult);
}

LONG RegCreateKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD, LPTSTR, DWORD, REGSAM samDesired,
                    const LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    // Most calls find the key in place; only a missing one needs the write cycle.
    LONG rc = RegOpenKeyEx(hKey, lpSubKey, 0, samDesired, phkResult);
    if (rc == ERROR_SUCCESS)
    {
        if (lpdwDisposition)
            *lpdwDisposition = REG_OPENED_EXISTING_KEY;
        return rc;
    }
    if (rc != ERROR_FILE_NOT_FOUND)
        return rc;
    std::vector<std::string> parts;
    if ((rc = splitPath(lpSubKey, parts)))
        return rc;
    OpenKey result;
    bool created = false;
    // The search is repeated inside the write, as another thread may have made the key since the
    // open failed. created then stays false and the caller gets REG_OPENED_EXISTING_KEY.
    rc = writeKey(hKey, 0,
                  [&](Key&, Key& key, const OpenKey& h, bool& changed)
                  {
                      result = h;
                      result.access = effectiveAccess(samDesired);
                      LONG rc = ERROR_SUCCESS;
                      Key* k = createPath(&key, parts, h, created, rc, &result.path);
                      if (!k)
                          return rc;
                      result.id = k->id;
                      changed = created;
                      return LONG(ERROR_SUCCESS);
                  });
    if (rc != ERROR_SUCCESS)
        return rc;
    if (lpdwDisposition)
        *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *phkResult = handles().Add(std::move(result));
    return ERROR_SUCCESS;
}

LONG RegCreateKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult)
{
    return RegCreateKeyEx(hKey, lpSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          phkResult, nullptr);
}

LONG RegCloseKey(HKEY hKey)
{
    // Predefined handles have no table entry, so closing them does nothing and may be repeated. A
    // second close of another handle gives ERROR_INVALID_HANDLE.
    if (rootIndex(hKey) >= 0)
        return ERROR_SUCCESS;
    return hKey && handles().Remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegFlushKey(HKEY hKey)
{
    return readKey(hKey, [](const Key&) { return LONG(ERROR_SUCCESS); });
}

LONG RegDeleteKey(HKEY hKey, LPCTSTR lpSubKey)
{
    // Null is refused, but an empty string is not: it names the handle's own key, which is removed
    // if it has no subkeys and is not a root.
    if (!lpSubKey)
        return ERROR_INVALID_PARAMETER;
    return deleteKey(hKey, lpSubKey, DeleteMode::KeyWithoutSubkeys);
}

LONG RegDeleteTree(HKEY hKey, LPCTSTR lpSubKey)
{
    return deleteKey(hKey, lpSubKey, lpSubKey && *lpSubKey ? DeleteMode::Tree : DeleteMode::Contents);
}

LSTATUS SHDeleteKey(HKEY hKey, LPCTSTR pszSubKey)
{
    // Unlike in RegDeleteTree, a null or empty sub-key removes the handle's own key as well, not
    // just its contents.
    return deleteKey(hKey, pszSubKey, DeleteMode::Tree);
}

LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPTSTR lpName, LPDWORD lpcchName, LPDWORD, LPTSTR lpClass,
                  LPDWORD lpcchClass, PFILETIME)
{
    return readKey(hKey,
                   [&](const Key& key)
                   {
                       // dwIndex is a position in the current list, so adding or removing subkeys
                       // between two calls can change which key an index means.
                       if (dwIndex >= key.subkeys.size())
                           return LONG(ERROR_NO_MORE_ITEMS);
                       const LONG rc = copyName(key.subkeys[dwIndex].name, lpName, lpcchName);
                       if (rc == ERROR_SUCCESS && lpClass && lpcchClass)
                       {
                           if (*lpcchClass > 0)
                               lpClass[0] = '\0';
                           *lpcchClass = 0;
                       }
                       return rc;
                   });
}

LONG RegEnumKey(HKEY hKey, DWORD dwIndex, LPTSTR lpName, DWORD cchName)
{
    // cchName is this function's own copy, so the length that RegEnumKeyEx writes back does not
    // reach the caller, who has to rely on the terminating zero.
    return RegEnumKeyEx(hKey, dwIndex, lpName, &cchName, nullptr, nullptr, nullptr, nullptr);
}

LONG RegQueryInfoKey(HKEY hKey, LPTSTR lpClass, LPDWORD lpcchClass, LPDWORD, LPDWORD lpcSubKeys,
                     LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                     LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                     PFILETIME)
{
    return readKey(hKey,
                   [&](const Key& key)
                   {
                       size_t maxSubKey = 0, maxValueName = 0, maxValue = 0;
                       // The longest name lengths leave out the terminating zero: with "Servers"
                       // as the longest subkey, 7 is reported and RegEnumKeyEx needs a buffer of
                       // 8. Data lengths are the whole stored sizes. An empty key gives 0
                       // throughout.
                       for (const Key& sub : key.subkeys)
                           maxSubKey = std::max(maxSubKey, sub.name.size());
                       for (const Value& v : key.values)
                       {
                           maxValueName = std::max(maxValueName, v.name.size());
                           maxValue = std::max(maxValue, v.data.size());
                       }
                       if (lpClass && lpcchClass && *lpcchClass > 0)
                           lpClass[0] = '\0';
                       if (lpcchClass)
                           *lpcchClass = 0;
                       if (lpcSubKeys)
                           *lpcSubKeys = static_cast<DWORD>(key.subkeys.size());
                       if (lpcbMaxSubKeyLen)
                           *lpcbMaxSubKeyLen = static_cast<DWORD>(maxSubKey);
                       if (lpcbMaxClassLen)
                           *lpcbMaxClassLen = 0;
                       if (lpcValues)
                           *lpcValues = static_cast<DWORD>(key.values.size());
                       if (lpcbMaxValueNameLen)
                           *lpcbMaxValueNameLen = static_cast<DWORD>(maxValueName);
                       if (lpcbMaxValueLen)
                           *lpcbMaxValueLen = static_cast<DWORD>(maxValue);
                       if (lpcbSecurityDescriptor)
                           *lpcbSecurityDescriptor = 0;
                       return LONG(ERROR_SUCCESS);
                   });
}

// ---- Values -----------------------------------------------------------------------------------

LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    return readKey(hKey,
                   [&](const Key& key)
                   {
                       const Value* v = key.FindValue(lpValueName ? lpValueName : "");
                       if (!v)
                           return LONG(ERROR_FILE_NOT_FOUND);
                       // Set before the copy, so a size query or a call with too small a buffer
                       // still learns the type.
                       if (lpType)
                           *lpType = v->type;
                       return copyData(v->data, lpData, lpcbData);
                   });
}

LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    const std::string_view name = lpValueName ? lpValueName : "";
    // Null data is accepted only with a count of 0. Line breaks are refused in the name, as
    // splitPath does for key names; the data may hold any bytes.
    if ((!lpData && cbData) || hasLineBreak(name))
        return ERROR_INVALID_PARAMETER;
    const std::string data(reinterpret_cast<const char*>(lpData ? lpData : reinterpret_cast<const BYTE*>("")),
                           cbData);
    return writeKey(
        hKey, KEY_SET_VALUE,
        [&](Key&, Key& key, const OpenKey&, bool& changed)
        {
            if (Value* v = key.FindValue(name))
            {
                // Compared before the assignments, so writing the same type and bytes again leaves
                // changed false.
                changed = v->type != dwType || v->data != data;
                v->type = dwType;
                v->data = data;
            }
            else
            {
                key.values.push_back({std::string(name), RegistryStore::FoldName(name), dwType, data});
                changed = true;
            }
            return LONG(ERROR_SUCCESS);
        });
}

LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName)
{
    const std::string folded = RegistryStore::FoldName(lpValueName ? lpValueName : "");
    return writeKey(hKey, KEY_SET_VALUE,
                    [&](Key&, Key& key, const OpenKey&, bool& changed)
                    {
                        for (auto it = key.values.begin(); it != key.values.end(); ++it)
                        {
                            if (it->folded == folded)
                            {
                                key.values.erase(it);
                                changed = true;
                                return LONG(ERROR_SUCCESS);
                            }
                        }
                        return LONG(ERROR_FILE_NOT_FOUND);
                    });
}

LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPTSTR lpValueName, LPDWORD lpcchValueName, LPDWORD,
                  LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    return readKey(hKey,
                   [&](const Key& key)
                   {
                       if (dwIndex >= key.values.size())
                           return LONG(ERROR_NO_MORE_ITEMS);
                       const Value& v = key.values[dwIndex];
                       // The name goes first: if it does not fit, type and data are left alone. If
                       // only the data does not fit, the name and its length are already written,
                       // so a retry with a larger data buffer must set *lpcchValueName again.
                       if (const LONG rc = copyName(v.name, lpValueName, lpcchValueName))
                           return rc;
                       if (lpType)
                           *lpType = v.type;
                       return copyData(v.data, lpData, lpcbData);
                   });
}

LONG RegQueryValue(HKEY hKey, LPCTSTR lpSubKey, LPTSTR lpData, LONG* lpcbData)
{
    std::vector<std::string> parts;
    if (const LONG rc = splitPath(lpSubKey, parts))
        return rc;
    return readKey(hKey,
                   [&](const Key& key)
                   {
                       const Key* target = walk(&key, parts);
                       if (!target)
                           return LONG(ERROR_FILE_NOT_FOUND);
                       const Value* v = target->FindValue("");
                       if (v && v->type != REG_SZ && v->type != REG_EXPAND_SZ)
                           return LONG(ERROR_INVALID_DATA);
                       // The caller's count is signed. Zero and negative values are taken as no
                       // room, so a negative one cannot turn into a huge unsigned size.
                       DWORD cb = lpcbData && *lpcbData > 0 ? static_cast<DWORD>(*lpcbData) : 0;
                       // A key without a default value reads as an empty string: one zero byte is
                       // copied and the size is 1. Only a missing key gives ERROR_FILE_NOT_FOUND.
                       const LONG rc = copyData(v ? v->data : std::string(1, '\0'),
                                                reinterpret_cast<LPBYTE>(lpData), lpcbData ? &cb : nullptr);
                       if (lpcbData)
                           *lpcbData = static_cast<LONG>(cb);
                       return rc;
                   });
}

LONG RegSetValue(HKEY hKey, LPCTSTR lpSubKey, DWORD dwType, LPCTSTR lpData, DWORD)
{
    if (dwType != REG_SZ || !lpData)
        return ERROR_INVALID_PARAMETER;
    std::vector<std::string> parts;
    if (const LONG rc = splitPath(lpSubKey, parts))
        return rc;
    // The stored data includes the terminating zero, so "abc" takes 4 bytes and RegQueryValue can
    // hand them out as a finished string. The length in the last parameter is ignored.
    const std::string data(lpData, std::strlen(lpData) + 1);
    // Without a sub-key the value goes on the handle's own key and needs KEY_SET_VALUE. With one,
    // the handle needs KEY_CREATE_SUB_KEY, and only if createPath has to add a key.
    return writeKey(hKey, parts.empty() ? KEY_SET_VALUE : 0,
                    [&](Key&, Key& key, const OpenKey& h, bool& changed)
                    {
                        LONG rc = ERROR_SUCCESS;
                        Key* target = createPath(&key, parts, h, changed, rc, nullptr);
                        if (!target)
                            return rc;
                        if (Value* v = target->FindValue(""))
                        {
                            changed = changed || v->type != REG_SZ || v->data != data;
                            v->type = REG_SZ;
                            v->data = data;
                        }
                        else
                        {
                            target->values.push_back({std::string(), std::string(), REG_SZ, data});
                            changed = true;
                        }
                        return LONG(ERROR_SUCCESS);
                    });
}

// ---- Store health -----------------------------------------------------------------------------

BOOL AfxGetRegistryStoreProblem(HKEY hRoot, CString& message)
{
    message.Empty();
    OpenKey h;
    // Any open handle will do, as only its root picks the store. An invalid handle also gives
    // FALSE, with an empty message, so FALSE does not prove that a store was looked at.
    if (!resolve(hRoot, h))
        return FALSE;
    std::string text;
    const bool problem = storeOf(h.root).GetProblem(text);
    message = text;
    return problem;
}
