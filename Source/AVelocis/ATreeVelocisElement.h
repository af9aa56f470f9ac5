// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisElement, the base of every node of the Velocis (Birdstep RDM) tree
// (the connection root, its nine folders and nine object kinds), each class a row of the node
// kit. It adds Refresh to a node's context menu and enables it on focus, before the entries and
// commands of the node's own row; the catalogue is read through the kit's reader (the statement
// runner with the Velocis cursor, errors not shown). A folder or object expands once more after a
// refresh. A folder made by a constructor with values (or copied) is a folder node; one the
// project reader re-creates is not. The database id of the classes that carry one is kept as a
// number (the text the project file holds is read as its decimal number). No runtime class.
// User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <vector>

class ATreeVelocisElement : public ATreeElement
{
public:
    // How a node without children of its own shows it.
    enum class Leaf
    {
        None,        // not a leaf: a root, a folder, a database or a table
        Placeholder, // view, procedure, user: a placeholder while children are not counted
        Bare,        // column, function, index, filter: never a placeholder
    };

    // nDatabaseIdParameter: the stored parameter that is the class's database id (kNone without).
    explicit ATreeVelocisElement(int nDatabaseIdParameter = ATreeNodeRow::kNone, Leaf eLeaf = Leaf::None);
    ~ATreeVelocisElement() override = default;

    // The base's entries, a separator, Refresh current node (32848); then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) enabled; then the row's.
    void OnSetFocus() override;
    // A Bare leaf has no children (0); a Placeholder leaf none while nodes report their children
    // (CheckChild "1", no project being read, no tree filter in force), else -1; others as the
    // kit's.
    int checkChild() override;
    // A leaf (with a connection that is not busy) loses its placeholder and is selected; others as
    // the kit's.
    void OnExpanding() override;
    // The base's refresh (children read anew); a folder or an object expands once more, which with
    // its children loaded only sorts them.
    void RefreshNode() override;
    // The kit's initialisation, then the database id read as a number (and stored as its decimal
    // text); without an array (a constructor with values, a copy, a folder its parent makes) a
    // folder row's node becomes a folder node.
    void InitializeClass(CStringArray* pParameters) override;

    // The database id (the catalogue's dbid); 0 for a class without one.
    int GetDatabaseId() const { return m_nDatabaseId; }

    // The row's child label "%s (%s)" of a row's first and second column (functions, users).
    static void NameWithSecondColumn(ATreeElement& child, const std::vector<CString>& row);
    // A database id as a stored parameter holds it.
    static CString DatabaseIdText(int nDatabaseId);

protected:
    // What the project reader's constructor of a folder does after InitializeNode: the node is not
    // a folder node, so the tree filter's names and its valid rule apply to it.
    void MarkReadFromProject() { SetRootElement(FALSE); }

private:
    int m_nDatabaseIdParameter;
    Leaf m_eLeaf;
    int m_nDatabaseId = 0;
};
