// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ALoginDlg, the kit every login dialog is built on. It keeps the
// saved profiles of one server kind in an OracleIconListBox (one line per profile, in the
// preference store's order, so a line's index is its profile's index), fills the fields from the
// stored profile of the selected line (never from the line's text), opens the connection folder
// at the kind's page with "..." and connects at once after a choice there, reads and resets the
// folder's choice kept by the main frame, and closes with OK only after a connect. The connection
// of a successful connect is handed to the caller (the kind's root node), which owns it.
// No Qt; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Connection/AConnection.h"

#include <initializer_list>
#include <memory>

class APreferenceStore;
class AUtil;

class ALoginDlg : public ADialog
{
    DECLARE_DYNAMIC(ALoginDlg)
public:
    // nFolderPage: the kind's page of the connection folder (0 Oracle ... 10 NORQ); the three ids
    // name the profile list, its Delete button and its "..." button in the template.
    ALoginDlg(UINT nIDTemplate, int nFolderPage, UINT nProfileListId, UINT nDeleteId, UINT nFolderId,
              CWnd* pParent = nullptr);
    // Deletes a connection that was not handed over.
    ~ALoginDlg() override;

    // The connection of the last successful connect; null before one and after TakeConnection.
    AConnection* GetConnection() const { return m_pConnection.get(); }
    // Hands the connection over to the caller, which owns it from now on.
    AConnection* TakeConnection() { return m_pConnection.release(); }
    int GetFolderPage() const { return m_nFolderPage; }
    OracleIconListBox& GetProfileList() { return m_profiles; }

    // Reads the page and profile the connection folder left in the main frame and resets both to
    // -1. Returns the profile index when it was chosen on this kind's page; -1 when nothing was
    // chosen; -2 when a profile of another kind's page was chosen (no connect then).
    int TakeFolderChoice();
    // Reads the page and profile the connection folder left in the main frame and resets both to
    // -1; both stay -1 without a frame.
    static void TakeFolderSelection(int& nPage, int& nProfile);

    // ---- Kinds whose client library is loaded by a path the user chooses ----
    // The setting lpszValueName under HKEY_LOCAL_MACHINE\Software\Tarvik when set and not
    // empty, else defaultPath.
    static CString ReadLibraryPath(LPCTSTR lpszValueName, const CString& defaultPath);
    // Remembers a library that worked for the next login; a failure to write is ignored.
    static void WriteLibraryPath(LPCTSTR lpszValueName, const CString& path);
    // The folder the library chooser opens in: the system's multiarch library folder.
    static CString GetLibraryFolder();
    // The field's text for a choice in the library chooser: the chosen file's path as it is; a
    // confirmed folder (file name "Directory Selection") with defaultName.
    static CString LibraryPathOfChoice(const CString& chosenPath, LPCTSTR defaultName);

protected:
    BOOL OnInitDialog() override;
    // Takes the controls into the fields and connects; closes with OK only when that worked.
    void OnOK() override;

    // Fills the profile list from the store (AddProfile per profile), selects the first line and
    // applies it; nothing selected when there is none.
    void FillProfiles();
    // Appends a line for the next profile.
    void AddProfile(int nImage, const CString& text) { m_profiles.AddItem(nImage, text); }
    // Enables Delete and "..." (a profile is shown) or disables them (none).
    void EnableProfileButtons(BOOL bEnable);
    // Owns the connection of a successful connect (null forgets and deletes one).
    void SetConnection(AConnection* pConnection) { m_pConnection.reset(pConnection); }
    // The start of every kind's connect: the wait cursor, then the connection folder's choice as
    // TakeFolderChoice gives it; with -2 (another kind's profile) the arrow is back and the kind
    // does not connect.
    int BeginConnect(AUtil& util);
    // Empties the controls and puts the focus on nFocusId (ApplyProfile with no profile).
    void ClearFields(std::initializer_list<UINT> ids, UINT nFocusId);

    // The running program's preference store, or null.
    static APreferenceStore* Store();
    // The stored text, or "" for a missing one.
    static CString Field(const CString* pField);
    // The string table's text nID.
    static CString Text(UINT nID);
    // Writes the line to the trace when the trace is on.
    static void TraceText(const CString& text);

    // ---- For each kind ----
    // Number of saved profiles and the line text of profile nIndex.
    virtual int GetProfileCount() = 0;
    virtual CString GetProfileText(int nIndex) = 0;
    virtual int GetProfileImage() = 0;
    // The image of line nIndex; kinds whose lines differ override it.
    virtual int GetProfileImageAt(int) { return GetProfileImage(); }
    // Fills the fields from stored profile nIndex (never the password field); -1 clears them.
    virtual void ApplyProfile(int nIndex) = 0;
    // Deletes stored profile nIndex.
    virtual void DeleteProfile(int nIndex) = 0;
    // Connects with the fields (after UpdateData); TRUE when connected (SetConnection done).
    virtual BOOL ConnectToDatabase() = 0;

    // The three controls differ per template: their notifications are routed here.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSelchangeProfiles();
    void OnDeleteProfile();
    void OnConnectionFolder();
    // Runs the library chooser (title, filter in CFileDialog's layout) and puts the choice into
    // control nFieldId; TRUE when the user chose.
    BOOL BrowseLibrary(UINT nFieldId, const CString& title, const CString& filter, LPCTSTR defaultName);

private:
    int m_nFolderPage;
    UINT m_nProfileListId;
    UINT m_nDeleteId;
    UINT m_nFolderId;
    OracleIconListBox m_profiles;
    std::unique_ptr<AConnection> m_pConnection;
};
