// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: one control connection over libcurl's multi interface (see AFtpCurl.h).
#include "Ftp/AFtpCurl.h"

#include "Ftp/CInternetSession.h"

#include "DBUtilities/ACurlLibrary.h"

#include "core/WinTime.h"

#include <algorithm>
#include <cstring>

namespace
{
// libcurl, loaded with the first connection; null when it cannot be.
const ACurlLibrary* LoadCurl()
{
    return ACurlLibrary::Load();
}

// What a libcurl result means for the caller, as a WinInet code.
DWORD InternetCode(CURLcode code)
{
    switch (code)
    {
    case CURLE_OK:
        return 0;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_COULDNT_CONNECT:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_LOGIN_DENIED:
        return ERROR_INTERNET_INCORRECT_PASSWORD;
    case CURLE_ABORTED_BY_CALLBACK:
        return ERROR_INTERNET_OPERATION_CANCELLED;
    case CURLE_COULDNT_RESOLVE_HOST:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_PEER_FAILED_VERIFICATION:
        return ERROR_INTERNET_INVALID_CA;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return ERROR_INTERNET_CONNECTION_RESET;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_INTERNET_INTERNAL_ERROR;
    default:
        // The server refused the command (550, 553 ...): its reply tells why.
        return ERROR_INTERNET_EXTENDED_ERROR;
    }
}

// A remote path as the path of an ftp URL: "%2F" (the root), then each byte that is not
// unreserved as %XX.
std::string UrlPath(const CString& path, bool folder)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string result = "/%2F";
    const char* p = path.GetString();
    while (*p == '/')
        ++p;
    for (; *p; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            result += static_cast<char>(c);
        else
        {
            result += '%';
            result += kHex[c >> 4];
            result += kHex[c & 15];
        }
    }
    if (folder && result.back() != '/')
        result += '/';
    return result;
}

enum Until
{
    kUntilDone,
    kUntilStarted, // the transfer is accepted, data arrived, or the upload waits for data
    kUntilData,    // received bytes wait to be read
    kUntilSent,    // every byte handed to an upload is taken
};
} // namespace

struct AFtpCurl::Handles
{
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* quote = nullptr;
    std::string url;
};

AFtpCurl::AFtpCurl(CInternetSession* pSession, const Options& options)
    : m_pSession(pSession), m_options(options), m_pHandles(new Handles)
{
    if (const ACurlLibrary* curl = LoadCurl())
    {
        m_pHandles->easy = curl->easy_init();
        m_pHandles->multi = curl->multi_init();
    }
}

AFtpCurl::~AFtpCurl()
{
    if (const ACurlLibrary* curl = LoadCurl())
    {
        if (m_bActive)
            curl->multi_remove_handle(m_pHandles->multi, m_pHandles->easy);
        if (m_pHandles->easy)
            curl->easy_cleanup(m_pHandles->easy);
        if (m_pHandles->multi)
            curl->multi_cleanup(m_pHandles->multi); // closes the control connection
        if (m_pHandles->quote)
            curl->slist_free_all(m_pHandles->quote);
    }
    delete m_pHandles;
}

BOOL AFtpCurl::IsAvailable(CString& error)
{
    if (LoadCurl())
        return TRUE;
    error = ACurlLibrary::LoadError();
    return FALSE;
}

CString AFtpCurl::GetEntryPath() const
{
    const ACurlLibrary* curl = LoadCurl();
    char* path = nullptr;
    if (curl && m_pHandles->easy)
        curl->easy_getinfo(m_pHandles->easy, CURLINFO_FTP_ENTRY_PATH, &path);
    return path && *path == '/' ? CString(path) : CString("/");
}

bool AFtpCurl::cancelled() const
{
    return m_pSession && m_pSession->IsCancelRequested();
}

void AFtpCurl::status(DWORD dwStatus, const void* pInfo, DWORD dwLength)
{
    if (m_pSession && m_pSession->IsStatusCallbackEnabled())
        m_pSession->OnStatusCallback(m_pSession->GetContext(), dwStatus, const_cast<void*>(pInfo), dwLength);
}

