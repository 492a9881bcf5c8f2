/*
 * Turns a geometry list, a palette and an options template into the parts of a skin. ParseGeometry
 * makes the list of specs, which ForgeSkin takes. There Layout fixes the places first, because the
 * master bitmap's height depends on them; then the pictures are drawn and their entry texts
 * collected by section. The template is copied last, with colours filled in and the entries put
 * behind their section headers. Bad input is reported by exceptions, so no partial skin is
 * returned.
 */
#include "tools/skinforge/Forge.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/skinforge/Pictures.h"

namespace {

// Marks transparent pixels: the master bitmap starts out filled with it, and Blit writes it where
// a drawing covers too little.
const Rgb KeyColor{255, 0, 255};

std::invalid_argument LineError(int line, const std::string& what) {
  return std::invalid_argument("geometry line " + std::to_string(line) + ": " + what);
}

// Accepts a whole non-negative number and nothing after it: for "12px" used is 2 of 4. Failures of
// stoi are swallowed so that they end in the same message with the line number.
int Number(const std::string& s, int line) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used == s.size() && v >= 0) return v;
  } catch (const std::exception&) {
  }
  throw LineError(line, "not a number: " + s);
}

// Spec points into the caller's list, which must stay alive and unchanged while the placement is
// in use.
struct Placed {
  const PictureSpec* Spec;
  int Left, Top;
};

// Shelves from left to right, top to bottom, in list order.
std::vector<Placed> Layout(const std::vector<PictureSpec>& pictures, int& height) {
  std::vector<Placed> placed;
  int x = 0, y = 0, shelf = 0;
  for (const auto& p : pictures) {
    // Pictures with a file of their own take no place, so the result can be shorter than the list.
    if (p.Form == '!') continue;
    const int w = p.Width * p.Images, h = p.Height * (p.MaskType + 1);
    if (w > MasterBitmapWidth)
      throw std::invalid_argument(p.Section + " " + p.Key + " is wider than the master bitmap");
    // One pixel stays free between neighbours and shelves. With widths 300, 200 and 100 and
    // heights 20, 30 and 10, the first two start at 0 and 301; the third would reach 602, so it
    // opens a shelf at y = 31.
    if (x + w > MasterBitmapWidth) x = 0, y += shelf + 1, shelf = 0;
    placed.push_back({&p, x, y});
    x += w + 1;
    shelf = std::max(shelf, h);
  }
  height = y + shelf;
  return placed;
}

void Blit(Raster& master, const Placed& at, const Palette& colors) {
  const PictureSpec& p = *at.Spec;
  const bool fade = !p.Behind.empty();
  const Rgb behind = fade ? colors[p.Behind] : Rgb{};
  for (int state = 0; state < p.Images; ++state) {
    const Layer l = DrawPicture(p.Style, state, p.Width, p.Height, colors);
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) {
        const int c = l.Coverage(x, y);
        const int mx = at.Left + state * p.Width + x, my = at.Top + y;
        // The key can't be half transparent, so coverage is cut at 128: 127 becomes the key, 128 a
        // colour.
        if (p.MaskType == 0) {
          // Without a transparency mask a pixel is the key or a colour; edges fade into what lies behind.
          master.At(mx, my) = c < 128 ? KeyColor : fade ? Mix(behind, l.Color(x, y), c) : l.Color(x, y);
        } else {
          // With a mask the colour is kept at the faintest coverage, since the mask below carries
          // the softness.
          master.At(mx, my) = c == 0 ? KeyColor : l.Color(x, y);
          // The mask is inverted: full coverage 255 is stored as black 0, an empty pixel as white
          // 255. It lies directly below the picture, one picture height down.
          const auto m = static_cast<std::uint8_t>(255 - c);
          master.At(mx, my + p.Height) = {m, m, m};
        }
      }
  }
}

// Names the file and is also written into the picture's entry, so both must come from here to
// match.
std::string PictureFileName(const PictureSpec& p) { return p.Section + "_" + p.Key + ".PNG"; }

// All states side by side in one picture.
std::vector<std::uint8_t> PngPicture(const PictureSpec& p, const Palette& colors) {
  Layer all(p.Width * p.Images, p.Height);
  for (int state = 0; state < p.Images; ++state) {
    const Layer l = DrawPicture(p.Style, state, p.Width, p.Height, colors);
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) all.Set(state * p.Width + x, y, l.Color(x, y), l.Coverage(x, y));
  }
  return all.PremultipliedPngFile();
}

// Right and bottom lie just past the area, which includes all states and the mask. A 16x16 "@"
// picture with 3 images and mask type 1 at 10,20 gives @0010@0020@0058@0052@3@1.
std::string EntryText(const PictureSpec& p, int left, int top) {
  const int right = left + p.Width * p.Images, bottom = top + p.Height * (p.MaskType + 1);
  char buf[96];
  switch (p.Form) {
    case '!':
      std::snprintf(buf, sizeof buf, "!%s!%d!0!%d!%04d!%04d!%04d!%04d", PictureFileName(p).c_str(), p.Images,
                    p.DrawMode, p.Margins[0], p.Margins[1], p.Margins[2], p.Margins[3]);
      break;
    case '~':
      std::snprintf(buf, sizeof buf, "~%04d~%04d~%04d~%04d~%02d~%d", left, top, right, bottom, p.DrawMode, p.MaskType);
      break;
    case '@':
      std::snprintf(buf, sizeof buf, "@%04d@%04d@%04d@%04d@%d@%d", left, top, right, bottom, p.Images, p.MaskType);
      break;
    default:
      std::snprintf(buf, sizeof buf, "^%04d^%04d^%04d^%04d^%04d^%04d^%04d^%04d^%d^%d^%d^0", left, top, right, bottom,
                    p.Margins[0], p.Margins[1], p.Margins[2], p.Margins[3], p.Images, p.MaskType, p.DrawMode);
      break;
  }
  return buf;
}

