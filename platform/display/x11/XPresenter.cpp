/*
 * Copies damaged parts of a caller's 32-bit pixels into an X window. Present picks the path: it
 * sets up a shared segment matching the view's size, rebuilds it when that size changes, and falls
 * back to plain XPutImage if the setup fails. Each rectangle is clipped before either path touches
 * memory. m_shmImage is non-null exactly while a segment is attached and usable between calls, and
 * m_shmWanted says whether to try for one.
 */
#include "platform/display/x11/XPresenter.h"

#include <algorithm>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>

#include "platform/display/x11/XConnection.h"

#include <X11/Xutil.h>

namespace win::x11 {
namespace {

// The shared segment holds our bytes unchanged only when the server stores this visual exactly as
// we do: 32 bits per pixel, least significant byte first, red in bits 16-23, blue in bits 0-7.
bool ServerLayoutMatches(Display* display, Visual* visual, int depth) {
  // Any mismatch means the raw bytes would show wrong colours, so the constructor then rules out
  // shared memory and Xlib's converting path is used.
  if (ImageByteOrder(display) != LSBFirst) return false;
  if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool matches = false;
  for (int i = 0; i < count; ++i) {
    // Bits per pixel is a property of the depth, not equal to it: depth 24 may be stored in 24 or
    // 32 bits. A depth missing from the list counts as no match.
    if (formats[i].depth == depth) matches = formats[i].bits_per_pixel == 32;
  }
  XFree(formats);
  return matches;
}

// Both put functions index memory from the result without further checks. With a view 40 wide, a
// rectangle from -10 to 50 becomes 0 to 40; one lying wholly outside comes out empty and returns
// false.
bool Clip(const PixelView& view, const RECT& in, RECT& out) {
  out.left = std::max<LONG>(in.left, 0);
  out.top = std::max<LONG>(in.top, 0);
  out.right = std::min<LONG>(in.right, view.width);
  out.bottom = std::min<LONG>(in.bottom, view.height);
  return out.left < out.right && out.top < out.bottom;
}

}  // namespace

XPresenter::XPresenter(XConnection& connection, Window window, Visual* visual, int depth, Mode mode)
    : m_connection(connection),
      m_window(window),
      m_visual(visual),
      m_depth(depth),
      m_gc(XCreateGC(connection.Get(), window, 0, nullptr)),
      m_shmWanted(mode == Mode::Auto && connection.HasShm() && ServerLayoutMatches(connection.Get(), visual, depth)) {}

XPresenter::~XPresenter() {
  ReleaseShm();
  XFreeGC(m_connection.Get(), m_gc);
}

// On failure each step undoes the ones before it and leaves m_shmImage null, which Present takes
// as the sign to use the socket.
bool XPresenter::SetUpShm(int width, int height) {
  Display* display = m_connection.Get();
  m_shmImage = XShmCreateImage(display, m_visual, m_depth, ZPixmap, nullptr, &m_shmInfo, width, height);
  if (!m_shmImage) return false;
  // Sized by the image's own bytes_per_line, which may include padding, not by width times four.
  m_shmInfo.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(m_shmImage->bytes_per_line) * height, IPC_CREAT | 0600);
  if (m_shmInfo.shmid < 0) {
    XDestroyImage(m_shmImage);
    m_shmImage = nullptr;
    return false;
  }
  m_shmInfo.shmaddr = m_shmImage->data = static_cast<char*>(shmat(m_shmInfo.shmid, nullptr, 0));
  m_shmInfo.readOnly = False;
  bool attached = false;
  if (m_shmInfo.shmaddr != reinterpret_cast<char*>(-1)) {
    // A server that cannot reach the segment answers the attach with an X error, which Xlib's
    // default handler would turn into the end of the program. The trap makes it a plain failure.
    XErrorTrap trap(display);
    XShmAttach(display, &m_shmInfo);
    attached = !trap.Failed();
  }
  // Marked for removal now, the segment goes away by itself once both sides have detached.
  shmctl(m_shmInfo.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (m_shmInfo.shmaddr != reinterpret_cast<char*>(-1)) shmdt(m_shmInfo.shmaddr);
    m_shmImage->data = nullptr;
    XDestroyImage(m_shmImage);
    m_shmImage = nullptr;
    return false;
  }
  return true;
}

