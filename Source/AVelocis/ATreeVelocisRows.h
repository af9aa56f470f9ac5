// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisRows, the patterns the rows of the Velocis tree share
// (ATreeVelocisFolders, ATreeVelocisDatabaseFolders, ATreeVelocisTableFolders): a folder of the
// root's, of a database's or of a table's, and an object node, which is a leaf. Constant;
// user-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

struct ATreeVelocisRows
{
    // A folder of the root's: stored parameter 0 the schema text, labelled with string nLabel;
    // counted on insertion, listed when it expands.
    static constexpr ATreeNodeRow RootFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                             int nIconId, int nImage,
                                             const ATreeNodeRow::Expansion& expansion)
    {
        return ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 1, expansion);
    }
    // A folder of a database's: RootFolder, and 1 the database id.
    static constexpr ATreeNodeRow DatabaseFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                                 int nIconId, int nImage,
                                                 const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row = RootFolder(pszClassName, nElementType, nLabel, nIconId, nImage, expansion);
        row.nParameters = row.nRequiredParameters = 2;
        row.nNumberParameter = 1;
        return row;
    }
    // A folder of a table's: 0 the schema text, 1 the table, 2 the database id.
    static constexpr ATreeNodeRow TableFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row = RootFolder(pszClassName, nElementType, nLabel, nIconId, nImage, expansion);
        row.nObjectNameParameter = 1;
        row.nParameters = row.nRequiredParameters = 3;
        row.nNumberParameter = 2;
        return row;
    }
    // An object node: 0 the schema text, 1 its name; a leaf with a placeholder while nodes do not
    // report their children.
    static constexpr ATreeNodeRow Object(const char* pszClassName, int nElementType, int nIconId, int nImage)
    {
        ATreeNodeRow row = ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage);
        row.object.bObject = TRUE;
        return row;
    }
    // An object node that never shows a placeholder (a column, function, index or filter).
    static constexpr ATreeNodeRow BareObject(const char* pszClassName, int nElementType, int nIconId,
                                             int nImage)
    {
        ATreeNodeRow row = Object(pszClassName, nElementType, nIconId, nImage);
        row.children = {0, 0};
        return row;
    }
};
