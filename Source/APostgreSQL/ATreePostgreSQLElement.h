// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLElement, the base of every node of the PostgreSQL tree (the
// connection root, its thirteen folders, the five folders of a table and the object nodes), each
// class a row of the node kit. It adds Refresh to a node's context menu and enables it on focus
// (Object finder disabled), before the entries and commands of the node's own row; it reads the
// catalogue through the statement runner with the connection held for the run, so a second tree
// statement meanwhile gets the busy message; a node expands once more after a refresh. It keeps
// the owner id (the numeric id of the connected database's owner) of a class as a number only: a
// stored owner id that is not a number is taken as none. Names enter a catalogue statement as the
// inside of a string literal, quotes doubled and no backslash left in it. An index node lists the
// columns of its key (ExpandIndexColumns). A listing the server refuses shows the server's text in
// the error box; a count it refuses shows nothing. No data but the class's owner parameter, no runtime
// class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <vector>

class ATreePostgreSQLElement : public ATreeElement
{
public:
    // nOwnerParameter: the stored parameter that is the class's owner id (kNone: none).
    explicit ATreePostgreSQLElement(int nOwnerParameter = ATreeNodeRow::kNone);
    ~ATreePostgreSQLElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled, Object finder (32847) disabled; then the row's.
    void OnSetFocus() override;
    // A listing node reads its rows through ReadCatalogue, a node whose row names its own
    // expansion (pfnExpand: the index nodes) through that; others as the kit's.
    void OnExpanding() override;
    // A listing folder counts through ReadCatalogue; others as the kit's.
    int checkChild() override;
    // The base's refresh (children read anew), then the node expands once more, which with its
    // children loaded only sorts them.
    void RefreshNode() override;
    // The kit's, then the owner id made a number (or empty).
    void InitializeClass(CStringArray* pParameters) override;

    // The owner id the node filters by ("" for none).
    CString GetOwnerId() const;

    // The kit's fill of every PostgreSQL row: the value as the inside of a string literal, each
    // single quote doubled and each backslash written as '||chr(92)||', so the text means the
    // same whatever the server's standard_conforming_strings says.
    static CString FillLiteral(AConnection* pConnection, const CString& value);
    // The decimal digits of a number as text (blanks around it dropped); "" when it is anything
    // else.
    static CString Number(const CString& text);
    // An index key as the server shows it ("1 3") as the list of an IN ("1,3"); "" when it holds
    // anything but numbers.
    static CString KeyList(const CString& key);

    // pfnChildTakesRow of the rows that label a child with more than one column:
    // "%s %s" of columns 0 and 1 (an aggregate and its transition function);
    static void NameWithBlank(ATreeElement& child, const std::vector<CString>& row);
    // "%s - %s" of columns 0 and 1 (a language, an operator).
    static void NameWithDash(ATreeElement& child, const std::vector<CString>& row);
    // Of the rows that list columns (name, type id, type name, length, not-null flag):
    // "<name> <type>", " not null" appended when the flag is exactly "t".
    static void NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row);

    // An index node's two statements: the key of the index (its owner id, then its name) and the
    // columns of the key (the table's oid, then the key list).
    static constexpr const char* kIndexKeyQuery =
        "SELECT i.indkey, c.oid FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    "
        "c.relowner = %s AND    c1.relname = '%s' AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid";
    static constexpr const char* kIndexColumnsQuery =
        "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_attribute a, pg_type t "
        "WHERE  attrelid = %s AND    attnum IN (%s) AND    a.atttypid = t.oid";

protected:
    // Reads a catalogue statement through the statement runner (the kit's reader signature), the
    // PostgreSQL connection held (BUSY_HELD) for the run unless a run around it holds it already,
    // and given back at its end.
    static int ReadCatalogue(AConnection* pConnection, const CString& statement, int nColumns,
                             const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                             CString& error);
    // An index node's expansion (stored parameters 1 the index, 2 its owner id): the key lookup
    // (kIndexKeyQuery), then its columns (kIndexColumnsQuery), one child of the row per column.
    // A key lookup without a row (the index is gone) makes no children and leaves the node to be
    // expanded again.
    void ExpandIndexColumns();

public:
    // The index rows' pfnExpand: ExpandIndexColumns of a PostgreSQL node.
    static void ExpandIndexColumnsOf(ATreeElement& node);

private:
    int m_nOwnerParameter;
};

// The expansion of both index nodes' rows (stored parameters 0 schema, 1 the index, 2 owner id):
// one ATreePostgreSQLTableColumn per column of the key.
inline constexpr ATreeNodeRow::Expansion kPostgreSQLIndexColumns = {
    .pszList = ATreePostgreSQLElement::kIndexColumnsQuery,
    .nColumns = 5,
    .pszChildClass = "ATreePostgreSQLTableColumn",
    .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0), ATreeNodeRow::Own(2)},
    .pfnChildTakesRow = ATreePostgreSQLElement::NameColumnFromRow,
    .pfnExpand = ATreePostgreSQLElement::ExpandIndexColumnsOf};
