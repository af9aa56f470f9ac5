// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANodeNameFilter, accepting or rejecting tree-walker nodes by name.
#include "Registry/ANodeNameFilter.h"

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/TransService.hpp>

using namespace xercesc;

DOMNodeFilter::FilterAction ANodeNameFilter::acceptNode(const DOMNode* node) const
{
    TranscodeToStr name(node->getNodeName(), "UTF-8");
    const bool same = m_strNodeName == reinterpret_cast<const char*>(name.str());
    if (m_bExclude)
        return same ? FILTER_REJECT : FILTER_ACCEPT;
    return same ? FILTER_ACCEPT : FILTER_SKIP;
}
