// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDebugBlock, the DBMS_DEBUG blocks and their runner (see the header).
#include "Profiler/AOracleDebugBlock.h"

#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include <cstdlib>

// clang-format off
const char* const AOracleDebugBlock::kAttach = "BEGIN DBMS_DEBUG.ATTACH_SESSION('%s'); END;";
// Has no placeholders, so it is run with an empty vector.
const char* const AOracleDebugBlock::kDetach = "BEGIN    DBMS_DEBUG.DETACH_SESSION; END;";
// The outputs arrive in values[0] to values[3]; the debugging thread uses the result in values[0]
// alone.
const char* const AOracleDebugBlock::kSynchronize =
    "DECLARE    info DBMS_DEBUG.runtime_info;    nLine BINARY_INTEGER;    nOer  NUMBER; BEGIN    :1 := DBMS_DEBUG.SYNCHRONIZE(info, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason; END;";
// The break flags are added up, so CONTINUE comes back at whichever of these events is first.
// Placeholder n lands in values[n - 1]: ContinueExecution reads the line from values[1], the name
// from values[4], the owner from values[5] and the namespace from values[7]. A changed order here
// must be followed there.
const char* const AOracleDebugBlock::kStep =
    "DECLARE    breakflags BINARY_INTEGER;    info DBMS_DEBUG.runtime_info;    proginfo DBMS_DEBUG.program_info; BEGIN    breakflags := DBMS_DEBUG.break_exception+DBMS_DEBUG.break_any_call+                  DBMS_DEBUG.break_next_line+                  DBMS_DEBUG.break_handler;    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason;    proginfo := info.Program;    :5 := proginfo.Name;    :6 := proginfo.Owner;    :7 := proginfo.Line#;    :8 := proginfo.Namespace; END;";
// Returns the same eight outputs as kStep, so ContinueExecution can exchange the two blocks and
// read the answer in one way. With no break flag set, breakpoints are what can still stop the
// target.
const char* const AOracleDebugBlock::kRun =
    "DECLARE    breakflags BINARY_INTEGER;    info DBMS_DEBUG.runtime_info;    proginfo DBMS_DEBUG.program_info; BEGIN    breakflags := 0;    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason;    proginfo := info.Program;    :5 := proginfo.Name;    :6 := proginfo.Owner;    :7 := proginfo.Line#;    :8 := proginfo.Namespace; END;";
// Adds break_return and break_any_return to the flags of kStep and keeps its eight outputs.
const char* const AOracleDebugBlock::kProfile =
    "DECLARE    breakflags BINARY_INTEGER;    info DBMS_DEBUG.runtime_info;    proginfo DBMS_DEBUG.program_info; BEGIN    breakflags := DBMS_DEBUG.break_exception+DBMS_DEBUG.break_any_call+                  DBMS_DEBUG.break_return+DBMS_DEBUG.break_next_line+                  DBMS_DEBUG.break_any_return+DBMS_DEBUG.break_handler;    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason;    proginfo := info.Program;    :5 := proginfo.Name;    :6 := proginfo.Owner;    :7 := proginfo.Line#;    :8 := proginfo.Namespace; END;";
// Returns just four outputs, with no program data, so its callers bind four values and not eight.
const char* const AOracleDebugBlock::kAbort =
    "DECLARE    info DBMS_DEBUG.runtime_info;    breakflags BINARY_INTEGER;    info_requested  BINARY_INTEGER := NULL; BEGIN    breakflags := DBMS_DEBUG.abort_execution;    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, info_requested);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason; END;";
// Takes line, namespace, owner and name, in that order, while kStep returns the name before the
// owner. :5 is 1 or 0 for success and :6 the breakpoint's number. When the server raises an
// exception, the handler assigns neither, so both stay blank and are read as 0.
const char* const AOracleDebugBlock::kSetBreakpoint =
    "DECLARE    info       DBMS_DEBUG.program_info;    line       BINARY_INTEGER;    breakpoint BINARY_INTEGER;    funcret    BINARY_INTEGER; BEGIN    line  := :1;    info.namespace := :2;    info.owner     := :3;      info.name      := :4;      info.dblink    := NULL;    info.line#     := line;    funcret := DBMS_DEBUG.set_breakpoint(info, line, breakpoint);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;    ELSE       funcret := 0;    END IF;    :5 := funcret;    :6 := breakpoint; EXCEPTION    WHEN OTHERS THEN       funcret := 0; END;";
