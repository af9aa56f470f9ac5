// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: the recording host window and the headless users.
#include "basic_api/basic_engine/support/ScriptHost.h"

#include "basic/c_engine.h"
#include "basic/c_engine_notifier.h"

#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Collects what the engine posts into a list the test can query. Posted messages wait in the queue
// until the test pumps events; only then does the window procedure append them to the list that
// Count, Errors and Halts filter, so pump before looking. Printed bypasses the queue and reads the
// engine's terminal directly. The window is made before the engine is given its handle and
// outlives the engine on the way down.
constexpr DWORD kGuard = 60000;

class CHostWnd : public CWnd
{
public:
    std::vector<ScriptHost::Message> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // wParam carries a pointer to a heap record that this window owns on arrival. The text is
        // copied into the list first, since the record is freed right after.
        if (message == c_engine_notifier::kErrorMessage)
        {
            auto* pRecord = reinterpret_cast<BasicErrorRecord*>(wParam);
            received.push_back({message, pRecord->nLine, pRecord->szText});
            std::free(pRecord);
            return 0;
        }
        if (message == c_engine_notifier::kHaltedMessage)
        {
            received.push_back({message, static_cast<int32_t>(wParam), {}});
            return 0;
        }
        if (message == c_engine_notifier::kFinishedMessage)
        {
            received.push_back({message, 0, {}});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

struct ScriptHost::Private
{
    CHostWnd window;
    std::vector<std::string> answers;
    size_t nAnswer = 0;
};

ScriptHost::ScriptHost() : d(std::make_unique<Private>())
{
    AfxInitUiForTests();
    d->window.CreateEx(0, AfxRegisterWndClass(0), "Script host", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                       nullptr, nullptr);
    // Set before the engine is created, so its messages have a route from the start. PostMessage
    // only queues them, so the window sees them at the next pump.
    BasicSetPostProc([](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL
                     { return ::PostMessage(hWnd, message, wParam, lParam); });
    BasicCreateEngine(nullptr);
    BasicSetHostWindow(d->window.GetSafeHwnd());
    Engine().GetTerminal().SetHeadlessUser(
        [this](c_terminal& terminal)
        {
            // A user who has no answer left never presses return.
            if (d->nAnswer >= d->answers.size())
                return;
            terminal.Type(d->answers[d->nAnswer++].c_str());
            terminal.PressReturn();
        });
}

ScriptHost::~ScriptHost()
{
    // The engine goes first, while the window and the post procedure still exist to take its last
    // messages.
    BasicDestroyEngine();
    // What the engine posted last is freed by the window before it goes.
    Pump();
    d->window.DestroyWindow();
    BasicSetPostProc(nullptr);
}

HWND ScriptHost::Window() const
{
    return d->window.GetSafeHwnd();
}

c_engine& ScriptHost::Engine() const
{
    // Looked up on every call, so the reference is good only as long as the engine lives.
    return *BasicGetEngine();
}

void ScriptHost::SetAnswers(std::vector<std::string> answers)
{
    d->answers = std::move(answers);
    // A new list is used from its first answer, however far the old one had got.
    d->nAnswer = 0;
}

void ScriptHost::SetDialogUser(std::function<void(c_input_dialog&)> user)
{
    Engine().GetInputDialog().SetHeadlessUser(std::move(user));
}

bool ScriptHost::PumpUntil(UINT nMessage, int nCount)
{
    // Counts all messages of this kind since the last ClearMessages, not just new ones; if enough
    // are already there, the condition holds from the outset.
    return AfxPumpTestEventsUntil([&] { return Count(nMessage) >= nCount; }, kGuard) != FALSE;
}

void ScriptHost::Pump()
{
    MSG msg;
    // PeekMessage returns false on an empty queue instead of waiting, which ends the loop.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
}

bool ScriptHost::RunToEnd(const char* pszText)
{
    // Taken before the run so that earlier finishes do not count: with 2 already recorded, the
    // wait is for the third.
    const int nFinished = Count(c_engine_notifier::kFinishedMessage);
    // A failed load skips BasicRun. False is also the result when the run starts but does not
    // finish within the guard time.
    if (!BasicLoadSource(pszText) || !BasicRun(1, -1))
        return false;
    return PumpUntil(c_engine_notifier::kFinishedMessage, nFinished + 1);
}

const std::vector<ScriptHost::Message>& ScriptHost::Messages() const
{
    return d->window.received;
}

void ScriptHost::ClearMessages()
{
    d->window.received.clear();
}

int ScriptHost::Count(UINT nMessage) const
{
    return static_cast<int>(std::count_if(d->window.received.begin(), d->window.received.end(),
                                          [nMessage](const Message& m) { return m.nMessage == nMessage; }));
}

std::vector<ScriptHost::Message> ScriptHost::Errors() const
{
    std::vector<Message> errors;
    for (const Message& m : d->window.received)
        if (m.nMessage == c_engine_notifier::kErrorMessage)
            errors.push_back(m);
    return errors;
}

std::vector<int32_t> ScriptHost::Halts() const
{
    std::vector<int32_t> lines;
    for (const Message& m : d->window.received)
        if (m.nMessage == c_engine_notifier::kHaltedMessage)
            lines.push_back(m.nLine);
    return lines;
}

std::vector<std::string> ScriptHost::Printed() const
{
    std::vector<std::string> lines;
    c_terminal& terminal = Engine().GetTerminal();
    for (int32_t i = 1; i < terminal.GetLineCount(); ++i)
        lines.emplace_back(terminal.GetLine(i));
    return lines;
}
