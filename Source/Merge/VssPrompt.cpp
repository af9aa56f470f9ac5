// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: VssPrompt, the SourceSafe check-out prompt.
#include "Merge/VssPrompt.h"

#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"

// Asks for a project, a user, a password and a message, and tells the caller through the end code
// which button closed it. OnOK copies the controls into the public members and stores the history
// only when a project is given, while OnSaveAs ends the dialog without reading them.
BEGIN_MESSAGE_MAP(VssPrompt, CDialog)
ON_BN_CLICKED(VssPrompt::kSaveAs, OnSaveAs)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kHistorySection = "Vss";
}

VssPrompt::VssPrompt(CWnd* pParent) : CDialog(IDD, pParent) {}

VssPrompt::~VssPrompt() = default;

void VssPrompt::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kProjectBox, projectBox);
    DDX_CBString(pDX, kProjectBox, project);
    DDX_Text(pDX, kUserId, user);
    DDX_Text(pDX, kPasswordId, password);
    DDX_Text(pDX, kMessageId, message);
}

BOOL VssPrompt::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A remembered project replaces the caller's.
    projectBox.LoadHistory(kHistorySection, kHistoryCount);
    return TRUE;
}

void VssPrompt::OnOK()
{
    // The members have to be refreshed first, since the test below looks at project and not at the
    // box.
    UpdateData(TRUE);
    if (project.IsEmpty())
    {
        AfxMessageBox(kEmptyProject, MB_OK | MB_ICONERROR);
        projectBox.SetFocus();
        return;
    }
    projectBox.SaveHistory(kHistorySection, kHistoryCount);
    EndDialog(IDOK);
}

void VssPrompt::OnSaveAs()
{
    EndDialog(kSaveAs);
}
