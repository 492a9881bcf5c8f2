/*
 * Keeps one string, empty until first set, that setting replaces and reading returns by reference.
 */
#include "platform/controls/ClipboardText.h"

namespace win::controls {
namespace {

std::u16string& Store() {
  static std::u16string text;
  return text;
}

}  // namespace

void SetClipboardText(std::u16string text) { Store() = std::move(text); }

const std::u16string& ClipboardText() { return Store(); }

}  // namespace win::controls
