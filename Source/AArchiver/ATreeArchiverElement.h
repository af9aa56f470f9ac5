// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the SAND Searchable Archiver tree's family. The tree is read-only: it sends
// no DDL, only catalogue reads of the archive repository (through the kit's reader, the statement
// runner with the Archiver cursor) and the commit of a refresh. Its descriptor (kArchiverFamily)
// puts Refresh (32848) into every node's context menu and enables it on focus; a refresh commits
// the connection's transaction first (nothing else runs statements on an Archiver connection),
// reads the children again and, but on the root, expands once more; a node without children of its
// own (a column, a user) loses its placeholder at its first expansion. ATreeArchiverElement is the
// family's base, which hands the kit the descriptor and keeps the SAND folder mark: a folder made
// by a constructor with values (or copied) is a folder node; one the project reader re-creates is
// not. The rows are in ATreeArchiverRoot (the connection root), ATreeArchiverFolders (the root's
// two folders and what each lists) and ATreeArchiverSchemaFolders (a schema's tables and a table's
// columns). User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kArchiverFamily;

class ATreeArchiverElement : public ATreeElement
{
public:
    ATreeArchiverElement() : ATreeElement(kArchiverFamily) {}

    // The kit's initialisation and the SAND folder mark (ATreeAnalyticElement::KeepFolderMark).
    void InitializeClass(CStringArray* pParameters) override;
};

// A node whose Add object creates nothing and leaves the alter mode as it is: the Schemas and
// Authorizations folders, a schema, an authorization and a table.
class ATreeArchiverReadOnlyElement : public ATreeArchiverElement
{
public:
    void OnNewObject() override {}
};
