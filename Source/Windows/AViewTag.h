// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: AViewTag, the small record that program windows and views carry: their
// ViewContainer (the entry in the application's list of open windows) and a window-kind code
// (2 text editor view, 5 show views, 6 AWnd). The owner of the tag creates and deletes the container.
#pragma once

class ViewContainer;

class AViewTag
{
public:
    explicit AViewTag(int nKind = 0) : m_nKind(nKind) {}
    ~AViewTag() = default;

    // Null until the owning window made one.
    ViewContainer* GetContainer() const { return m_pContainer; }
    void SetContainer(ViewContainer* pContainer) { m_pContainer = pContainer; }
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }

private:
    ViewContainer* m_pContainer = nullptr; // not owned by the tag
    int m_nKind;
};
