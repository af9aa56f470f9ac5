// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: the Oracle helper object (see AOracleUtil.h).
#include "DBUtilities/AOracleUtil.h"

#include "Services/AMainFrameServices.h"
#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Base/QuoteIdentifier.h"
#include "DBUtilities/Base/AExecuteThread.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
} // namespace

// Translates an object kind code into the namespace text that GetSourceForDebug reads.
// Specifications and stand-alone units share "1", bodies have "2" and triggers "3"; kind 115, a
// package body, gives "2". On FALSE *pNamespace stays untouched, and a null pNamespace merely asks
// whether the kind has a namespace.
BOOL AOracleUtil::GetDebugNamespace(int nObjectKind, CString* pNamespace)
{
    const char* pszNamespace = nullptr;
    switch (nObjectKind)
    {
    case 105: // function
    case 114: // package
    case 118: // procedure
    case 132: // type
        pszNamespace = "1";
        break;
    case 115: // package body
    case 166: // type body
        pszNamespace = "2";
        break;
    case 130: // trigger
        pszNamespace = "3";
        break;
    default:
        return FALSE;
    }
    if (pNamespace)
        *pNamespace = pszNamespace;
    return TRUE;
}

namespace
{
constexpr UINT IDS_COMPILED = 286;         // "Object %s.%s has been successfully compiled."
constexpr UINT IDS_COMPILED_DEBUG = 287;   // "... Debug infos has been prepared."
constexpr UINT IDS_COLUMN_UNUSED = 339;    // "Column %s in table %s.%s has been marked as unused."
constexpr UINT IDS_TRIGGER_ENABLED = 348;  // "Trigger %s.%s has been enabled."
constexpr UINT IDS_TRIGGER_DISABLED = 349; // "Trigger %s.%s has been disabled."
constexpr UINT IDS_UNUSED_DROPPED = 353;   // "Unused columns in table %s.%s has been dropped ..."
// Length in characters that the buffers for selected columns get before describeSelect is handed
// them.
constexpr int kBufferSize = 4096;

// One row per kind that compiles: statement (owner, name, debug word) and start message.
struct CompileKind
{
    int nKind;
    // A format text. Its placeholders must agree with bDebugWord: three when the flag is true, two
    // when it is false, since Compile passes exactly that many arguments.
    const char* pszStatement;
    UINT nStartMessage;
    // False for a view, whose COMPILE takes no DEBUG word.
    bool bDebugWord;
};
// With the switch on, package body A.P becomes ALTER PACKAGE A.P COMPILE DEBUG BODY (names quoted
// as needed); with it off the word is empty and only a double blank remains. A kind without a row
// here cannot be compiled by any of the methods below.
constexpr CompileKind kCompileKinds[] = {
    {AOracleUtil::kProcedure, "ALTER PROCEDURE %s.%s COMPILE %s", 340, true},
    {AOracleUtil::kFunction, "ALTER FUNCTION %s.%s COMPILE %s", 341, true},
    {AOracleUtil::kPackage, "ALTER PACKAGE %s.%s COMPILE %s SPECIFICATION", 342, true},
    {AOracleUtil::kPackageBody, "ALTER PACKAGE %s.%s COMPILE %s BODY", 343, true},
    {AOracleUtil::kType, "ALTER TYPE %s.%s COMPILE %s SPECIFICATION", 344, true},
    {AOracleUtil::kTypeBody, "ALTER TYPE %s.%s COMPILE %s BODY", 345, true},
    {AOracleUtil::kTrigger, "ALTER TRIGGER %s.%s COMPILE %s", 346, true},
    {AOracleUtil::kView, "ALTER VIEW %s.%s COMPILE", 347, false},
};

// Null tells that the kind does not compile; Compile and RecompileWithDebug both refuse on it.
const CompileKind* FindKind(int nKind)
{
    for (const CompileKind& kind : kCompileKinds)
        if (kind.nKind == nKind)
            return &kind;
    return nullptr;
}

// Null before the application object or its main frame exists, so each caller tests the result and
// then does its work without reporting.
AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

BOOL DebugSwitch()
{
    AMainFrameServices* pFrame = MainFrame();
    return pFrame && pFrame->GetCompileDebug();
}

// The string must hold exactly two %s, filled in the order first, second. The text for an unused
// column needs three names and is therefore formatted by SetUnusedColumn itself.
CString Message(UINT nID, const CString& first, const CString& second)
{
    CString text;
    text.Format(AConnectionServices::LoadText(nID), first.GetString(), second.GetString());
    return text;
}

// Writes a line to the output bar; while it is hidden the line is kept as a compile error.
void WritePending(const CString& text)
{
    if (AMainFrameServices* pFrame = MainFrame())
    {
        // The pending flag is set before the line is written, as on the other quiet paths of this
        // file.
        pFrame->SetCompileErrorsPending(TRUE);
        pFrame->WriteOutput(&text);
    }
}

// Stays null until SetValidImageSetter is called; Compile then leaves the node's image alone. It
// is read and written without a lock.
AOracleUtil::ValidImageSetter s_pfnValidImageSetter = nullptr;
} // namespace

