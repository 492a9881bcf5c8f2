#pragma once
// A plain RGB picture with a coverage channel, the forge's drawing surface. Shapes are sampled on a
// fixed 4 x 4 grid per pixel, so every run draws the same bytes.
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const Rgb&) const = default;
};

// "#RRGGBB"; throws std::invalid_argument on anything else.
Rgb ParseRgb(const std::string& Text);
// The colour as the skin's options text writes it: decimal $00BBGGRR.
std::uint32_t ToColorValue(Rgb C);
Rgb Mix(Rgb A, Rgb B, int WeightOfB);  // WeightOfB 0..255

struct FRect {
  double Left, Top, Right, Bottom;
};

// One image being drawn: colour and how much of each pixel the shapes cover (0..255).
class Layer {
 public:
  Layer(int Width, int Height);
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Rgb& Color(int X, int Y) { return m_color[Index(X, Y)]; }
  Rgb Color(int X, int Y) const { return m_color[Index(X, Y)]; }
  int Coverage(int X, int Y) const { return m_cover[Index(X, Y)]; }

  // Paints over what is there: the shape's share of each pixel in colour C.
  void RoundRect(FRect R, double Radius, Rgb C);
  // Only the top corners rounded.
  void RoundTopRect(FRect R, double Radius, Rgb C);
  void Ellipse(FRect R, Rgb C);
  // A stroke of the given width from (X1, Y1) to (X2, Y2) with round ends.
  void Line(double X1, double Y1, double X2, double Y2, double Width, Rgb C);
  // A vertical gradient over the covered pixels between the rows Top and Bottom.
  void VerticalGradient(int Top, int Bottom, Rgb From, Rgb To);
  // Sets one pixel outright: for pictures whose coverage is their alpha, such as glows.
  void Set(int X, int Y, Rgb C, int Coverage) {
    m_color[Index(X, Y)] = C;
    m_cover[Index(X, Y)] = static_cast<std::uint8_t>(Coverage);
  }
  // The picture as an 8-bit RGBA PNG file whose colours are premultiplied by the coverage, as a
  // layered window takes them.
  std::vector<std::uint8_t> PremultipliedPngFile() const;
  // Mirror images and quarter turns, for the tabs of the other sides.
  Layer FlippedVertically() const;
  Layer Transposed() const;

 private:
  template <class Inside>
  void Paint(FRect Bounds, Rgb C, Inside inside);
  std::size_t Index(int X, int Y) const { return static_cast<std::size_t>(Y) * m_width + X; }
  int m_width, m_height;
  std::vector<Rgb> m_color;
  std::vector<std::uint8_t> m_cover;
};

// The master bitmap: a 24-bit picture with a BMP file writer.
class Raster {
 public:
  Raster(int Width, int Height, Rgb Fill);
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Rgb& At(int X, int Y) { return m_pixels[static_cast<std::size_t>(Y) * m_width + X]; }
  Rgb At(int X, int Y) const { return m_pixels[static_cast<std::size_t>(Y) * m_width + X]; }
  std::vector<std::uint8_t> BmpFile() const;

 private:
  int m_width, m_height;
  std::vector<Rgb> m_pixels;
};
