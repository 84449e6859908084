#pragma once
// TObject and TComponent: the root of the class library's objects and the ownership
// tree of components. An owner frees the components it owns when it is freed; a
// component freed first leaves its owner's list.
//
// Create objects with Create<T>(...) (or Application->CreateForm) and free them with
// Free(), an owner, or Owned<T>: these run AfterConstruction and BeforeDestruction,
// which fire the OnCreate and OnDestroy events of forms while the whole object lives.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace classlib {

class TObject {
public:
    virtual ~TObject() = default;
};

// Events carry their sender, which may be null ("called with no sender").
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;  // null out of range

    // Frees every owned component, the last created first.
    void DestroyComponents();

    // Called by Create/CreateForm once the object is fully constructed, and by Free
    // before the destructors run.
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    int Tag = 0;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

// BeforeDestruction, then delete; null is allowed.
void Free(TComponent* component);

template <typename T, typename... Args>
T* Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        Free(object);
        throw;
    }
    return object;
}

struct FreeDeleter {
    void operator()(TComponent* component) const { Free(component); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

template <typename T, typename... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(Create<T>(std::forward<Args>(args)...));
}

}  // namespace classlib