void AOracleUtil::SetValidImageSetter(ValidImageSetter pfnSetter)
{
    s_pfnValidImageSetter = pfnSetter;
}

// Runs the ALTER ... COMPILE of the kind's row, then asks the dictionary whether the unit has
// errors. TRUE needs both: the statement ran and no error row was found. bReport governs the start
// message, the statement's own error and the success message; the compile errors themselves are
// written by ShowCompileErrors whatever bReport says.
BOOL AOracleUtil::Compile(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                          const CString& name, int nKind, BOOL bReport)
{
    const CompileKind* pKind = FindKind(nKind);
    if (pKind == nullptr)
        return FALSE;
    // Read once, so that the DEBUG word in the statement and the choice of the success message
    // agree even if the user flips the switch during the compile.
    const BOOL bDebug = DebugSwitch();
    if (bReport)
        WritePending(Message(pKind->nStartMessage, owner, name));
    CString statement;
    // The quoted forms go into the statement only. Messages and the dictionary query take the
    // plain names, because ALL_ERRORS holds them without quotes.
    const CString quotedOwner = QuoteIdentifier(pConnection, owner);
    const CString quotedName = QuoteIdentifier(pConnection, name);
    if (pKind->bDebugWord)
        statement.Format(pKind->pszStatement, quotedOwner.GetString(), quotedName.GetString(),
                         bDebug ? "DEBUG" : "");
    else
        statement.Format(pKind->pszStatement, quotedOwner.GetString(), quotedName.GetString());
    AOracleCursor cursor(pConnection, &statement, FALSE);
    if (cursor.execute(0) != 0)
    {
        if (bReport)
        {
            // The error text is copied before the cursor is closed below. This path returns
            // without touching the node's image: the statement did not run, so nothing new is
            // known about the unit.
            const CString error = *cursor.GetErrorText();
            if (AMainFrameServices* pFrame = MainFrame())
            {
                pFrame->SetCompileErrorsPending(TRUE);
                pFrame->WriteOutputText(error);
            }
        }
        cursor.close();
        return FALSE;
    }
    cursor.close();
    // Oracle keeps a unit that compiles with errors and marks it invalid, so a statement that ran
    // proves nothing yet; the rows in ALL_ERRORS decide. Only a trigger asks for the output bar to
    // be shown with its errors.
    const BOOL bResult = ShowCompileErrors(pConnection, owner, name, nKind, nKind == kTrigger);
    if (bReport && bResult)
    {
        // A view gets the plain message even with the debug switch on, since its statement carried
        // no DEBUG word.
        const CString done =
            Message(bDebug && pKind->bDebugWord ? IDS_COMPILED_DEBUG : IDS_COMPILED, owner, name);
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->WriteOutput(&done);
    }
    // Reached after both good and bad compiles, so the node's image can change either way.
    // CompileObject and RecompileWithDebug pass no node and skip this.
    if (pNode && s_pfnValidImageSetter)
        s_pfnValidImageSetter(pNode, bResult);
    return bResult;
}

// This and the seven methods after it only fix the kind for Compile; their result and reporting
// are those described there.
BOOL AOracleUtil::CompileProcedure(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                                   const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kProcedure, bReport);
}

BOOL AOracleUtil::CompileFunction(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                                  const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kFunction, bReport);
}

BOOL AOracleUtil::CompilePackage(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                                 const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kPackage, bReport);
}

BOOL AOracleUtil::CompilePackageBody(AOracleConnection* pConnection, ATreeElement* pNode,
                                     const CString& owner, const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kPackageBody, bReport);
}

