/*
 * Keeps the ownership tree: a component joins its owner's list when it is made, leaves it when
 * destroyed, and frees what it owns first.
 */
#include "Component.h"

#include <algorithm>

namespace classlib {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<size_t>(index)];
}

void TComponent::DestroyComponents() {
    // Each freed component removes itself from the list.
    while (!components_.empty()) Free(components_.back());
}

void Free(TComponent* component) {
    if (!component) return;
    component->BeforeDestruction();
    delete component;
}

}  // namespace classlib
