// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObject, the root of the program's class tree, and the runtime-class macros
// (DECLARE_DYNAMIC, DECLARE_DYNCREATE, DECLARE_SERIAL and their IMPLEMENT_ partners, RUNTIME_CLASS).
#pragma once

#include "core/CRuntimeClass.h"

// Gives each class that uses the macros a static CRuntimeClass record holding its name, size,
// schema, factory and base, and an override of GetRuntimeClass that returns it. IsKindOf and
// IsSerializable work from that record, so they see the nearest class in the object's ancestry
// that has a DECLARE_ macro. A class pairs one DECLARE_ macro in its body with the matching
// IMPLEMENT_ macro in one source file, which also registers the record during static
// initialisation.
class CObject
{
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    // TRUE when this object's class is pClass or derives from it.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    virtual BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

    static CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL _GetBaseClass() { return nullptr; }

protected:
    CObject() = default;

private:
    // Copying is deleted here, so a derived class has no implicit copy either and must define its
    // own if it needs one.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Pastes class onto the name, so RUNTIME_CLASS(CObList) becomes &CObList::classCObList. The name
// must be a plain one: a qualified name or template arguments would not paste into a member name.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access level at public, so members that follow need their own access label if they
// are not meant to be public.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass class##class_name;                                                                  \
    static CRuntimeClass* PASCAL _GetBaseClass();                                                            \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name)                                                                           \
    DECLARE_DYNCREATE(class_name)                                                                            \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

// Builds the record and a static AFX_CLASSINIT whose constructor puts it on the list.
// base_class_name must itself have a runtime class, and may be a more distant ancestor: CObList
// names CObject although it derives from CList, so IsDerivedFrom steps straight from one to the
// other. Using the macro twice for one class would define its members twice.
#define TARVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                          \
    CRuntimeClass class_name::class##class_name = {                                                          \
        #class_name, static_cast<int>(sizeof(class_name)), wSchema,                                          \
        pfnNew,      &class_name::_GetBaseClass,           nullptr};                                         \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);                           \
    CRuntimeClass* PASCAL class_name::_GetBaseClass()                                                        \
    {                                                                                                        \
        return RUNTIME_CLASS(base_class_name);                                                               \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

// The null factory makes CRuntimeClass::CreateObject return null for such a class.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    TARVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// new without arguments needs a default constructor; one whose parameters all have defaults will
// do, as in CObList(INT_PTR nBlockSize = 10).
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* PASCAL class_name::CreateObject()                                                               \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    TARVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// wSchema must differ from 0xFFFF, or IsSerializable answers FALSE. The cast is unchecked and
// relies on ReadObject returning null or an object of the class passed to it.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                               \
    CObject* PASCAL class_name::CreateObject()                                                               \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    TARVIK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)            \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                     \
    {                                                                                                        \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                            \
        return ar;                                                                                           \
    }
