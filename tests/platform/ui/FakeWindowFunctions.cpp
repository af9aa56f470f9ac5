// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the handle-based window functions; see FakeWindowFunctions.h.
#include "FakeWindowFunctions.h"

#include "ui/WindowFunctions.h"

#include <set>

namespace tarvik::test
{
namespace
{
// These globals last for the whole process, so one test's messages, handler and keys reach the
// next unless ResetFakeWindowFunctions runs between them.
std::vector<FakeMessage> g_messages;
std::function<LRESULT(const FakeMessage&)> g_sendHandler;
std::set<int> g_keysDown;
// Only its address matters, as a unique handle that is not null; the value is not used.
int g_window;
} // namespace

std::vector<FakeMessage>& FakeMessages()
{
    return g_messages;
}

void SetFakeSendHandler(std::function<LRESULT(const FakeMessage&)> handler)
{
    g_sendHandler = std::move(handler);
}

void SetFakeKeyDown(int nVirtKey, bool bDown)
{
    if (bDown)
        g_keysDown.insert(nVirtKey);
    else
        g_keysDown.erase(nVirtKey);
}

void ResetFakeWindowFunctions()
{
    g_messages.clear();
    g_sendHandler = nullptr;
    g_keysDown.clear();
}

HWND FakeWindow()
{
    return reinterpret_cast<HWND>(&g_window);
}
} // namespace tarvik::test

using namespace tarvik::test;

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd != FakeWindow())
        return 0;
    FakeMessage sent{hWnd, message, wParam, lParam, false};
    // The message is recorded before the handler runs, so a handler already finds it in the list.
    // It receives the local copy, which stays valid even if a nested SendMessage makes the vector
    // grow.
    g_messages.push_back(sent);
    return g_sendHandler ? g_sendHandler(sent) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd != FakeWindow())
        return FALSE;
    // Posted messages are only recorded; they never reach the handler.
    g_messages.push_back({hWnd, message, wParam, lParam, true});
    return TRUE;
}

BOOL PostThreadMessage(DWORD, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

BOOL IsWindow(HWND hWnd)
{
    return hWnd == FakeWindow();
}

SHORT GetKeyState(int nVirtKey)
{
    // The high bit means down, which makes the SHORT negative.
    return g_keysDown.count(nVirtKey) != 0 ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int nVirtKey)
{
    return GetKeyState(nVirtKey);
}
