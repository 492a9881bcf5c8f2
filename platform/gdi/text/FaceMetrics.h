#pragma once
// Vertical and average measurements of a face at one pixel size, in whole pixels.
namespace win {

struct FaceMetrics {
  int emPixels = 0;
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int underlineOffset = 0;  // from the baseline down to the underline's top row
  int underlineThickness = 1;
  int strikeoutOffset = 0;  // from the baseline up to the strike-out's top row
  int strikeoutThickness = 1;
};

}  // namespace win