void AFtpCurl::prepare(const Request& request)
{
    const ACurlLibrary* curl = LoadCurl();
    CURL* e = m_pHandles->easy;
    curl->easy_reset(e); // keeps the connection cache of the multi handle
    if (m_pHandles->quote)
    {
        curl->slist_free_all(m_pHandles->quote);
        m_pHandles->quote = nullptr;
    }
    m_bDone = m_bStarted = m_bPaused = m_bUploadEnd = false;
    m_dwResult = 0;
    m_received.clear();
    m_nReceivedPos = 0;
    m_pUpload = nullptr;
    m_nUploadLeft = 0;
    m_replyLines.clear();
    m_replies.clear();

    CString host = m_options.host;
    if (host.Find(':') >= 0 && host.Left(1) != "[")
        host = "[" + host + "]";
    m_pHandles->url = "ftp://" + std::string(host.GetString()) + ":" + std::to_string(m_options.port);
    m_pHandles->url +=
        request.kind == kCommands ? std::string("/") : UrlPath(request.path, request.kind == kListing);

    curl->easy_setopt(e, CURLOPT_URL, m_pHandles->url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    const bool anonymous = m_options.user.IsEmpty();
    curl->easy_setopt(e, CURLOPT_USERNAME, anonymous ? "anonymous" : m_options.user.GetString());
    curl->easy_setopt(e, CURLOPT_PASSWORD, m_options.password.GetString());
    if (!m_options.agent.IsEmpty())
        curl->easy_setopt(e, CURLOPT_USERAGENT, m_options.agent.GetString());
    // Time-outs: the connect (greeting and login included) and every reply here; a transfer
    // that moves no byte is ended by drive. libcurl's own speed check is not used: it only starts
    // counting once its average over the last five seconds has dropped, so a server that stops
    // mid-transfer was given five seconds more than the time-out.
    const long receiveSeconds = std::max<long>(1, long((m_options.receiveMs + 999) / 1000));
    curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(m_options.connectMs));
    curl->easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, receiveSeconds);
    curl->easy_setopt(e, CURLOPT_ACCEPTTIMEOUT_MS, long(m_options.connectMs));
    curl->easy_setopt(e, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    if (m_options.passive)
        curl->easy_setopt(e, CURLOPT_FTP_USE_EPSV, 1L);
    else
    {
        curl->easy_setopt(e, CURLOPT_FTPPORT, "-");
        curl->easy_setopt(e, CURLOPT_FTP_USE_EPRT, 1L);
    }
    if (m_options.tls)
    {
        curl->easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl->easy_setopt(e, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Beside the system's folder of authorities, which libcurl keeps as its CA path.
        if (!m_options.trustedAuthorities.IsEmpty())
            curl->easy_setopt(e, CURLOPT_CAINFO, m_options.trustedAuthorities.GetString());
    }
    curl->easy_setopt(e, CURLOPT_HEADERFUNCTION, &AFtpCurl::onHeader);
    curl->easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &AFtpCurl::onProgress);
    curl->easy_setopt(e, CURLOPT_XFERINFODATA, this);
    if (m_pSession && m_pSession->IsStatusCallbackEnabled())
    {
        curl->easy_setopt(e, CURLOPT_VERBOSE, 1L);
        curl->easy_setopt(e, CURLOPT_DEBUGFUNCTION, &AFtpCurl::onDebug);
        curl->easy_setopt(e, CURLOPT_DEBUGDATA, this);
    }
    switch (request.kind)
    {
    case kCommands:
        for (const CString& command : request.commands)
            m_pHandles->quote = curl->slist_append(m_pHandles->quote, command.GetString());
        curl->easy_setopt(e, CURLOPT_QUOTE, m_pHandles->quote);
        curl->easy_setopt(e, CURLOPT_NOBODY, 1L);
        break;
    case kListing:
        if (!request.command.IsEmpty())
            curl->easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.command.GetString());
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &AFtpCurl::onWrite);
        curl->easy_setopt(e, CURLOPT_WRITEDATA, this);
        break;
    case kDownload:
        curl->easy_setopt(e, CURLOPT_TRANSFERTEXT, request.ascii ? 1L : 0L);
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &AFtpCurl::onWrite);
        curl->easy_setopt(e, CURLOPT_WRITEDATA, this);
        break;
    case kUpload:
        curl->easy_setopt(e, CURLOPT_TRANSFERTEXT, request.ascii ? 1L : 0L);
        curl->easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl->easy_setopt(e, CURLOPT_READFUNCTION, &AFtpCurl::onRead);
        curl->easy_setopt(e, CURLOPT_READDATA, this);
        break;
    }
}

