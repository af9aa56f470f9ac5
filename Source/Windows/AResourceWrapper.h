// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AResourceWrapper, the small object through which the object finder and the
// login dialogs read texts of the program's string table. Made on the stack; no state. No Qt.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AResourceWrapper : public CObject
{
public:
    AResourceWrapper() = default;
    ~AResourceWrapper() override = default;

    // The string-table text with that id; empty when the table has none.
    CString GetString(UINT nId) const;
};
