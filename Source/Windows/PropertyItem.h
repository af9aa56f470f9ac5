// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: PropertyItem, one row of the property list (PropertyList). The caller makes
// and owns the records; the list keeps a pointer per row and writes every edit into the value at
// once, so the owner reads the values from its records. No window code.
#pragma once

#include "core/CString.h"

class PropertyItem
{
public:
    // The row's editor (m_nItemType).
    enum : int
    {
        kChoice = 0,      // drop-down list of the choices
        kEdit = 1,        // edit field
        kColor = 2,       // "..." button: colour chooser, value "RGB(r,g,b)"
        kFont = 3,        // "..." button: font chooser, value the face name
        kFile = 4,        // "..." button: file chooser, value the path
        kReadOnly = 5,    // read-only edit field
        kValueButton = 6, // a button across the value column, captioned with the value
    };

    PropertyItem(const char* propName, const char* curValue, int nItemType, const char* cmbItems)
        : m_propName(propName), m_curValue(curValue), m_nItemType(nItemType), m_cmbItems(cmbItems)
    {
    }

    CString m_propName; // shown in the left column
    CString m_curValue; // shown in the right column and edited in place
    int m_nItemType;    // the editor, see above; any other value: a "..." button without action
    CString m_cmbItems; // kChoice: the entries, each ended by "|" (text after the last "|" is none)
};
