// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentObjectsRoot, the folder of the objects that depend on one
// object (label 588 "Dependent Objects", images 166/22, element type 150, multi-select 1024;
// stored parameters 0 the owner, 1 the object name, 2 the object type when one was given), a
// folder of the node kit under tables, views, stored code, types, object tables, sequences and
// synonyms. It counts and lists sys.all_dependencies by the object's owner and name (and its
// type, when it has one: a package apart from its body), in owner and name order; each row's
// validity is read beside the list and each row becomes the node of its object type, with its
// valid or invalid picture (ExpandDependencies). Focus: Debugger, Profiler, Refresh; nothing
// after the Oracle menu. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDependentObjectsRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDependentObjectsRoot)
public:
    // Owner and object name as stored parameters 0 and 1 when both are given, and a non-empty
    // object type ("PACKAGE", "PACKAGE BODY") as parameter 2.
    explicit ATreeOracleDependentObjectsRoot(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                             const CString* pType = nullptr);

    // The row's count hook: the count statement's first value; -1 while nodes do not report their
    // children, a filter is in force, or the count cannot be read.
    static int CountDependents(ATreeElement& node);
    // The row's expand hook: once, the list, each row's validity read beside it (the row's read
    // steps, ReadValidityOfEachRow).
    static void ExpandDependents(ATreeElement& node);

    // The object type the folder is restricted to, empty for none.
    CString GetObjectType() const;
    // The list (bCount FALSE) or count statement of the owner's object, restricted to the type
    // when it is not empty (names as literals, quotes doubled).
    static CString Statement(const CString& owner, const CString& name, const CString& type, BOOL bCount);
};
