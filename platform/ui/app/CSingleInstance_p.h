// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: CSingleInstancePrivate, the Qt side of CSingleInstance: the local server
// of the first instance and the reading of what later starts send. Used by CSingleInstance.cpp.
#pragma once

#include "ui/CSingleInstance.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

class CSingleInstancePrivate
{
public:
    ~CSingleInstancePrivate();

    enum class Reading
    {
        More,  // the message is not whole yet
        Whole, // folder and words are filled
        Drop,  // the message breaks the layout or a limit
    };

    // Takes the connections waiting at the server and reads each on its own.
    void AcceptPending();
    // Adds what a connection has sent so far to buffer and looks whether the message is whole.
    static Reading ReadFrom(QLocalSocket* socket, QByteArray& buffer, CString& folder,
                            std::vector<CString>& words);
    // Splits a whole message into the folder and the words; false when it is malformed.
    static bool Parse(const QByteArray& payload, CString& folder, std::vector<CString>& words);

    std::unique_ptr<QLocalServer> server;
    CSingleInstance::RECEIVER receiver;
};
