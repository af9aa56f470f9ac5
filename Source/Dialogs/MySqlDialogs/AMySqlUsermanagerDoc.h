// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerDoc, the document of the MySQL user manager (document template
// 33). It is modified while the grid holds privilege changes that were not saved; closing it then
// asks as a modified document does: Yes saves them (the window stays when a change was refused),
// No drops them, Cancel keeps the window. Its title names the server and the login of the active
// node. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class ATreeElement;

class AMySqlUsermanagerDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AMySqlUsermanagerDoc)
public:
    // String 727 "MySQL Server : %s%s - %s %s" with the node's host ("localhost"), port
    // (":3306"), user ("(Defaultuser)") and "at" with its server text; the MySQL process monitor's
    // title too.
    static CString BuildTitle(ATreeElement* pNode);
    // BuildTitle of the active node; without an active node the text given.
    void SetTitle(LPCTSTR lpszTitle) override;
    // The question of a modified document; Yes saves through the view. TRUE to go on closing.
    BOOL SaveModified() override;

protected:
    AMySqlUsermanagerDoc() = default;
};
