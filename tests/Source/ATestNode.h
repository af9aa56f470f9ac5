// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the work bar tests: a small tree node class, registered by name, that records its
// disconnects and deletions.
#pragma once

#include "Tree/ATreeElement.h"

#include <string>
#include <vector>

class ATestNode : public ATreeElement
{
    DECLARE_DYNCREATE(ATestNode)
public:
    ATestNode() { SetClassName("ATestNode"); }
    void OnClick() override
    {
        ++m_nClicks;
        ATreeElement::OnClick();
    }
    void Disconnect() override { Events().push_back("disconnect " + std::string(GetName())); }
    void DeleteElement() override
    {
        Events().push_back("delete " + std::string(GetName()));
        delete this;
    }
    int m_nClicks = 0;

    // What the nodes did, in order, since the last Reset.
    static std::vector<std::string>& Events();
};
