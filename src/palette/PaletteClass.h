#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "palette/PalettePanel.h"

namespace tessarine {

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
    // The panel reads this object's table, so the object stays where it was made.
    PaletteClass(const PaletteClass&) = delete;
    PaletteClass& operator=(const PaletteClass&) = delete;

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
    // A stamp that changes with every store into the table and differs between palettes, so a
    // drawing can keep colours taken from the table until it changes.
    std::uint64_t Revision() const { return Revision_; }

    // Panel half: set up by the main window at start-up, drawn on its surface; each member
    // forwards to the panel (see PalettePanel).
    std::int16_t XPos() const { return Panel_.XPos(); }
    void XPos(std::int16_t vData) { Panel_.XPos(vData); }
    std::int16_t Width() const { return Panel_.Width(); }
    void Width(std::int16_t vData) { Panel_.Width(vData); }
    std::int16_t Height() const { return Panel_.Height(); }
    void Height(std::int16_t vData) { Panel_.Height(vData); }
    std::int16_t MouseColor1() const { return Panel_.MouseColor1(); }
    void MouseColor1(std::int16_t vData) { Panel_.MouseColor1(vData); }
    std::int16_t MouseColor2() const { return Panel_.MouseColor2(); }
    void MouseColor2(std::int16_t vData) { Panel_.MouseColor2(vData); }
    void TakeColor(std::int16_t Button, std::int16_t Index) { Panel_.TakeColor(Button, Index); }
    Surface* DrawObject() const { return Panel_.DrawObject(); }
    void DrawObject(Surface* vData) { Panel_.DrawObject(vData); }
    Label* ColorPickContainer() const { return Panel_.ColorPickContainer(); }
    void ColorPickContainer(Label* vData) { Panel_.ColorPickContainer(vData); }
    // The window's "let pending events through" service, called before a full redraw; the
    // panel runs without one in tests.
    void PendingEvents(std::function<void()> vData) { Panel_.PendingEvents(std::move(vData)); }

    void SetSize(std::int16_t Width, std::int16_t Height) { Panel_.SetSize(Width, Height); }
    void SetPosition(std::int16_t XPos, std::int16_t YPos) { Panel_.SetPosition(XPos, YPos); }
    void Show() { Panel_.Show(); }
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        Panel_.MouseMove(Button, Shift, X, Y);
    }
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
        Panel_.MouseUp(Button, Shift, X, Y);
    }
    void RefreshHover() { Panel_.RefreshHover(); }
    void ScrollColumns(std::int16_t Columns) { Panel_.ScrollColumns(Columns); }
    void SwapMouseColors() { Panel_.SwapMouseColors(); }

    // The panel's whole state, for reading.
    const PalettePanel& Panel() const { return Panel_; }

  private:
    using ComponentField = std::int16_t PaletteEntry::*;

    static bool IsEntry(std::int16_t Index) { return Index >= 0 && Index < kEntryCount; }
    std::int16_t Component(std::int16_t Index, ComponentField Field) const;
    void Component(std::int16_t Index, ComponentField Field, std::int16_t vData);

    // First member, so the table is filled before the panel state.
    std::array<PaletteEntry, kEntryCount> Entries_;
    std::uint64_t Revision_;
    PalettePanel Panel_{*this};
};

}  // namespace tessarine
