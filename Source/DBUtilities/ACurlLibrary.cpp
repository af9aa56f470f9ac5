// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: loading libcurl by its library name.
#include "DBUtilities/ACurlLibrary.h"

#include "core/Diagnostics.h"
#include "core/Modules.h"

namespace
{
// Written only when loading fails, inside the one-time initialisation of Load, so it does not
// change after the first call. Empty means the library is usable.
CString g_strLoadError;
} // namespace

const ACurlLibrary* ACurlLibrary::Load()
{
    // A local static: the lambda runs with the first call only, and other threads calling
    // meanwhile wait for it. A failure is kept as well, so a null result stays null for the rest
    // of the run and no second attempt is made.
    static const ACurlLibrary* library = []() -> const ACurlLibrary*
    {
        HMODULE hModule = ::LoadLibrary(TARVIK_CURL_LIBRARY);
        // Static because its address is returned and has to stay valid after the lambda ends.
        static ACurlLibrary c;
        // The chain stops at the first failure: without a module no entry point is looked up, and
        // after a missing one no later look-up takes place. The module error read below therefore
        // belongs to the step that failed. An entry point added to the struct needs its line here,
        // or it stays null.
        const bool ok = hModule != nullptr && AfxGetProcAddress(hModule, "curl_easy_init", c.easy_init) &&
                        AfxGetProcAddress(hModule, "curl_easy_cleanup", c.easy_cleanup) &&
                        AfxGetProcAddress(hModule, "curl_easy_setopt", c.easy_setopt) &&
                        AfxGetProcAddress(hModule, "curl_easy_perform", c.easy_perform) &&
                        AfxGetProcAddress(hModule, "curl_easy_getinfo", c.easy_getinfo) &&
                        AfxGetProcAddress(hModule, "curl_easy_reset", c.easy_reset) &&
                        AfxGetProcAddress(hModule, "curl_easy_pause", c.easy_pause) &&
                        AfxGetProcAddress(hModule, "curl_multi_init", c.multi_init) &&
                        AfxGetProcAddress(hModule, "curl_multi_cleanup", c.multi_cleanup) &&
                        AfxGetProcAddress(hModule, "curl_multi_add_handle", c.multi_add_handle) &&
                        AfxGetProcAddress(hModule, "curl_multi_remove_handle", c.multi_remove_handle) &&
                        AfxGetProcAddress(hModule, "curl_multi_perform", c.multi_perform) &&
                        AfxGetProcAddress(hModule, "curl_multi_poll", c.multi_poll) &&
                        AfxGetProcAddress(hModule, "curl_multi_info_read", c.multi_info_read) &&
                        AfxGetProcAddress(hModule, "curl_slist_append", c.slist_append) &&
                        AfxGetProcAddress(hModule, "curl_slist_free_all", c.slist_free_all);
        if (!ok)
        {
            g_strLoadError.Format("%s cannot be used: %s", TARVIK_CURL_LIBRARY,
                                  AfxGetLastModuleError().GetString());
            TRACE("ACurlLibrary: %s\n", g_strLoadError.GetString());
            return nullptr;
        }
        return &c;
    }();
    return library;
}

CString ACurlLibrary::LoadError()
{
    // Makes sure the attempt has been made, so the text can be asked for without an earlier call
    // of Load.
    Load();
    return g_strLoadError;
}
