// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the window-layer tests: a fixture that makes the test thread the
// user-interface thread and destroys what a test left open, and a window that records the
// messages it receives. Uses only the public platform interface.
#pragma once

#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class UiTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(AfxInitUiForTests()); }
    void TearDown() override
    {
        std::vector<HWND> left;
        EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL
            {
                reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&left));
        for (HWND hWnd : left)
        {
            if (IsWindow(hWnd))
                DestroyWindow(hWnd);
        }
        // Deleted widgets and queued messages of this test go before the next one starts.
        AfxPumpTestEvents(1);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }
};

// The first top-level window whose caption is the text; null when there is none. Any thread.
inline HWND FindTopLevelWindow(const char* pszCaption)
{
    struct Search
    {
        const char* pszCaption;
        HWND hFound;
    } search{pszCaption, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL
        {
            auto* pSearch = reinterpret_cast<Search*>(lParam);
            char caption[256] = {};
            GetWindowText(hWnd, caption, sizeof caption);
            if (std::string(caption) != pSearch->pszCaption)
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

// One message as a window received it.
struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A window that records every message reaching its window procedure, then handles it as CWnd
// does. Filter: messages that are recorded (all when empty).
class CRecorderWnd : public CWnd
{
public:
    std::vector<Received> received;
    std::vector<UINT> only;

    // From now on records only these messages (all when empty), starting with an empty record.
    void Watch(std::vector<UINT> messages)
    {
        only = std::move(messages);
        received.clear();
    }
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> result;
        for (const Received& r : received)
            result.push_back(r.message);
        return result;
    }
    int Count(UINT message) const
    {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [message](const Received& r) { return r.message == message; }));
    }
    const Received* Last(UINT message) const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
        {
            if (it->message == message)
                return &*it;
        }
        return nullptr;
    }
    // A child window of the test's own class at a client rectangle of the parent.
    BOOL CreateChild(CWnd* pParent, const RECT& rect, UINT nID, DWORD dwStyle = WS_VISIBLE,
                     DWORD dwExStyle = 0)
    {
        return CreateEx(dwExStyle, AfxRegisterWndClass(CS_DBLCLKS), "", dwStyle | WS_CHILD, rect, pParent,
                        nID);
    }
    BOOL CreateTop(int cx, int cy, DWORD dwStyle = WS_OVERLAPPEDWINDOW)
    {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Test", dwStyle, 10, 10, cx, cy, nullptr,
                        nullptr);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (only.empty() || std::find(only.begin(), only.end(), message) != only.end())
            received.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
