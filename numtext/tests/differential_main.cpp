// SPDX-License-Identifier: GPL-3.0-or-later
// The long differential run: scripts/differential.sh. Arguments: operations per kind, seed,
// and optionally the kinds to run (by name); prints two lines per kind, its edges and then the
// random operations, and exits 1 on any difference.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "differential.h"

int main(int argc, char** argv)
{
    using namespace marbeto::differential;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s COUNT SEED [KIND...]\n", argv[0]);
        return 2;
    }
    if (!HardwareAvailable()) {
        std::fprintf(stderr, "long double is not the x87 format here: nothing to compare with\n");
        return 2;
    }
    const std::uint64_t count = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    bool anyDifference = false;
    for (const Operation operation : kOperations) {
        bool chosen = argc == 3;
        for (int i = 3; i < argc; ++i) chosen = chosen || argv[i] == std::string(Name(operation));
        if (!chosen) continue;
        for (const Outcome& outcome : {RunEdges(operation), Run(operation, count, seed)}) {
            std::printf("%-13s operations %llu hash %016llx differences %llu %s\n", Name(operation),
                        static_cast<unsigned long long>(outcome.operations),
                        static_cast<unsigned long long>(outcome.hash),
                        static_cast<unsigned long long>(outcome.differences), outcome.firstDifference.c_str());
            std::fflush(stdout);
            anyDifference = anyDifference || outcome.differences != 0;
        }
    }
    return anyDifference ? 1 : 0;
}
