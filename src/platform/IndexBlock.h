#pragma once

namespace tessarine {

// A rectangle of palette indices to be drawn (a tile, a row of one): read row by row, Width
// indices a row, each row Stride indices on from the row before. The indices stay the caller's.
struct IndexBlock {
    const unsigned char* Indices = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;
};

}  // namespace tessarine
