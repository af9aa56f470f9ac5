// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANodeNameFilter, the node filter of every XML reader's tree walker (the
// preference store, the syntax definitions, the tree filters). In exclude mode (after
// construction) it rejects the nodes of its name and accepts all others; in include mode it
// accepts only them. A filter whose name was never set rejects every node. The readers set an
// empty name, which no node has, so their walkers visit every node.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <string>

#include <xercesc/dom/DOMNodeFilter.hpp>

class ANodeNameFilter : public xercesc::DOMNodeFilter
{
public:
    // No name set, exclude mode on.
    ANodeNameFilter() = default;
    ~ANodeNameFilter() override = default;

    // The name compared with the node names from now on; an empty text is a name too.
    void SetNodeName(CString name);
    // The name as text; empty while none is set.
    CString GetNodeName() const;

    void SetExcludeMode(BOOL bExclude) { m_bExclude = bExclude != FALSE; }
    BOOL IsExcludeMode() const { return m_bExclude ? TRUE : FALSE; }

    // FILTER_ACCEPT or FILTER_REJECT; a rejected node's subtree is not visited either, so in
    // include mode only nodes of the name whose ancestors below the root have it too are reached.
    FilterAction acceptNode(const xercesc::DOMNode* node) const override;

private:
    std::u16string m_strNodeName; // compared with the node names as they stand, without conversion
    bool m_bNameSet = false;      // SetNodeName was called
    bool m_bExclude = true;
};
