// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANodeNameFilter, accepting or rejecting tree-walker nodes by name.
#include "Registry/ANodeNameFilter.h"

#include "Registry/XmlText.h"

#include <xercesc/dom/DOMNode.hpp>

using namespace xercesc;

void ANodeNameFilter::SetNodeName(const CString& name)
{
    m_strNodeName = XmlText(name).get();
}

// Called for every step of the store's walker, so it compares the parser's own strings.
DOMNodeFilter::FilterAction ANodeNameFilter::acceptNode(const DOMNode* node) const
{
    const XMLCh* name = node->getNodeName();
    const bool same = XMLString::equals(name ? name : u"", m_strNodeName.c_str());
    if (m_bExclude)
        return same ? FILTER_REJECT : FILTER_ACCEPT;
    return same ? FILTER_ACCEPT : FILTER_SKIP;
}
