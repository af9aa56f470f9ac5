// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewRoot, the folder of one schema's views (label 522 "Views", images
// 157/13, element type 136, multi-select 1032: compile and extract; stored parameter 0 the owner),
// a folder of the node kit like the table folder: it counts the owner's views, lists them with
// their status as ATreeOracleView nodes (an invalid view shows as invalid), extracts one
// AOracleViewDDL per view and, for "Add object", sets the next editor's syntax to Oracle SQL and
// opens the empty view form. Its Compile entries are carried out by the main frame. User-interface
// thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleViewRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleViewRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleViewRoot(const CString* pSchema = nullptr);

    // The next editor view colours Oracle SQL (syntax 2); then the kit's New (the view form).
    void OnNewObject() override;
};
