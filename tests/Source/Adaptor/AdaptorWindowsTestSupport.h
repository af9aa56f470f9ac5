// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the script engine's windows: the test thread as the user-interface thread, the
// engine created with the workbench's window provider and the workbench's terminal font, scripts
// loaded and run through the engine's interface, and the waits that serve the interpreter's
// carried calls meanwhile. Used by the terminal's and the dialog window's tests.
#pragma once

#include "Adaptor/CAdaptorWindowProvider.h"
#include "Adaptor/CInputDialogWnd.h"
#include "Adaptor/CTerminalWnd.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"
#include "platform/ui/WindowTestSupport.h"

#include "ui/CFont.h"
#include "ui/SoundTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

class AdaptorWindowsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BasicSetWindowProvider(&CAdaptorWindowProvider::Instance());
        ASSERT_EQ(BasicCreateEngine(nullptr), 1);
        m_font.CreateFont(-12, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Courier New");
        BasicSetTerminalFont(m_font);
    }
    void TearDown() override
    {
        BasicDestroyEngine();
        BasicSetWindowProvider(nullptr);
        BasicSetTerminalFont(nullptr);
        AfxSetBeepHook(nullptr);
        UiTest::TearDown();
    }
    // Loads the lines, each ended by CR LF, and runs them.
    static void Start(std::initializer_list<std::string> lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        ASSERT_EQ(BasicLoadSource(text.c_str()), 1) << text;
        ASSERT_EQ(BasicRun(1, -1), 1);
    }
    static bool WaitUntil(const std::function<bool()>& done) { return AfxPumpTestEventsUntil(done, 60000); }
    static bool WaitForEnd()
    {
        return WaitUntil([] { return !BasicIsRunning(); });
    }
    // Runs the lines to their end.
    static void Run(std::initializer_list<std::string> lines)
    {
        Start(lines);
        ASSERT_TRUE(WaitForEnd());
    }
    static c_terminal& Terminal() { return BasicGetEngine()->GetTerminal(); }
    static c_input_dialog& Dialog() { return BasicGetEngine()->GetInputDialog(); }
    static bool WaitForInput()
    {
        return WaitUntil([] { return Terminal().IsInputMode() != 0; });
    }
    static CTerminalWnd* TerminalWnd()
    {
        return dynamic_cast<CTerminalWnd*>(CWnd::FromHandlePermanent(BasicGetTerminalWindow()));
    }
    static CInputDialogWnd* DialogWnd()
    {
        return dynamic_cast<CInputDialogWnd*>(CWnd::FromHandlePermanent(Dialog().GetWindow()));
    }
    static bool WaitForDialog()
    {
        return WaitUntil([] { return DialogWnd() && DialogWnd()->IsWindowVisible(); });
    }
    // The last line the terminal holds.
    static std::string LastLine() { return Terminal().GetLine(Terminal().GetLineCount() - 1); }

    CFont m_font;
};
