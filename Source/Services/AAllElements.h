// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AAllElements, one entry of the object-kind catalogue (a kind of database
// object of one server kind, with its readable label such as "Views (NORQ Server)"). The work bar
// fills the application's catalogue list at start-up; the kind lookups and the browse filter read it.
// Windows-and-controls floor, with the application's services that hold the list.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/WinTypes.h"

class AAllElements : public CObject
{
public:
    AAllElements(int nKindId, int nDatabaseType, UINT nLabelId);

    // Stores the kind id and the database type, then builds the label from nLabelId.
    void Set(int nKindId, int nDatabaseType, UINT nLabelId);
    // Stores the label id and builds the label anew: the string resource of that id in the current
    // language, " (", the display name of the database type (nothing for an unknown type), ")".
    void SetLabel(UINT nLabelId);

    int GetKindId() const { return m_nKindId; }
    int GetDatabaseType() const { return m_nDatabaseType; }
    CString& GetLabel() { return m_strLabel; }
    UINT GetLabelId() const { return m_nLabelId; }

    // The server kind (1 Oracle ... 11 NORQ) whose range of element-type numbers holds
    // nElementType: 100-299 Oracle, then one hundred numbers per kind up to 1200-1299 NORQ;
    // -1 for any other number.
    static int GetDatabaseTypeOfElement(int nElementType);
    // The name a label shows for a server kind ("Oracle", "MySql" ... "NORQ Server"); empty for
    // a number outside 1..11.
    static CString GetDatabaseDisplayName(int nDatabaseType);

private:
    int m_nKindId = 0;       // object kind of the tree node class (its element type)
    int m_nDatabaseType = 0; // server kind, 1..11
    CString m_strLabel;
    UINT m_nLabelId = 0; // string resource of the kind's plural name
};
