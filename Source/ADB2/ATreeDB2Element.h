// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Element, the base of every node of the DB2 tree (the connection root, its
// six folders, the schema's and the table's folders and the object nodes), each class a row of the
// node kit. It adds Refresh to a node's context menu and enables it on focus, before the entries
// and commands of the node's own row; the catalogue is read through the kit's reader (the statement
// runner with the Db2Gate cursor), a folder expands once more after a refresh. Add object and Alter
// object only record the node as the form element and the mode (no DB2 form exists); Extract
// objects adds nothing; a double click that does not expand records the node in alter mode. A drop
// runs the row's DROP on the node's connection with every name a delimited identifier and commits
// it (the session has no autocommit); a clone sends nothing and leaves the project; a kind without
// a drop writes its line to the output bar and stays. No data of its own, no runtime class.
// User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <functional>
#include <initializer_list>
#include <vector>

class ATreeDB2Element : public ATreeElement
{
public:
    ATreeDB2Element() = default;
    ~ATreeDB2Element() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled; then the row's.
    void OnSetFocus() override;
    // A node without children of its own (a leaf, the users folders) is not counted (-1) where the
    // kit does not count, else it has none (0); others as the kit's.
    int checkChild() override;
    // A node without children of its own loses its placeholder; then the kit's expansion.
    void OnExpanding() override;
    // The kit's listing read ahead (ReadAheadThroughRunner): the family's listed nodes run no
    // statement while they are made.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The base's refresh (children read anew); a folder (the root included) expands once more,
    // which with its children loaded only sorts them.
    void RefreshNode() override;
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
    // One statement of a listing of several: its tag, its text, the columns it reads.
    struct TaggedStatement
    {
        const char* pszTag;
        CString statement;
        int nColumns;
    };
    // Reads the statements one after the other as ReadListing does, each row handed to the sink
    // with the statement's tag as a first column (a text no catalogue name is); the first that does
    // not end done ends the read.
    static int ReadTagged(std::initializer_list<TaggedStatement> statements, AConnection* pConnection,
                          const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                          CString& error);
    // The column node of a key, named with the column (or column list) as fetched.
    static ATreeElement* NewKeyColumn(const CString& schema, const CString& column);
    // A key's listing: its columns (the row's statement), then the rows of pszReferences (the
    // node's values filled in; schema, table and key of each reference), in one read.
    int ReadKeyListing(const CString& columns, const char* pszReferences, AConnection* pConnection,
                       const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                       CString& error);
    // A key's children of a row of ReadKeyListing: a column node, or the node newReference makes of a
    // reference (schema, table, key), labelled with string nLabel filled with those three.
    void
    MakeKeyChildren(const std::vector<CString>* pRow, UINT nLabel,
                    const std::function<ATreeElement*(const std::vector<CString>& reference)>& newReference,
                    std::vector<ATreeElement*>& children);
    // Whether the node makes no children: neither a listing nor fixed folders nor a root.
    BOOL IsChildless() const;
    // The node's DROP statement; empty for a node the program does not drop. The row's drop prefix
    // followed by the schema and (when the node has one) the object name, each delimited and joined
    // by a dot.
    virtual CString DropStatement();
};
