// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the ceremony of a node class, written once. A node class of a family is
// its row (ATreeNodeRow), its label and its deviations; its runtime class, its registration
// under its class name (which project files write) and its constructor come from these macros.
//
// In the family's header (one class a line where the class is nothing but its row):
//     TARVIK_TREE_NODE(ATreeFooTable, ATreeFooElement);
// or, for a class with members of its own:
//     class ATreeFooRoot : public ATreeFooElement
//     {
//         TARVIK_TREE_NODE_BODY(ATreeFooRoot)
//         CString RowValue(int nValue) override; ...
//     };
// and in its source file, beside the row:
//     TARVIK_TREE_NODE_DEFINE(ATreeFooTable, kTableRow)
// The constructor takes up to six stored parameters (each may be null; none: the project reader's
// node, which gets its parameters through InitializeClass), in the order the row's arguments name
// them (ATreeNodeRow::arguments), and hands them to ATreeElement::InitializeFromArguments.
#pragma once

#include "Windows/AClassRegistrar.h"
#include "Tree/ATreeElement.h"

#define TARVIK_TREE_NODE_BODY(class_name)                                                                    \
    DECLARE_DYNCREATE(class_name)                                                                            \
public:                                                                                                      \
    explicit class_name(const CString* p0 = nullptr, const CString* p1 = nullptr,                            \
                        const CString* p2 = nullptr, const CString* p3 = nullptr,                            \
                        const CString* p4 = nullptr, const CString* p5 = nullptr);

#define TARVIK_TREE_NODE(class_name, base_name)                                                              \
    class class_name : public base_name                                                                      \
    {                                                                                                        \
        TARVIK_TREE_NODE_BODY(class_name)                                                                    \
    }

#define TARVIK_TREE_NODE_DEFINE(class_name, row)                                                             \
    IMPLEMENT_DYNCREATE(class_name, ATreeElement)                                                            \
    TARVIK_REGISTER_TREE_CLASS(class_name);                                                                  \
    class_name::class_name(const CString* p0, const CString* p1, const CString* p2, const CString* p3,       \
                           const CString* p4, const CString* p5)                                             \
    {                                                                                                        \
        InitializeFromArguments(row, {p0, p1, p2, p3, p4, p5});                                              \
    }
