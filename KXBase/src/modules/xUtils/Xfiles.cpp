#include "Xfiles.h"

std::string PathWithSlash(const std::string& path, char separator) {
    if (path.empty() || path.back() == separator) return path;
    return path + separator;
}
