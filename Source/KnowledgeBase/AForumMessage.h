// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumMessage, the modeless note 928 "Knowledge Base Message" the thread list
// shows while it connects the forum profiles: the profile's connect message in edit 1510, and a
// Cancel button (or Escape) that asks the thread list to stop connecting; the note never closes
// itself, its maker destroys it. User-interface thread only.
#pragma once

#include "ui/CDialog.h"

class AForumThreadList;

class AForumMessage : public CDialog
{
public:
    enum : UINT
    {
        IDD = 928,
        kMessageId = 1510,
    };

    explicit AForumMessage(CWnd* pParent = nullptr);
    ~AForumMessage() override;

    // The thread list that receives the stop request (not owned; null: none).
    void SetOwner(AForumThreadList* pOwner) { m_pOwner = pOwner; }
    // Makes the dialog on the parent given to the constructor; FALSE when it cannot be made.
    BOOL Create();
    // Puts the text into the edit and repaints the dialog at once.
    void SetMessage(const CString& text);

protected:
    // Only asks the owner to stop connecting.
    void OnCancel() override;
    void OnOK() override {}

private:
    CWnd* m_pParent = nullptr;
    AForumThreadList* m_pOwner = nullptr;
};
