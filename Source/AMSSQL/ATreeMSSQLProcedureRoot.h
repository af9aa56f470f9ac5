// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLProcedureRoot, the folder "Procedures" of a database (element type 707, label
// string 1053, images 974/157; stored parameter 0 the database): one ATreeMSSQLProcedure per stored procedure
// (sysobjects xtype 'P'), by name. Its menu offers Extract objects (grayed without a connection) and Insert a
// new procedure; its focus enables the code check, the debugger and profiler switches, Add object and Extract
// objects. Add object starts a new procedure from the template in the procedure editor, which takes the
// folder's source text (ATreeMSSQLElement::OpenNewProcedure). A row of the node kit. User-interface thread
// only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLProcedureRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLProcedureRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLProcedureRoot(const CString* pDatabase = nullptr);

    // A new procedure from the new-procedure dialog, in the editor.
    void OnNewObject() override;
};
