// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSingleInstance, the channel through which a later start of the program hands its
// command line to the instance already running: a local socket that the first instance listens
// on. The program's single-instance guard decides which start is the first (with a named
// mutex) and uses this to pass the words on. No Qt.
//
// Where: the user's runtime folder, $XDG_RUNTIME_DIR/tarvik or /tmp/tarvik-<uid> (mode 0700 and
// owned by the user, or refused), socket file "<name>-<uid>.socket"; bytes of the name outside
// [A-Za-z0-9._-] are written as %XX, and a long name is cut and ends in a hash.
//
// What one start sends (then it closes the connection):
//   offset 0  uint32 little-endian   n, the number of bytes that follow (at most kMaxBytes)
//   offset 4  n bytes                the sender's working folder, then each word, every one
//                                    followed by a 0 byte (at most kMaxWords words)
// The receiver takes the words as data: a message that is too long, does not end in a 0 byte,
// holds too many words or does not arrive whole within kReceiveTimeout ms is dropped.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CSingleInstancePrivate;

class CSingleInstance
{
public:
    static constexpr DWORD kMaxBytes = 64 * 1024;
    static constexpr int kMaxWords = 256;
    static constexpr DWORD kReceiveTimeout = 5000;

    // Receives one start's words and the working folder they were given in (relative paths
    // among the words are relative to it).
    typedef std::function<void(const CString& strFolder, const std::vector<CString>& words)> RECEIVER;

    CSingleInstance();
    // Stops listening.
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // Listens under lpszName as the first instance; what later starts send arrives at receiver on
    // the user-interface thread, one call per start, while the program handles its events. A
    // socket file left behind by an instance that ended is replaced, so the caller must know that
    // no other instance runs (it holds the name's mutex). FALSE with the last error set when the
    // runtime folder is unusable or the socket cannot be made. The receiver must not close or
    // destroy this object. User-interface thread.
    BOOL Listen(LPCTSTR lpszName, RECEIVER receiver);
    // Stops listening and removes the socket file; nothing when not listening.
    void Close();
    BOOL IsListening() const;

    // Hands words (and the current working folder) to the instance listening under lpszName.
    // It may still be starting: connecting is tried again until dwTimeout ms have passed. FALSE
    // (last error set) when none listens by then, or the words pass the limits above. Returns
    // once the words are handed to the system; it does not wait for the receiver to read them.
    // User-interface thread.
    static BOOL Send(LPCTSTR lpszName, const std::vector<CString>& words, DWORD dwTimeout);

    // The socket file for a name, empty when the runtime folder is unusable (last error set).
    static CString GetSocketPath(LPCTSTR lpszName);

private:
    std::unique_ptr<CSingleInstancePrivate> d;
};
