#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

// A picture of palette indices, some tiles wide and high, that the demo painters draw on with
// a few shapes and then cut into 16 x 16 tile strings. Drawing outside the picture is clipped.
class DemoCanvas {
  public:
    DemoCanvas(int WidthInTiles, int HeightInTiles, std::uint8_t Fill);

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    std::uint8_t At(int X, int Y) const;
    void Set(int X, int Y, std::uint8_t Color);

    // Rectangles cover both corners.
    void FillRect(int X1, int Y1, int X2, int Y2, std::uint8_t Color);
    void FrameRect(int X1, int Y1, int X2, int Y2, std::uint8_t Color);
    // The pixels whose centres lie within Radius of (CX, CY), in pixel units.
    void FillDisc(double CX, double CY, double Radius, std::uint8_t Color);
    // A line covering both end points.
    void Line(int X1, int Y1, int X2, int Y2, std::uint8_t Color);
    // A light edge along the top and left and a dark one along the bottom and right.
    void Bevel(int X1, int Y1, int X2, int Y2, std::uint8_t Light, std::uint8_t Dark);

    // Tile (TileX, TileY), both from 0, as a tile string of 256 palette indices.
    std::string TileAt(int TileX, int TileY) const;
    // Every tile of the picture, row by row from the top.
    std::vector<std::string> Tiles() const;

  private:
    int Width_;
    int Height_;
    std::vector<std::uint8_t> Pixels_;
};

// A deterministic hash of a seed and a pixel position, for speckles that are the same each run.
std::uint32_t DemoNoise(std::uint32_t Seed, int X, int Y);

}  // namespace tessarine
