// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL tools: AOracleGenerateStub, the test-block generator (see AOracleGenerateStub.h).
#include "AOracle/AOracleGenerateStub.h"

#include "Services/AMainFrameServices.h"
#include "AOracle/ATreeOracleElement.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Kernel/AOracleConnection.h"

#include <array>

namespace
{
// Builds the text of an anonymous PL/SQL block around one call of a stored unit and can hand it to
// a new editor window. Generate drives the work: ReadArguments queries the argument catalogue,
// writes the declarations straight into m_lines and collects initialisation and output lines in
// two separate lists, which later steps append below BEGIN and after the call. The call comes from
// a second query, of which only the argument names are used. The kTypes table decides how a data
// type is initialised and printed. Init has to run before each Generate, because it empties the
// line lists.
constexpr UINT kOpenOracleEditor = 32913;

// How the block treats an argument of a data type (the catalogue's text, compared exactly).
struct TypeRow
{
    // Unused slots are null, and typeRow skips them; a row takes at most six type names.
    std::array<const char*, 6> types;
    const char* pszInitial;     // the initial value's format
    const char* pszDefault;     // the value when none was typed, put into pszInitial
    const char* pszTypedFormat; // the format of a typed value (null: pszInitial)
    const char* pszOutput;      // the output expression's format (null: BOOLEAN's IF block)
};

const TypeRow kTypes[] = {
    {{"VARCHAR2", "VARCHAR"}, "'%s'", "", nullptr, "SUBSTR(%s, 1, 255)"},
    {{"CHAR", "NCHAR", "NVARCHAR2"}, "'%s'", "", nullptr, "SUBSTR(%s, 1, 255)"},
    {{"NUMBER", "INT", "PLS_INTEGER", "LONG", "SHORT", "INTEGER"}, "%s", "0", nullptr, "TO_CHAR(%s)"},
    {{"DATE"}, "%s", "SYSDATE", "TO_DATE('%s', 'MON-DD-YYYY HH24:MI:SS')", "TO_CHAR(%s)"},
    {{"BOOLEAN"}, "%s", "TRUE", nullptr, nullptr},
};

// Null for a type outside the table, such as CLOB: AddInitialisation then writes no line, and
// AddOutput prints the bare variable.
const TypeRow* typeRow(const CString& type)
{
    for (const TypeRow& row : kTypes)
        for (const char* pszType : row.types)
            if (pszType && type == pszType)
                return &row;
    return nullptr;
}

// The format must hold exactly one %s, since a single string argument is passed.
CString formatted(const char* pszFormat, const CString& value)
{
    CString text;
    text.Format(pszFormat, value.GetString());
    return text;
}

// Declarations and calls both use the lower-case form, so the variable names agree; PL/SQL ignores
// the case of unquoted identifiers.
CString lower(CString text)
{
    text.MakeLower();
    return text;
}

// Escapes the text only; the enclosing quotes come from the caller's format or the query text.
CString literal(const CString& text)
{
    return AOracleUtil::QuoteLiteral(text);
}

// The three columns come in the order readRows stores them. The DECODE turns the catalogue's
// PL/SQL BOOLEAN into BOOLEAN, the spelling that a declaration accepts and that kTypes and
// AddOutput compare with. Sorting by position puts a function's return value, position 0, first.
constexpr const char* kDeclarations =
    "SELECT argument_name,        DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type),        in_out "
    "FROM   "
    "sys.all_arguments WHERE  owner       = '%s' AND    object_name = '%s' AND    DECODE(data_type, 'PL/SQL "
    "BOOLEAN', 'BOOLEAN', data_type) IS NOT NULL ORDER BY position";
constexpr const char* kMemberDeclarations =
    "SELECT argument_name,        DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type),        in_out "
    "FROM   "
    "sys.all_arguments WHERE  owner        = '%s' AND    package_name = '%s' AND    object_name  = '%s' AND  "
    "  "
    "DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type) IS NOT NULL ORDER BY position";
constexpr const char* kCall =
    "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments "
    "WHERE  owner       = '%s' AND    object_name = '%s' ORDER BY position";
// The placeholders run owner, member, package, whereas kMemberDeclarations takes owner, package,
// member. Rows without a data type are left out here, so an unnamed row that remains can serve
// AddPackageCall as the sign of a function.
constexpr const char* kMemberCall =
    "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner        = "
    "'%s' "
    "AND    object_name  = '%s' AND    package_name = '%s' AND    data_type IS NOT NULL ORDER BY position";

// The query with the overload's condition before its ORDER BY, for an overloaded member.
CString withOverload(const CString& statement, const CString& overload)
{
    if (overload.IsEmpty())
        return statement;
    // The search text must match the end of both member queries to the letter, or the condition
    // cannot be inserted.
    const int nOrder = statement.Find(" ORDER BY position");
    return statement.Left(nOrder) + " AND    overload     = '" + literal(overload) + "'" +
           statement.Mid(nOrder);
}
} // namespace

