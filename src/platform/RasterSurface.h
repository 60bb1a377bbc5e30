#pragma once

#include "platform/Raster.h"
#include "platform/Surface.h"

namespace tessarine {

class TextPainter;

// The drawing half of every surface: the retained image and its primitives, shared by the
// window's surfaces and the in-memory ones. Geometry, visibility and the pointer belong to the
// kind of surface that derives from it.
class RasterSurface : public Surface {
  public:
    std::int32_t BackColor() const override { return BackColor_; }
    void BackColor(std::int32_t vData) override { BackColor_ = vData; }
    std::int32_t ForeColor() const override { return ForeColor_; }
    void ForeColor(std::int32_t vData) override { ForeColor_ = vData; }

    void Clear() override;
    void SetPixel(double X, double Y, std::int32_t Color) override;
    void Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) override;
    void Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) override;
    void FilledRectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) override;

    void DrawBlock(double X, double Y, const IndexBlock& Block, const BlockColors& Colors,
                   int Zoom) override;

    std::int16_t TextWidth(const std::string& Text) const override;
    std::int16_t TextHeight(const std::string& Text) const override;
    void Print(double X, double Y, const std::string& Text) override;

    std::int16_t InnerWidth() const override;
    std::int16_t InnerHeight() const override;

    const Raster& Image() const { return Image_; }

  protected:
    RasterSurface(EventGuard* Guard, const TextPainter& Text, std::int32_t BackColor);

    Raster& MutableImage() { return Image_; }
    // The drawing area takes a new size; what both sizes share stays.
    void ResizeImage(int Width, int Height);
    // Called after every primitive; a window repaints the image's drawn region.
    virtual void Drawn() {}

  private:
    const TextPainter& Text_;
    Raster Image_;
    std::int32_t BackColor_;
    std::int32_t ForeColor_ = 0;
};

}  // namespace tessarine
