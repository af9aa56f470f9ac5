// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AProjectPropertiesDlg (template 5360 "Projectproperties"), the modeless
// properties of the project node: the project type ("Public project" or "Private project") and
// the password of a private one, typed twice. The project node makes it on its first Properties
// command (8822) and shows it again afterwards; each showing fills it from the node. The node
// keeps only a hash of a password read from a file, so the fields never show a stored password:
// the box shows that there is one, and OK with both fields empty keeps it. OK stores type and
// password in the node and hides the dialog; a public project or a cleared box removes the
// password. Cancel only hides. It deletes itself when its window is destroyed (with the main
// window). Help id 39000. UI thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

class ATreeProject;

class AProjectPropertiesDlg : public ADialog
{
    DECLARE_DYNAMIC(AProjectPropertiesDlg)
public:
    enum : UINT
    {
        IDD = 5360,
        kHelpId = 39000,
        kTypeId = 1093,
        kUsePasswordId = 1394,
        kPasswordId = 1489,
        kConfirmationId = 1490,
        kNotConfirmedMessage = 1921, // "The password is not confirmed correctly."
        kEmptyMessage = 1922,        // "The password for the project could not be empty."
    };
    // The combo's items, by index: the project types.
    static constexpr const char* kPublicText = "Public project";
    static constexpr const char* kPrivateText = "Private project";

    // pParent: the main frame, which owns the modeless window.
    AProjectPropertiesDlg(CWnd* pParent, ATreeProject* pProject);

    // The modeless window of template 5360.
    BOOL Create();
    // The project node went first: the dialog then neither shows nor stores anything of it.
    void ForgetProject() { m_pProject = nullptr; }
    // Enables and clears the password controls from the chosen type and the box.
    void UpdateControls();

    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Stores the type and the password in the project node and hides the dialog. Differing
    // fields (1921), or empty ones for a project without password (1922), are refused: the
    // dialog stays open and the node unchanged.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnTypeChange();
    afx_msg void OnUsePassword();
    DECLARE_MESSAGE_MAP()

private:
    // The node's type and whether it has a password; the fields empty.
    void FillFromProject();
    BOOL IsPrivateChosen() const;
    // An information box; the dialog does not hide while it is up.
    void Inform(UINT nMessage);

    ATreeProject* m_pProject; // not owned
    CWnd* m_pOwner;           // the main frame
    AComboBox m_type;
    CMacCheckBox m_usePassword;
    AEdit m_password;
    AEdit m_confirmation;
    CMacButton m_ok;
    CMacButton m_cancel;
    BOOL m_bInitialised = FALSE;
    BOOL m_bInforming = FALSE;
};
