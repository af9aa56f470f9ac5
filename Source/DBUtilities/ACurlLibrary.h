// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ACurlLibrary, the entry points of libcurl, which is not linked but loaded by its
// library name with the first transfer that needs it (a start downloads nothing, and the library
// brings its TLS and protocol libraries along). Used by the tutorial downloads (AUtilOnline.cpp)
// and the FTP client (Ftp/AFtpCurl.cpp), the only files that include this header.
#pragma once

#include "core/CString.h"

#include <curl/curl.h>

struct ACurlLibrary
{
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_pause) easy_pause = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // The library, loaded once and kept for the rest of the run, as a linked one would be; null
    // when it or one of its entry points cannot be had (then LoadError says why).
    static const ACurlLibrary* Load();
    static CString LoadError();
};
