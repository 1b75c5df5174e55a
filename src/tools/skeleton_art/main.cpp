// Writes the game's skeleton files into a data folder: bw_make_skeletons <data folder>.
#include <cstdio>
#include <string>

#include "tools/skeleton_art/sample_skeleton.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bw_make_skeletons <data folder>\n");
        return 2;
    }
    std::string error;
    if (!bw::skeleton_art::writeSkeletonFiles(argv[1], error)) {
        std::fprintf(stderr, "bw_make_skeletons: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
