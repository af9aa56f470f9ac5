// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_engine, the one engine object behind the flat function interface
// (BasicApi.h). It owns the source reader with the loaded script, the token record, the
// registries of named constants and extension functions, the host object table and the host
// window that will receive the engine's notifications, the terminal and the form of the dialog
// statement with the manual-reset I/O event through which they hand the user's answers over.
//
// So far the engine reads a loaded script token by token and checks declared names; there is no
// parser, program or interpreter thread yet, so nothing is ever run or posted to the host window.
#pragma once

#include "basic/c_source_reader.h"
#include "basic/c_token.h"
#include "basic/extensions/c_const_table.h"
#include "basic/extensions/c_ext_func_table.h"
#include "basic/objects/cobject.h"
#include "basic/windows/c_input_dialog.h"
#include "basic/windows/c_terminal.h"

#include "core/WinTypes.h"

#include <functional>

class c_engine
{
public:
    // Registers the built-in constants TRUE, FALSE and pi and the 33 built-in functions with their
    // argument counts and procedures (math_extensions, string_extensions, cast_extensions).
    c_engine();
    c_engine(const c_engine&) = delete;
    c_engine& operator=(const c_engine&) = delete;
    // Deletes the host objects with the object table, the terminal, the form and the I/O event.
    ~c_engine();

    // ---- Registration; every name compares without regard to letter case ----
    // Refused (0) when the name is already a constant, an extension function or a host object.
    int AddConstant(const BasicVariant& value);
    int AddIntegerConstant(const char* pszName, int32_t nValue);
    int AddFloatingConstant(const char* pszName, double dValue);
    // Refused (0) for a missing name, a taken name (as above) or one longer than 64 characters;
    // an argument count below -1 is stored as -1 (any number).
    int AddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc);

    // ---- Name questions ----
    int IsConstant(const char* pszName) { return m_constants.Find(pszName); }
    int IsExtensionFunction(const char* pszName) { return m_functions.Find(pszName); }
    int IsHostObject(const char* pszName) { return m_objectTable.HasChild(pszName); }
    // 1 when a script may declare the name (a variable, a sub, a function, an argument). Else 0,
    // after one message through ReportError at the reader's line, the first that applies of:
    // "identifier '%s' contains invalid characters." (only ASCII letters, digits, "_" and "$"
    // may appear), "attempt to redeclare function '%s'.", "attempt to redeclare object '%s'.",
    // "attempt to use reserved word '%s' as identifier." (the word in lower case) and
    // "attempt to use type '%s' as identifier." (string, integer, floating). Constants are not
    // checked: a variable may be named TRUE.
    int CheckIdentifier(const char* pszName);

    // ---- Errors ----
    // Where the engine's compile messages go: the line (-1 for none) and the message text.
    using ErrorReport = std::function<void(int32_t nLine, const char* pszText)>;
    void SetErrorReport(ErrorReport report) { m_errorReport = std::move(report); }
    // Reports a message. Line -1 stands for the reader's current line (the line of the token
    // just read), -2 for no line, which is reported as -1. Without a report set nothing happens.
    void ReportError(const char* pszText, int32_t nLine);

    // ---- Source and tokens ----
    // Takes a copy of the script's text into the reader (at its start) and clears the token
    // record, so the first token is read as if it followed a line end.
    void SetSource(const char* pszSource);
    bool HasSource() const { return m_reader.GetLength() > 0; }
    c_source_reader& GetReader() { return m_reader; }
    // The token record that NextToken fills.
    c_token& GetToken() { return m_token; }
    int32_t NextToken() { return m_token.NextToken(m_reader); }
    const char* ShowToken() { return m_token.ShowToken(); }

    c_const_table& GetConstants() { return m_constants; }
    c_ext_func_table& GetFunctions() { return m_functions; }
    cobject* GetObjectTable() { return &m_objectTable; }

    // The console of print, input and cls, the form of dialog, and the manual-reset event they
    // set when the user has answered (created with the engine, not signalled).
    c_terminal& GetTerminal() { return m_terminal; }
    c_input_dialog& GetInputDialog() { return m_inputDialog; }
    HANDLE GetIoEvent() const { return m_hIoEvent; }

    // The window that receives the engine's notifications; null for none.
    void SetHostWindow(HWND hWnd) { m_hHostWindow = hWnd; }
    HWND GetHostWindow() const { return m_hHostWindow; }

    // Ends a running script. Without an interpreter no script ever runs, so there is nothing to
    // end yet.
    void Stop() {}

    // The number of built-in functions registered at construction.
    static constexpr int kBuiltinFunctionCount = 33;

private:
    int IsNameTaken(const char* pszName);

    HANDLE m_hIoEvent; // first: the terminal and the form are given it
    c_terminal m_terminal;
    c_input_dialog m_inputDialog;
    c_source_reader m_reader;
    c_const_table m_constants;
    c_ext_func_table m_functions;
    cobject m_objectTable;
    c_token m_token;
    HWND m_hHostWindow = nullptr;
    ErrorReport m_errorReport;
};
