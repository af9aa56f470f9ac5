// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceStore, the preference file preference.xml in the XMLPath folder:
// the general preferences (APreferenceSettings) and the saved connection profiles of the eleven
// server kinds. One store per run, owned by the main frame; user-interface thread only.
//
// File layout (element names exact and case-sensitive; the root element's name is not examined):
//   <?xml version="1.0" encoding="..."?>      optional; written back in the encoding it names
//   <root>
//     <Dialog>                                  the general preferences, read in document order
//       <General> <NavigatorTree>..</> <Browser>..</> <Misc>..</>         (Misc last)
//       <FontsAndColors> <OutputWindow/> <SyntaxHighlighting/> <Editor/> <Browser/> <Merge/>
//       <Editor> <SourceType/> <Indentation/> <Compatibility/> <AutoSave/>
//       <Templates> <OracleTemplates><PrivateTemplates/><TeamTemplates/></> ... <TemplateAutoSwitch/>
//       <FTP> <FTP_EMail/> ... <FTP_SimConnections/>
//     </Dialog>
//     <Connections>                             after FTP; one list element per server kind
//       <OracleConnections> <Oracle><User/><Password/><ConnectString/><ConnectAs/><DLLPath/></Oracle>
//       ... MySqlConnections, InterbaseConnections, VelocisConnections, PostgreSQLConnections,
//       MSSQLConnections, DB2Connections, IngresConnections, AnalyticConnections,
//       ArchiverConnections, NORQConnections, each holding its profile elements
//     </Connections>
//   </root>
// A key's value is the text right after its element; keys are looked up forward from the
// previous key, so they must stand in the order the store asks for them (see
// APreferenceStoreSettings.cpp). Passwords are stored in the form APreferenceServices makes.
// A save writes a temporary file and renames it over preference.xml; the program never creates
// the file (the installation delivers it, see share/preference.xml).
#pragma once

#include "Registry/ANodeNameFilter.h"
#include "Registry/APreferenceSettings.h"

#include "core/CFileStatus.h"
#include "core/CString.h"

#include <array>
#include <string>
#include <vector>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>

class CFile;

class APreferenceStore
{
public:
    // Profile kinds in the order of the last-row counters (InterBase before Velocis).
    enum ProfileKind
    {
        kOracle,
        kMySql,
        kInterbase,
        kVelocis,
        kPostgreSQL,
        kMSSQL,
        kDB2,
        kIngres,
        kAnalytic,
        kArchiver,
        kNORQ,
        kKindCount
    };
    static constexpr int kMaxProfiles = 1000;
    static constexpr int kColumns = 50;

    // Loads preference.xml from the folder strXMLPath (the XMLPath setting); shows its own
    // messages when it cannot. Test IsFileFound and IsLoaded afterwards.
    explicit APreferenceStore(const CString& strXMLPath);
    ~APreferenceStore();
    APreferenceStore(const APreferenceStore&) = delete;
    APreferenceStore& operator=(const APreferenceStore&) = delete;

    bool IsFileFound() const { return m_bFileFound; }
    bool IsLoaded() const { return m_bLoaded; }
    const CString& GetPreferencePath() const { return m_strPath; }

    // Locates and parses the file; false (message shown) when it is missing or not well formed.
    // A failed load keeps the document parsed before.
    bool Load();
    // Writes the whole document; a failure shows 709 (or 708) and leaves the file as it was.
    // Returns whether the file now holds the document.
    bool Save();
    void SaveSettings();
    // Reads profiles and settings again from the file (the user agreed after another program
    // changed it).
    void Reload();
    void ReleaseProfiles();
    // Re-creates the fonts of the docked bars from the settings; nothing while no main frame
    // exists.
    void ApplyFontsToBars();

    // Status of preference.xml; shows the not-found box and clears the found flag when it
    // cannot be opened, returning the status read last.
    CFileStatus GetPreferenceFileStatus();
    // The same for any file, with message 5020 and without touching the flags.
    CFileStatus GetFileStatus(const CString& strPath);
    // The same, telling whether the file could be read: FALSE (after message 5020) when not,
    // and rStatus is then left as it was.
    BOOL GetFileStatus(const CString& strPath, CFileStatus& rStatus);
    CFileStatus& GetRecordedFileStatus() { return m_fileStatus; }

    APreferenceSettings& GetSettings() { return m_settings; }

