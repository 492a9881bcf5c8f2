#pragma once
// Sends a window's pixels to its X window. Only the damaged rectangles travel. With MIT-SHM the
// pixels go through one shared segment sized to the window; without it (a remote server, or a
// server whose image layout differs from ours) XPutImage sends them over the socket.
#include <span>

#include "platform/Types.h"
#include "platform/display/x11/PixelView.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace win::x11 {

class XConnection;

class XPresenter {
 public:
  enum class Mode { Auto, NoShm };
  XPresenter(XConnection& connection, Window window, Visual* visual, int depth, Mode mode = Mode::Auto);
  ~XPresenter();
  XPresenter(const XPresenter&) = delete;
  XPresenter& operator=(const XPresenter&) = delete;

  // Copies each damaged rectangle (clipped to the pixels) to the same place in the window and waits
  // until the server has taken them, so the caller may draw again at once.
  void Present(const PixelView& view, std::span<const RECT> damaged);
  bool UsesShm() const { return m_shmImage != nullptr; }

 private:
  bool SetUpShm(int width, int height);
  void ReleaseShm();
  void PutWithShm(const PixelView& view, const RECT& r);
  void PutWithoutShm(const PixelView& view, const RECT& r);

  XConnection& m_connection;
  Window m_window;
  Visual* m_visual;
  int m_depth;
  GC m_gc;
  bool m_shmWanted;
  XShmSegmentInfo m_shmInfo{};
  XImage* m_shmImage = nullptr;
};

}  // namespace win::x11
