// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the host object base and the object table's children.
#include "basic/objects/cobject.h"

#include "basic/BasicString.h"

// Routes member access by name: the property, function and sub calls each ask the matching virtual
// question for a member pointer and call through it, a null pointer meaning that the member is
// absent. The base answers these questions with null, so a derived class overrides just the ones
// it has members for. Children are deleted with their parent, so an added object must come from
// new and must not be deleted elsewhere.
cobject::~cobject()
{
    for (cobject* pChild : m_children)
        delete pChild;
}

void cobject::Select(int32_t, BasicVariant*) {}

const char* cobject::GetName()
{
    return "";
}

int32_t cobject::GetDimensionCount()
{
    return 0;
}

int32_t cobject::IsProperty(const char*)
{
    return 0;
}

int32_t cobject::IsFunction(const char*)
{
    return 0;
}

int32_t cobject::GetFunctionArgCount(const char*)
{
    return -1;
}

int32_t cobject::IsSub(const char*)
{
    return 0;
}

int32_t cobject::GetSubArgCount(const char*)
{
    return -1;
}

BasicPropertyGetter cobject::GetPropertyGetter(const char*)
{
    return nullptr;
}

BasicPropertySetter cobject::GetPropertySetter(const char*)
{
    return nullptr;
}

BasicObjectFunction cobject::GetFunction(const char*)
{
    return nullptr;
}

BasicObjectSub cobject::GetSub(const char*)
{
    return nullptr;
}

BasicVariant cobject::GetProperty(const char* pszName)
{
    if (BasicPropertyGetter getter = GetPropertyGetter(pszName))
        return (this->*getter)();
    return BasicVariant();
}

void cobject::SetProperty(const char* pszName, const BasicVariant& value)
{
    if (BasicPropertySetter setter = GetPropertySetter(pszName))
        (this->*setter)(value);
}

void cobject::CallFunction(const char* pszName, int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    if (BasicObjectFunction function = GetFunction(pszName))
        (this->*function)(nArgs, pArgs, pResult);
}

void cobject::CallSub(const char* pszName, int32_t nArgs, BasicVariant* pArgs)
{
    if (BasicObjectSub sub = GetSub(pszName))
        (this->*sub)(nArgs, pArgs);
}

cobject* cobject::FindChild(const char* pszName)
{
    if (!pszName)
        return nullptr;
    for (cobject* pChild : m_children)
    {
        if (BasicString::CompareNoCase(pChild->GetName(), pszName) == 0)
            return pChild;
    }
    return nullptr;
}

int cobject::AddChild(cobject* pObject)
{
    if (!pObject)
        return 0;
    const char* pszName = pObject->GetName();
    // FindChild ignores letter case, so with a child "View" present a second one named "VIEW" is
    // refused. These tests run before the parent link is set, which leaves a refused object
    // unchanged.
    if (!pszName || !*pszName || FindChild(pszName) || IsProperty(pszName) || IsFunction(pszName))
        return 0;
    pObject->m_pParent = this;
    m_children.push_back(pObject);
    return 1;
}

cobject* cobject::GetChild(int nIndex) const
{
    // The range test comes before the cast, because a negative index would turn into a huge
    // size_t.
    if (nIndex < 0 || nIndex >= GetChildCount())
        return nullptr;
    return m_children[static_cast<size_t>(nIndex)];
}
