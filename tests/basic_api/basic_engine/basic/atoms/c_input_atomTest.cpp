// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of input with the headless terminal and a scripted user: the typed line is split at ","
// and ";" into the variables in order, each field stored as text typed by the user; a terminal
// closed while it waits, or a stop, stores what was typed and ends the run.
#include "basic/atoms/c_input_atom.h"

#include "basic/windows/c_terminal.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
class c_input_atomTest : public testing::Test
{
protected:
    c_input_atomTest() : hEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)), terminal(hEvent) {}
    ~c_input_atomTest() override { CloseHandle(hEvent); }

    // input "prompt"; names..., then after = 1 to show whether the run went on.
    void Input(const char* pszPrompt, std::vector<const char*> names)
    {
        Input(a, pszPrompt, std::move(names));
    }
    void Input(AdaptorAssembler& a, const char* pszPrompt, std::vector<const char*> names)
    {
        auto* pAtom = a.Statement(new c_input_atom(a.Table(), a.Stack(), terminal, hEvent, a.NextLine()));
        pAtom->SetPrompt(pszPrompt);
        for (const char* pszName : names)
            pAtom->AddVariable(pszName);
        a.Assign("after", a.Int(1));
    }
    // The user types the text and presses return.
    void Answer(const char* pszText)
    {
        terminal.SetHeadlessUser(
            [pszText](c_terminal& t)
            {
                t.Type(pszText);
                t.PressReturn();
            });
    }
    std::string Shown(const char* pszName) { return Shown(a, pszName); }
    static std::string Shown(AdaptorAssembler& a, const char* pszName)
    {
        BasicVariant value = a.Global(pszName);
        return std::string(value.GetString()) + ":" + std::to_string(value.GetType());
    }

    AdaptorAssembler a;
    HANDLE hEvent;
    c_terminal terminal;
};
} // namespace

TEST_F(c_input_atomTest, FieldsGoToTheVariablesInOrder)
{
    struct Row
    {
        const char* pszTyped;
        std::vector<std::string> expected; // a, b, c; each started as the string "old"
    };
    const Row rows[] = {
        {"1,2", {"1:1", "2:1", "old:0"}},   {"1,2;3,4", {"1:1", "2:1", "3:1"}},
        {"", {":0", "old:0", "old:0"}},     {"12abc;1.5;-3", {"12abc:0", "1.5:2", "-3:1"}},
        {" x ,,7", {" x :0", ":0", "7:1"}}, // not trimmed
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszTyped);
        AdaptorAssembler run;
        for (const char* pszName : {"a", "b", "c"})
            run.Assign(pszName, run.Str("old"));
        Input(run, "", {"a", "b", "c"});
        Answer(row.pszTyped);
        run.Run();
        EXPECT_EQ(Shown(run, "a"), row.expected[0]);
        EXPECT_EQ(Shown(run, "b"), row.expected[1]);
        EXPECT_EQ(Shown(run, "c"), row.expected[2]);
        EXPECT_TRUE(run.HasGlobal("after"));
    }
}

TEST_F(c_input_atomTest, PromptAndAnswerStayOnOneLine)
{
    Input("Name?", {"n"});
    Answer("Bob");
    a.Run();
    EXPECT_TRUE(terminal.IsVisible());
    terminal.PrintLine("next");
    EXPECT_STREQ(terminal.GetLine(1), "Name?Bob");
    EXPECT_STREQ(terminal.GetLine(2), "next");
    EXPECT_EQ(a.Text("n"), "Bob");
}

TEST_F(c_input_atomTest, ClosingTheTerminalStoresWhatWasTypedAndEndsTheRun)
{
    Input("", {"n"});
    terminal.SetHeadlessUser(
        [](c_terminal& t)
        {
            t.Type("5");
            t.Close();
        });
    a.Run();
    EXPECT_EQ(Shown("n"), "5:1");
    EXPECT_FALSE(a.HasGlobal("after"));
    EXPECT_FALSE(terminal.IsVisible());
}

TEST_F(c_input_atomTest, AStopReleasesTheWaitAndEndsTheRun)
{
    Input("", {"n"});
    terminal.SetHeadlessUser(
        [this](c_terminal&)
        {
            a.RequestStop(); // as the engine's stop does: the flag, then the I/O event
            SetEvent(hEvent);
        });
    a.Run();
    EXPECT_FALSE(a.HasGlobal("after"));
}

TEST(c_input_atomSplitTest, SurplusFieldsAreNotSplit)
{
    EXPECT_EQ(c_input_atom::SplitFields("1,2,3,4", 3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(c_input_atom::SplitFields("a;b", 5), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(c_input_atom::SplitFields("a", 0).empty());
}
