// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Pure helpers: AInstallation finds the folders an installation delivers (share/tarvik
// beside the program's bin/ folder: preference.xml, syntax/, Resources/ ...) from the program's
// own path at run time. The build tree has the same layout, so nothing here depends on where the
// sources lie. The readers of the folder settings (Syntax, Filter, Template) fall back to these
// folders when the setting is absent; the program never writes them into the settings.
#pragma once

#include "core/CString.h"

class AInstallation
{
public:
    // "<folder of the running program>/../share/tarvik", normalised; empty when the program's
    // own path cannot be read. The folder is not required to exist.
    static CString DataFolder();
    // The folder of that name in DataFolder(); empty when DataFolder() is.
    static CString Folder(LPCTSTR lpszName);
};
