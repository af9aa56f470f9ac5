// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the numbers of the Internet classes (session options, transfer types, access
// modes, status codes, error codes) and InternetGetLastResponseInfo, the server's last reply on
// the calling thread. Used by CInternetSession, CFtpConnection, CFtpFileFind, CInternetFile and
// by the FTP browser's transfer and session code.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

typedef WORD INTERNET_PORT;

// Session options (CInternetSession::SetOption), in milliseconds.
enum : DWORD
{
    INTERNET_OPTION_CONNECT_TIMEOUT = 2,
    INTERNET_OPTION_CONNECT_RETRIES = 3,
    INTERNET_OPTION_SEND_TIMEOUT = 5,
    INTERNET_OPTION_RECEIVE_TIMEOUT = 6,
};

enum : DWORD
{
    PRE_CONFIG_INTERNET_ACCESS = 0,
    INTERNET_OPEN_TYPE_DIRECT = 1,
    INTERNET_DEFAULT_FTP_PORT = 21,
    INTERNET_FLAG_RELOAD = 0x80000000u,
};

// CFtpConnection::OpenFile: access and transfer type.
#ifndef GENERIC_READ
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#endif
enum : DWORD
{
    FTP_TRANSFER_TYPE_ASCII = 1,
    FTP_TRANSFER_TYPE_BINARY = 2,
};

// Status codes given to CInternetSession::OnStatusCallback.
enum : DWORD
{
    INTERNET_STATUS_RESOLVING_NAME = 10,
    INTERNET_STATUS_NAME_RESOLVED = 11,
    INTERNET_STATUS_CONNECTING_TO_SERVER = 20,
    INTERNET_STATUS_CONNECTED_TO_SERVER = 21,
    INTERNET_STATUS_SENDING_REQUEST = 30,
    INTERNET_STATUS_REQUEST_SENT = 31,
    INTERNET_STATUS_RECEIVING_RESPONSE = 40,
    INTERNET_STATUS_RESPONSE_RECEIVED = 41,
    INTERNET_STATUS_CLOSING_CONNECTION = 50,
    INTERNET_STATUS_CONNECTION_CLOSED = 51,
    INTERNET_STATUS_HANDLE_CREATED = 60,
    INTERNET_STATUS_HANDLE_CLOSING = 70,
    INTERNET_STATUS_REQUEST_COMPLETE = 100,
    INTERNET_STATUS_REDIRECT = 110,
    INTERNET_STATUS_STATE_CHANGE = 200,
};

// Error codes of CInternetException and of GetLastError after a failed call.
enum : DWORD
{
    ERROR_INTERNET_TIMEOUT = 12002,
    ERROR_INTERNET_EXTENDED_ERROR = 12003, // the server refused; its reply is the last response
    ERROR_INTERNET_INTERNAL_ERROR = 12004,
    ERROR_INTERNET_INVALID_URL = 12005,
    ERROR_INTERNET_NAME_NOT_RESOLVED = 12007,
    ERROR_INTERNET_LOGIN_FAILURE = 12015,
    ERROR_INTERNET_INCORRECT_PASSWORD = 12014,
    ERROR_INTERNET_OPERATION_CANCELLED = 12017,
    ERROR_INTERNET_CANNOT_CONNECT = 12029,
    ERROR_INTERNET_CONNECTION_ABORTED = 12030,
    ERROR_INTERNET_CONNECTION_RESET = 12031,
    ERROR_INTERNET_INVALID_CA = 12045,
    ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157,
    ERROR_FTP_TRANSFER_IN_PROGRESS = 12110,
};

// AfxParseURL: the service types it tells apart.
enum : DWORD
{
    AFX_INET_SERVICE_FTP = 1,
    AFX_INET_SERVICE_HTTP = 3,
    AFX_INET_SERVICE_HTTPS = 0x1007,
    AFX_INET_SERVICE_UNK = 0x1000,
    AFX_INET_SERVICE_FTPS = 0x1010, // ftp with explicit TLS (our own, for "ftps://")
};

// Splits "scheme://[user[:password]@]host[:port][/path]" into its service type, host, object path
// (from the first "/" after the host, "/" when there is none) and port (the scheme's own when the
// URL names none). FALSE (outputs unchanged) without "://", with an unknown scheme's host empty,
// or with a port that is no number from 1 to 65535.
BOOL AfxParseURL(LPCTSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject,
                 INTERNET_PORT& nPort);

// The reply of the server to the last FTP command that the calling thread sent, all its lines,
// each ending in "\r\n"; *lpdwError gets the reply's three-digit code (0 when there was none).
// Returns FALSE with ERROR_INSUFFICIENT_BUFFER and the length needed (without the terminating
// zero) in *lpdwBufferLength when the buffer is too small.
BOOL InternetGetLastResponseInfo(LPDWORD lpdwError, LPTSTR lpszBuffer, LPDWORD lpdwBufferLength);
// Kept by the FTP client for the thread that made the call: the reply just received.
void InternetSetLastResponseInfo(DWORD dwCode, const char* lpszText);