// The server detaches first, and the sync waits for that before our own mapping goes. As the
// segment is already marked for removal, the last detach frees it.
void XPresenter::ReleaseShm() {
  if (!m_shmImage) return;
  XShmDetach(m_connection.Get(), &m_shmInfo);
  XSync(m_connection.Get(), False);
  shmdt(m_shmInfo.shmaddr);
  m_shmImage->data = nullptr;
  XDestroyImage(m_shmImage);
  m_shmImage = nullptr;
}

void XPresenter::Present(const PixelView& view, std::span<const RECT> damaged) {
  if (view.width <= 0 || view.height <= 0) return;
  if (m_shmWanted && m_shmImage && (m_shmImage->width != view.width || m_shmImage->height != view.height)) {
    ReleaseShm();
  }
  // One failed setup turns shared memory off for the rest of this object's life, so later frames
  // do not repeat the attempt.
  if (m_shmWanted && !m_shmImage && !SetUpShm(view.width, view.height)) m_shmWanted = false;
  for (const RECT& rect : damaged) {
    RECT r;
    if (!Clip(view, rect, r)) continue;
    if (m_shmImage) {
      PutWithShm(view, r);
    } else {
      PutWithoutShm(view, r);
    }
  }
  // The server reads the shared segment while it works through the requests; after the round trip
  // it has finished with it.
  if (m_shmImage) {
    XSync(m_connection.Get(), False);
  } else {
    // XPutImage has already copied the pixels into the request stream, so the caller's buffer is
    // free without a round trip.
    XFlush(m_connection.Get());
  }
}

void XPresenter::PutWithShm(const PixelView& view, const RECT& r) {
  const std::size_t bytes = static_cast<std::size_t>(r.right - r.left) * 4;
  // Copied row by row because the view's stride and the segment's row length may differ. With
  // 400-byte rows, y = 2 and left = 10 start at 2 * 400 + 40 = 840.
  for (LONG y = r.top; y < r.bottom; ++y) {
    std::memcpy(m_shmImage->data + static_cast<std::size_t>(y) * m_shmImage->bytes_per_line + r.left * 4,
                view.pixels + static_cast<std::size_t>(y) * view.stride + r.left * 4, bytes);
  }
  XShmPutImage(m_connection.Get(), m_window, m_gc, m_shmImage, r.left, r.top, r.left, r.top, r.right - r.left,
               r.bottom - r.top, False);
}

void XPresenter::PutWithoutShm(const PixelView& view, const RECT& r) {
  // An image header over the caller's pixels; Xlib converts them when the server's layout differs.
  XImage* image = XCreateImage(m_connection.Get(), m_visual, m_depth, ZPixmap, 0,
                               const_cast<char*>(reinterpret_cast<const char*>(view.pixels)), view.width, view.height,
                               32, view.stride);
  if (!image) return;
  // XCreateImage fills in the server's layout; these fields describe the caller's instead, and
  // XInitImage must follow to choose the pixel routines that suit them.
  image->byte_order = LSBFirst;
  image->bitmap_bit_order = LSBFirst;
  image->bits_per_pixel = 32;
  XInitImage(image);
  XPutImage(m_connection.Get(), m_window, m_gc, image, r.left, r.top, r.left, r.top, r.right - r.left,
            r.bottom - r.top);
  // XDestroyImage frees the data it points to, and these pixels belong to the caller.
  image->data = nullptr;
  XDestroyImage(image);
}

}  // namespace win::x11
