// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the DDL generators: the recording generator (see ARecordingDDL.h).
#include "ARecordingDDL.h"

#include "Tree/ATreeElement.h"
#include "DBUtilities/AUtil.h"

#include "Connection/ACursor.h"
#include "core/KernelObjects.h"
#include "core/Threads.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace
{
std::mutex g_lock;
std::vector<ARecordingDDL::Record> g_records;
std::atomic<int> g_alive{0};
} // namespace

ARecordingDDL::ARecordingDDL(AConnection* pConnection, const CString& owner, const CString& name, int nKind,
                             int nOrder, const CString& script)
    : m_strScript(script)
{
    CString ownerCopy = owner, nameCopy = name;
    Init(pConnection, &ownerCopy, &nameCopy);
    SetOrder(nOrder);
    SetObjectKind(nKind);
    ++g_alive;
}

ARecordingDDL::~ARecordingDDL()
{
    for (ADDLGenerator* pGenerator : m_appends)
        delete pGenerator;
    --g_alive;
}

CString ARecordingDDL::GetCreateScript()
{
    Record record;
    record.name = std::string(GetOwnerText().GetString()) + "." + GetNameText().GetString();
    for (BOOL bOption :
         {GetIncludeDrop(), GetPrefixSchema(), GetUseCreateOrReplace(), GetIncludeComments(),
          GetIncludeTablespace(), GetIncludeStorage(), GetIncludeGrants(), GetIncludeConstraints(),
          GetDisableConstraints(), GetIncludeTriggers(), GetIncludeIndexes()})
        record.options += bOption ? '1' : '0';
    record.dwThread = GetCurrentThreadId();
    record.lineEnd = GetLineEnd().GetString();
    record.password = GetInitialPassword().GetString();
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_records.push_back(record);
    }
    if (m_hStarted)
        SetEvent(m_hStarted);
    if (!m_strStatement.IsEmpty())
    {
        CString statement = m_strStatement;
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(GetConnection(), &statement, TRUE));
        if (cursor)
        {
            if (cursor->execute(0) != 0)
                cursor->display_error();
            cursor->close();
        }
    }
    if (m_hRelease)
        WaitForSingleObject(m_hRelease, INFINITE);
    for (ADDLGenerator* pGenerator : m_appends)
        ATreeElement::AddToExtractList(pGenerator);
    m_appends.clear();
    return NormalizeScript(&m_strScript);
}

std::vector<ARecordingDDL::Record> ARecordingDDL::Records()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_records;
}

void ARecordingDDL::ClearRecords()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_records.clear();
}

int ARecordingDDL::Alive()
{
    return g_alive.load();
}