BOOL AOracleUtil::CompileType(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                              const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kType, bReport);
}

BOOL AOracleUtil::CompileTypeBody(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                                  const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kTypeBody, bReport);
}

BOOL AOracleUtil::CompileTrigger(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                                 const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kTrigger, bReport);
}

BOOL AOracleUtil::CompileView(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                              const CString& name, BOOL bReport)
{
    return Compile(pConnection, pNode, owner, name, kView, bReport);
}

// Reports in every case and has no node whose image would follow the result.
BOOL AOracleUtil::CompileObject(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                int nKind)
{
    return Compile(pConnection, nullptr, owner, name, nKind, TRUE);
}

// TRUE means that a compile was tried, not that it succeeded; the outcome shows in the output bar
// alone. pElement is merely tested for null and is not handed on, so its image stays as it is.
// Views are refused because they have no debug form.
BOOL AOracleUtil::RecompileWithDebug(AOracleConnection* pConnection, ATreeElement* pElement,
                                     const CString& owner, const CString& name, int nKind)
{
    if (pElement == nullptr || !DebugSwitch() || nKind == kView || FindKind(nKind) == nullptr)
        return FALSE;
    Compile(pConnection, nullptr, owner, name, nKind, TRUE);
    return TRUE;
}

// The TYPE filter for kinds where a specification and a body share one name: without it the errors
// of a package body would be listed for the package too. Empty for the other kinds, which are then
// looked up by owner and name alone.
CString AOracleUtil::CompileErrorType(int nKind)
{
    switch (nKind)
    {
    case kPackage:
        return "PACKAGE";
    case kPackageBody:
        return "PACKAGE BODY";
    case kType:
        return "TYPE";
    case kTypeBody:
        return "TYPE BODY";
    default:
        return CString();
    }
}

// Hands each error row to onRow and returns how many there were: 0 for a unit without errors, -1
// when the cursor could not be made or the statement failed. onFailure runs only in the second of
// these cases, with the cursor still open so that its error text can be read. The array given to
// onRow lives for that one call.
int AOracleUtil::ReadCompileErrors(AConnection* pConnection, const CString& owner, const CString& name,
                                   int nKind, const std::function<void(const CString* pColumns)>& onRow,
                                   const std::function<void(ACursor& cursor)>& onFailure)
{
    CString boundType = CompileErrorType(nKind);
    CString statement("SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                      "WHERE OWNER = :1 AND NAME = :2");
    if (!boundType.IsEmpty())
        statement += " AND TYPE = :3";
    statement += " ORDER BY TYPE, SEQUENCE";
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(pConnection, &statement, 0));
    if (!cursor)
        return -1;
    CString boundOwner = owner, boundName = name;
    // Bound in the order of :1, :2 and :3. The third is bound only when the statement was given
    // the TYPE condition; the two tests of boundType must stay alike.
    cursor->bindPlaceHolder(pConnection, &boundOwner);
    cursor->bindPlaceHolder(pConnection, &boundName);
    if (!boundType.IsEmpty())
        cursor->bindPlaceHolder(pConnection, &boundType);
    CString columns[kErrorColumns];
    // One buffer per selected column, in the order of the select list, which the kError... indexes
    // rely on. Each fetch fills them anew, so they must outlive the loop below.
    for (CString& column : columns)
    {
        column = CString(' ', kBufferSize);
        cursor->describeSelect(pConnection, &column);
    }
    if (cursor->execute(0) != 0)
    {
        onFailure(*cursor);
        cursor->close();
        return -1;
    }
    int nRows = 0;
    while (cursor->fetch() == 0)
    {
        ++nRows;
        // Trimmed copies are handed out so that the buffers keep the length they were given for
        // the next fetch. The message text loses only its trailing blanks; leading ones may be
        // indentation and stay.
        CString values[kErrorColumns];
        for (int i = 0; i < kErrorColumns; ++i)
        {
            values[i] = columns[i];
            if (i == kErrorText)
                values[i].TrimRight();
            else
                values[i].Trim();
        }
        onRow(values);
    }
    cursor->close();
    return nRows;
}

