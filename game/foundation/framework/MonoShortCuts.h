#pragma once
// Base of SingleMono: short look-ups of components around the own object.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <vector>

namespace Vantorel::Api::UpdateSystem {

class MonoShortCuts : public engine::Component {
public:
    // The first T on the own object, or nullptr.
    template <class T> T* Get() const { return Owner().template Get<T>(); }
    // Every T on the own object.
    template <class T> std::vector<T*> Gets() const { return Owner().template GetAll<T>(); }
    // The first T on the own object or its active children, depth first; nullptr when none.
    template <class T> T* ChildrenGet() const { return Owner().template FindInChildren<T>(false); }
    // Every T on the own object and its active children.
    template <class T> std::vector<T*> ChildrenGets() const {
        return Owner().template FindAllInChildren<T>(false);
    }
    // The first T on the own object or its parents, nearest first; nullptr when none.
    template <class T> T* ParentGet() const { return Owner().template FindInParents<T>(); }
    // Every T on the own object and its parents.
    template <class T> std::vector<T*> ParentGets() const { return Owner().template FindAllInParents<T>(); }
    // Any one T on an active object of the loaded scenes, or nullptr.
    template <class T> T* Find() const { return GetWorld().template FindFirst<T>(false); }
    // Every T on active objects of the loaded scenes.
    template <class T> std::vector<T*> Finds() const { return GetWorld().template FindAll<T>(false); }

protected:
    MonoShortCuts() = default;
};

} // namespace Vantorel::Api::UpdateSystem
