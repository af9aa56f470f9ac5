// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLProcedure, one stored procedure (element type 708, images 974/157, labelled
// with its name; stored parameters 0 the database, 1 the procedure; dropped in a multiple selection). It
// holds one folder "Arguments", made also while a project is read; Drop procedure sends, once its database is
// current, "DROP PROCEDURE  [name]". Its menu offers Extract objects (grayed without a connection), Compile,
// Execute, Insert, Alter and Drop procedure, and its focus enables them. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLProcedure : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLProcedure)
public:
    // database, procedure as stored parameters 0 to 1 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLProcedure(const CString* pDatabase = nullptr, const CString* pProcedure = nullptr);

    // The folder "Arguments", also while a project is read.
    void OnExpanding() override;
    // Expands while a double click does (ExpandOnDoubleClick "1", no project read); otherwise the
    // trace line "AMSSQLProcedure::OnDblclk -> Enter dbclk routine" and the base's double click.
    void OnDblclk() override;
    // Once its database is current (a switch the server refuses drops nothing): "DROP PROCEDURE "
    // and the name as a delimited identifier after one more blank. String 5053 with database and
    // procedure, or the server's text, to the output bar; then the family's drop step (the
    // parent's count read anew). TRUE when it was dropped (the caller removes the node).
    BOOL OnDropObject() override;
};
