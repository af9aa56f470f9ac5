// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the terminal's state: the 256 line slots, the typed text kept on its prompt's line,
// typing outside input mode, and the I/O event set on return and on close.
#include "basic/windows/c_terminal.h"

#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>

TEST(c_terminalTest, TheSlotsFillAndThenDropTheOldestLine)
{
    c_terminal terminal(nullptr);
    for (int n = 1; n <= 255; ++n)
        terminal.PrintLine(std::to_string(n).c_str());
    EXPECT_EQ(terminal.GetLineCount(), 256);
    EXPECT_STREQ(terminal.GetLine(1), "1");
    terminal.PrintLine("256");
    EXPECT_EQ(terminal.GetLineCount(), 256);
    EXPECT_STREQ(terminal.GetLine(0), "1") << "the first printed line moved into slot 0";
    EXPECT_STREQ(terminal.GetLine(255), "256");
    terminal.PrintLine("257");
    EXPECT_STREQ(terminal.GetLine(0), "2");
    EXPECT_STREQ(terminal.GetLine(255), "257");
    terminal.PrintLine("");
    EXPECT_STREQ(terminal.GetLine(255), "");
}

TEST(c_terminalTest, InputEndsOnReturnOrCloseAndSetsTheEvent)
{
    HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    c_terminal terminal(hEvent);
    terminal.Type("ignored");
    terminal.PressReturn();
    EXPECT_STREQ(terminal.GetInputText(), "") << "typing outside input mode changes nothing";
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_TIMEOUT));

    terminal.Show();
    terminal.PrintLine("Name?");
    terminal.BeginInput();
    terminal.Type("Bob");
    EXPECT_EQ(terminal.GetCaretColumn(), 3);
    terminal.PressReturn();
    EXPECT_EQ(terminal.IsInputMode(), 0);
    EXPECT_EQ(terminal.GetCaretColumn(), 0);
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_STREQ(terminal.GetInputText(), "Bob");

    ResetEvent(hEvent);
    terminal.Close();
    EXPECT_EQ(terminal.IsOpen(), 0);
    EXPECT_FALSE(terminal.IsVisible());
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    terminal.Show();
    EXPECT_EQ(terminal.IsOpen(), 1) << "the next print opens it again";
    CloseHandle(hEvent);
}