    // ---- General preferences -------------------------------------------------------------------
    void ExchangeSettings(bool bRead);
    void ReadSettings() { ExchangeSettings(true); }
    void WriteSettings() { ExchangeSettings(false); }
    void ExchangeByTag(bool bRead, CString& value, const char* pszTag);
    // A value held by the element itself (its own text).
    void ExchangeNodeValue(bool bRead, xercesc::DOMNode* pElement, CString& value);
    // The value of the next element named pszTag from the walker's place; the returned string
    // is overwritten by the next lookup.
    const CString& FindTagValue(const char* pszTag);
    void WriteTagValue(const char* pszTag, const CString& value);
    const CString& ReadNodeValue(xercesc::DOMNode* pElement);
    void WriteNodeValue(xercesc::DOMNode* pElement, const CString& value);

    // ---- Connection profiles, by kind ----------------------------------------------------------
    int GetLastIndex(int nKind) const { return m_aLastIndex[nKind]; }
    // Field nField (in element order) of a row; null outside 0 to the last row.
    const CString* GetProfileField(int nKind, int nField, int nRow) const;
    // values in element order; appends unless a profile with equal identity fields is saved.
    void AddConnection(int nKind, const CString* values);
    void AppendConnection(int nKind, const CString* values);
    // keys in the order of the kind's remove operation; the first match (ignoring case) goes.
    void RemoveConnection(int nKind, const CString* keys);
    void RemoveConnectionAt(int nKind, int nRow);
    // Reads the saved profiles of one kind, or of all kinds in one walk through the document.
    void LoadProfiles(int nKind);
    void LoadAllProfiles();
    void ClearProfiles(int nKind);
    void DropProfileRow(int nKind);
    // Writes the row as a new profile element at the end of its list element (made when
    // missing); returns the element.
    xercesc::DOMElement* AppendProfileElement(const char* pszListElement, int nDatabaseKind, int nRow);
    // Removes the index-th profile element after the list element; nothing when missing.
    void RemoveProfileElement(const char* pszListElement, const char* pszProfileElement, int nIndex);

    // ---- Tests only ----------------------------------------------------------------------------
    // The missing-key message is shown once per direction per run; tests start each case anew.
    static void ResetMissingTagMessagesForTest();
    xercesc::DOMDocument* GetDocumentForTest() { return m_pDocument; }

