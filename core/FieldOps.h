#pragma once

namespace pokopon {

// The playfield and its sprites, as the game draws them. A slot's operations read that record's
// X, Y and Text. Every operation but FillBackground and SinkAt presents what it drew.
class FieldOps {
  public:
    virtual ~FieldOps() = default;

    [[nodiscard]] virtual int FieldWidth() const = 0;
    [[nodiscard]] virtual int FieldHeight() const = 0;
    virtual void FillBackground() = 0;
    virtual void DrawHole(int slot) = 0;
    virtual void DrawRise(int slot, int step) = 0;
    virtual void DrawLetter(int slot) = 0;
    virtual void ClearLetter(int slot) = 0;
    virtual void EraseCell(int slot) = 0;
    virtual void SinkAt(int x, int y) = 0;
    virtual void SinkOnePixel(int slot) = 0;
    virtual void SweepLine(int row) = 0;
    virtual void Present() = 0;

    // Both sprite lists emptied and `count` hole/mole pairs painted.
    virtual void RebuildSprites(int count) = 0;
};

} // namespace pokopon
