/*
 * Loads the skin "Pulsar" from data packed into the program, through the normal skin loader, and
 * hands each caller the same object.
 */
#include "tests/skin/adapters/PulsarSkinFixture.h"

#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"

namespace skin::test {
namespace {

// Swallows what the loader reports, as a test run has nobody to show it to.
struct NoNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

}  // namespace

const TsLoadedSkin& PulsarSkin() {
  static const std::unique_ptr<TsLoadedSkin> skin = [] {
    TsStoredSkins stored;
    AddPackedSkin(stored, "Pulsar", PulsarSkinData());
    TsSkinRequest request;
    request.SkinDirectory = "Z:\\none";
    request.SkinName = "Pulsar";
    request.StoredSkins = &stored;
    NoNotices notices;
    return LoadSkin(request, notices).Skin;
  }();
  return *skin;
}

}  // namespace skin::test
