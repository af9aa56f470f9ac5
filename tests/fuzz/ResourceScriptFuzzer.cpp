// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the resource-script reader: each input is read as a script (the first #include
// of "self.rc" reads the input once more, so included text is covered without the run time
// growing with every copied include line), and every resource it gave is looked up by number and
// by name.
#include "ui/CResourceScript.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CResourceScript script;
    int includes = 0;
    script.Parse(text, "fuzz.rc",
                 [&text, &includes](const std::string& name, std::string& included)
                 {
                     if (name != "self.rc" || includes++ > 0)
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