// Writes the unit's errors to the output and answers whether it has none. A failed query gives -1
// rows and thus FALSE, with the query's own error written instead. Without a main frame nothing is
// written, but the errors are still read and the answer holds.
BOOL AOracleUtil::ShowCompileErrors(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                    int nKind, BOOL bShowBar)
{
    AMainFrameServices* pFrame = MainFrame();
    auto write = [&](const CString& text, const CString* pLine, const CString* pPosition)
    {
        if (pFrame == nullptr)
            return;
        // The frame's methods take pointers to non-const texts, hence the copies of the const
        // owner and name.
        CString shownOwner = owner, shownName = name;
        if (bShowBar)
            pFrame->ShowOutput(&text, pLine, pPosition, &shownOwner, &shownName, nKind, pConnection, nullptr);
        else
        {
            // The quiet way: the bar is not brought up, and the flag marks that errors wait there.
            pFrame->SetCompileErrorsPending(TRUE);
            pFrame->WriteOutput(&text, pLine, pPosition, &shownOwner, &shownName, nKind, pConnection,
                                nullptr);
        }
    };
    const int nRows = ReadCompileErrors(
        pConnection, owner, name, nKind,
        [&](const CString* pColumns)
        {
            const CString& line = pColumns[kErrorLine];
            const CString& position = pColumns[kErrorPosition];
            CStringArray lines;
            // One row may give several output lines. All of them carry the row's line and
            // position, and nRows counts the row once.
            SplitErrorText(pColumns[kErrorText], owner, name, line, position, lines);
            for (INT_PTR i = 0; i < lines.GetSize(); ++i)
                write(lines[i], &line, &position);
        },
        [&](ACursor& cursor) { write(*cursor.GetErrorText(), nullptr, nullptr); });
    // Zero rows only: -1, the mark of a failed read, must not pass for a valid unit.
    return nRows == 0;
}

void AOracleUtil::SplitErrorText(const CString& text, const CString& owner, const CString& name,
                                 const CString& line, const CString& position, CStringArray& out)
{
    auto add = [&](const CString& piece)
    {
        CString entry;
        entry.Format("%s.%s - Line %s Pos %s : %s", owner.GetString(), name.GetString(), line.GetString(),
                     position.GetString(), piece.GetString());
        out.Add(entry);
    };
    int nStart = 0;
    for (;;)
    {
        const int nFeed = text.Find('\n', nStart);
        if (nFeed < 0)
            break;
        add(text.Mid(nStart, nFeed - nStart));
        nStart = nFeed + 1;
    }
    // The rest after the last feed. "x\n" has length 2 and nStart is 2, so no empty entry follows;
    // a text without feeds, even an empty one, has nStart 0 and gives exactly one entry.
    if (nStart == 0 || nStart < text.GetLength())
        add(text.Mid(nStart));
}

// The common path of the ALTER statements that are not compiles. Anything but kDone counts as
// failure, and with bReport its error is shown in the output bar; success is left for the caller
// to report.
BOOL AOracleUtil::RunAlter(AOracleConnection* pConnection, const CString& statementText, BOOL bReport)
{
    // On the statement runner's worker: a server that takes its time does not freeze the window.
    AStatementRunner runner(pConnection, statementText);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    if (bReport)
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->ShowOutputText(runner.GetError());
    return FALSE;
}

// Appends the trimmed first column of each row to pNames, which must not be null and is not
// emptied first. Rows arrive in blocks, so after FALSE, for instance when Escape stopped the run,
// names from earlier blocks may already be in the list.
BOOL AOracleUtil::ReadNames(AOracleConnection* pConnection, const CString& statementText,
                            CStringArray* pNames)
{
    AStatementRunner runner(pConnection, statementText);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    return runner.Run(
               [pNames](const AStatementRunner::Block& rows)
               {
                   for (const AStatementRunner::Row& row : rows)
                   {
                       CString value = row[0];
                       value.Trim();
                       pNames->Add(value);
                   }
                   return true;
               }) == AStatementRunner::kDone;
}

