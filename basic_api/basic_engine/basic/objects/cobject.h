// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: cobject, the base of every host object a script reaches with the member syntax
// (name, optional indexes, a dot and the member), and of the engine's object table, whose
// children are the host's top-level objects (the workbench adds "View"). An object owns its
// children. Members are described through the virtual questions below and called through
// pointers to member operations.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>
#include <vector>

class cobject;

// The forms of member operations: a property getter, a property setter (takes a copy), a function
// (argument count, first argument, result to fill) and a sub (argument count, first argument).
typedef BasicVariant (cobject::*BasicPropertyGetter)();
typedef void (cobject::*BasicPropertySetter)(BasicVariant value);
typedef void (cobject::*BasicObjectFunction)(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
typedef void (cobject::*BasicObjectSub)(int32_t nArgs, BasicVariant* pArgs);

class cobject
{
public:
    cobject() = default;
    cobject(const cobject&) = delete;
    cobject& operator=(const cobject&) = delete;
    // Deletes every child.
    virtual ~cobject();

    // ---- Member questions; the base has no members, no name and no indexes ----
    // The engine calls it with the index values a script wrote after the object's name.
    virtual void Select(int32_t nIndexes, BasicVariant* pFirstIndex);
    virtual const char* GetName();
    // How many indexes the object takes after its name; 0 for none.
    virtual int32_t GetDimensionCount();
    virtual int32_t IsProperty(const char* pszName);
    virtual int32_t IsFunction(const char* pszName);
    // -1 accepts any number of arguments.
    virtual int32_t GetFunctionArgCount(const char* pszName);
    virtual int32_t IsSub(const char* pszName);
    virtual int32_t GetSubArgCount(const char* pszName);
    virtual BasicPropertyGetter GetPropertyGetter(const char* pszName);
    virtual BasicPropertySetter GetPropertySetter(const char* pszName);
    virtual BasicObjectFunction GetFunction(const char* pszName);
    virtual BasicObjectSub GetSub(const char* pszName);

    // ---- Member calls; a member the object lacks does nothing ----
    // The property's value; the integer 0 when it has no getter.
    BasicVariant GetProperty(const char* pszName);
    void SetProperty(const char* pszName, const BasicVariant& value);
    // Without such a function the result keeps what it held.
    void CallFunction(const char* pszName, int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void CallSub(const char* pszName, int32_t nArgs, BasicVariant* pArgs);

    // ---- Children ----
    // The first child whose name equals pszName without regard to letter case; null when none.
    cobject* FindChild(const char* pszName);
    int HasChild(const char* pszName) { return FindChild(pszName) != nullptr; }
    // Adopts pObject and returns 1. Refused (0, the caller keeps the object) for a null object,
    // an object without a name, a name a child already has, or the name of a property or
    // function of this object.
    int AddChild(cobject* pObject);
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    cobject* GetChild(int nIndex) const;
    cobject* GetParent() const { return m_pParent; }

private:
    cobject* m_pParent = nullptr;
    std::vector<cobject*> m_children; // owned, in the order they were added
};
