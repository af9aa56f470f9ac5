// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AKnowledgeBaseEntry, one forum connection profile: its name (which also names
// its remembered credentials, HKEY_LOCAL_MACHINE\Software\Tarvik\KnowledgeBase\<name>), the
// account of the forum database (user, password, host, port, database name), the text shown
// while it connects, the forum id of each of the 28 items of the forum window's category bar and
// the MySQL connection to the forum server. The entry does not own the connection: the thread
// list and the windows that read the forum hold it. Lists of entries are CObLists.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AMySqlConnection;

class AKnowledgeBaseEntry : public CObject
{
public:
    // The items of the category bar, folder by folder, item by item.
    static constexpr int kForumCount = 28;
    static constexpr int kProductForums = 3;
    static constexpr int kServerForums = 9;
    static constexpr int kLanguageForums = 7;
    static constexpr int kPcDatabaseForums = 4;
    static constexpr int kGeneralForums = 5;

    // Every text empty, check internet 1, no connection.
    AKnowledgeBaseEntry() = default;
    AKnowledgeBaseEntry(const CString& strName, const CString& strDatabase, AMySqlConnection* pConnection)
        : m_strName(strName), m_strDatabase(strDatabase), m_pConnection(pConnection)
    {
    }

    // The item texts of the category bar in bar order (kForumCount of them).
    static const char* const* GetForumItemTexts();

    void SetName(const CString& text) { m_strName = text; }
    void SetUser(const CString& text) { m_strUser = text; }
    void SetPassword(const CString& text) { m_strPassword = text; }
    void SetHost(const CString& text) { m_strHost = text; }
    void SetPort(const CString& text) { m_strPort = text; }
    void SetDatabase(const CString& text) { m_strDatabase = text; }
    void SetConnectMessage(const CString& text) { m_strConnectMessage = text; }
    void SetCheckInternet(int nCheck) { m_nCheckInternet = nCheck; }
    void SetConnection(AMySqlConnection* pConnection) { m_pConnection = pConnection; }
    // The ids of one folder's items, in item order (3, 9, 7, 4 and 5 texts).
    void SetProductForumIds(const CString& a, const CString& b, const CString& c);
    void SetServerForumIds(const CString ids[kServerForums]);
    void SetLanguageForumIds(const CString ids[kLanguageForums]);
    void SetPcDatabaseForumIds(const CString ids[kPcDatabaseForums]);
    void SetGeneralForumIds(const CString ids[kGeneralForums]);
    // The ids of the category table the forum window gives its profile.
    void SetStandardForumIds();

    const CString& GetName() const { return m_strName; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetPassword() const { return m_strPassword; }
    const CString& GetHost() const { return m_strHost; }
    const CString& GetPort() const { return m_strPort; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetConnectMessage() const { return m_strConnectMessage; }
    int GetCheckInternet() const { return m_nCheckInternet; }
    AMySqlConnection* GetConnection() const { return m_pConnection; }

    // The forum id of the bar item with exactly this text (case counts); null for a text that is
    // no item's, and for an item whose id is "-1" (it has no forum).
    const CString* GetForumId(const CString& itemText) const;

private:
    void SetIds(int nFirst, const CString* pIds, int nCount);

    CString m_strName;
    CString m_strUser;
    CString m_strPassword; // plain text while in memory; stored only in the scrambled form
    CString m_strHost;
    CString m_strPort;
    CString m_strDatabase;
    CString m_strConnectMessage;
    CString m_forumIds[kForumCount];
    int m_nCheckInternet = 1; // non-zero: the connection step tests the internet first
    AMySqlConnection* m_pConnection = nullptr;
};
