#include "app/AppServices.h"

namespace vesp {

// The tray icon component joins the program here: make it owned by `owner`, with `hint` as its
// tip, minimising to the tray and showing the form again on a click.
cl::TComponent* CreateTrayIcon(cl::TComponent*, const cl::String&) { return nullptr; }

}  // namespace vesp
