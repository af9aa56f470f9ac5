// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleArgumentRoot, the folder of the arguments of one procedure or
// function, standalone or in a package (label 571 "Arguments", images 232/51, element type 156,
// multi-select 1024; stored parameters 0 the owner, 1 the routine's name, 2 its overload number,
// empty for none, and 3 the name of the package that holds it, which a standalone routine's
// folder does not store). A folder of the node kit with a list of its own: it counts and lists
// the rows of sys.all_arguments of its routine and overload in position order (in a package only
// the named arguments and the function result), one ATreeOracleArgument per row labelled "<name>
// <in/out> <data type>", the unnamed result of a function flagged as the return value. A list
// that fails shows the server's text in an error box. No commands, New or extract of its own.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleArgumentRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleArgumentRoot)
public:
    // Owner, routine name and overload (empty without one) as stored parameters 0 to 2 when owner
    // and name are given.
    explicit ATreeOracleArgumentRoot(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                     const CString* pOverload = nullptr);

    // The package that holds the routine (empty: a standalone routine), kept as stored
    // parameter 3 so that a folder read from a project or cloned lists the member's arguments.
    void SetPackageName(const CString& name);
    const CString& GetPackageName() const { return m_strPackageName; }
    const CString& GetOverload() const { return m_strOverload; }

    // The list (or with bCount the count) statement of the folder's routine.
    CString ArgumentStatement(BOOL bCount);

    // The kit's; then the overload from parameter 2 and the package from parameter 3 (each empty
    // when missing).
    void InitializeClass(CStringArray* pParameters) override;
    // The row's count hook: -1 when nodes do not report their children or a filter is in force;
    // else the count statement's value (-1 when it cannot be read).
    static int CountArguments(ATreeElement& node);
    // The row's expand hook: one argument node per row of the list, once; a refused list in the
    // cursor's error box (the row's expansion.bShowErrors), a refused count only traced.
    static void ExpandArguments(ATreeElement& node);

private:
    CString m_strOverload;
    CString m_strPackageName;
};