    // ---- Oracle ----
    int GetOracleLastIndex() const { return GetLastIndex(kOracle); }
    const CString* GetOracleUser(int nRow) const { return GetProfileField(kOracle, 0, nRow); }
    const CString* GetOraclePassword(int nRow) const { return GetProfileField(kOracle, 1, nRow); }
    const CString* GetOracleConnectString(int nRow) const { return GetProfileField(kOracle, 2, nRow); }
    const CString* GetOracleConnectAs(int nRow) const { return GetProfileField(kOracle, 3, nRow); }
    const CString* GetOracleDLLPath(int nRow) const { return GetProfileField(kOracle, 4, nRow); }
    void AddOracleConnection(const CString& strUser, const CString& strPassword,
                             const CString& strConnectString, const CString& strConnectAs,
                             const CString& strDLLPath)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strConnectAs, strDLLPath};
        AddConnection(kOracle, values);
    }
    void AppendOracleConnection(const CString& strUser, const CString& strPassword,
                                const CString& strConnectString, const CString& strConnectAs,
                                const CString& strDLLPath)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strConnectAs, strDLLPath};
        AppendConnection(kOracle, values);
    }
    void RemoveOracleConnection(const CString& strUser, const CString& strConnectString,
                                const CString& strConnectAs)
    {
        const CString keys[] = {strUser, strConnectString, strConnectAs};
        RemoveConnection(kOracle, keys);
    }
    void RemoveOracleConnectionAt(int nRow) { RemoveConnectionAt(kOracle, nRow); }
    void LoadOracleProfiles() { LoadProfiles(kOracle); }
    void ClearOracleProfiles() { ClearProfiles(kOracle); }

    // ---- MySql ----
    int GetMySqlLastIndex() const { return GetLastIndex(kMySql); }
    const CString* GetMySqlHost(int nRow) const { return GetProfileField(kMySql, 0, nRow); }
    const CString* GetMySqlPort(int nRow) const { return GetProfileField(kMySql, 1, nRow); }
    const CString* GetMySqlUser(int nRow) const { return GetProfileField(kMySql, 2, nRow); }
    const CString* GetMySqlPassword(int nRow) const { return GetProfileField(kMySql, 3, nRow); }
    const CString* GetMySqlConnectString(int nRow) const { return GetProfileField(kMySql, 4, nRow); }
    const CString* GetMySqlDLLPath(int nRow) const { return GetProfileField(kMySql, 5, nRow); }
    void AddMySqlConnection(const CString& strHost, const CString& strPort, const CString& strUser,
                            const CString& strPassword, const CString& strConnectString,
                            const CString& strDLLPath)
    {
        const CString values[] = {strHost, strPort, strUser, strPassword, strConnectString, strDLLPath};
        AddConnection(kMySql, values);
    }
    void AppendMySqlConnection(const CString& strHost, const CString& strPort, const CString& strUser,
                               const CString& strPassword, const CString& strConnectString,
                               const CString& strDLLPath)
    {
        const CString values[] = {strHost, strPort, strUser, strPassword, strConnectString, strDLLPath};
        AppendConnection(kMySql, values);
    }
    void RemoveMySqlConnection(const CString& strHost, const CString& strUser,
                               const CString& strConnectString)
    {
        const CString keys[] = {strHost, strUser, strConnectString};
        RemoveConnection(kMySql, keys);
    }
    void RemoveMySqlConnectionAt(int nRow) { RemoveConnectionAt(kMySql, nRow); }
    void LoadMySqlProfiles() { LoadProfiles(kMySql); }
    void ClearMySqlProfiles() { ClearProfiles(kMySql); }

    // ---- Interbase ----
    int GetInterbaseLastIndex() const { return GetLastIndex(kInterbase); }
    const CString* GetInterbaseProtocol(int nRow) const { return GetProfileField(kInterbase, 0, nRow); }
    const CString* GetInterbaseServername(int nRow) const { return GetProfileField(kInterbase, 1, nRow); }
    const CString* GetInterbaseRole(int nRow) const { return GetProfileField(kInterbase, 2, nRow); }
    const CString* GetInterbaseDatabase(int nRow) const { return GetProfileField(kInterbase, 3, nRow); }
    const CString* GetInterbaseUser(int nRow) const { return GetProfileField(kInterbase, 4, nRow); }
    const CString* GetInterbasePassword(int nRow) const { return GetProfileField(kInterbase, 5, nRow); }
    void AddInterbaseConnection(const CString& strProtocol, const CString& strServername,
                                const CString& strRole, const CString& strDatabase, const CString& strUser,
                                const CString& strPassword)
    {
        const CString values[] = {strProtocol, strServername, strRole, strDatabase, strUser, strPassword};
        AddConnection(kInterbase, values);
    }
    void AppendInterbaseConnection(const CString& strProtocol, const CString& strServername,
                                   const CString& strRole, const CString& strDatabase, const CString& strUser,
                                   const CString& strPassword)
    {
        const CString values[] = {strProtocol, strServername, strRole, strDatabase, strUser, strPassword};
        AppendConnection(kInterbase, values);
    }
    void RemoveInterbaseConnection(const CString& strServername, const CString& strDatabase,
                                   const CString& strUser)
    {
        const CString keys[] = {strServername, strDatabase, strUser};
        RemoveConnection(kInterbase, keys);
    }
    void RemoveInterbaseConnectionAt(int nRow) { RemoveConnectionAt(kInterbase, nRow); }
    void LoadInterbaseProfiles() { LoadProfiles(kInterbase); }
    void ClearInterbaseProfiles() { ClearProfiles(kInterbase); }

    // ---- Velocis ----
    int GetVelocisLastIndex() const { return GetLastIndex(kVelocis); }
    const CString* GetVelocisUser(int nRow) const { return GetProfileField(kVelocis, 0, nRow); }
    const CString* GetVelocisPassword(int nRow) const { return GetProfileField(kVelocis, 1, nRow); }
    const CString* GetVelocisServer(int nRow) const { return GetProfileField(kVelocis, 2, nRow); }
    void AddVelocisConnection(const CString& strUser, const CString& strPassword, const CString& strServer)
    {
        const CString values[] = {strUser, strPassword, strServer};
        AddConnection(kVelocis, values);
    }
    void AppendVelocisConnection(const CString& strUser, const CString& strPassword, const CString& strServer)
    {
        const CString values[] = {strUser, strPassword, strServer};
        AppendConnection(kVelocis, values);
    }
    void RemoveVelocisConnection(const CString& strUser, const CString& strServer)
    {
        const CString keys[] = {strUser, strServer};
        RemoveConnection(kVelocis, keys);
    }
    void RemoveVelocisConnectionAt(int nRow) { RemoveConnectionAt(kVelocis, nRow); }
    void LoadVelocisProfiles() { LoadProfiles(kVelocis); }
    void ClearVelocisProfiles() { ClearProfiles(kVelocis); }

    // ---- PostgreSQL ----
    int GetPostgreSQLLastIndex() const { return GetLastIndex(kPostgreSQL); }
    const CString* GetPostgreSQLUser(int nRow) const { return GetProfileField(kPostgreSQL, 0, nRow); }
    const CString* GetPostgreSQLPassword(int nRow) const { return GetProfileField(kPostgreSQL, 1, nRow); }
    const CString* GetPostgreSQLHost(int nRow) const { return GetProfileField(kPostgreSQL, 2, nRow); }
    const CString* GetPostgreSQLPort(int nRow) const { return GetProfileField(kPostgreSQL, 3, nRow); }
    const CString* GetPostgreSQLDatabase(int nRow) const { return GetProfileField(kPostgreSQL, 4, nRow); }
    void AddPostgreSQLConnection(const CString& strUser, const CString& strPassword, const CString& strHost,
                                 const CString& strPort, const CString& strDatabase)
    {
        const CString values[] = {strUser, strPassword, strHost, strPort, strDatabase};
        AddConnection(kPostgreSQL, values);
    }
    void AppendPostgreSQLConnection(const CString& strUser, const CString& strPassword,
                                    const CString& strHost, const CString& strPort,
                                    const CString& strDatabase)
    {
        const CString values[] = {strUser, strPassword, strHost, strPort, strDatabase};
        AppendConnection(kPostgreSQL, values);
    }
    void RemovePostgreSQLConnection(const CString& strUser, const CString& strHost,
                                    const CString& strDatabase)
    {
        const CString keys[] = {strUser, strHost, strDatabase};
        RemoveConnection(kPostgreSQL, keys);
    }
    void RemovePostgreSQLConnectionAt(int nRow) { RemoveConnectionAt(kPostgreSQL, nRow); }
    void LoadPostgreSQLProfiles() { LoadProfiles(kPostgreSQL); }
    void ClearPostgreSQLProfiles() { ClearProfiles(kPostgreSQL); }

    // ---- MSSQL ----
    int GetMSSQLLastIndex() const { return GetLastIndex(kMSSQL); }
    const CString* GetMSSQLUser(int nRow) const { return GetProfileField(kMSSQL, 0, nRow); }
    const CString* GetMSSQLPassword(int nRow) const { return GetProfileField(kMSSQL, 1, nRow); }
    const CString* GetMSSQLServer(int nRow) const { return GetProfileField(kMSSQL, 2, nRow); }
    const CString* GetMSSQLAuthentification(int nRow) const { return GetProfileField(kMSSQL, 3, nRow); }
    void AddMSSQLConnection(const CString& strUser, const CString& strPassword, const CString& strServer,
                            const CString& strAuthentification)
    {
        const CString values[] = {strUser, strPassword, strServer, strAuthentification};
        AddConnection(kMSSQL, values);
    }
    void AppendMSSQLConnection(const CString& strUser, const CString& strPassword, const CString& strServer,
                               const CString& strAuthentification)
    {
        const CString values[] = {strUser, strPassword, strServer, strAuthentification};
        AppendConnection(kMSSQL, values);
    }
    void RemoveMSSQLConnection(const CString& strUser, const CString& strServer)
    {
        const CString keys[] = {strUser, strServer};
        RemoveConnection(kMSSQL, keys);
    }
    void RemoveMSSQLConnectionAt(int nRow) { RemoveConnectionAt(kMSSQL, nRow); }
    void LoadMSSQLProfiles() { LoadProfiles(kMSSQL); }
    void ClearMSSQLProfiles() { ClearProfiles(kMSSQL); }

    // ---- DB2 ----
    int GetDB2LastIndex() const { return GetLastIndex(kDB2); }
    const CString* GetDB2Server(int nRow) const { return GetProfileField(kDB2, 0, nRow); }
    const CString* GetDB2Database(int nRow) const { return GetProfileField(kDB2, 1, nRow); }
    const CString* GetDB2User(int nRow) const { return GetProfileField(kDB2, 2, nRow); }
    const CString* GetDB2Password(int nRow) const { return GetProfileField(kDB2, 3, nRow); }
    void AddDB2Connection(const CString& strServer, const CString& strDatabase, const CString& strUser,
                          const CString& strPassword)
    {
        const CString values[] = {strServer, strDatabase, strUser, strPassword};
        AddConnection(kDB2, values);
    }
    void AppendDB2Connection(const CString& strServer, const CString& strDatabase, const CString& strUser,
                             const CString& strPassword)
    {
        const CString values[] = {strServer, strDatabase, strUser, strPassword};
        AppendConnection(kDB2, values);
    }
    void RemoveDB2Connection(const CString& strUser, const CString& strDatabase)
    {
        const CString keys[] = {strUser, strDatabase};
        RemoveConnection(kDB2, keys);
    }
    void RemoveDB2ConnectionAt(int nRow) { RemoveConnectionAt(kDB2, nRow); }
    void LoadDB2Profiles() { LoadProfiles(kDB2); }
    void ClearDB2Profiles() { ClearProfiles(kDB2); }

    // ---- Ingres ----
    int GetIngresLastIndex() const { return GetLastIndex(kIngres); }
    const CString* GetIngresDatabase(int nRow) const { return GetProfileField(kIngres, 0, nRow); }
    const CString* GetIngresUser(int nRow) const { return GetProfileField(kIngres, 1, nRow); }
    const CString* GetIngresPassword(int nRow) const { return GetProfileField(kIngres, 2, nRow); }
    void AddIngresConnection(const CString& strDatabase, const CString& strUser, const CString& strPassword)
    {
        const CString values[] = {strDatabase, strUser, strPassword};
        AddConnection(kIngres, values);
    }
    void AppendIngresConnection(const CString& strDatabase, const CString& strUser,
                                const CString& strPassword)
    {
        const CString values[] = {strDatabase, strUser, strPassword};
        AppendConnection(kIngres, values);
    }
    void RemoveIngresConnection(const CString& strUser, const CString& strDatabase)
    {
        const CString keys[] = {strUser, strDatabase};
        RemoveConnection(kIngres, keys);
    }
    void RemoveIngresConnectionAt(int nRow) { RemoveConnectionAt(kIngres, nRow); }
    void LoadIngresProfiles() { LoadProfiles(kIngres); }
    void ClearIngresProfiles() { ClearProfiles(kIngres); }

    // ---- Analytic ----
    int GetAnalyticLastIndex() const { return GetLastIndex(kAnalytic); }
    const CString* GetAnalyticUser(int nRow) const { return GetProfileField(kAnalytic, 0, nRow); }
    const CString* GetAnalyticPassword(int nRow) const { return GetProfileField(kAnalytic, 1, nRow); }
    const CString* GetAnalyticConnectString(int nRow) const { return GetProfileField(kAnalytic, 2, nRow); }
    const CString* GetAnalyticServer(int nRow) const { return GetProfileField(kAnalytic, 3, nRow); }
    const CString* GetAnalyticPort(int nRow) const { return GetProfileField(kAnalytic, 4, nRow); }
    void AddAnalyticConnection(const CString& strUser, const CString& strPassword,
                               const CString& strConnectString, const CString& strServer,
                               const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strServer, strPort};
        AddConnection(kAnalytic, values);
    }
    void AppendAnalyticConnection(const CString& strUser, const CString& strPassword,
                                  const CString& strConnectString, const CString& strServer,
                                  const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strServer, strPort};
        AppendConnection(kAnalytic, values);
    }
    void RemoveAnalyticConnection(const CString& strUser, const CString& strConnectString,
                                  const CString& strServer)
    {
        const CString keys[] = {strUser, strConnectString, strServer};
        RemoveConnection(kAnalytic, keys);
    }
    void RemoveAnalyticConnectionAt(int nRow) { RemoveConnectionAt(kAnalytic, nRow); }
    void LoadAnalyticProfiles() { LoadProfiles(kAnalytic); }
    void ClearAnalyticProfiles() { ClearProfiles(kAnalytic); }

    // ---- Archiver ----
    int GetArchiverLastIndex() const { return GetLastIndex(kArchiver); }
    const CString* GetArchiverUser(int nRow) const { return GetProfileField(kArchiver, 0, nRow); }
    const CString* GetArchiverPassword(int nRow) const { return GetProfileField(kArchiver, 1, nRow); }
    const CString* GetArchiverConnectString(int nRow) const { return GetProfileField(kArchiver, 2, nRow); }
    const CString* GetArchiverServer(int nRow) const { return GetProfileField(kArchiver, 3, nRow); }
    const CString* GetArchiverPort(int nRow) const { return GetProfileField(kArchiver, 4, nRow); }
    void AddArchiverConnection(const CString& strUser, const CString& strPassword,
                               const CString& strConnectString, const CString& strServer,
                               const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strServer, strPort};
        AddConnection(kArchiver, values);
    }
    void AppendArchiverConnection(const CString& strUser, const CString& strPassword,
                                  const CString& strConnectString, const CString& strServer,
                                  const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strConnectString, strServer, strPort};
        AppendConnection(kArchiver, values);
    }
    void RemoveArchiverConnection(const CString& strUser, const CString& strConnectString,
                                  const CString& strServer)
    {
        const CString keys[] = {strUser, strConnectString, strServer};
        RemoveConnection(kArchiver, keys);
    }
    void RemoveArchiverConnectionAt(int nRow) { RemoveConnectionAt(kArchiver, nRow); }
    void LoadArchiverProfiles() { LoadProfiles(kArchiver); }
    void ClearArchiverProfiles() { ClearProfiles(kArchiver); }

    // ---- NORQ ----
    int GetNORQLastIndex() const { return GetLastIndex(kNORQ); }
    const CString* GetNORQUser(int nRow) const { return GetProfileField(kNORQ, 0, nRow); }
    const CString* GetNORQPassword(int nRow) const { return GetProfileField(kNORQ, 1, nRow); }
    const CString* GetNORQServer(int nRow) const { return GetProfileField(kNORQ, 2, nRow); }
    const CString* GetNORQPort(int nRow) const { return GetProfileField(kNORQ, 3, nRow); }
    void AddNORQConnection(const CString& strUser, const CString& strPassword, const CString& strServer,
                           const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strServer, strPort};
        AddConnection(kNORQ, values);
    }
    void AppendNORQConnection(const CString& strUser, const CString& strPassword, const CString& strServer,
                              const CString& strPort)
    {
        const CString values[] = {strUser, strPassword, strServer, strPort};
        AppendConnection(kNORQ, values);
    }
    void RemoveNORQConnection(const CString& strUser, const CString& strServer, const CString& strPort)
    {
        const CString keys[] = {strUser, strServer, strPort};
        RemoveConnection(kNORQ, keys);
    }
    void RemoveNORQConnectionAt(int nRow) { RemoveConnectionAt(kNORQ, nRow); }
    void LoadNORQProfiles() { LoadProfiles(kNORQ); }
    void ClearNORQProfiles() { ClearProfiles(kNORQ); }

