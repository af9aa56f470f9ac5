// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: the list of pending generators, which owns them.
#include "DDLGenerator/AExtractList.h"

AExtractList& AExtractList::Get()
{
    static AExtractList list;
    return list;
}

AExtractList::~AExtractList()
{
    RemoveAll();
}

void AExtractList::Append(CObject* pGenerator)
{
    if (pGenerator)
        m_list.AddTail(pGenerator);
}

CObject* AExtractList::GetAt(INT_PTR nIndex) const
{
    POSITION pos = m_list.GetHeadPosition();
    for (INT_PTR i = 0; pos; ++i)
    {
        CObject* pObject = m_list.GetNext(pos);
        if (i == nIndex)
            return pObject;
    }
    return nullptr;
}

void AExtractList::RemoveAll()
{
    POSITION pos = m_list.GetHeadPosition();
    while (pos)
        delete m_list.GetNext(pos);
    m_list.RemoveAll();
}
