// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: the list of pending generators, which owns them (see AExtractList.h), and
// ATreeElement::AddToExtractList, by which the node kit and the families queue theirs.
#include "DDLGenerator/AExtractList.h"

#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DDLGenerator/ADDLGenerator.h"

#include "core/Diagnostics.h"

#include <algorithm>
#include <cstdio>

AExtractList::~AExtractList()
{
    RemoveAll();
}

void AExtractList::Append(ADDLGenerator* pGenerator)
{
    if (pGenerator == nullptr)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_generators.push_back(pGenerator);
}

INT_PTR AExtractList::GetCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<INT_PTR>(m_generators.size());
}

ADDLGenerator* AExtractList::GetAt(INT_PTR nIndex) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (nIndex < 0 || nIndex >= static_cast<INT_PTR>(m_generators.size()))
        return nullptr;
    return m_generators[static_cast<size_t>(nIndex)];
}

void AExtractList::RemoveAt(INT_PTR nIndex)
{
    ADDLGenerator* pGone = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (nIndex < 0 || nIndex >= static_cast<INT_PTR>(m_generators.size()))
            return;
        pGone = m_generators[static_cast<size_t>(nIndex)];
        m_generators.erase(m_generators.begin() + nIndex);
    }
    delete pGone;
}

void AExtractList::TruncateTo(INT_PTR nCount)
{
    std::vector<ADDLGenerator*> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const size_t nKeep = static_cast<size_t>(std::max<INT_PTR>(nCount, 0));
        if (nKeep >= m_generators.size())
            return;
        gone.assign(m_generators.begin() + static_cast<std::ptrdiff_t>(nKeep), m_generators.end());
        m_generators.resize(nKeep);
    }
    // Deleted outside the lock: a generator's destructor may not need the list, but must not block it.
    for (ADDLGenerator* pGenerator : gone)
        delete pGenerator;
}

void AExtractList::RemoveAll()
{
    TruncateTo(0);
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.clear();
}

std::string AExtractList::KeyOf(const ADDLGenerator* pGenerator)
{
    char tail[64];
    std::snprintf(tail, sizeof tail, "%p %d", static_cast<const void*>(pGenerator->GetConnection()),
                  pGenerator->GetObjectKind());
    std::string key(pGenerator->GetOwnerText().GetString(),
                    static_cast<size_t>(pGenerator->GetOwnerText().GetLength()));
    key += '\0';
    key.append(pGenerator->GetNameText().GetString(),
               static_cast<size_t>(pGenerator->GetNameText().GetLength()));
    key += '\0';
    key += tail;
    return key;
}

BOOL AExtractList::MarkSeen(const ADDLGenerator* pGenerator)
{
    if (pGenerator == nullptr)
        return FALSE;
    const std::string key = KeyOf(pGenerator);
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seen.insert(key).second ? TRUE : FALSE;
}

void AExtractList::SortByOrder(INT_PTR nCount)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto end = m_generators.begin() + static_cast<std::ptrdiff_t>(
                                                std::clamp<INT_PTR>(nCount, 0, INT_PTR(m_generators.size())));
    std::stable_sort(m_generators.begin(), end,
                     [](const ADDLGenerator* a, const ADDLGenerator* b)
                     { return a->GetOrder() > b->GetOrder(); });
}

void ATreeElement::AddToExtractList(ADDLGenerator* pGenerator)
{
    if (pGenerator == nullptr)
        return;
    ATarvikAppServices* pApp = TarvikApp();
    SOFT_ASSERT(pApp, delete pGenerator; return );
    pApp->GetExtractList()->Append(pGenerator);
}
