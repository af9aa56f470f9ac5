// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's online operations: the public-address test, the registry key of the
// remembered forum credentials (the login with them is the forum dialog's,
// KnowledgeBase/AForumRegistrationDlg.cpp), and the tutorial (viewlet) downloads over HTTP or HTTPS
// through libcurl, with certificates verified. User-interface thread.
#include "DBUtilities/AUtil.h"
#include "DBUtilities/ACurlLibrary.h"
#include "core/FileNames.h"

#include "DBUtilities/AUtilTestHooks.h"

#include "Services/ATarvikAppServices.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"

#include "core/CObList.h"
#include "core/CStringArray.h"
#include "core/Modules.h"
#include "core/UrlPaths.h"
#include "core/WinTime.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace
{
const char kKnowledgeBaseKey[] = "Software\\Tarvik\\KnowledgeBase";
const char kIndexFile[] = "installedviewlet.ivl";
constexpr size_t kBlockSize = 100;
// The cancel question is asked before a line or block at most this often, so that a fast
// transfer is not held up by the message pumping of the cancel poll.
constexpr DWORD kCancelPollMs = 50;

AUTIL_ADDRESS_QUERY g_addressQuery = nullptr;

void machineAddresses(CStringArray& addresses)
{
    if (g_addressQuery)
    {
        g_addressQuery(addresses);
        return;
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return;
    for (const ifaddrs* a = list; a; a = a->ifa_next)
    {
        if (!a->ifa_addr)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ifa_addr->sa_family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, text,
                      sizeof(text));
        else if (a->ifa_addr->sa_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, text,
                      sizeof(text));
        else
            continue;
        addresses.Add(text);
    }
    freeifaddrs(list);
}

bool isPrivateIPv4(const unsigned char* b)
{
    return b[0] == 10 || (b[0] == 172 && b[1] >= 16 && b[1] <= 31) || (b[0] == 192 && b[1] == 168) ||
           (b[0] == 169 && b[1] == 254) || b[0] == 127 || b[0] == 0;
}

// ---- Downloads ----

// The download folder: the setting ViewletServer; empty when it is not set.
CString downloadFolder()
{
    ARegistry registry;
    CString folder;
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
        registry.ReadString("ViewletServer", folder);
    folder.Trim();
    return folder;
}

// One transfer: pieces of the body go to onData, which returns false to stop it. TRUE only for
// a complete transfer with status 200 that onData never stopped.
class Transfer
{
public:
    explicit Transfer(std::function<bool(const char*, size_t)> onData) : m_onData(std::move(onData)) {}

    BOOL Run(const CString& url)
    {
        m_pLibrary = ACurlLibrary::Load();
        CURL* curl = m_pLibrary ? m_pLibrary->easy_init() : nullptr;
        if (!curl)
            return FALSE;
        m_pLibrary->easy_setopt(curl, CURLOPT_URL, url.GetString());
        m_pLibrary->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        m_pLibrary->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        m_pLibrary->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        m_pLibrary->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        m_pLibrary->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        m_pLibrary->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        m_pLibrary->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        m_pLibrary->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
        m_pLibrary->easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L); // always the server's current file
        m_pLibrary->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        m_pLibrary->easy_setopt(curl, CURLOPT_WRITEDATA, this);
        m_curl = curl;
        const CURLcode code = m_pLibrary->easy_perform(curl);
        long status = 0;
        m_pLibrary->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        m_pLibrary->easy_cleanup(curl);
        m_curl = nullptr;
        return code == CURLE_OK && status == 200 && !m_stopped ? TRUE : FALSE;
    }

private:
    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (!self->m_checked)
        {
            // An error page (404, 500 ...) is never taken for the file.
            long status = 0;
            self->m_pLibrary->easy_getinfo(self->m_curl, CURLINFO_RESPONSE_CODE, &status);
            self->m_checked = true;
            if (status != 200)
            {
                self->m_stopped = true;
                return 0;
            }
        }
        if (!self->m_onData(data, bytes))
        {
            self->m_stopped = true;
            return 0;
        }
        return bytes;
    }

    std::function<bool(const char*, size_t)> m_onData;
    const ACurlLibrary* m_pLibrary = nullptr;
    CURL* m_curl = nullptr;
    bool m_checked = false;
    bool m_stopped = false;
};

// Asks the application whether the user wants to stop, and when so, asks the user (944).
class CancelPoll
{
public:
    bool Stop()
    {
        // The clock is read for every 32nd line or block only: 3 KB of a file at most.
        if (!m_first && (++m_calls & 31) != 0)
            return false;
        const DWORD now = GetTickCount();
        if (!m_first && now - m_last < kCancelPollMs)
            return false;
        m_first = false;
        m_last = now;
        ATarvikAppServices* pApp = TarvikApp();
        if (!pApp || !pApp->IsCancelRequested())
            return false;
        return AUtil().AskQuestionById(944) == IDYES;
    }

private:
    bool m_first = true;
    DWORD m_last = 0;
    unsigned m_calls = 0;
};

// TRUE when the text, up to its first zero byte, holds "404 NOT FOUND" in any case.
bool holdsNotFound(const char* text, size_t length)
{
    static const char kNotFound[] = "404 NOT FOUND";
    constexpr size_t kLength = sizeof(kNotFound) - 1;
    const size_t end = strnlen(text, length);
    for (const char* p = static_cast<const char*>(memchr(text, '4', end)); p && p + kLength <= text + end;
         p = static_cast<const char*>(memchr(p + 1, '4', text + end - p - 1)))
    {
        size_t i = 0;
        while (i < kLength && toupper(static_cast<unsigned char>(p[i])) == kNotFound[i])
            ++i;
        if (i == kLength)
            return true;
    }
    return false;
}
} // namespace