DWORD AFtpCurl::Start(const Request& request)
{
    const ACurlLibrary* curl = LoadCurl();
    if (!curl || !m_pHandles->easy || !m_pHandles->multi)
        return ERROR_INTERNET_INTERNAL_ERROR;
    if (m_bActive)
        return ERROR_FTP_TRANSFER_IN_PROGRESS;
    if (cancelled())
        return ERROR_INTERNET_OPERATION_CANCELLED;
    prepare(request);
    m_kind = request.kind;
    if (curl->multi_add_handle(m_pHandles->multi, m_pHandles->easy) != CURLM_OK)
        return ERROR_INTERNET_INTERNAL_ERROR;
    m_bActive = true;
    return drive(request.kind == kCommands || request.kind == kListing ? kUntilDone : kUntilStarted);
}

DWORD AFtpCurl::Run(const Request& request, std::string* pData)
{
    DWORD dwResult = Start(request);
    if (dwResult == 0 && m_bActive)
        dwResult = drive(kUntilDone);
    if (pData)
        *pData = m_received.substr(m_nReceivedPos);
    return dwResult;
}

DWORD AFtpCurl::Read(std::string& out, size_t nMax)
{
    out.clear();
    if (m_nReceivedPos >= m_received.size() && m_bActive)
    {
        const DWORD dwResult = drive(kUntilData);
        if (dwResult != 0)
            return dwResult;
    }
    const size_t n = std::min(nMax, m_received.size() - m_nReceivedPos);
    out.assign(m_received, m_nReceivedPos, n);
    m_nReceivedPos += n;
    if (m_nReceivedPos == m_received.size())
    {
        m_received.clear();
        m_nReceivedPos = 0;
    }
    return n == 0 ? m_dwResult : 0;
}

DWORD AFtpCurl::Write(const void* pData, size_t nSize)
{
    if (!m_bActive)
        return m_dwResult ? m_dwResult : ERROR_INTERNET_CONNECTION_ABORTED;
    // libcurl takes the bytes straight from the caller's block: drive returns only once every
    // byte is taken or the transfer is over (its handle out of the multi handle), so nothing
    // refers to the block after this call.
    m_pUpload = static_cast<const char*>(pData);
    m_nUploadLeft = nSize;
    if (m_bPaused)
    {
        m_bPaused = false;
        LoadCurl()->easy_pause(m_pHandles->easy, CURLPAUSE_CONT);
    }
    const DWORD dwResult = drive(kUntilSent);
    m_pUpload = nullptr;
    m_nUploadLeft = 0;
    return dwResult;
}

DWORD AFtpCurl::Finish()
{
    if (!m_bActive)
        return m_dwResult;
    if (m_kind != kUpload)
        return finishActive(0); // a download broken off: libcurl closes its connection
    // No more data, then the server's final reply.
    m_bUploadEnd = true;
    if (m_bPaused)
    {
        m_bPaused = false;
        LoadCurl()->easy_pause(m_pHandles->easy, CURLPAUSE_CONT);
    }
    return drive(kUntilDone);
}

void AFtpCurl::Abort()
{
    if (m_bActive)
        finishActive(int(ERROR_INTERNET_OPERATION_CANCELLED));
}

DWORD AFtpCurl::finishActive(int result)
{
    LoadCurl()->multi_remove_handle(m_pHandles->multi, m_pHandles->easy);
    m_bActive = false;
    m_bDone = true;
    m_dwResult = DWORD(result);
    return m_dwResult;
}

DWORD AFtpCurl::drive(int until)
{
    const ACurlLibrary* curl = LoadCurl();
    // The wait starts now: time the caller spent away between two calls does not count.
    m_nQuietSince = GetTickCount64();
    for (;;)
    {
        int running = 0;
        curl->multi_perform(m_pHandles->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl->multi_info_read(m_pHandles->multi, &left))
        {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == m_pHandles->easy)
                return finishActive(int(InternetCode(msg->data.result)));
        }
        switch (until)
        {
        case kUntilStarted:
            if (m_bStarted || m_bPaused || m_nReceivedPos < m_received.size())
                return 0;
            break;
        case kUntilData:
            if (m_nReceivedPos < m_received.size())
                return 0;
            break;
        case kUntilSent:
            // Taken into libcurl's buffer is enough: it sends them with the next block's
            // first call, or Finish's, rather than one more wait for it to ask for more.
            if (m_nUploadLeft == 0)
                return 0;
            break;
        default:
            break;
        }
        if (cancelled())
            return finishActive(int(ERROR_INTERNET_OPERATION_CANCELLED));
        // A running transfer through which nothing moved for the time-out: the server stopped.
        if (m_bStarted && GetTickCount64() - m_nQuietSince >= transferTimeout())
            return finishActive(int(ERROR_INTERNET_TIMEOUT));
        curl->multi_poll(m_pHandles->multi, nullptr, 0, 100, nullptr); // at most 100 ms: the cancel check
    }
}

