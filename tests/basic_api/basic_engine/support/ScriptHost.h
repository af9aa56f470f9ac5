// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: ScriptHost plays the workbench around the flat function
// interface. It makes the test thread the user-interface thread, creates the engine with a
// headless host window of the offscreen platform that records messages 1025 (line and text of
// the record, which it frees), 1026 (the line) and 1027, registers the window layer's PostMessage
// as the post procedure, and plays the user of the headless terminal and form.
#pragma once

#include "basic/BasicApi.h"

#include "core/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class c_engine;
class c_input_dialog;
class c_terminal;

class ScriptHost
{
public:
    // One message as the host window received it.
    struct Message
    {
        UINT nMessage;
        int32_t nLine;    // 1025: the record's line; 1026: wParam; else 0
        std::string text; // 1025: the record's text
        bool operator==(const Message&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Message& m)
        {
            return out << m.nMessage << "(" << m.nLine << (m.text.empty() ? "" : ", " + m.text) << ")";
        }
    };

    // The engine is created (BasicCreateEngine must give 1) with the host window set.
    ScriptHost();
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    HWND Window() const;
    c_engine& Engine() const;

    // The answers typed to the input statements, one per statement, in order; the user presses
    // return after each. Without answers set (or once they are used up) the user answers nothing.
    void SetAnswers(std::vector<std::string> answers);
    // The form's user; null: nobody answers it.
    void SetDialogUser(std::function<void(c_input_dialog&)> user);

    // Runs the window's events until the count of messages nMessage reaches nCount (or a minute
    // passes, the guard against a test that would hang); true when it did.
    bool PumpUntil(UINT nMessage, int nCount);
    // Runs the events that are due now.
    void Pump();
    // BasicLoadSource, then BasicRun(1, -1), then the events until 1027.
    bool RunToEnd(const char* pszText);

    const std::vector<Message>& Messages() const;
    void ClearMessages();
    int Count(UINT nMessage) const;
    // The 1025 messages and the lines of the 1026 messages.
    std::vector<Message> Errors() const;
    std::vector<int32_t> Halts() const;
    // The printed lines, without the terminal's empty first line.
    std::vector<std::string> Printed() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
