#pragma once
// The guard around one image load: any error the platform raises is a false
// result, and so is a picture without pixels.
#include <exception>

namespace kx {
namespace graph {

template <typename Target, typename Load>
bool GuardedLoad(Target& target, Load load) {
    try {
        load();
    } catch (const std::exception&) {
        return false;
    }
    return !target.Empty();
}

}  // namespace graph
}  // namespace kx
