#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/CursorImage.h"

namespace tessarine {

class BlockColors;
class EventGuard;
struct IndexBlock;

// Mouse pointers, numbered as the program's window services number them.
enum class PointerShape : std::int16_t {
    Default = 0,
    Hourglass = 11,  // only for the screen-wide pointer
    Custom = 99,     // the surface's MouseIcon
};

// Button: 1 left, 2 right, 4 middle (in a move the held buttons added together; in a release
// the released button). Shift: 1 shift, 2 control, 4 alt, added together. X and Y are surface
// pixels.
using MouseHandler = std::function<void(std::int16_t Button, std::int16_t Shift, float X, float Y)>;
// Notches: whole turns of the mouse wheel, positive away from the user (scrolling up). Shift
// and X, Y as for the mouse handlers.
using WheelHandler =
    std::function<void(std::int16_t Notches, std::int16_t Shift, float X, float Y)>;
// X and Y are surface pixels.
using DragHandler = std::function<void(float X, float Y)>;

// A drawing surface: a control that shows a retained image of 32-bit pixels. What is drawn
// stays until it is cleared or drawn over; no repaint event reaches the program. The drawing
// rules are those of Raster: real coordinates rounded half to even, lines without their end
// point, rectangles with both corners, clipping at the edge. Colours are screen colours.
//
// Geometry: Left and Top place the surface in its parent's inner area; Width and Height are
// its outer size including a border; InnerWidth and InnerHeight are the drawing area inside
// the border, where the image and the child controls live.
class Surface {
  public:
    // One notch of an ordinary mouse wheel in the window system's wheel units.
    static constexpr int WheelDeltaPerNotch = 120;

    virtual ~Surface() = default;

    virtual std::int32_t BackColor() const = 0;
    virtual void BackColor(std::int32_t vData) = 0;
    virtual std::int32_t ForeColor() const = 0;  // the text colour
    virtual void ForeColor(std::int32_t vData) = 0;

    virtual void Clear() = 0;  // the whole image in the background colour
    virtual void SetPixel(double X, double Y, std::int32_t Color) = 0;
    virtual void Line(double X1, double Y1, double X2, double Y2, std::int32_t Color) = 0;
    virtual void Rectangle(double X1, double Y1, double X2, double Y2, std::int32_t Color) = 0;
    virtual void FilledRectangle(double X1, double Y1, double X2, double Y2,
                                 std::int32_t Color) = 0;

    // Blocks of palette indices (tiles), each index drawn as a square of Zoom x Zoom pixels
    // in its colour from Colors, with the block's top-left corner at (X, Y): the pixels a
    // FilledRectangle for every square would set, drawn at once. A Zoom below 1 draws nothing.
    virtual void DrawBlock(double X, double Y, const IndexBlock& Block, const BlockColors& Colors,
                           int Zoom) = 0;

    // Text in the surface's font (the main window's font), printed in the text colour on a
    // transparent background with its top-left corner at (X, Y).
    virtual std::int16_t TextWidth(const std::string& Text) const = 0;
    virtual std::int16_t TextHeight(const std::string& Text) const = 0;
    virtual void Print(double X, double Y, const std::string& Text) = 0;

    virtual std::int16_t Left() const = 0;
    virtual void Left(std::int16_t vData) = 0;
    virtual std::int16_t Top() const = 0;
    virtual void Top(std::int16_t vData) = 0;
    virtual std::int16_t Width() const = 0;
    virtual void Width(std::int16_t vData) = 0;
    virtual std::int16_t Height() const = 0;
    virtual void Height(std::int16_t vData) = 0;
    virtual std::int16_t InnerWidth() const = 0;
    virtual std::int16_t InnerHeight() const = 0;
    virtual bool Visible() const = 0;
    virtual void Visible(bool vData) = 0;

    // The pointer over the surface: Default, or Custom to show MouseIcon.
    virtual PointerShape MousePointer() const = 0;
    virtual void MousePointer(PointerShape vData) = 0;
    virtual CursorPicture MouseIcon() const = 0;
    virtual void MouseIcon(CursorPicture vData) = 0;

    // Starts the window system's drag operation with this surface as the thing dragged. On the
    // screen the call returns only when the drag is over (dropped or given up): the drag-over
    // and drop events of the surfaces under the pointer run inside it. Only surfaces of this
    // program take the drop.
    virtual void Drag() = 0;

    // Mouse moves, button presses and button releases over the surface, delivered through the
    // event guard. A press reports the buttons held with it, as a move does; a release, the
    // button released. Positions are the surface pixel under the pointer.
    void OnMouseMove(MouseHandler Handler) { MouseMoved_ = std::move(Handler); }
    void OnMouseDown(MouseHandler Handler) { MousePressed_ = std::move(Handler); }
    void OnMouseUp(MouseHandler Handler) { MouseReleased_ = std::move(Handler); }
    // The mouse wheel over the surface, in whole notches: the small steps of high-resolution
    // wheels and touchpads are added up until they make one (a turn the other way starts
    // afresh). Delivered through the event guard.
    void OnMouseWheel(WheelHandler Handler) { WheelTurned_ = std::move(Handler); }
    // The pointer left the surface, or went on to one of its child surfaces; delivered through
    // the event guard.
    void OnMouseLeave(std::function<void()> Handler) { PointerLeft_ = std::move(Handler); }
    // A drag of this program moving over the surface, and its drop there, delivered through the
    // event guard. A surface without either handler refuses drops.
    void OnDragOver(DragHandler Handler) { DraggedOver_ = std::move(Handler); }
    void OnDragDrop(DragHandler Handler) { Dropped_ = std::move(Handler); }

  protected:
    explicit Surface(EventGuard* Guard) : Guard_(Guard) {}

    void RaiseMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void RaiseMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void RaiseMouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Delta in the window system's wheel units, WheelDeltaPerNotch to a notch.
    void RaiseMouseWheel(int Delta, std::int16_t Shift, float X, float Y);
    void RaiseMouseLeave();
    bool TakesWheel() const { return static_cast<bool>(WheelTurned_); }
    bool TakesDrops() const { return DraggedOver_ || Dropped_; }
    void RaiseDragOver(float X, float Y);
    void RaiseDragDrop(float X, float Y);

  private:
    EventGuard* Guard_;
    MouseHandler MouseMoved_;
    MouseHandler MousePressed_;
    MouseHandler MouseReleased_;
    WheelHandler WheelTurned_;
    std::function<void()> PointerLeft_;
    int WheelDelta_ = 0;  // the part of a notch turned so far
    DragHandler DraggedOver_;
    DragHandler Dropped_;
};

}  // namespace tessarine
