// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: a procedure and its arguments, each class a row of the node kit
// (ATreeMSSQLProcedure.cpp) registered under its class name.
//
// ATreeMSSQLProcedure, one stored procedure (element type 708, images 974/157, labelled with its
// name; stored parameters 0 the database, 1 the procedure; dropped in a multiple selection). It
// holds one folder "Arguments" (ATreeMSSQLArgumentRoot, label 1381: 0 the database, 1 the
// procedure), made also while a project is read, which lists the procedure's parameters as
// ATreeMSSQLArgument nodes labelled "<parameter> IN|OUT <type>". Drop procedure sends, once its
// database is current, "DROP PROCEDURE  [name]". Its menu offers Extract objects (grayed without a
// connection), Compile, Execute, Insert, Alter and Drop procedure, and its focus enables them.
// Alter object (and a double click that does not expand) reads the procedure's source in its
// database through the kit's reader and opens it in the procedure editor (template 54); Add object
// starts a new procedure from the template (ATreeMSSQLElement::OpenNewProcedure). The text to show
// is the node's source text (GetSourceText), which the editor's document takes. User-interface
// thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

#include <vector>

class ATreeMSSQLProcedure : public ATreeMSSQLElement
{
    TARVIK_TREE_NODE_BODY(ATreeMSSQLProcedure)

    // Expands while a double click does (ExpandOnDoubleClick "1", no project read); otherwise the
    // trace line "AMSSQLProcedure::OnDblclk -> Enter dbclk routine" and the base's double click.
    void OnDblclk() override;
    // Once its database is current (a switch the server refuses drops nothing): "DROP PROCEDURE "
    // and the name as a delimited identifier after one more blank. String 5053 with database and
    // procedure, or the server's text, to the output bar; then the family's drop step (the
    // parent's count read anew). TRUE when it was dropped (the caller removes the node).
    BOOL OnDropObject() override;
    // The source: emptied, read in the procedure's database (a progress display from 0 to 16 on
    // the status bar unless another one runs), every slice of every row of the procedure's own
    // object in order, carriage returns removed. A refused statement shows the server's text in
    // the error box and opens no window; otherwise the node becomes the form element in alter
    // mode and the editor opens (an empty source gives the editor's message 485 and no window).
    void OnAlterObject() override;
    // A new procedure from the new-procedure dialog, in the editor (ATreeMSSQLElement).
    void OnNewObject() override;

    // ---- The source statement (no window, no server) ----
    static constexpr int kSourceSlices = 16;  // the text's slices of 250 characters a row gives
    static constexpr int kSourceColumns = 17; // and then the row's length
    // The statement that reads the source of the procedure: per syscomments row of its object
    // (OBJECT_ID of the name as a delimited identifier, in the current database) the sixteen
    // slices text1 to text16 and the length of the row's text, rows ordered by number and colid.
    static CString SourceStatement(const CString& procedure);
    // The text of one row of that statement: each slice cut or padded with blanks to the
    // characters of the row's text it covers (the client gives an empty slice as "NULL" and may
    // drop trailing blanks), so every slice counts whole, white space included.
    static CString SourceOfRow(const std::vector<CString>& row);
};

TARVIK_TREE_NODE(ATreeMSSQLArgumentRoot, ATreeMSSQLElement);
TARVIK_TREE_NODE(ATreeMSSQLArgument, ATreeMSSQLElement);
