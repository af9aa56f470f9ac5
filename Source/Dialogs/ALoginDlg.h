// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ALoginDlg, the kit every login dialog is built on. A login holds its
// layout (a constant row: template, the profile list and its two buttons, the connection folder's
// page, the kind of saved profiles, and one line per value: its control and its field in the
// saved profiles) and does from it what every login does: the saved profiles of its kind in an
// OracleIconListBox (one line per profile, in the preference store's order), a line's fields
// filled in from the stored profile (never from the line's text, never the password), Delete, the
// connection folder opened at the kind's page with "..." (a choice there connects at once), the
// folder's choice read and reset on OK, the connect, a refused login keeping the dialog open, the
// profile saved after a connect, a client library that worked remembered for the next login, and
// OK only after a connect. The values stand in the order of the kind's root's stored parameters
// (further values after them), so the root takes them over as they are; the connection of a
// successful connect is handed to the root, which owns it. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Connection/AConnection.h"

#include <initializer_list>
#include <memory>

class APreferenceStore;

class ALoginDlg : public ADialog
{
    DECLARE_DYNAMIC(ALoginDlg)
public:
    static constexpr int kMaxValues = 8;

    // How a stored profile's field is shown in its control (ApplyProfile); flags.
    enum : UINT
    {
        kShowAsStored = 0,
        kShowTrimmed = 1,
        kShowLowerCase = 2,
        kShowDefaultEmpty = 4, // a field reading "(default)" shows nothing
        kShowBlankEmpty = 128, // a field of blanks only shows nothing
        kShowOnlyGiven = 8,    // an empty field leaves the control as it is
        kNotFromProfile = 16,  // neither shown nor taken from a profile (only saved with it)
        kExchangeAsText = 32,  // exchanged with GetDlgItemText/SetDlgItemText (a combo box's text)
        kNoExchange = 64,      // its control is exchanged by the dialog itself (or it has none)
    };
    // One value of the login.
    struct Entry
    {
        UINT nControl = 0;      // its edit control; 0 for a value without one
        int nProfileField = -1; // its field of the kind's saved profiles; -1 for none
        UINT nFlags = kShowAsStored;
    };
    // "nStopPages" for logins that stop when a profile of another kind's page was chosen.
    static constexpr unsigned kOtherKindsStop = ~0u;
    // The layout of one login, in one constant per dialog class.
    struct Layout
    {
        UINT nTemplate = 0;
        UINT nProfileList = 0, nDelete = 0, nFolder = 0;
        int nFolderPage = 0;  // the kind's page of the connection folder (0 Oracle ... 10 NORQ)
        int nImage = 0;       // the image of a profile's line
        int nProfileKind = 0; // APreferenceStore::ProfileKind
        int nValues = 0;
        Entry fields[kMaxValues];
        int nUserValue = 0, nPasswordValue = 1;
        UINT nFirstFocus = 0; // the control that gets the focus when no profile is shown
        // The values that name the profile Delete removes, in the order the store compares them;
        // bDeleteLineWhenUnmatched: when none matches (the fields were edited) the line's own goes.
        int anDeleteKeys[3] = {-1, -1, -1};
        BOOL bDeleteLineWhenUnmatched = FALSE;
        BOOL bClearPassword = FALSE; // showing a profile empties the password field
        // The folder's pages whose choice stops the connect (bit n: page n), whether or not a
        // profile was chosen; kOtherKindsStop: a profile chosen on another kind's page stops.
        unsigned nStopPages = kOtherKindsStop;
        LPCTSTR pszLibraryValue = nullptr; // the setting that remembers a client library that worked
        int nLibraryValue = -1;            // the value that holds that library's path
        LPCTSTR pszTraceName = nullptr;    // the class its OnInitDialog trace lines name; null: none
    };
    // Where the values of a connect come from.
    enum class Source
    {
        Stop,    // no connect: another kind's page (or a page of the layout's stop pages)
        Fields,  // the controls, as typed
        Profile, // the stored profile chosen on the kind's own page of the connection folder
    };
    // The source of a connect after the folder left nPage and nProfile, by the layout's page rule.
    static Source ChooseSource(const Layout& layout, int nPage, int nProfile);
    // The layout with what every login's template and values name alike taken from TLogin (IDD,
    // kIdProfiles, kIdDelete, kIdFolder, kFolderPage, kImage, kUserValue, kPasswordValue, and
    // kIdUser as the first focus unless one is given) and the number of values from its fields.
    template <class TLogin> static constexpr Layout KitLayout(Layout layout)
    {
        layout.nTemplate = TLogin::IDD;
        layout.nProfileList = TLogin::kIdProfiles;
        layout.nDelete = TLogin::kIdDelete;
        layout.nFolder = TLogin::kIdFolder;
        layout.nFolderPage = TLogin::kFolderPage;
        layout.nImage = TLogin::kImage;
        layout.nUserValue = TLogin::kUserValue;
        layout.nPasswordValue = TLogin::kPasswordValue;
        if (layout.nFirstFocus == 0)
            layout.nFirstFocus = TLogin::kIdUser;
        for (int i = 0; i < kMaxValues; ++i)
            if (layout.fields[i].nControl != 0 || layout.fields[i].nProfileField >= 0)
                layout.nValues = i + 1;
        return layout;
    }

    ALoginDlg(const Layout& layout, CWnd* pParent = nullptr);
    // Deletes a connection that was not handed over.
    ~ALoginDlg() override;