BOOL AOracleUtil::SetUnusedColumn(AOracleConnection* pConnection, const CString& owner, const CString& table,
                                  const CString& column, BOOL bReport)
{
    CString statement;
    // The quoted names are temporaries that live until the Format call ends, long enough for the
    // pointers passed here. INVALIDATE makes Oracle mark the objects that depend on the table as
    // invalid.
    statement.Format(
        "ALTER TABLE %s.%s SET UNUSED COLUMN %s INVALIDATE", QuoteIdentifier(pConnection, owner).GetString(),
        QuoteIdentifier(pConnection, table).GetString(), QuoteIdentifier(pConnection, column).GetString());
    if (!RunAlter(pConnection, statement, bReport))
        return FALSE;
    if (bReport)
    {
        CString done;
        done.Format(AConnectionServices::LoadText(IDS_COLUMN_UNUSED), column.GetString(), owner.GetString(),
                    table.GetString());
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->ShowOutput(&done);
    }
    return TRUE;
}

BOOL AOracleUtil::DropUnusedColumns(AOracleConnection* pConnection, const CString& owner,
                                    const CString& table, BOOL bReport)
{
    CString statement;
    statement.Format("ALTER TABLE %s.%s DROP UNUSED COLUMNS", QuoteIdentifier(pConnection, owner).GetString(),
                     QuoteIdentifier(pConnection, table).GetString());
    if (!RunAlter(pConnection, statement, bReport))
        return FALSE;
    if (bReport)
    {
        const CString done = Message(IDS_UNUSED_DROPPED, owner, table);
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->WriteOutput(&done);
    }
    return TRUE;
}

namespace
{
// Null until SetTriggerStateSetter is called; EnableTrigger then changes the trigger without
// updating the node.
AOracleUtil::TriggerStateSetter s_pfnTriggerStateSetter = nullptr;
} // namespace

void AOracleUtil::SetTriggerStateSetter(TriggerStateSetter pfnSetter)
{
    s_pfnTriggerStateSetter = pfnSetter;
}

// Switches the trigger on the server first and touches the node only after that succeeded, so a
// refused ALTER leaves the node showing the old state.
BOOL AOracleUtil::EnableTrigger(AOracleConnection* pConnection, ATreeOracleTrigger* pNode,
                                const CString& owner, const CString& name, BOOL bEnable, BOOL bReport)
{
    CString statement;
    statement.Format("ALTER TRIGGER %s.%s %s", QuoteIdentifier(pConnection, owner).GetString(),
                     QuoteIdentifier(pConnection, name).GetString(), bEnable ? "ENABLE" : "DISABLE");
    if (!RunAlter(pConnection, statement, bReport))
        return FALSE;
    if (bReport)
    {
        const CString done = Message(bEnable ? IDS_TRIGGER_ENABLED : IDS_TRIGGER_DISABLED, owner, name);
        if (AMainFrameServices* pFrame = MainFrame())
            pFrame->ShowOutput(&done);
    }
    // The validity is asked again from the server, a second statement that is spent only when
    // there is a node and a setter to take the answer.
    if (pNode && s_pfnTriggerStateSetter)
        s_pfnTriggerStateSetter(pNode, bEnable ? "ENABLED" : "DISABLED",
                                IsObjectValid(pConnection, owner, name, nullptr));
    return TRUE;
}

// TRUE only when the first row found says VALID; a missing object and a failed query both give
// FALSE. A package and its body share owner and name, so without pType either row may be the one
// that answers; passing the type singles one out.
BOOL AOracleUtil::IsObjectValid(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                const CString* pType)
{
    CString statement =
        pType ? "SELECT status FROM   all_objects WHERE  owner = :1 AND    object_name = :2 AND    "
                "object_type = :3"
              : "SELECT status FROM   all_objects WHERE  owner = :1 AND    object_name = :2";
    // On the statement runner's worker, as every tree statement; its errors go to the trace.
    AStatementRunner runner(pConnection, statement);
    // The order of the calls matches :1, :2 and :3; the third is added under the same condition
    // that chose the longer statement.
    runner.AddParameter(owner);
    runner.AddParameter(name);
    if (pType)
        runner.AddParameter(*pType);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return FALSE;
    CString status = row[0];
    return status.TrimRight() == "VALID";
}

// ---- Stored source ----

