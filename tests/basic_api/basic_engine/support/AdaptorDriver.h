// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: AdaptorDriver compiles an Adaptor script with the engine's
// parser and runs it synchronously on the test's thread with the engine's headless terminal,
// while it plays the host: it records the compile and run-time errors (line and text) and the
// lines the script printed, and answers input statements from a scripted list.
#pragma once

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine.h"
#include "basic/c_engine_notifier.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class AdaptorDriver : public c_engine_notifier
{
public:
    struct Error
    {
        int32_t nLine;
        std::string text;
        bool operator==(const Error&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Error& error)
        {
            return out << error.nLine << ": " << error.text;
        }
    };

    AdaptorDriver();
    ~AdaptorDriver() override;

    c_engine& Engine() { return m_engine; }
    c_atom_table& Table() { return m_table; }

    // Compiles the text; on failure the program is discarded (nothing runnable is left).
    bool Compile(const char* pszText);
    // Compiles and, when that worked, runs the script to its end. False when the compile failed.
    bool Run(const char* pszText);
    // The answers typed to the input statements, one per statement, in order.
    void SetAnswers(std::vector<std::string> answers) { m_answers = std::move(answers); }

    const std::vector<Error>& Errors() const { return m_errors; }
    // The printed lines, without the terminal's empty first and current line.
    std::vector<std::string> Printed() const;

    void PostToHost(UINT, WPARAM, LPARAM) override {}
    void ReportError(const char* pszText, int32_t nLine) override;
    bool IsStopRequested() const override { return false; }
    void Beep(int32_t, int32_t) override {}

private:
    c_engine m_engine;
    c_call_stack m_callStack;
    c_atom_table m_table;
    std::vector<Error> m_errors;
    std::vector<std::string> m_answers;
    size_t m_nAnswer = 0;
};
