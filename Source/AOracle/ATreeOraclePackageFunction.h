// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageFunction, the node of one function declared in a package
// header (class name "ATreeOraclePackageFunction", element type 172, icon 141, image 2,
// multi-select 1024; stored parameters 0 the package's owner, 1 the member's name, which are its
// schema and object name, 2 its overload number, stored empty for none, and 3 the package's
// name), an object node of the node kit. The package node and the "Spec" node below a package
// body make it for a row of their member list whose position is "0" (the row of its result) and
// label it. Expanded it shows the folder of its arguments (ATreeOracleArgumentRoot) with its
// owner, name, overload and package, so a member read from a project or cloned lists its own
// arguments. It offers the PL/SQL source check (32773) and nothing else; no statement of its own.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageFunction : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageFunction)
public:
    // Owner, member name and overload (empty for none or when not given) as stored parameters 0
    // to 2 when owner and name are given.
    explicit ATreeOraclePackageFunction(const CString* pOwner = nullptr, const CString* pName = nullptr,
                                        const CString* pOverload = nullptr);

    // The package that declares the member, kept as stored parameter 3; its creator sets it
    // right after construction.
    void SetPackageName(const CString& name);
    CString GetPackageName() const;
    // The overload number, empty for none.
    CString GetOverload() const;
};
