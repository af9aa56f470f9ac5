// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor services: ASqlEditorServices, the SQL editor view (CSampleView) as the windows of its
// frame see it (the connection switcher of the browse toolbar): the editor language it colours
// and the server kind it was opened for; its connection is the edit view's own. Windows-and-
// controls floor; CSampleView derives from it. User-interface thread only.
#pragma once

#include "Editor/CCrystalEditView.h"

class ASqlEditorServices : public CCrystalEditView
{
public:
    ~ASqlEditorServices() override = default;

    // The editor language type (-1, 1 to 31, 33).
    virtual void SetSourceType(int nType) = 0;
    // The database kind of the view's element (1 Oracle ... 11 NORQ), -1 when unknown.
    virtual void SetServerKind(int nKind) = 0;
    virtual int GetServerKind() const = 0;

protected:
    ASqlEditorServices() = default;
};
