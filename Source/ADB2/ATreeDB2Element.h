// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the DB2 tree's family. Its descriptor (kDB2Family) puts Refresh (32848) into every
// node's context menu and enables it on focus; listings are read ahead (the nodes they make run no
// statement while they go in); a leaf is not counted (-1) where the kit does not count, else has
// no children (0), and loses its placeholder when it expands; after a refresh a folder node (the
// root included) expands once more. Names enter a catalogue statement as the connection writes a
// literal (single quotes doubled). ATreeDB2Element is the family's base, which hands the kit the
// descriptor and keeps what is DB2's: Add object and Alter object only record the node as the form
// element and the mode (no DB2 form exists); Extract objects adds nothing; a double click that
// does not expand records the node in alter mode. A drop runs the row's DROP on the node's
// connection with every name a delimited identifier and commits it (the session has no
// autocommit); a clone sends nothing and leaves the project; a kind without a drop writes its line
// to the output bar and stays. The rows are in ATreeDB2Root (the connection root), ATreeDB2Folders
// (the root's six folders and what each lists), ATreeDB2SchemaFolders (a schema's eight folders,
// what each lists and the Dependent On folder of its objects) and ATreeDB2TableFolders (a table's
// four folders and what each lists), built of the patterns and labels of ATreeDB2Rows.
// User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kDB2Family;

class ATreeDB2Element : public ATreeElement
{
public:
    ATreeDB2Element() : ATreeElement(kDB2Family) {}

    // Expands as the preference ExpandOnDoubleClick asks; otherwise the node is the form element
    // in alter mode and selected.
    void OnDblclk() override;
    // The node is the form element in create mode.
    void OnNewObject() override;
    // The node is the form element in alter mode.
    void OnAlterObject() override;
    // Adds nothing to the extract list: TRUE.
    BOOL OnExtractObject() override;
    // The root and a clone send nothing and leave the project (TRUE). A node whose row names a drop
    // runs it (DropStatement) and commits it: on success its row's message (if any) goes to the
    // output bar and the project is marked changed (TRUE); on failure, rolled back, the server's
    // text goes to the output bar (FALSE). Any other node writes "<label> has not been dropped:
    // ..." and stays (FALSE).
    BOOL OnDropObject() override;

    // A name as a delimited identifier: between double quotes, inner double quotes doubled.
    static CString Delimited(const CString& name);

protected:
    // The node's DROP statement; empty for a node the program does not drop. The row's drop prefix
    // followed by the schema and (when the node has one) the object name, each delimited and joined
    // by a dot.
    virtual CString DropStatement();
};