DWORD AFtpCurl::transferTimeout() const
{
    return m_kind == kUpload ? m_options.sendMs : m_options.receiveMs;
}

size_t AFtpCurl::onHeader(char* p, size_t size, size_t n, void* pv)
{
    AFtpCurl* self = static_cast<AFtpCurl*>(pv);
    const size_t bytes = size * n;
    self->m_nQuietSince = GetTickCount64();
    std::string line(p, bytes);
    self->m_replyLines += line;
    // The last line of a reply: three digits and a blank.
    if (line.size() >= 4 && isdigit(static_cast<unsigned char>(line[0])) &&
        isdigit(static_cast<unsigned char>(line[1])) && isdigit(static_cast<unsigned char>(line[2])) &&
        line[3] == ' ')
    {
        const int code = std::atoi(line.substr(0, 3).c_str());
        self->m_nLastCode = code;
        if (code == 125 || code == 150)
            self->m_bStarted = true;
        std::string text = self->m_replyLines;
        // Every line ends in "\r\n". A NUL is the control connection's padding, no character of
        // the reply: kept, it would cut the reply text short where it stands.
        std::string normal;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == '\r' || text[i] == '\0')
                continue;
            if (text[i] == '\n')
                normal += "\r\n";
            else
                normal += text[i];
        }
        if (normal.empty() || normal.back() != '\n')
            normal += "\r\n";
        self->m_replies.push_back(CString(normal.c_str()));
        InternetSetLastResponseInfo(DWORD(code), CString(normal.c_str()));
        self->m_replyLines.clear();
    }
    return bytes;
}

size_t AFtpCurl::onWrite(char* p, size_t size, size_t n, void* pv)
{
    AFtpCurl* self = static_cast<AFtpCurl*>(pv);
    self->m_received.append(p, size * n);
    self->m_nQuietSince = GetTickCount64();
    return size * n;
}

size_t AFtpCurl::onRead(char* p, size_t size, size_t n, void* pv)
{
    AFtpCurl* self = static_cast<AFtpCurl*>(pv);
    const size_t room = size * n;
    if (self->m_nUploadLeft > 0)
    {
        const size_t k = std::min(room, self->m_nUploadLeft);
        std::memcpy(p, self->m_pUpload, k);
        self->m_pUpload += k;
        self->m_nUploadLeft -= k;
        self->m_nQuietSince = GetTickCount64();
        return k;
    }
    if (self->m_bUploadEnd)
        return 0;
    self->m_bPaused = true;
    return CURL_READFUNC_PAUSE;
}

int AFtpCurl::onProgress(void* pv, long long, long long, long long, long long)
{
    return static_cast<AFtpCurl*>(pv)->cancelled() ? 1 : 0;
}

int AFtpCurl::onDebug(void*, int type, char* data, size_t size, void* pv)
{
    AFtpCurl* self = static_cast<AFtpCurl*>(pv);
    const DWORD bytes = DWORD(size);
    switch (type)
    {
    case CURLINFO_TEXT:
        while (size > 0 && *data == ' ')
            ++data, --size;
        if (size > 7 && std::strncmp(data, "Trying ", 7) == 0)
        {
            const CString& host = self->m_options.host;
            self->status(INTERNET_STATUS_RESOLVING_NAME, host.GetString(), DWORD(host.GetLength() + 1));
            self->status(INTERNET_STATUS_NAME_RESOLVED, host.GetString(), DWORD(host.GetLength() + 1));
            self->status(INTERNET_STATUS_CONNECTING_TO_SERVER, host.GetString(), DWORD(host.GetLength() + 1));
        }
        else if (size > 13 && std::strncmp(data, "Connected to ", 13) == 0)
        {
            const CString& host = self->m_options.host;
            self->status(INTERNET_STATUS_CONNECTED_TO_SERVER, host.GetString(), DWORD(host.GetLength() + 1));
        }
        break;
    case CURLINFO_HEADER_OUT:
        self->status(INTERNET_STATUS_SENDING_REQUEST, nullptr, 0);
        self->status(INTERNET_STATUS_REQUEST_SENT, &bytes, sizeof bytes);
        break;
    case CURLINFO_HEADER_IN:
        self->status(INTERNET_STATUS_RECEIVING_RESPONSE, nullptr, 0);
        self->status(INTERNET_STATUS_RESPONSE_RECEIVED, &bytes, sizeof bytes);
        break;
    default:
        break;
    }
    return 0;
}
