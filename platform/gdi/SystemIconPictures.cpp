#include "platform/gdi/SystemIconPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/GdiTypes.h"

namespace win::gdi {
namespace {

using Rgb = IconRgb;

// The picture at one sample point; false where it is transparent.
bool Application(double x, double y, Rgb& out) {
  if (!InRoundedBox(x, y, 1, 1, 31, 31, 6)) return false;
  const double t = (y - 1) / 30;
  out = Rgb{40 - 20 * t, 125 - 55 * t, 205 - 50 * t};
  const double lineEnds[] = {24, 21, 16};
  for (int i = 0; i < 3; ++i) {
    const double top = 8 + 6.5 * i;
    if (InRoundedBox(x, y, 7, top, lineEnds[i], top + 3.5, 1.75)) out = Rgb{250, 250, 250};
  }
  if ((x - 22.5) * (x - 22.5) + (y - 22.5) * (y - 22.5) <= 4.2 * 4.2) out = Rgb{255, 184, 40};
  return true;
}

double Distance(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

bool InDisc(double x, double y, double cx, double cy, double r) { return Distance(x, y, cx, cy) <= r; }

// A round badge: a disc shaded from `light` at the top to `dark`, with a darker rim.
bool Badge(double x, double y, Rgb light, Rgb dark, Rgb& out) {
  if (!InDisc(x, y, 16, 16, 14.5)) return false;
  const double t = (y - 1.5) / 29;
  out = Rgb{light.r + (dark.r - light.r) * t, light.g + (dark.g - light.g) * t, light.b + (dark.b - light.b) * t};
  if (!InDisc(x, y, 16, 16, 13.2)) out = Rgb{dark.r * 0.7, dark.g * 0.7, dark.b * 0.7};
  return true;
}

constexpr Rgb kWhite{255, 255, 255};

// Stop: a red badge with a white cross.
bool Hand(double x, double y, Rgb& out) {
  if (!Badge(x, y, Rgb{240, 90, 80}, Rgb{180, 20, 20}, out)) return false;
  const double u = x - 16, v = y - 16;
  if (std::abs(u) <= 7.5 && std::abs(v) <= 7.5 && (std::abs(u - v) <= 2.4 || std::abs(u + v) <= 2.4)) out = kWhite;
  return true;
}

// Question: a blue badge with a white question mark (a hook, a stem and a dot).
bool Question(double x, double y, Rgb& out) {
  if (!Badge(x, y, Rgb{90, 150, 235}, Rgb{20, 70, 170}, out)) return false;
  const double d = Distance(x, y, 16, 12);
  const bool hook = d >= 3 && d <= 6 && !(y > 12 && x < 16);
  const bool stem = x >= 14.5 && x <= 17.5 && y >= 15.5 && y <= 20;
  if (hook || stem || InDisc(x, y, 16, 24, 2)) out = kWhite;
  return true;
}

// Warning: an amber triangle with a dark exclamation mark.
bool Exclamation(double x, double y, Rgb& out) {
  if (y < 2 || y > 30) return false;
  const double half = (y - 2) * 0.55;
  if (std::abs(x - 16) > half) return false;
  out = Rgb{255, 205 - (y - 2) * 1.5, 40};
  if (std::abs(x - 16) > half - 1.2 || y > 28.8) out = Rgb{170, 110, 0};
  if ((std::abs(x - 16) <= 1.6 && y >= 10 && y <= 21) || InDisc(x, y, 16, 25, 1.8)) out = Rgb{40, 30, 0};
  return true;
}

// Information: a blue badge with a white "i".
bool Asterisk(double x, double y, Rgb& out) {
  if (!Badge(x, y, Rgb{90, 150, 235}, Rgb{20, 70, 170}, out)) return false;
  if (InDisc(x, y, 16, 9, 2.2) || InRoundedBox(x, y, 14.2, 13, 17.8, 24.5, 0.5)) out = kWhite;
  return true;
}

}  // namespace

std::span<const SystemIconPicture> SystemIconPictures() {
  static constexpr SystemIconPicture pictures[] = {{IDI_APPLICATION_ID, Application},
                                                   {IDI_HAND_ID, Hand},
                                                   {IDI_QUESTION_ID, Question},
                                                   {IDI_EXCLAMATION_ID, Exclamation},
                                                   {IDI_ASTERISK_ID, Asterisk}};
  return pictures;
}

}  // namespace win::gdi