// Replaces each ${name} in one pass. The search goes on in the source line behind the brace, so
// inserted text is not expanded again.
std::string Substitute(const std::string& line, const Palette& colors) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const auto open = line.find("${", pos);
    if (open == std::string::npos) break;
    const auto close = line.find('}', open);
    if (close == std::string::npos) throw std::invalid_argument("unclosed ${ in: " + line);
    const std::string name = line.substr(open + 2, close - open - 2);
    out += line.substr(pos, open - pos);
    out += name == "masterbitmap" ? std::string(MasterBitmapName) : std::to_string(ToColorValue(colors[name]));
    pos = close + 1;
  }
  return out + line.substr(pos);
}

}  // namespace

std::vector<PictureSpec> ParseGeometry(const std::string& Text) {
  std::vector<PictureSpec> specs;
  std::istringstream in(Text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0].starts_with("#")) continue;
    // Columns are split at blanks, so a field can't contain any, and an absent one needs its "-"
    // to keep the count.
    if (w.size() != 10) throw LineError(number, "expected 10 columns");
    PictureSpec p;
    p.Section = w[0], p.Key = w[1];
    if (w[2] != "^" && w[2] != "@" && w[2] != "~" && w[2] != "!") throw LineError(number, "unknown form " + w[2]);
    p.Form = w[2][0];
    p.Style = w[3];
    const auto x = w[4].find('x');
    if (x == std::string::npos) throw LineError(number, "size is not WIDTHxHEIGHT");
    p.Width = Number(w[4].substr(0, x), number), p.Height = Number(w[4].substr(x + 1), number);
    p.Images = Number(w[5], number), p.MaskType = Number(w[6], number);
    // The entry grammar holds these in one digit each.
    if (p.Images < 1 || p.Images > 9 || p.MaskType > 9) throw LineError(number, "images or mask type out of 1..9");
    if (w[7] != "-") {
      std::vector<int> m;
      std::istringstream parts(w[7]);
      for (std::string s; std::getline(parts, s, ',');) m.push_back(Number(s, number));
      // A single width counts for all sides: "3" becomes 3,3,3,3.
      if (m.size() == 1) m.assign(4, m[0]);
      if (m.size() != 4) throw LineError(number, "margins are one width or four");
      for (int i = 0; i < 4; ++i) p.Margins[i] = m[static_cast<std::size_t>(i)];
    }
    p.DrawMode = w[8] == "-" ? 0 : Number(w[8], number);
    if (p.DrawMode > (p.Form == '~' ? 14 : p.Form == '!' ? 3 : 9)) throw LineError(number, "draw mode out of range");
    if (p.Form == '!' && p.MaskType != 0) throw LineError(number, "a PNG picture carries its own alpha");
    p.Behind = w[9] == "-" ? "" : w[9];
    specs.push_back(p);
  }
  return specs;
}

ForgedSkin ForgeSkin(const Palette& Colors, const std::vector<PictureSpec>& Pictures, const std::string& Template) {
  int height = 0;
  const auto placed = Layout(Pictures, height);
  Raster master(MasterBitmapWidth, height, KeyColor);
  std::map<std::string, std::vector<std::string>> entries;  // by section
  ForgedSkin skin;
  // Entries keep the order of the list within their section.
  auto at = placed.begin();
  for (const auto& p : Pictures) {
    if (p.Form == '!') {
      skin.Pictures.push_back({PictureFileName(p), PngPicture(p, Colors)});
      entries[p.Section].push_back(p.Key + "=" + EntryText(p, 0, 0));
      continue;
    }
    Blit(master, *at, Colors);
    entries[p.Section].push_back(p.Key + "=" + EntryText(p, at->Left, at->Top));
    // Layout skipped the same "!" pictures in the same order, so moving on only here keeps at on
    // the placement of p.
    ++at;
  }

  std::istringstream in(Template);
  std::string line;
  while (std::getline(in, line)) {
    // A template with CRLF ends would otherwise get a second CR and its headers would not be
    // recognised.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    skin.Options += Substitute(line, Colors) + "\r\n";
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      const auto it = entries.find(line.substr(1, line.size() - 2));
      if (it == entries.end()) continue;
      for (const auto& e : it->second) skin.Options += e + "\r\n";
      // A section gets its entries once, at its first header; whatever is left afterwards belongs
      // to sections the template lacks.
      entries.erase(it);
    }
  }
  if (!entries.empty()) throw std::invalid_argument("the template has no section " + entries.begin()->first);
  skin.MasterBitmap = master.BmpFile();
  return skin;
}
