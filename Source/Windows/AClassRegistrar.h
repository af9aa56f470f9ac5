// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: AClassRegistrar, the node class registry. One static registrar object
// beside each concrete node class enters the class under its name into a process-wide map, so
// that the project-file reader can re-create nodes from the class names it reads
// (AUtil::CreateElementByClassName). Filled during static initialisation, read afterwards from the
// user-interface thread only.
//
// A node class registers itself in its source file with
//     IMPLEMENT_DYNCREATE(ATreeFoo, ATreeElement)
//     TARVIK_REGISTER_TREE_CLASS(ATreeFoo)
// The program is linked from a static library, so a registrar only runs when its object file is
// linked in: a node class that nothing else refers to must be referred to from the program.
#pragma once

#include "core/CMapStringToPtr.h"
#include "core/WinTypes.h"

struct CRuntimeClass;

class AClassRegistrar
{
public:
    // Calls Register.
    AClassRegistrar(CRuntimeClass* pClass, LPCTSTR lpszName = nullptr);

    // Enters the class under lpszName, or under the class's own name when that is null; a later
    // registration under the same name replaces the earlier one. A null class is a programming
    // error and enters nothing.
    static void Register(CRuntimeClass* pClass, LPCTSTR lpszName = nullptr);
    // The map from class name to CRuntimeClass*, made on its first use (during static
    // initialisation) and kept until the program ends.
    static CMapStringToPtr& GetClassMap();
    // TRUE and the class when the name is registered (exact, case-sensitive); FALSE otherwise.
    static BOOL LookupNodeClass(LPCTSTR lpszName, CRuntimeClass*& rpClass);
};

#define TARVIK_REGISTER_TREE_CLASS(class_name)                                                               \
    static const AClassRegistrar _registrar_##class_name(RUNTIME_CLASS(class_name), #class_name)
