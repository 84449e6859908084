#pragma once
// kx::KeptInstance: the instance of a singleton that exists only once its set-up
// succeeded (its windows found, COM initialised). A call that finds none asks make
// for one; make gives null when the set-up fails, and the next call asks again. The
// instance kept is destroyed when the program ends.
#include <memory>

namespace kx {

template <typename T, typename Make>
T* KeptInstance(Make make) {
    static std::unique_ptr<T> kept;
    if (!kept) kept = make();
    return kept.get();
}

}  // namespace kx
