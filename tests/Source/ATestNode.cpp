// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the work bar tests: the recording test node and its registration by name.
#include "ATestNode.h"

#include "Windows/AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATestNode, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATestNode);

std::vector<std::string>& ATestNode::Events()
{
    static std::vector<std::string> events;
    return events;
}
