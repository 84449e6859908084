// Writes the first four values of the process's random generator, one a line, to
// the file named by its argument: what a freshly started program draws. Ends with
// 0, or 1 when it could not write.
#include <fstream>

#include "Random.h"

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    std::ofstream out(argv[1], std::ios::trunc);
    for (int i = 0; i < 4; ++i) out << classlib::RandomValue() << '\n';
    out.close();
    return out ? 0 : 1;
}
