#include "skin/forms/acProvider.h"

#include <algorithm>

#include "platform/window/WindowPos.h"
#include "skin/forms/DialogChildren.h"

namespace skin {

namespace {
// Compact: a record that goes leaves no hole behind.
std::vector<TacProvider*> g_providers;
}  // namespace

TacProvider::TacProvider(cl::TComponent* AOwner) : cl::TComponent(AOwner) { g_providers.push_back(this); }

TacProvider::~TacProvider() {
  std::erase(g_providers, this);
  // An adapter at work outlives its record.
  if (DialogWnd) DialogWnd->Provider = nullptr;
}

TacProvider* FindProviderOfWindow(win::HWND Wnd) {
  const auto found = std::find_if(g_providers.begin(), g_providers.end(),
                                  [Wnd](const TacProvider* p) { return p->Wnd == Wnd && !p->WindowGoing; });
  return found != g_providers.end() ? *found : nullptr;
}

std::size_t ProviderCount() { return g_providers.size(); }

void FreeProvider(TacProvider* Provider) { cl::TComponentDeleter{}(Provider); }

void FreeAllProviders() {
  while (!g_providers.empty()) FreeProvider(g_providers.back());
}

void ForgetDestroyedWindow(win::HWND Wnd) {
  // By index: freeing an adapter may change the list.
  for (std::size_t i = 0; i < g_providers.size(); ++i) ForgetChildAdapters(*g_providers[i], Wnd);
  while (TacProvider* provider = FindProviderOfWindow(Wnd)) provider->WindowGoing = true;
  FreeFinishedProviders();
}

void FreeFinishedProviders() {
  // An adapter whose window procedure is running must outlive it.
  if (TacDialogWnd::Busy()) return;
  // Freeing a record may make further hook calls: take them one at a time from a fresh search.
  for (;;) {
    const auto found = std::find_if(g_providers.begin(), g_providers.end(),
                                    [](const TacProvider* p) { return p->WindowGoing && !p->SkinProvider; });
    if (found == g_providers.end()) return;
    FreeProvider(*found);
  }
}

std::vector<win::HWND> VisibleDialogWindows() {
  std::vector<win::HWND> windows;
  for (const TacProvider* p : g_providers)
    if (p->DialogWnd && !p->WindowGoing && win::IsWindowVisible(p->Wnd)) windows.push_back(p->Wnd);
  return windows;
}

}  // namespace skin
