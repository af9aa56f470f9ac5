// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL tools: AOracleGenerateStub, the test-block generator: an anonymous PL/SQL block that
// calls one stored unit (a standalone function or procedure, or a member of a package) with the
// values of the call wizard's pages, read from sys.all_arguments. The block declares a variable
// per argument, initialises the IN and IN OUT ones (the typed value or a default of the type),
// calls the unit, and as the parameters page asks writes the OUT values and the return value with
// dbms_output, commits or rolls back and catches the error. Generate opens it in a new Oracle SQL
// editor without running it. Built and destroyed by an Oracle tree node around one run of its
// call wizard: Init, SetPackageMember for a package member, Generate. The pages are the caller's
// and only borrowed. User-interface thread only (the catalogue reads run on a worker).
//
// The block, one line each, every line ended by a line feed:
//   DECLARE, one declaration per argument      (none without arguments)
//   BEGIN
//   /* initialize variable[s] */, the initialisations
//   (empty line), /* now call the stored ... */, the call, (empty line)
//   /* output the result[s] */, the output lines, (empty line)   (OUT values to DBMS_OUTPUT only)
//   COMMIT; or ROLLBACK;
//   EXCEPTION ... dbms_output of the error                       (OUT values to DBMS_OUTPUT only)
//   END;
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;
class AOracleProcWizard1;
class AOracleProcWizard3;
class AOracleProcWizard4;

class AOracleGenerateStub
{
public:
    // The object kinds of the units.
    enum UnitKind : int
    {
        kFunction = 105,
        kPackage = 114,
        kPackageBody = 115,
        kProcedure = 118,
    };

    // An empty result, empty line lists, the next value the first of the list.
    AOracleGenerateStub();
    ~AOracleGenerateStub();

    // The inputs of Generate: the node's connection, schema and object name (the unit, or the
    // package of a member), its kind, and the pages (each may be null); bOpenInEditor: Generate
    // opens the block. Clears the package-member mark and empties the lines.
    void Init(AConnection* pConnection, const CString* pOwner, const CString* pName, int nUnitKind,
              AOracleProcWizard1* pParameters, AOracleProcWizard3* pValues, AOracleProcWizard4* pEntryPoint,
              BOOL bOpenInEditor);
    // TRUE: the unit is the member of the package named by the name that the entry-point page
    // chose (by its overload when it has one).
    void SetPackageMember(BOOL bMember) { m_bPackageMember = bMember; }
    // Builds the block and, when asked, opens it in a new Oracle SQL editor (server kind 1) that
    // shows it without running it; TRUE.
    BOOL Generate();
    // The block of the last Generate.
    const CString& GetResult() const { return m_result; }

    // The declaration query of a standalone unit, and of a package member (overload empty: a
    // member that is not overloaded); quotes of the names doubled.
    static CString DeclarationStatement(const CString& owner, const CString& name);
    static CString MemberDeclarationStatement(const CString& owner, const CString& package,
                                              const CString& member, const CString& overload);
    // The query of a standalone unit's call, and of a package member's.
    static CString CallStatement(const CString& owner, const CString& name);
    static CString MemberCallStatement(const CString& owner, const CString& member, const CString& package,
                                       const CString& overload);

private:
    // One row of sys.all_arguments: name, type, direction.
    struct Argument
    {
        CString name, type, direction;
    };
    using Arguments = std::vector<Argument>;

    // The rows of the statement (errors traced, not shown); those read before a failure.
    Arguments readRows(const CString& statement) const;
    CString memberName();
    void ReadArguments();
    void AddInitialisation(const CString& variable, const CString& type, BOOL bTakesValue);
    void AddOutput(const CString& variable, const CString& type);
    // The value list's next entry (the index moves on), or the default when it is empty or the
    // list has no more entries.
    CString NextValue(const CString& defaultValue);
    void AddInitialisationSection();
    void AddFunctionCall();
    void AddProcedureCall();
    void AddPackageCall();
    // The four lines of a call: empty, comment, call, empty.
    void AddCall(const char* pszComment, const CString& call);
    void AddOutputSection();
    void AddEnd();
    void OpenInEditor();
    // Whether the connection's current schema is the (lower-cased) owner exactly.
    BOOL IsCurrentSchema(const CString& lowerOwner) const;
    // "(a, b, c)" from the rows' names once a row opens the list, "" while none does; bSkipUnnamed:
    // rows without a name before the opening one are skipped (and reported through pUnnamed).
    static CString ArgumentList(const Arguments& rows, BOOL bSkipUnnamed, BOOL* pUnnamed);

    BOOL m_bPackageMember = FALSE;
    BOOL m_bOpenInEditor = FALSE;
    CString m_result;
    int m_nUnitKind = 0;
    AOracleProcWizard1* m_pParameters = nullptr; // not owned
    AOracleProcWizard3* m_pValues = nullptr;     // not owned
    AOracleProcWizard4* m_pEntryPoint = nullptr; // not owned
    AConnection* m_pConnection = nullptr;        // not owned
    CString m_owner;
    CString m_name;
    CString m_member; // the package member the block calls, read once per Generate
    CStringArray m_lines;
    CStringArray m_initialisations;
    CStringArray m_outputs;
    int m_nNextValue = 0;
};
