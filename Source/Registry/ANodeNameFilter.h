// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANodeNameFilter, the node filter of the preference store's tree walker. With
// exclusion on (after construction) it rejects nodes of its name and accepts all others; with
// exclusion off it accepts only them. The store gives it an empty name, so it passes every node.
#pragma once

#include "core/CString.h"

#include <string>

#include <xercesc/dom/DOMNodeFilter.hpp>

class ANodeNameFilter : public xercesc::DOMNodeFilter
{
public:
    ANodeNameFilter() = default;
    ~ANodeNameFilter() override = default;

    void SetNodeName(const CString& name);
    void SetExclusion(bool bExclude) { m_bExclude = bExclude; }

    FilterAction acceptNode(const xercesc::DOMNode* node) const override;

private:
    std::u16string m_strNodeName; // compared with the node names as they stand, without conversion
    bool m_bExclude = true;
};
