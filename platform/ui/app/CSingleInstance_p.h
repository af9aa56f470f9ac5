// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: CSingleInstancePrivate, the listening side of CSingleInstance: the local
// socket of the first instance, watched by the event loop, and the reading of what later starts
// send. Used by CSingleInstance.cpp.
#pragma once

#include "ui/CSingleInstance.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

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

    // Takes the connections waiting at the listening socket and reads each on its own.
    void AcceptPending();
    // Looks whether what a connection has sent so far (buffer) is a whole message.
    static Reading ReadFrom(const std::string& buffer, CString& folder, std::vector<CString>& words);
    // Splits a whole message into the folder and the words; false when it is malformed.
    static bool Parse(const char* payload, size_t size, CString& folder, std::vector<CString>& words);

    int listener = -1; // the listening socket, -1 when not listening
    std::string path;  // its file
    // Parent of the listener's watch and of every open connection's watch and timer: they go
    // with it when listening stops.
    std::unique_ptr<QObject> context;
    QSocketNotifier* accepting = nullptr;
    CSingleInstance::RECEIVER receiver;
};
