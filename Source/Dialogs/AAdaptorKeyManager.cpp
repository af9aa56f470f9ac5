// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the table of script key bindings (see AAdaptorKeyManager.h).
#include "Dialogs/AAdaptorKeyManager.h"

#include "DockableWindow/ATemplateTreeCtrl.h"

#include "core/Registry.h"

#include <cstdlib>

namespace
{
std::vector<AAdaptorKeyManager::Binding>& Table()
{
    static std::vector<AAdaptorKeyManager::Binding> table;
    return table;
}
} // namespace

AAdaptorKeyManager::Binding AAdaptorKeyManager::ParseData(const CString& data)
{
    Binding binding;
    binding.bAlt = data.Find("ALT") >= 0;
    binding.bCtrl = data.Find("CTRL") >= 0;
    binding.bShift = data.Find("SHIFT") >= 0;
    CString rest = data;
    rest.Replace(" ALT ", "");
    rest.Replace(" CTRL ", "");
    rest.Replace(" SHIFT ", "");
    rest.Trim();
    binding.wKey = static_cast<WORD>(std::atoi(rest));
    return binding;
}

void AAdaptorKeyManager::UpdateWndTable()
{
    std::vector<Binding>& table = Table();
    table.clear();
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, ATemplateTreeCtrl::kKeysKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i)
    {
        char szName[4096];
        BYTE data[1024];
        DWORD cchName = sizeof szName;
        DWORD cbData = sizeof data - 1;
        DWORD dwType = 0;
        const LONG nResult = RegEnumValue(hKey, i, szName, &cchName, nullptr, &dwType, data, &cbData);
        if (nResult == ERROR_NO_MORE_ITEMS)
            break;
        if (nResult != ERROR_SUCCESS)
            continue;
        data[cbData] = 0;
        Binding binding = ParseData(CString(reinterpret_cast<const char*>(data)));
        binding.strScriptPath = szName;
        table.push_back(binding);
    }
    RegCloseKey(hKey);
}

const std::vector<AAdaptorKeyManager::Binding>& AAdaptorKeyManager::GetTable()
{
    return Table();
}

CString AAdaptorKeyManager::FindScript(BOOL bAlt, BOOL bCtrl, BOOL bShift, WORD wKey)
{
    for (const Binding& binding : Table())
    {
        if (binding.wKey == wKey && !binding.bAlt == !bAlt && !binding.bCtrl == !bCtrl &&
            !binding.bShift == !bShift)
            return binding.strScriptPath;
    }
    return CString();
}
