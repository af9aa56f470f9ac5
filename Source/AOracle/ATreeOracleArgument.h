// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleArgument, the leaf of one argument of a stored procedure or function,
// or of a function's return value (class name "ATreeOracleArgument", element type 157,
// multi-select 1024; stored parameters 0 the schema, 1 the argument name, which are its schema
// and object name, and 2 the Boolean return-value flag, FALSE when missing), an object node of
// the node kit. Its folder names it "<name> <in/out> <data type>"; a return value goes in as
// "ReturnValue" and that name with icon 233 and image 52, any other argument with icon 232 and
// image 51. No children, commands, form or statement of its own. The argument of a type's method
// (ATreeOracleTypeArgument) is the same leaf with a row of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleArgument : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleArgument)
public:
    // Schema, argument name and the return-value flag as stored parameters 0 to 2 when schema and
    // name are given (an empty name counts as given).
    explicit ATreeOracleArgument(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                 BOOL bReturn = FALSE);

    BOOL IsReturnValue() const { return m_bReturn; }

    // The kit's; the flag from parameter 2.
    void InitializeClass(CStringArray* pParameters) override;
    // "ReturnValue <name>" for a return value (once, also for a clone named with that text); the
    // name otherwise.
    CString BuildLabel() override;

    // The rows' pfnIsSystem: the node is an argument that stands for a return value (its second
    // picture pair, 233/52).
    static BOOL IsReturnNode(ATreeElement& node);

protected:
    // The same leaf on the row of a class built on it.
    ATreeOracleArgument(const ATreeNodeRow& row, const CString* pSchema, const CString* pName, BOOL bReturn);

private:
    BOOL m_bReturn = FALSE;
};