AOracleGenerateStub::AOracleGenerateStub() = default;

AOracleGenerateStub::~AOracleGenerateStub() = default;

CString AOracleGenerateStub::DeclarationStatement(const CString& owner, const CString& name)
{
    return AOracleUtil::FormatLiterals(kDeclarations, {owner, name});
}

CString AOracleGenerateStub::MemberDeclarationStatement(const CString& owner, const CString& package,
                                                        const CString& member, const CString& overload)
{
    return withOverload(AOracleUtil::FormatLiterals(kMemberDeclarations, {owner, package, member}), overload);
}

CString AOracleGenerateStub::CallStatement(const CString& owner, const CString& name)
{
    return AOracleUtil::FormatLiterals(kCall, {owner, name});
}

CString AOracleGenerateStub::MemberCallStatement(const CString& owner, const CString& member,
                                                 const CString& package, const CString& overload)
{
    return withOverload(AOracleUtil::FormatLiterals(kMemberCall, {owner, member, package}), overload);
}

void AOracleGenerateStub::Init(AConnection* pConnection, const CString* pOwner, const CString* pName,
                               int nUnitKind, AOracleProcWizard1* pParameters, AOracleProcWizard3* pValues,
                               AOracleProcWizard4* pEntryPoint, BOOL bOpenInEditor)
{
    m_pConnection = pConnection;
    m_owner = pOwner ? *pOwner : CString();
    m_name = pName ? *pName : CString();
    m_nUnitKind = nUnitKind;
    m_pParameters = pParameters;
    m_pValues = pValues;
    m_pEntryPoint = pEntryPoint;
    m_bOpenInEditor = bOpenInEditor;
    // The mark is cleared here, so SetPackageMember has to be called after Init.
    m_bPackageMember = FALSE;
    m_lines.RemoveAll();
    m_initialisations.RemoveAll();
    m_outputs.RemoveAll();
}

AOracleGenerateStub::Arguments AOracleGenerateStub::readRows(const CString& statement) const
{
    Arguments rows;
    if (m_pConnection == nullptr)
        return rows;
    // Three is the number of columns that each of the queries selects.
    AStatementRunner runner(m_pConnection, statement, 3);
    // A failure is written to the trace by the cursor; the rows read before it count.
    runner.Run(
        [&rows](const AStatementRunner::Block& block)
        {
            for (const AStatementRunner::Row& row : block)
            {
                Argument argument;
                argument.name = row.size() > 0 ? row[0] : CString();
                argument.type = row.size() > 1 ? row[1] : CString();
                argument.direction = row.size() > 2 ? row[2] : CString();
                // Types and directions are later compared exactly, and an empty name means a
                // return value, so surrounding blanks have to go.
                argument.name.Trim();
                argument.type.Trim();
                argument.direction.Trim();
                rows.push_back(argument);
            }
            return true;
        });
    return rows;
}

CString AOracleGenerateStub::NextValue(const CString& defaultValue)
{
    // The index moves on even when the entry is empty or missing, which keeps later arguments on
    // their own entries. With the values "" and "7", the first call returns the default and the
    // second returns "7".
    const int nIndex = m_nNextValue++;
    CStringArray* pList = m_pValues ? m_pValues->GetValues() : nullptr;
    if (pList == nullptr || nIndex >= pList->GetSize() || pList->GetAt(nIndex).IsEmpty())
        return defaultValue;
    return pList->GetAt(nIndex);
}

void AOracleGenerateStub::AddInitialisation(const CString& variable, const CString& type, BOOL bTakesValue)
{
    // Every named IN argument has its entry in the value list, whatever its type.
    const CString typed = bTakesValue ? NextValue(CString()) : CString();
    // The typed value has been consumed by now, even if the type has no row. For a CLOB and then a
    // NUMBER argument with the values "x" and "5", the CLOB gets no line and the NUMBER still gets
    // 5.
    const TypeRow* pRow = typeRow(type);
    if (pRow == nullptr)
        return;
    CString initial;
    // With nothing typed, VARCHAR2 gives '', NUMBER 0 and DATE SYSDATE. A typed value is escaped
    // only where the format puts it in quotes: text types and the TO_DATE format of DATE. NUMBER
    // and BOOLEAN values enter the block as typed.
    if (typed.IsEmpty())
        initial = formatted(pRow->pszInitial, pRow->pszDefault);
    else if (pRow->pszTypedFormat)
        initial = formatted(pRow->pszTypedFormat, literal(typed));
    else
        initial = formatted(pRow->pszInitial, pRow->pszInitial[0] == '\'' ? literal(typed) : typed);
    CString line;
    line.Format("   %s := %s;", variable.GetString(), initial.GetString());
    m_initialisations.Add(line);
}