namespace
{
constexpr UINT IDS_CANNOT_LOAD = 333; // "Can not load object %s.%s."
constexpr UINT IDS_ERROR_TITLE = 5001;
constexpr char kTriggerKind[] = "TRIGGER";

// Null when there is no main frame or it has no status bar; ReadSource then runs without a
// progress display.
AStatusBar* StatusBar()
{
    AMainFrameServices* pFrame = MainFrame();
    return pFrame ? pFrame->GetStatusBar() : nullptr;
}

// Line feeds become CR LF; a CR LF already there stays as it is.
CString ToCrLf(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // "a\nb" becomes "a\r\nb", while in "a\r\nb" the character before the feed is already a
        // carriage return and nothing is added. The test for i == 0 keeps a feed at the very start
        // from reading before the text.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

struct SourceKind
{
    // Serves twice: compared with the object type from the dictionary and bound as the TYPE of
    // ALL_SOURCE, so the spelling must be Oracle's own.
    const char* pszType;
    // String of the window title, formatted by GetSourceForDebug with owner, name, connect string
    // and schema, in that order.
    UINT nTitle;
};
constexpr SourceKind kSourceKinds[] = {
    {"PROCEDURE", 492}, {"FUNCTION", 493}, {"PACKAGE", 495},   {"PACKAGE BODY", 494},
    {"TRIGGER", 766},   {"TYPE", 496},     {"TYPE BODY", 497},
};
} // namespace

// Puts the owner before the unit's name in the first source line. With owner SCOTT and name CALC,
// "PROCEDURE  CALC(x" has " CALC" at 10; the loop steps back to 9, so Left(9) is "PROCEDURE" and
// Mid(11) is "CALC(x", giving "PROCEDURE SCOTT.CALC(x".
CString AOracleUtil::InsertOwner(const CString& line, const CString& owner, const CString& name)
{
    // The line is compared in upper case, the name as the dictionary keeps it: a unit made with a
    // quoted mixed-case name keeps its line as it stands.
    CString upper = line;
    const CString key = " " + name;
    upper.MakeUpper();
    // The leading blank of the key keeps a name that is merely the tail of a longer word from
    // matching. Not found, or found at the very start with no keyword before it, returns the line
    // unchanged.
    const int nFound = upper.Find(key);
    if (nFound <= 0)
        return line;
    int nStart = nFound;
    while (nStart > 0 && line[nStart - 1] == ' ')
        --nStart;
    return line.Left(nStart) + " " + owner + "." + line.Mid(nFound + 1);
}

// Number of stored source lines, which ReadSource uses as the range of the progress display. A
// failed query shows its error and counts as 0.
int AOracleUtil::CountSourceLines(const CString& kind, AOracleConnection* pConnection, const CString& owner,
                                  const CString& name)
{
    CString statement(
        "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = :1 AND    name = :2 AND    type = :3");
    CString boundOwner = owner, boundName = name, boundKind = kind;
    AOracleCursor cursor(pConnection, &statement, FALSE);
    cursor.bindPlaceHolder(pConnection, &boundOwner);
    cursor.bindPlaceHolder(pConnection, &boundName);
    cursor.bindPlaceHolder(pConnection, &boundKind);
    CString count(' ', kBufferSize);
    cursor.describeSelect(pConnection, &count);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    // COUNT gives its number as text in the buffer, so it is trimmed and converted.
    const int nRows = cursor.fetch() == 0 ? std::atoi(count.Trim()) : 0;
    cursor.close();
    return nRows;
}

// Reads the source of one unit as CR LF lines, with the owner put into the first. Empty both when
// the query fails, after its error was shown, and when no row exists. A trigger takes another
// path: its body comes from ALL_TRIGGERS as one long value instead of one row per line.
CString AOracleUtil::ReadSource(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                const char* pszKind)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const bool bTrigger = CString(pszKind) == kTriggerKind;
    // A trigger is a single row, so its count is known without asking the server.
    const int nLines = bTrigger ? 1 : CountSourceLines(pszKind, pConnection, owner, name);
    AStatusBar* pStatus = StatusBar();
    // If a caller already shows progress, it stays the caller's: this method then neither moves
    // nor ends it. The flag is tested at each later use for that reason.
    const bool bOwnsProgress = pStatus && !pStatus->IsProgressActive();
    if (bOwnsProgress)
        pStatus->BeginProgress(0, nLines);

