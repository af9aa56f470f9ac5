// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: AFtpCurl, one FTP control connection over libcurl (loaded by its library name with
// the first connection), below CFtpConnection, CInternetFile and CFtpFileFind. Every request
// runs on the calling thread in a loop that waits at most 100 ms at a time, so the session's
// cancel check ends it within that time, connect included. The connect time-out bounds the
// connect with greeting and login, the receive time-out each reply; a running transfer ends with
// ERROR_INTERNET_TIMEOUT once nothing moved for the receive time-out (the send time-out for an
// upload) within one call, read on the tick count (so a test clock steers it). The control
// connection stays open between requests (libcurl's connection cache of the one multi handle).
//
// Requests name remote paths absolutely ("/docs/a.txt"); the URL is built as
// "ftp://<host>:<port>/%2F<path>" so that libcurl changes to "/" first and then to the folder
// (one CWD), whatever folder the login started in. Commands (CWD, MKD, RMD, DELE, RNFR/RNTO,
// PWD) go as libcurl "quote" commands of a request without a transfer.
#pragma once

#include "Ftp/WinInet.h"

#include "core/CString.h"

#include <string>
#include <vector>

class CInternetSession;

class AFtpCurl
{
public:
    struct Options
    {
        CString host;
        INTERNET_PORT port = INTERNET_DEFAULT_FTP_PORT;
        CString user;
        CString password;
        bool passive = true;        // EPSV, then PASV; else EPRT, then PORT
        bool tls = false;           // explicit TLS (AUTH TLS) on control and data connections
        CString trustedAuthorities; // a PEM file trusted besides the system's store; may be empty
        DWORD connectMs = 30000;
        DWORD receiveMs = 30000;
        DWORD sendMs = 30000;
        CString agent;
    };

    enum Kind
    {
        kCommands, // quote commands only, no transfer
        kListing,  // the folder's listing (MLSD when command is "MLSD", else LIST)
        kDownload, // RETR
        kUpload,   // STOR
    };

    struct Request
    {
        Kind kind = kCommands;
        CString path;                  // remote path of the folder or file (absolute)
        CString command;               // kListing: "MLSD" or empty for LIST
        std::vector<CString> commands; // kCommands: sent in order; the first failure ends them
        bool ascii = false;            // transfers of type A instead of I
    };

    AFtpCurl(CInternetSession* pSession, const Options& options);
    ~AFtpCurl();
    AFtpCurl(const AFtpCurl&) = delete;
    AFtpCurl& operator=(const AFtpCurl&) = delete;

    // FALSE, with the reason, when libcurl cannot be loaded.
    static BOOL IsAvailable(CString& error);

    // Runs a request without a transfer, or a listing or a download into *pData, to its end.
    // Returns 0 or the ERROR_INTERNET_ code of the failure.
    DWORD Run(const Request& request, std::string* pData = nullptr);

    // Streaming transfers. Start returns once the server has accepted the transfer (or it
    // failed or ended). Read moves up to nMax received bytes into out, waiting for data;
    // Write hands bytes to an upload and waits until libcurl has taken them into its buffer
    // (it sends them on within the next Write or Finish); Finish ends the transfer: an upload
    // waits for the server's final reply, an unfinished download is broken off.
    DWORD Start(const Request& request);
    DWORD Read(std::string& out, size_t nMax);
    DWORD Write(const void* pData, size_t nSize);
    DWORD Finish();
    // Breaks the running transfer off (libcurl closes its connection; the next request makes
    // a new one and logs in again).
    void Abort();
    BOOL IsBusy() const { return m_bActive; }

    // The folder the login started in ("/" when the server named none).
    CString GetEntryPath() const;
    // The code and lines of the server's last complete reply, and every reply of the last
    // request in order.
    int GetLastReplyCode() const { return m_nLastCode; }
    const std::vector<CString>& GetReplies() const { return m_replies; }
    const Options& GetOptions() const { return m_options; }

private:
    struct Handles;
    void prepare(const Request& request);
    DWORD drive(int until);
    DWORD finishActive(int result);
    bool cancelled() const;
    // How long a running transfer may move nothing: the receive or, for an upload, the send
    // time-out.
    DWORD transferTimeout() const;

    static size_t onHeader(char* p, size_t size, size_t n, void* self);
    static size_t onWrite(char* p, size_t size, size_t n, void* self);
    static size_t onRead(char* p, size_t size, size_t n, void* self);
    static int onProgress(void* self, long long, long long, long long, long long);
    static int onDebug(void* handle, int type, char* data, size_t size, void* self);
    void status(DWORD dwStatus, const void* pInfo, DWORD dwLength);

    CInternetSession* m_pSession;
    Options m_options;
    Handles* m_pHandles;
    Kind m_kind = kCommands;
    bool m_bActive = false;  // a request is in the multi handle
    bool m_bDone = false;    // the request in it has ended
    bool m_bStarted = false; // the server said 125 or 150 for the transfer
    bool m_bPaused = false;  // an upload waits for data
    bool m_bUploadEnd = false;
    DWORD m_dwResult = 0;
    ULONGLONG m_nQuietSince = 0; // tick of the last byte or reply line, or of the wait's start
    std::string m_received;      // downloads and listings: bytes not yet read
    size_t m_nReceivedPos = 0;
    // The bytes of Write's block that libcurl has not taken yet: the caller's own memory, set
    // only while Write waits.
    const char* m_pUpload = nullptr;
    size_t m_nUploadLeft = 0;
    std::string m_replyLines; // lines of the reply being received
    int m_nLastCode = 0;
    std::vector<CString> m_replies;
};
