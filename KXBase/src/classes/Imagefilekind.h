#pragma once
// What the two image-helper twins share: which reader serves a file, by its
// extension in any letter case, and the guard that turns a reader's error into false.
#include <exception>
#include <string>

#include "Exceptions.h"

namespace kx {
namespace graph {

enum class ImageFileKind { Bitmap, Jpeg, Metafile, Gif, Pcx, Unsupported };

ImageFileKind ImageFileKindOf(const std::string& fileName);

// Runs one loader: any error the platform raises is a false result, and so is a
// picture without pixels.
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
