// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeMethod, the node of one method of an object type (class name
// "ATreeOracleTypeMethod", element type 164, multi-select 1024; stored parameters 0 the type
// owner, 1 the method name, which are its schema and object name, 2 the type name, 3 the number
// of its results as text and 4 its method number, which tells overloads of one name apart), an
// object node of the node kit. It has a procedure's pictures (1527/1) without a result and a
// function's (141/2) with one; it counts its parameters and result for the expand button and
// expands into one ATreeOracleTypeArgument each, the result first ("ReturnValue OUT <type>"),
// then the parameters ("<name> <mode> <type>"), the implicit SELF left out. No commands, form,
// drop or extract of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeMethod : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeMethod)
public:
    // Type owner, type name, method name, result count and method number as stored parameters 0,
    // 2, 1, 3 and 4 when owner and method name are given (a missing text is stored empty).
    explicit ATreeOracleTypeMethod(const CString* pOwner = nullptr, const CString* pTypeName = nullptr,
                                   const CString* pMethodName = nullptr, const CString* pResults = nullptr,
                                   const CString* pMethodNumber = nullptr);

    CString GetTypeName() const { return StoredValue(2); }
    CString GetResultCount() const { return StoredValue(3); }
    CString GetMethodNumber() const { return StoredValue(4); }

    // The parameters and result of the method (or with bCount their count), of its own overload
    // when it knows its method number (a number of digits), else of every method of its name.
    static CString ParameterStatement(const CString& owner, const CString& typeName,
                                      const CString& methodName, const CString& methodNumber, BOOL bCount);

    // The row's count hook: -1 when nodes do not report their children or a filter is in force,
    // and when the count cannot be read; else the number of parameters and results.
    static int CountParameters(ATreeElement& node);
    // The row's expand hook: one argument node per row of the parameter statement, once; the
    // result row first.
    static void ExpandParameters(ATreeElement& node);
};