private:
    // The cell of a row (0 to kMaxProfiles - 1); a column grows to the rows it is given.
    CString*& Slot(int nColumn, int nRow)
    {
        std::vector<CString*>& column = m_aProfiles[static_cast<size_t>(nColumn)];
        if (static_cast<size_t>(nRow) >= column.size())
            column.resize(static_cast<size_t>(nRow) + 1, nullptr);
        return column[static_cast<size_t>(nRow)];
    }
    bool ParseFile(xercesc::DOMDocument*& pDocument);
    void LoadProfileKinds(unsigned mask);
    size_t ReadProfile(int nKind, xercesc::DOMNode* pProfile, size_t nOrdinal);
    CString ReadProfileField(void* pCursor, const std::u16string& tag, const char* pszTag);
    bool WriteDocument(const CString& strEncoding);
    void ExchangeValue(bool bRead, CString& value, const char* pszTag, xercesc::DOMNode* pElement);
    bool ExchangeGroups(bool bRead, const void* pGroups, size_t nGroups);
    xercesc::DOMNode* AdvanceTo(xercesc::DOMNode* pNode, const char* pszName);
    xercesc::DOMNode* SetOwnText(xercesc::DOMNode* pElement, const CString& value);
    void ShowMissingTag(bool bRead, const char* pszTag);

    CFile* m_pOutputFile = nullptr; // open only while a save writes
    bool m_bLoaded = false;
    bool m_bFileFound = false;
    std::array<std::vector<CString*>, kColumns> m_aProfiles;      // by column, then row; owned
    int m_aLastIndex[kKindCount];                                 // -1 when the kind has none
    std::vector<xercesc::DOMElement*> m_aRowElements[kKindCount]; // the element each row came from
    xercesc::DOMTreeWalker* m_pWalker = nullptr;                  // belongs to the document
    xercesc::DOMDocument* m_pDocument = nullptr;                  // owned (adopted from the parser)
    ANodeNameFilter m_filter;
    xercesc::DOMNode* m_pRoot = nullptr;
    CFileStatus m_fileStatus;
    CString m_strXMLPath;
    CString m_strPath;
    APreferenceSettings m_settings;
    CString m_strLookup; // result of the last lookup
    bool m_bPlatformReady = false;
};