    // The connection of the last successful connect; null before one and after TakeConnection.
    AConnection* GetConnection() const { return m_pConnection.get(); }
    // Hands the connection over to the caller, which owns it from now on.
    AConnection* TakeConnection() { return m_pConnection.release(); }
    int GetFolderPage() const { return m_layout.nFolderPage; }
    OracleIconListBox& GetProfileList() { return m_profiles; }
    const Layout& GetLayout() const { return m_layout; }

    // After OK: what the connect used, value n (the root's stored parameter n, for the first ones).
    const CString& GetValue(int nValue) const { return m_values[nValue]; }
    const CString& GetUser() const { return m_values[m_layout.nUserValue]; }
    const CString& GetPassword() const { return m_values[m_layout.nPasswordValue]; }
    BOOL IsConnected() const { return m_nConnected != 0; }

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
    // The profile list, the folder button's icon, the kind's controls (PrepareControls), its
    // lines (FillProfiles, the first line applied) and what follows them (ProfilesListed);
    // FALSE: the focus has been placed.
    BOOL OnInitDialog() override;
    // The values with the controls of the layout (those without kNoExchange).
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the controls into the values and connects; closes with OK only when that worked.
    void OnOK() override;

    // Fills the profile list from the store, selects the first line and applies it; nothing
    // selected when there is none.
    void FillProfiles();
    // Enables Delete and "..." (a profile is shown) or disables them (none).
    void EnableProfileButtons(BOOL bEnable);
    // Owns the connection of a successful connect (null forgets and deletes one).
    void SetConnection(AConnection* pConnection) { m_pConnection.reset(pConnection); }
    // Empties the controls and puts the focus on nFocusId.
    void ClearFields(std::initializer_list<UINT> ids, UINT nFocusId);
    // Value n, to change or to hand to a connect.
    CString& Value(int nValue) { return m_values[nValue]; }
    // The stored text of a field of the kind's profile nProfile, or "" for a missing one.
    CString StoredField(int nProfile, int nField) const;

    // The running program's preference store, or null.
    static APreferenceStore* Store();
    // The stored text, or "" for a missing one.
    static CString Field(const CString* pField);
    // A name as a profile's line shows it: trimmed, whenEmpty when nothing is left, and in lower
    // case with bLower.
    static CString ShownName(const CString& name, const CString& whenEmpty, BOOL bLower);
    // A profile's line of two names: "<first> - <second>", trimmed; "(default)" when both are
    // empty.
    static CString JoinedProfileText(const CString& first, const CString& second);
    // The string table's text nID.
    static CString Text(UINT nID);
    // Writes the line to the trace when the trace is on.
    static void TraceText(const CString& text);
    // The end of a kind's OpenConnection: the connection when bConnected; otherwise null, after
    // the connection's display_error when bShowError.
    static AConnection* Connected(std::unique_ptr<AConnection> pConnection, BOOL bConnected,
                                  BOOL bShowError = TRUE);

    // ---- For each kind ----
    // The line text of the stored profile a line shows.
    virtual CString GetProfileText(int nLine) = 0;
    // The kind's connection, connected with the values; null when it failed, after the kind's
    // report (the box; the dialog then stays open).
    virtual AConnection* OpenConnection() = 0;
    // Number of lines and the stored profile a line shows; the kind's saved profiles by default.
    virtual int GetProfileCount();
    virtual int ProfileOfLine(int nLine) { return nLine; }
    // The image of line nLine: the layout's.
    virtual int GetProfileImageAt(int nLine);
    // Fills the controls from the line's stored profile (the layout's fields, never the
    // password; a password field is emptied when the layout says so) and puts the focus on the
    // password, or on the user when the profile has none; -1 clears the fields a profile fills
    // and focuses the layout's first control.
    virtual void ApplyProfile(int nLine);
    // Deletes the profile the fields name (the layout's delete keys).
    virtual void DeleteProfile(int nLine);
    // The values from stored profile nProfile (every field of the layout taken from profiles,
    // the password among them; one shown only when given is taken only when given), for a choice
    // in the connection folder.
    virtual void TakeProfile(int nProfile);
    // The kind's own controls at the start, before its profiles are listed; and after. Nothing
    // here.
    virtual void PrepareControls() {}
    virtual void ProfilesListed() {}
    // The typed values before a connect: FALSE stops it (the kind has said why). TRUE here.
    virtual BOOL TakeFields() { return TRUE; }
    // What a kind does after a refused connect (the focus); nothing here.
    virtual void OnConnectRefused() {}
    // Saves the values as a profile of the kind after a connect (one profile for equal logins).
    virtual void SaveProfile();
    // Connects with the values: the folder's choice, the profile or the fields, OpenConnection,
    // the profile saved, the library remembered. TRUE when connected (SetConnection done).
    virtual BOOL ConnectToDatabase();

    // The three controls differ per template: their notifications are routed here.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSelchangeProfiles();
    void OnDeleteProfile();
    void OnConnectionFolder();
    // Runs the library chooser (title, filter in CFileDialog's layout) and puts the choice into
    // control nFieldId; TRUE when the user chose.
    BOOL BrowseLibrary(UINT nFieldId, const CString& title, const CString& filter, LPCTSTR defaultName);

    int m_nConnected = 0;

private:
    const Layout& m_layout;
    OracleIconListBox m_profiles;
    std::unique_ptr<AConnection> m_pConnection;
    CString m_values[kMaxValues];
};