void AOracleGenerateStub::AddOutput(const CString& variable, const CString& type)
{
    const char* name = variable.GetString();
    // A PL/SQL BOOLEAN cannot be concatenated to a string, so it is printed through an IF block; a
    // NULL takes the ELSE branch and prints FALSE.
    if (type == "BOOLEAN")
    {
        m_outputs.Add(formatted("   IF(%s) THEN", variable));
        m_outputs.Add(formatted("      dbms_output.put_line('%s: TRUE');", variable));
        m_outputs.Add("   ELSE");
        m_outputs.Add(formatted("      dbms_output.put_line('%s: FALSE');", variable));
        m_outputs.Add("   END IF;");
        return;
    }
    const TypeRow* pRow = typeRow(type);
    // Types without a row are concatenated as they are and rely on PL/SQL's implicit conversion.
    const CString expression = pRow && pRow->pszOutput ? formatted(pRow->pszOutput, variable) : variable;
    CString line;
    line.Format("   dbms_output.put_line('%s: ' || %s);", name, expression.GetString());
    m_outputs.Add(line);
}

// Makes one pass over the rows: each adds its declaration to m_lines at once, while
// initialisations and outputs wait in their own lists. An IN/OUT argument feeds both. An input
// P_NAME of type VARCHAR2 gives "   p_name VARCHAR2(2000);" and, with nothing typed, "   p_name :=
// '';".
void AOracleGenerateStub::ReadArguments()
{
    const Arguments rows =
        m_bPackageMember
            ? readRows(MemberDeclarationStatement(m_owner, m_name, m_member,
                                                  m_pEntryPoint ? m_pEntryPoint->GetOverload() : CString()))
            : readRows(DeclarationStatement(m_owner, m_name));
    for (const Argument& argument : rows)
    {
        // DECLARE is written with the first row only, so a unit without arguments starts its block
        // at BEGIN.
        if (m_lines.IsEmpty())
            m_lines.Add("DECLARE");
        // The row without a name is a function's return value; retValue must stay the same name
        // that AddFunctionCall and AddPackageCall assign to.
        const CString variable = argument.name.IsEmpty() ? CString("retValue") : lower(argument.name);
        const CString size = argument.type == "VARCHAR" || argument.type == "VARCHAR2" ? "(2000)" : "";
        CString declaration;
        declaration.Format("   %s %s%s;", variable.GetString(), argument.type.GetString(), size.GetString());
        m_lines.Add(declaration);
        // An unnamed row takes no entry from the value list, as the last parameter tells
        // AddInitialisation.
        if (argument.direction == "IN" || argument.direction == "IN/OUT")
            AddInitialisation(variable, argument.type, !argument.name.IsEmpty());
        if (argument.direction == "OUT" || argument.direction == "IN/OUT")
            AddOutput(variable, argument.type);
    }
}

void AOracleGenerateStub::AddInitialisationSection()
{
    if (m_initialisations.IsEmpty())
        return;
    m_lines.Add(formatted("   /* initialize variable%s */", m_initialisations.GetSize() == 1 ? "" : "s"));
    m_lines.Append(m_initialisations);
}

// With skipping on, the names "", P_A and P_B give "(p_a, p_b)", and a lone unnamed row gives "",
// a call without parentheses. With skipping off, a lone unnamed row gives "()". The flag behind
// pUnnamed is only ever set to TRUE, so the caller has to initialise it.
CString AOracleGenerateStub::ArgumentList(const Arguments& rows, BOOL bSkipUnnamed, BOOL* pUnnamed)
{
    CString list;
    BOOL bOpen = FALSE;
    for (const Argument& argument : rows)
    {
        const CString name = lower(argument.name);
        if (!bOpen && bSkipUnnamed && name.IsEmpty())
        {
            if (pUnnamed)
                *pUnnamed = TRUE;
            continue;
        }
        list += (bOpen ? ", " : "(") + name;
        bOpen = TRUE;
    }
    return bOpen ? list + ")" : list;
}

BOOL AOracleGenerateStub::IsCurrentSchema(const CString& lowerOwner) const
{
    // A null connection or one of another kind yields FALSE, and the call is then qualified with
    // the owner.
    auto* pOracle = dynamic_cast<AOracleConnection*>(m_pConnection);
    return pOracle != nullptr && pOracle->GetSchema() == lowerOwner;
}

void AOracleGenerateStub::AddCall(const char* pszComment, const CString& call)
{
    m_lines.Add("");
    m_lines.Add(pszComment);
    m_lines.Add(call);
    m_lines.Add("");
}

