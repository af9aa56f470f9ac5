// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AKnowledgeBaseEntry, one knowledge base the forum client knows: its name (which
// also names its remembered credentials, HKEY_LOCAL_MACHINE\Software\Tarvik\KnowledgeBase\<name>),
// the name of its forum database and the MySQL connection to the forum server. The entry does
// not own the connection. Lists of entries are CObLists.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AMySqlConnection;

class AKnowledgeBaseEntry : public CObject
{
public:
    AKnowledgeBaseEntry() = default;
    AKnowledgeBaseEntry(const CString& strName, const CString& strDatabase, AMySqlConnection* pConnection)
        : m_strName(strName), m_strDatabase(strDatabase), m_pConnection(pConnection)
    {
    }

    const CString& GetName() const { return m_strName; }
    const CString& GetDatabase() const { return m_strDatabase; }
    AMySqlConnection* GetConnection() const { return m_pConnection; }

private:
    CString m_strName;
    CString m_strDatabase;
    AMySqlConnection* m_pConnection = nullptr;
};
