// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeProject, the project node at the top of the work tree. The work bar
// holds it as a member and registers it first; it has no parent and never a connection. It keeps
// the project type (private or public) and the password of a private project, and shows the
// project properties dialog. UI thread only.
#pragma once

#include "Tree/ATreeElement.h"

class AProjectPropertiesDlg;

class ATreeProject : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeProject)
public:
    enum : int
    {
        kElementType = 1,
        kIconId = 198,
        kImage = 42,
    };

    // Element type 1, children loaded, no properties dialog yet.
    ATreeProject();
    // Empties the tree filter in force; the properties dialog is not owned here.
    ~ATreeProject() override;

    // With ExpandOnDoubleClick "1" outside project reading: OnExpanding; otherwise the base.
    void OnDblclk() override;
    // The base entries, then Edit text, New folder, Add files and Properties.
    void OnRClick() override;
    // The base flags, then Edit text, Connection folder, Add files, New folder and Properties.
    void OnSetFocus() override;
    // Labelled "unnamed project" (the name becomes the label) at the top of the tree; pParent is
    // not used. Always TRUE.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Shows the modeless project properties dialog, made on the first call and kept.
    void OnProperties() override;
    void DeleteElement() override;

    // 1 private project, any other value public.
    void SetPrivate(int nType) { m_nProjectType = nType; }
    int IsPrivate() const { return m_nProjectType; }
    // The password as the properties dialog gives it; it replaces a stored hash.
    void SetPassword(const CString& strPassword);
    // The password typed in this session; empty when the project came from a file, which keeps
    // only the hash.
    CString GetPassword() const { return m_strPassword; }
    // The libsodium password hash ("$argon2id$..."), the form a project file keeps; it replaces
    // a typed password. GetPasswordHash makes it from a typed password on first use; empty when
    // the project has no password.
    void SetPasswordHash(const CString& strHash);
    CString GetPasswordHash();
    // TRUE when the project has a password, typed or as a hash.
    BOOL HasPassword() const { return !m_strPassword.IsEmpty() || !m_strPasswordHash.IsEmpty(); }
    // TRUE when the entry is the password (exact, case counts); a hash is checked with the
    // library's constant-time verification. FALSE for a project without password.
    BOOL CheckPassword(const CString& strEntry);
    // The dialog OnProperties made, null before; it deletes itself with its window.
    AProjectPropertiesDlg* GetPropertiesDialog() const { return m_pPropertiesDlg; }
    // Called by the dialog when its window is gone.
    void ForgetPropertiesDialog() { m_pPropertiesDlg = nullptr; }

private:
    AProjectPropertiesDlg* m_pPropertiesDlg = nullptr;
    int m_nProjectType = 0;
    CString m_strPassword;
    CString m_strPasswordHash;
};