    CString source;
    // ALL_SOURCE lines usually end in a line feed. The DECODE cuts a last character with code 10,
    // so "BEGIN\n" arrives as "BEGIN" and the CR LF added in the loop does not double the break.
    // ORDER BY line is needed because rows otherwise come in no fixed order.
    CString statement =
        bTrigger ? CString("SELECT trigger_body FROM   sys.all_triggers WHERE  owner = :1 AND    "
                           "trigger_name = :2")
                 : CString("SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, "
                           "LENGTH(text)-1), text) FROM   sys.all_source WHERE  owner = :1 AND    "
                           "name = :2 AND    type = :3 ORDER BY line");
    CString boundOwner = owner, boundName = name, boundKind = pszKind;
    AOracleCursor cursor(pConnection, &statement, FALSE);
    cursor.bindPlaceHolder(pConnection, &boundOwner);
    cursor.bindPlaceHolder(pConnection, &boundName);
    // The trigger query has no :3, so the kind is bound only for ALL_SOURCE.
    if (!bTrigger)
        cursor.bindPlaceHolder(pConnection, &boundKind);
    // TRIGGER_BODY is a LONG column; the cursor is told so before the column is described and the
    // statement runs.
    if (bTrigger)
        cursor.SetLongColumns(TRUE);
    CString text(' ', kBufferSize);
    cursor.describeSelect(pConnection, &text);
    if (cursor.execute(0) != 0)
    {
        // Each way out must put the arrow back and end a progress display begun here, since
        // nothing does so automatically.
        util.SetCursor(IDC_ARROW);
        cursor.display_error();
        cursor.close();
        if (bOwnsProgress)
            pStatus->EndProgress();
        return source;
    }
    int nLine = 1;
    while (cursor.fetch() == 0)
    {
        CString line = text;
        // The body holds its own line feeds, all in this one row, so they are converted here; rows
        // of ALL_SOURCE had theirs cut by the query.
        if (bTrigger)
            line = ToCrLf(line);
        // Only the first line names the unit; later lines may mention the name in code and stay as
        // they are.
        if (nLine == 1)
            line = InsertOwner(line, owner, name);
        if (bOwnsProgress)
            pStatus->SetProgressPos(nLine);
        source += line + "\r\n";
        ++nLine;
    }
    cursor.close();
    if (bOwnsProgress)
        pStatus->EndProgress();
    util.SetCursor(IDC_ARROW);
    return source;
}

CString AOracleUtil::GetProcedureSource(AOracleConnection* pConnection, const CString& owner,
                                        const CString& name)
{
    return ReadSource(pConnection, owner, name, "PROCEDURE");
}

CString AOracleUtil::GetFunctionSource(AOracleConnection* pConnection, const CString& owner,
                                       const CString& name)
{
    return ReadSource(pConnection, owner, name, "FUNCTION");
}

CString AOracleUtil::GetPackageSource(AOracleConnection* pConnection, const CString& owner,
                                      const CString& name)
{
    return ReadSource(pConnection, owner, name, "PACKAGE");
}

CString AOracleUtil::GetPackageBodySource(AOracleConnection* pConnection, const CString& owner,
                                          const CString& name)
{
    return ReadSource(pConnection, owner, name, "PACKAGE BODY");
}

CString AOracleUtil::GetTypeSource(AOracleConnection* pConnection, const CString& owner, const CString& name)
{
    return ReadSource(pConnection, owner, name, "TYPE");
}

CString AOracleUtil::GetTypeBodySource(AOracleConnection* pConnection, const CString& owner,
                                       const CString& name)
{
    return ReadSource(pConnection, owner, name, "TYPE BODY");
}

CString AOracleUtil::GetTriggerSource(AOracleConnection* pConnection, const CString& owner,
                                      const CString& name)
{
    return ReadSource(pConnection, owner, name, kTriggerKind);
}

