// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleView, the node of one view in the Oracle tree (class name
// "ATreeOracleView", element type 135, images 157/13, multi-select 1033: drop, compile and extract;
// stored parameters 0 the owner, 1 the view name, which are its schema and object name), an object
// node of the node kit that follows the object node pattern with its deviations: its image shows
// whether the view is valid (13) or not (45); a double click (while it does not expand the node)
// and Alter object (always) read the view's query text, whole, and open the view form
// (AOracleViewDlg) with it as the pending SQL, in Oracle SQL syntax; a view whose text cannot be
// read opens no form, and one the dictionary does not list says so in a box. Add object opens the
// empty view form, "DROP VIEW" drops it, Extract objects adds one AOracleViewDDL; Compile and
// Browse data are carried out by the main frame. Expanded it shows, without a statement, its
// columns and triggers, the grants made on it, the objects it depends on and the objects that
// depend on it. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleView : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleView)

    // With ExpandOnDoubleClick "1" (outside project reading) the node expands. Otherwise the
    // view's form opens as Alter object opens it, then the base's double click.
    void OnDblclk() override;
    // Opens the view's form whatever ExpandOnDoubleClick says: the view's text is read
    // (piecewise, whole); when the statement fails nothing opens (its text goes to the trace);
    // when the dictionary has no row the information box "Unable to retrieve source for View :
    // [<owner>.<view>]" is shown; else the node becomes the form element (not kept), alter mode,
    // the next editor's syntax 2, the text the pending SQL, and the view form opens.
    void OnAlterObject() override;
    // The syntax 2 for the form's editor, then the pattern's New (the empty view form).
    void OnNewObject() override;
    // Image 13 when valid, 45 when not (once the node has its item); the flag stored and the
    // valid state marked known.
    void SetValidImage(BOOL bValid) override;

private:
    // What Alter object does; TRUE when the form opened.
    BOOL OpenViewForm();
};
