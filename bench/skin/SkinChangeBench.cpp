// A skin change over a full-screen form of 50 skinned controls: BroadcastNewSkin from the message to
// the last control's cache painted again from the new skin and shown. The form is a registered skinned
// form whose provider leaves the frame alone, so the change freezes it, refreshes every control and
// repaints it whole; each control paints its cache from its section, border and the parent behind it.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "classlib/controls/CustomControl.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/FormProvider.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

using namespace skin;

namespace {

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;
constexpr int Columns = 10, Rows = 5;

// A windowed control that keeps its picture in the cache of its skin state and paints the cache again
// only when the skin state says it is stale.
class TSkinnedBox : public cl::TCustomControl {
  CL_CLASS(TSkinnedBox, cl::TCustomControl)
 public:
  explicit TSkinnedBox(cl::TComponent* owner)
      : TCustomControl(owner), SkinData(std::make_unique<TsCommonData>(this, true)) {}
  void WndProc(cl::TMessage& m) override {
    if (!HandleControlMessage(m, SkinData.get())) TCustomControl::WndProc(m);
  }
  void Paint() override {
    if (RenderCacheIfStale(*SkinData, [this](cl::TBitmap& cache) {
          CacheRef parent;
          GetParentCache(*SkinData, parent);
          PaintControlItem(*SkinData, parent, true, 0, {0, 0, Width(), Height()}, {Left(), Top()}, &cache, false);
        }))
      ++CachePaints;
    Canvas()->Draw(0, 0, SkinData->CacheBitmap.get());
  }
  std::unique_ptr<TsCommonData> SkinData;
  int CachePaints = 0;
};

// A screen-sized form with a provider of the manager that does not draw the frame.
class TSkinnedScreenForm : public cl::TForm, public TsFormProvider {
  CL_CLASS(TSkinnedScreenForm, cl::TForm)
 public:
  TSkinnedScreenForm(cl::TComponent* owner, TsSkinManager* manager) : TForm(owner), m_manager(manager) {}
  void WndProc(cl::TMessage& m) override {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdGetProvider) {
      m.Result = reinterpret_cast<win::LRESULT>(static_cast<cl::TObject*>(this));
      return;
    }
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdIsHandled) {
      m.Result = 1;
      return;
    }
    TForm::WndProc(m);
  }
  TsSkinManager* ProviderManager() const override { return m_manager; }
  bool DrawNonClientArea() const override { return false; }
  void RebuildBorderRegion() override {}

 private:
  TsSkinManager* m_manager;
};

struct Fixture {
  Fixture() {
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{ScreenWidth, ScreenHeight}));
    forms = std::make_unique<cl::TFormsUnit>();
    manager = cl::NewComponent<TsSkinManager>(cl::Application);
    // The repaint is measured, not the cross-fade over it.
    manager->AnimEffects().SkinChanging.Active = false;
    AddPulsarSkin(manager->InternalSkins());
    manager->SetSkinName(PulsarSkinName);
    form = cl::NewComponent<TSkinnedScreenForm>(cl::Application, manager);
    form->SetBorderStyle(cl::bsNone);
    form->SetBounds(0, 0, ScreenWidth, ScreenHeight);
    // The common kinds of a dialog, each with a border of its own.
    const char* sections[] = {"PANEL", "BUTTON", "EDIT", "GROUPBOX", "CHECKBOX"};
    const int cellWidth = ScreenWidth / Columns, cellHeight = ScreenHeight / Rows;
    for (int i = 0; i < Columns * Rows; ++i) {
      auto* box = cl::NewComponent<TSkinnedBox>(form);
      box->SetBounds(i % Columns * cellWidth + 4, i / Columns * cellHeight + 4, cellWidth - 8, cellHeight - 8);
      box->SetParent(form);
      box->SkinData->SetSkinSection(sections[i % std::size(sections)]);
      boxes.push_back(box);
    }
    form->Show();
    cl::Application->ProcessMessages();
    RegisterSkinnedForm(form);
  }
  ~Fixture() {
    UnregisterSkinnedForm(form);
    forms.reset();
  }
  std::unique_ptr<cl::TFormsUnit> forms;
  TsSkinManager* manager = nullptr;
  TSkinnedScreenForm* form = nullptr;
  std::vector<TSkinnedBox*> boxes;
};

int TotalCachePaints(const Fixture& f) {
  int n = 0;
  for (const TSkinnedBox* box : f.boxes) n += box->CachePaints;
  return n;
}

void SkinChangeOverFullScreenForm(benchmark::State& state) {
  Fixture f;
  for (const TSkinnedBox* box : f.boxes)
    if (!IsSkinned(box->SkinData.get(), false)) state.SkipWithError("a control is not skinned");
  for (auto _ : state) {
    const int before = TotalCachePaints(f);
    f.manager->BroadcastNewSkin(true);
    if (TotalCachePaints(f) - before != Columns * Rows) state.SkipWithError("not every cache was repainted");
  }
  state.counters["controls"] = Columns * Rows;
}

BENCHMARK(SkinChangeOverFullScreenForm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
