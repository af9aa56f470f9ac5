// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Form services: AFormViewServices, an object property form as the pages beside it in its tabbed
// frame see it (the Show DDL page, an editor page that saves through the form): its statements
// in the server's syntax, its mode and its save. Windows-and-controls floor; AFormView derives
// from it, so a page reaches it with dynamic_cast<AFormViewServices*>(pTabFrame->GetTabView(0)).
// User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CFormView.h"

class AFormViewServices : public CFormView
{
public:
    ~AFormViewServices() override = default;

    // The main statements of the form's mode; formatted for showing with bFormatted.
    virtual CString GetAlterSQL(BOOL bFormatted) = 0;
    virtual CString GetCreateSQL(BOOL bFormatted) = 0;
    // The nIndex-th (from 1) extra statement, "NOMORESTATEMENTS" (Dialogs/AFormStatements.h)
    // after the last.
    virtual CString GetNextAlterSQL(int nIndex, BOOL bFormatted) = 0;
    virtual CString GetNextCreateSQL(int nIndex, BOOL bFormatted) = 0;
    // "Save object": the apply of the form's mode.
    virtual void SaveObject() = 0;
    // TRUE in alter mode (the form shows an object that exists).
    virtual BOOL IsExistingObject() const = 0;
    // FALSE for an existing object the form cannot alter.
    virtual BOOL IsAlterable() const = 0;
    // The syntax the form's statements are shown in (the editor's source type).
    virtual int GetSyntaxType() const = 0;

protected:
    explicit AFormViewServices(UINT nIDTemplate) : CFormView(nIDTemplate) {}
};