// Needs the server's number of the breakpoint, not its line. :2 is 1 for a deleted one, 0 for a
// refusal and blank after an exception.
const char* const AOracleDebugBlock::kDeleteBreakpoint =
    "DECLARE    breakpoint BINARY_INTEGER;    funcret    BINARY_INTEGER; BEGIN    breakpoint  := :1;    funcret := DBMS_DEBUG.delete_breakpoint(breakpoint);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;    ELSE       funcret := 0;    END IF;    :2 := funcret; EXCEPTION    WHEN OTHERS THEN       funcret := 0; END;";
// The listed results are turned into the codes 1 to 6 and any other passes unchanged. GetValueText
// turns them back, so the two lists must change together. Four inputs come first, which puts the
// code in :5 and the value in :6.
const char* const AOracleDebugBlock::kPackageValue =
    "DECLARE    handle     DBMS_DEBUG.program_info;    variable_name  VARCHAR2(200);    scalar_value   VARCHAR2(500);    funcret        BINARY_INTEGER; BEGIN    handle.Owner     := :1;    handle.Name      := :2;    handle.namespace := :3;    variable_name    := :4;    funcret          := 0;    funcret := DBMS_DEBUG.get_value(variable_name, handle, scalar_value, NULL);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;    ELSIF funcret = DBMS_DEBUG.error_bogus_frame THEN       funcret := 2;    ELSIF funcret = DBMS_DEBUG.error_no_debug_info THEN       funcret := 3;    ELSIF funcret = DBMS_DEBUG.error_no_such_object THEN       funcret := 4;    ELSIF funcret = DBMS_DEBUG.error_unknown_type THEN       funcret := 5;    ELSIF funcret = DBMS_DEBUG.error_nullvalue THEN       funcret := 6;    END IF;    :5 := funcret;    :6 := scalar_value; EXCEPTION    WHEN OTHERS THEN       funcret := 0; END;";
// Uses the same codes as kPackageValue but takes two inputs, so the code is :3 and the value :4.
const char* const AOracleDebugBlock::kFrameValue =
    "DECLARE    handle     DBMS_DEBUG.program_info;    variable_name  VARCHAR2(200);    scalar_value   VARCHAR2(500);    frame#         BINARY_INTEGER;    funcret        BINARY_INTEGER; BEGIN    variable_name    := :1;    frame#           := :2;    funcret          := 0;    funcret := DBMS_DEBUG.get_value(variable_name, frame#, scalar_value, NULL);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;    ELSIF funcret = DBMS_DEBUG.error_bogus_frame THEN       funcret := 2;    ELSIF funcret = DBMS_DEBUG.error_no_debug_info THEN       funcret := 3;    ELSIF funcret = DBMS_DEBUG.error_no_such_object THEN       funcret := 4;    ELSIF funcret = DBMS_DEBUG.error_unknown_type THEN       funcret := 5;    ELSIF funcret = DBMS_DEBUG.error_nullvalue THEN       funcret := 6;    END IF;    :3 := funcret;    :4 := scalar_value; EXCEPTION    WHEN OTHERS THEN       funcret := 0; END;";
// An exception is answered with a text in :1, so the block itself still succeeds and the caller
// gets that text as the backtrace.
const char* const AOracleDebugBlock::kBacktrace =
    "DECLARE    lines          VARCHAR2(4000); BEGIN    DBMS_DEBUG.print_backtrace(lines);    :1 := lines; EXCEPTION    WHEN OTHERS THEN       lines := 'error in print_backtrace';       :1 := lines; END;";
// clang-format on

BOOL AOracleDebugBlock::Run(AOracleConnection* pConnection, const CString& block,
                            std::vector<CString>& values)
{
    if (pConnection == nullptr)
        return FALSE;
    CString statement(block);
    AOracleCursor cursor(pConnection, &statement, FALSE);
    // The cursor is given the address of each element, in placeholder order. The vector must
    // therefore not grow or shrink between here and execute.
    for (CString& value : values)
    {
        // The blanks give the server room to write, which limits an output to 4096 characters. An
        // input that happens to be empty is treated the same way and goes out as blanks, so an
        // input has to hold some text, such as "0".
        if (value.IsEmpty())
            value = CString(' ', 4096);
        cursor.bindPlaceHolder(pConnection, &value);
    }
    const BOOL bDone = cursor.execute(0) == 0;
    cursor.close();
    return bDone;
}

int AOracleDebugBlock::Number(const CString& value)
{
    // Outputs come back padded, so "  42   " gives 42, and an output that was not set gives 0.
    const char* p = value.GetString();
    while (*p == ' ')
        ++p;
    return std::atoi(p);
}

int AOracleDebugBlock::ResultCode(const CString& value)
{
    // Keeps "no answer" apart from the success code 0. For a blank output Number would give 0,
    // while this gives -1, which makes the next ContinueExecution abort the target.
    CString text(value);
    text.TrimRight();
    return text.IsEmpty() ? -1 : Number(text);
}