AUTIL_ADDRESS_QUERY AUtilSetAddressQueryForTest(AUTIL_ADDRESS_QUERY query)
{
    AUTIL_ADDRESS_QUERY previous = g_addressQuery;
    g_addressQuery = query;
    return previous;
}

// ---- Online test ---------------------------------------------------------------------------------

BOOL AUtil::CheckInternetConnection()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (!pStore || pStore->GetSettings().m_sCheckInternet != "1")
        return TRUE;
    return HasPublicAddress();
}

BOOL AUtil::HasPublicAddress()
{
    CStringArray addresses;
    machineAddresses(addresses);
    for (int i = 0; i < addresses.GetSize(); ++i)
    {
        if (IsPublicAddress(addresses[i]))
            return TRUE;
    }
    return FALSE;
}

BOOL AUtil::IsPublicAddress(const CString& address)
{
    unsigned char bytes[16] = {};
    if (inet_pton(AF_INET, address, bytes) == 1)
        return !isPrivateIPv4(bytes);
    if (inet_pton(AF_INET6, address, bytes) != 1)
        return FALSE;
    static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (memcmp(bytes, kMapped, sizeof(kMapped)) == 0)
        return !isPrivateIPv4(bytes + 12);
    static const unsigned char kZero[16] = {};
    const bool loopback = memcmp(bytes, kZero, 15) == 0 && bytes[15] == 1;
    const bool unspecified = memcmp(bytes, kZero, 16) == 0;
    const bool linkLocal = bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
    const bool uniqueLocal = (bytes[0] & 0xFE) == 0xFC;
    return !(loopback || unspecified || linkLocal || uniqueLocal);
}

// ---- Knowledge base ------------------------------------------------------------------------------

CString AUtil::GetKnowledgeBaseKey(const CString& strName)
{
    CString key;
    key.Format("%s\\%s", kKnowledgeBaseKey, strName.GetString());
    return key;
}

// ---- Downloads -----------------------------------------------------------------------------------

BOOL AUtil::DownloadViewletList(CStringArray& list)
{
    const CString folder = downloadFolder();
    if (folder.IsEmpty())
        return FALSE;
    CancelPoll poll;
    std::string pending;
    // One line of the index: FALSE ends the download.
    auto takeLine = [&](std::string line) -> bool
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (poll.Stop() || holdsNotFound(line.data(), line.size()))
            return false;
        list.Add(CString(line.data(), static_cast<int>(line.size())));
        return true;
    };
    Transfer transfer(
        [&](const char* data, size_t length)
        {
            pending.append(data, length);
            size_t start = 0;
            for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
            {
                if (!takeLine(pending.substr(start, end - start)))
                    return false;
            }
            pending.erase(0, start);
            return true;
        });
    if (!transfer.Run(folder + kIndexFile))
        return FALSE;
    if (!pending.empty() && !takeLine(pending))
        return FALSE;
    return TRUE;
}

BOOL AUtil::DownloadViewlet(LPCTSTR lpszFolder, LPCTSTR lpszFileName)
{
    const CString name = lpszFileName ? lpszFileName : "";
    const CString baseName = AfxFileNameOf(name);
    const CString folder = downloadFolder();
    if (baseName.IsEmpty() || folder.IsEmpty() || !lpszFolder)
        return FALSE;
    CString localPath;
    localPath.Format("%s/%sBAK", lpszFolder, baseName.GetString());
    FILE* pFile = fopen(localPath, "wb");
    if (!pFile)
        return FALSE;
    setvbuf(pFile, nullptr, _IOFBF, 64 * 1024);
    CancelPoll poll;
    char block[kBlockSize];
    size_t filled = 0;
    bool writeFailed = false;
    // One block of the file: false ends the download.
    auto takeBlock = [&](const char* bytes, size_t length) -> bool
    {
        if (poll.Stop() || holdsNotFound(bytes, length))
            return false;
        if (fwrite(bytes, 1, length, pFile) != length)
        {
            writeFailed = true;
            return false;
        }
        return true;
    };
    Transfer transfer(
        [&](const char* data, size_t length)
        {
            // A block begun in the piece before is completed first; whole blocks are taken
            // where they lie.
            if (filled > 0)
            {
                const size_t n = std::min(length, kBlockSize - filled);
                memcpy(block + filled, data, n);
                filled += n;
                data += n;
                length -= n;
                if (filled < kBlockSize)
                    return true;
                filled = 0;
                if (!takeBlock(block, kBlockSize))
                    return false;
            }
            // Whole blocks are checked one by one and written together.
            const char* run = data;
            bool go = true;
            for (; length >= kBlockSize; data += kBlockSize, length -= kBlockSize)
            {
                if (poll.Stop() || holdsNotFound(data, kBlockSize))
                {
                    go = false;
                    break;
                }
            }
            const size_t checked = static_cast<size_t>(data - run);
            if (checked > 0 && fwrite(run, 1, checked, pFile) != checked)
            {
                writeFailed = true;
                return false;
            }
            if (!go)
                return false;
            memcpy(block, data, length);
            filled = length;
            return true;
        });
    CString url;
    url.Format("%s/%s", folder.GetString(), AfxEncodeUrlPath(name).GetString());
    BOOL ok = transfer.Run(url);
    if (ok && filled > 0)
        ok = takeBlock(block, filled) ? TRUE : FALSE;
    if (fclose(pFile) != 0 || writeFailed)
        ok = FALSE;
    return ok;
}