void AOracleGenerateStub::AddFunctionCall()
{
    const Arguments rows = readRows(CallStatement(m_owner, m_name));
    const CString owner = lower(m_owner), name = lower(m_name);
    CString call = IsCurrentSchema(owner) ? "   retValue := " + name : "   retValue := " + owner + "." + name;
    // The unnamed return row is skipped, as its value is the assignment's target and not an
    // argument.
    call += ArgumentList(rows, TRUE, nullptr) + ";";
    AddCall("   /* now call the stored function */", call);
}

// The owner is written in front of the name whatever the current schema is, unlike in the function
// and package calls.
void AOracleGenerateStub::AddProcedureCall()
{
    const Arguments rows = readRows(CallStatement(m_owner, m_name));
    AddCall("   /* now call the stored procedure */",
            "   " + lower(m_owner) + "." + lower(m_name) + ArgumentList(rows, FALSE, nullptr) + ";");
}

void AOracleGenerateStub::AddPackageCall()
{
    // The member the entry-point page handed over; the hand-over text is taken.
    ATarvikAppServices* pApp = TarvikApp();
    CString member = pApp ? pApp->GetSaveAnswer() : CString();
    if (member.IsEmpty())
        member = m_member;
    const Arguments rows = readRows(MemberCallStatement(
        m_owner, member, m_name, m_pEntryPoint ? m_pEntryPoint->GetOverload() : CString()));
    // The unit kind only says package, so whether the member is a function is derived from the
    // rows: an unnamed one before the arguments is a return value.
    BOOL bFunction = FALSE;
    const CString list = ArgumentList(rows, TRUE, &bFunction);
    const CString owner = lower(m_owner), package = lower(m_name), name = lower(member);
    const CString unit = IsCurrentSchema(owner) ? package + "." + name : owner + "." + package + "." + name;
    AddCall(bFunction ? "   /* now call the stored function in the package */"
                      : "   /* now call the stored procedure in the package */",
            (bFunction ? "   retValue := " : "   ") + unit + list + ";");
}

void AOracleGenerateStub::AddOutputSection()
{
    // Output lines are collected in any case and dropped here unless the parameters page asks for
    // them.
    if (m_pParameters == nullptr || m_pParameters->m_nOutToOutput != 1 || m_outputs.IsEmpty())
        return;
    m_lines.Add(formatted("   /* output the result%s */", m_outputs.GetSize() == 1 ? "" : "s"));
    m_lines.Append(m_outputs);
    m_lines.Add("");
}

// COMMIT wins if both options are set. It stands before the EXCEPTION section, which PL/SQL
// requires to be the block's last part, so an error in the call jumps past COMMIT or ROLLBACK to
// the handler, which prints the error without raising it again.
void AOracleGenerateStub::AddEnd()
{
    if (m_pParameters)
    {
        if (m_pParameters->m_nCommit == 1)
            m_lines.Add("   COMMIT;");
        else if (m_pParameters->m_nRollback == 1)
            m_lines.Add("   ROLLBACK;");
        if (m_pParameters->m_nOutToOutput == 1)
        {
            m_lines.Add("EXCEPTION");
            m_lines.Add("   WHEN OTHERS THEN");
            m_lines.Add("      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);");
        }
    }
    m_lines.Add("END;");
}

BOOL AOracleGenerateStub::Generate()
{
    m_nNextValue = 0;
    // Has to be set before ReadArguments, which puts it into the member query.
    m_member = m_pEntryPoint ? *m_pEntryPoint->GetEntryPoint() : CString();
    ReadArguments();
    // ReadArguments has already added the declarations, so BEGIN closes that section.
    m_lines.Add("BEGIN");
    AddInitialisationSection();
    // The call follows the unit kind, while ReadArguments follows the package-member mark; the
    // caller has to keep the two in step. Any other kind gets a block without a call.
    switch (m_nUnitKind)
    {
    case kFunction:
        AddFunctionCall();
        break;
    case kPackage:
    case kPackageBody:
        AddPackageCall();
        break;
    case kProcedure:
        AddProcedureCall();
        break;
    default:
        break;
    }
    AddOutputSection();
    AddEnd();
    m_result.Empty();
    for (int i = 0; i < m_lines.GetSize(); ++i)
        m_result += m_lines[i] + "\n";
    if (m_bOpenInEditor)
        OpenInEditor();
    return TRUE;
}

void AOracleGenerateStub::OpenInEditor()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain == nullptr)
        return;
    pApp->SetNewViewServerKind(1);
    pApp->SetPendingSql(m_result);
    pApp->SetRunNextResult(FALSE);
    // SendMessage returns only once the command has been handled. The text and the run flag must
    // therefore be set before it and can be reset right after; a posted message would find them
    // already reset.
    pMain->SendMessage(WM_COMMAND, kOpenOracleEditor);
    // Nothing of the hand-over may reach a later window (the editor may not have opened).
    pApp->SetRunNextResult(TRUE);
    pApp->GetPendingSql(TRUE);
}
