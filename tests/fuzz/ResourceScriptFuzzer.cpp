// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the resource-script reader: each input is read as a script (an #include of
// "self.rc" reads the input again, so the include limit is reached too), and every resource it
// gave is looked up by number and by name.
#include "ui/CResourceScript.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CResourceScript script;
    script.Parse(text, "fuzz.rc",
                 [&text](const std::string& name, std::string& included)
                 {
                     if (name != "self.rc")
                         return false;
                     included = text;
                     return true;
                 });
    const auto lookUp = [](const auto& resources, const auto& find)
    {
        for (const auto& resource : resources)
            find(resource.strName.IsEmpty() ? MAKEINTRESOURCE(resource.nID) : resource.strName.GetString());
    };
    lookUp(script.GetMenus(), [&](LPCTSTR name) { script.FindMenu(name); });
    lookUp(script.GetAccelerators(), [&](LPCTSTR name) { script.FindAccelerators(name); });
    lookUp(script.GetToolBars(), [&](LPCTSTR name) { script.FindToolBar(name); });
    lookUp(script.GetDialogs(), [&](LPCTSTR name) { script.FindDialog(name); });
    return 0;
}
