// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeLink, a project-tree node that stands for another node. Only the
// project reader makes one (by class name); it is never inserted, and expanding it expands the
// linked node. UI thread only.
#pragma once

#include "Tree/ATreeElement.h"

class ATreeLink : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeLink)
public:
    ATreeLink() = default;

    // Expands the linked node (when there is one), then the link's item becomes the active node.
    void OnExpanding() override;
    void DeleteElement() override;

    ATreeElement* GetLinkedElement() const { return m_pLinkedElement; }
    void SetLinkedElement(ATreeElement* pElement) { m_pLinkedElement = pElement; }

private:
    ATreeElement* m_pLinkedElement = nullptr; // not owned
};
