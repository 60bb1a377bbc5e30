#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace tessarine {

class Surface;
class Label;

// A palette table that cannot be written in its text form.
class PaletteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One palette entry: screen-scale components, normally 0..255, stored as given.
struct PaletteEntry {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
};

// The program's 256-colour palette table and the colour-picker panel drawn on the main window.
class PaletteClass {
  public:
    static constexpr std::int16_t kEntryCount = 256;

    // Fills the table with the default palette.
    PaletteClass();

    // Table half. An Index outside 0..255 reads as 0 (GetRGB: black) and ignores a store.
    std::int16_t R(std::int16_t Index) const { return Component(Index, &PaletteEntry::R); }
    void R(std::int16_t Index, std::int16_t vData) { Component(Index, &PaletteEntry::R, vData); }
    std::int16_t G(std::int16_t Index) const { return Component(Index, &PaletteEntry::G); }
    void G(std::int16_t Index, std::int16_t vData) { Component(Index, &PaletteEntry::G, vData); }
    std::int16_t B(std::int16_t Index) const { return Component(Index, &PaletteEntry::B); }
    void B(std::int16_t Index, std::int16_t vData) { Component(Index, &PaletteEntry::B, vData); }
    // The screen colour R + 256 * G + 65536 * B, each component limited to 0..255.
    std::int32_t GetRGB(std::int16_t Index) const;
    // Replaces the table from its 768-byte text form (one 6-bit value per component, entry 0
    // first); data of any other length leaves the table as it is.
    void Decompress(const std::string& Data);
    // The 768-byte text form; throws PaletteError when a component lies outside 0..1023.
    std::string Compress() const;

    // Panel half: set up by the main window at start-up, drawn on its surface.
    std::int16_t XPos() const { return XPos_; }
    void XPos(std::int16_t vData) { XPos_ = vData; }
    std::int16_t Width() const { return Width_; }
    void Width(std::int16_t vData) { Width_ = vData; }
    std::int16_t Height() const { return Height_; }
    void Height(std::int16_t vData) { Height_ = vData; }
    std::int16_t MouseColor1() const { return MouseColor1_; }
    void MouseColor1(std::int16_t vData);
    std::int16_t MouseColor2() const { return MouseColor2_; }
    void MouseColor2(std::int16_t vData);
    Surface* DrawObject() const { return DrawObject_; }
    void DrawObject(Surface* vData) { DrawObject_ = vData; }
    Label* ColorPickContainer() const { return ColorPickContainer_; }
    void ColorPickContainer(Label* vData) { ColorPickContainer_ = vData; }
    // The window's "let pending events through" service, called before a full redraw; the
    // panel runs without one in tests.
    void PendingEvents(std::function<void()> vData) { PendingEvents_ = std::move(vData); }

    void SetSize(std::int16_t Width, std::int16_t Height);
    void SetPosition(std::int16_t XPos, std::int16_t YPos);
    void Show();
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void RefreshHover();

  private:
    using ComponentField = std::int16_t PaletteEntry::*;

    static bool IsEntry(std::int16_t Index) { return Index >= 0 && Index < kEntryCount; }
    std::int16_t Component(std::int16_t Index, ComponentField Field) const;
    void Component(std::int16_t Index, ComponentField Field, std::int16_t vData);

    // First member, so the table is filled before the panel state.
    std::array<PaletteEntry, kEntryCount> Entries_;

    std::int16_t XPos_ = 0;
    std::int16_t YPos_ = 0;
    std::int16_t Width_ = 0;
    std::int16_t Height_ = 0;
    std::int16_t MouseColor1_ = 0;
    std::int16_t MouseColor2_ = 0;
    Surface* DrawObject_ = nullptr;
    Label* ColorPickContainer_ = nullptr;
    std::function<void()> PendingEvents_;
};

}  // namespace tessarine
