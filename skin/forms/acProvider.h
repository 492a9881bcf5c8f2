#pragma once
// TacProvider: the record of one window that the skin hook took over, and ProviderList, the hook's
// list of them. A form's record is owned by the form and goes with it; a foreign window's record
// belongs to the list.
#include <cstddef>
#include <vector>

#include "classlib/Component.h"
#include "platform/window/WindowTypes.h"
#include "skin/forms/acDialogWnd.h"

namespace skin {

class TsSkinProvider;

class TacProvider : public cl::TComponent {
  CL_CLASS(TacProvider, cl::TComponent)
 public:
  // Joins ProviderList at once, so that a hook call made while the window is being set up finds it.
  explicit TacProvider(cl::TComponent* AOwner);
  // Leaves ProviderList.
  ~TacProvider() override;

  win::HWND Wnd = nullptr;
  // The provider made for a class-library form; the form owns it.
  TsSkinProvider* SkinProvider = nullptr;
  // The adapter of a foreign dialog and those of its children, freed with the record.
  TacAdapterPtr<TacDialogWnd> DialogWnd;
  std::vector<TacAdapterPtr<TacMainWnd>> ChildAdapters;
  // The window is being destroyed: the record no longer stands for any window.
  bool WindowGoing = false;
};

// The record of the live window Wnd, nil when none.
TacProvider* FindProviderOfWindow(win::HWND Wnd);
std::size_t ProviderCount();
// Frees a record, whoever owns it.
void FreeProvider(TacProvider* Provider);
// Frees every record, the forms' records as well (their skin providers stay with the forms).
void FreeAllProviders();
// Wnd is being destroyed: its foreign record goes (once no dialog adapter is at work); a form's record
// stays with the form, which may make a new window.
void ForgetDestroyedWindow(win::HWND Wnd);
// Frees the foreign records of windows that went, unless a dialog adapter is at work.
void FreeFinishedProviders();
// The windows of the skinned dialogs on screen, in the order skinned.
std::vector<win::HWND> VisibleDialogWindows();

}  // namespace skin
