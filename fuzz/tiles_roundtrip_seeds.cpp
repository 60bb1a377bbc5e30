// Writes the seed corpus of the tile file round-trip fuzzer into the folder given as the only
// argument.
#include <cstdio>

#include "TileSeedFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    tessarine::WriteTileSeeds(argv[1]);
    return 0;
}