// Looks the type up by owner and name, then turns it to the side bodyMode asks for. A package and
// its body give two rows of which just one is fetched, so the mode and not the row settles it: "2"
// makes PACKAGE into PACKAGE BODY, "1" the reverse, other values keep what was found. Empty when
// nothing was found or the query failed.
CString AOracleUtil::GetObjectType(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                   const CString& bodyMode, BOOL bShowErrors, CString* pError)
{
    CString statement("SELECT object_type FROM   sys.all_objects WHERE  owner = :1 AND    object_name = :2");
    CString boundOwner = owner, boundName = name;
    AOracleCursor cursor(pConnection, &statement, bShowErrors);
    cursor.bindPlaceHolder(pConnection, &boundOwner);
    cursor.bindPlaceHolder(pConnection, &boundName);
    CString type(' ', kBufferSize);
    cursor.describeSelect(pConnection, &type);
    if (cursor.execute(0) != 0)
    {
        // The error is copied out before the cursor is closed; *pError is written on this path
        // only, so a caller presets it to tell failure from a missing object.
        if (pError)
            if (const CString* pText = cursor.GetErrorText())
                *pError = *pText;
        cursor.display_error();
        cursor.close();
        return CString();
    }
    if (cursor.fetch() != 0)
        type.Empty();
    cursor.close();
    type.Trim();
    if (bodyMode == "2")
    {
        if (type == "PACKAGE" || type == "TYPE")
            type += " BODY";
    }
    else if (bodyMode == "1")
    {
        // Drops the five characters of " BODY": "PACKAGE BODY" has 12, and Left(7) leaves
        // "PACKAGE".
        if (type == "PACKAGE BODY" || type == "TYPE BODY")
            type = type.Left(type.GetLength() - 5);
    }
    return type;
}

// Finds the unit's type for the namespace, formats the window title if pTitle is given, and reads
// the source. The title is set before the reading, so it is filled even if the source then comes
// back empty.
CString AOracleUtil::GetSourceForDebug(AOracleConnection* pConnection, const CString& owner,
                                       const CString& name, const CString& nameSpace, CString* pTitle)
{
    const CString type = GetObjectType(pConnection, owner, name, nameSpace);
    for (const SourceKind& kind : kSourceKinds)
    {
        // An empty type, from a missing object or a failed lookup, matches no row and ends at the
        // message after the loop, as does a type without stored source such as TABLE.
        if (type != kind.pszType)
            continue;
        if (pTitle)
        {
            const CString connectString = pConnection->GetConnectString();
            const CString schema = pConnection->GetSchema();
            pTitle->Format(AConnectionServices::LoadText(kind.nTitle), owner.GetString(), name.GetString(),
                           connectString.GetString(), schema.GetString());
        }
        return ReadSource(pConnection, owner, name, kind.pszType);
    }
    AConnectionServices::ShowMessage(Message(IDS_CANNOT_LOAD, owner, name),
                                     AConnectionServices::LoadText(IDS_ERROR_TITLE), MB_ICONINFORMATION);
    return CString();
}

// ---- Saving a stored unit ----

BOOL AOracleUtil::DeleteFinishedThreads()
{
    return AExecuteThread::DeleteFinished();
}

// Tells every listed worker to drop its pointer to the editor. The list's lock is held throughout,
// so no worker is swept away between being read from the list and being called.
void AOracleUtil::ForgetEditor(CSampleView* pView)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> lock(pApp->GetExecuteThreadListLock());
    CObList* pList = pApp->GetExecuteThreadList();
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        if (auto* pThread = static_cast<AExecuteThread*>(pList->GetNext(pos)))
            pThread->ForgetEditor(pView);
}

// Asks the running workers to stop, waits until their threads have ended and then sweeps the list.
// All are asked before the first wait, so they wind down side by side. FALSE when there is no
// application object.
BOOL AOracleUtil::ShutDownThreads()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    // Asked under the list's lock, so no sweep deletes a worker meanwhile; its thread is then
    // waited for through a handle of our own, outside the lock (a worker sweeps at its end).
    std::vector<HANDLE> running;
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetExecuteThreadListLock());
        CObList* pList = pApp->GetExecuteThreadList();
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            auto* pThread = static_cast<AExecuteThread*>(pList->GetNext(pos));
            // The calling thread is left out because waiting for itself would never end.
            if (pThread == nullptr || pThread->HasEnded() || pThread->m_nThreadID == GetCurrentThreadId())
                continue;
            pThread->RequestStop();
            HANDLE hThread = nullptr;
            // The worker's own handle goes when the worker is deleted, which a sweep may do once
            // the lock is released; the duplicate stays valid until closed below. A worker whose
            // handle cannot be duplicated is asked to stop but not waited for.
            if (DuplicateHandle(GetCurrentProcess(), pThread->m_hThread, GetCurrentProcess(), &hThread, 0,
                                FALSE, DUPLICATE_SAME_ACCESS))
                running.push_back(hThread);
        }
    }
    for (HANDLE hThread : running)
    {
        // No time limit: the call returns only when the thread is gone, however long its statement
        // takes to break off.
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
    }
    return DeleteFinishedThreads();
}
