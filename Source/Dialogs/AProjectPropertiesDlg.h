// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AProjectPropertiesDlg (template 5360), the modeless properties of the project
// node: public or private project and the password of a private one. The project node makes it
// on its first Properties command and shows it again afterwards; OK stores the values in the
// node and hides the dialog, Cancel only hides it. It deletes itself when its window is destroyed
// (with the main window). UI thread only.
#pragma once

#include "ui/CDialog.h"

class ATreeProject;

class AProjectPropertiesDlg : public CDialog
{
    DECLARE_DYNAMIC(AProjectPropertiesDlg)
public:
    enum : UINT
    {
        IDD = 5360,
        kPasswordId = 1489,
        kConfirmationId = 1490,
        kPublicId = 1491,
        kPrivateId = 1492,
        kUsePasswordId = 1493,
    };

    explicit AProjectPropertiesDlg(ATreeProject* pProject);

    // The modeless window, owned by pParent (the main frame).
    BOOL Create(CWnd* pParent);
    // The project node went first: OK then stores nothing.
    void ForgetProject() { m_pProject = nullptr; }

protected:
    BOOL OnInitDialog() override;
    // Stores the type and the password in the project node and hides the dialog. A password
    // that its confirmation does not repeat is refused (message 1921): the dialog stays open and
    // the node unchanged.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    ATreeProject* m_pProject; // not owned
};
