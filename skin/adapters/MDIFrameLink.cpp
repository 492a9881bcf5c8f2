/*
 * Keeps one process-wide link, null until set, which it never deletes.
 */
#include "skin/adapters/MDIFrameLink.h"

namespace skin {

namespace {
TacMDIMainLink* g_mainLink = nullptr;
}

TacMDIMainLink* MDIMainLink() { return g_mainLink; }
void SetMDIMainLink(TacMDIMainLink* Link) { g_mainLink = Link; }

}  // namespace skin
