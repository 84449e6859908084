#pragma once
// The guard around one image load: any error the platform raises is a false
// result, and so is a picture without pixels; reason then says why (the reader's
// own message), and is empty after a load that worked.
#include <exception>
#include <new>
#include <string>

namespace kx {
namespace graph {

template <typename Target, typename Load>
bool GuardedLoad(Target& target, std::string& reason, Load load) {
    reason.clear();
    try {
        load();
    } catch (const std::bad_alloc&) {
        reason = "Not enough memory for the picture";
        return false;
    } catch (const std::exception& e) {
        reason = e.what();
        if (reason.empty()) reason = "The picture cannot be read";
        return false;
    }
    if (target.Empty()) {
        reason = "The picture has no pixels";
        return false;
    }
    return true;
}

}  // namespace graph
}  // namespace kx
