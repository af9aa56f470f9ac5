// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisUserRoot, the root's "Users" folder (element type 410; no stored
// parameters; images 833/110). It lists the users of the server's "EXECUTE SHOWUSERS", one user
// node per row labelled "<user> (<second column>)", the server's own "guest" left out, and
// counts the same users (AVelocisUtil::GetUserCount). Add object opens the user form in create
// mode (document template 35). User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisUserRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisUserRoot)
public:
    // A folder node, also when the project reader makes it.
    ATreeVelocisUserRoot();

    // -1 (not counted) when the preference CheckChild is not "1", while a project is read or while
    // a tree filter is in force for the node; else the users it lists (0 when the command fails).
    int checkChild() override;

protected:
    // The kit's user node of each row but "guest"'s.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
