/*
 * Gives pictures their shared change tracking and file access: the file methods open a stream and
 * pass it to the picture class's own stream code.
 */
#include "classlib/graphics/Graphic.h"

#include "classlib/Streams.h"

namespace cl {

void TGraphic::SetTransparent(bool transparent) {
  if (transparent == m_transparent) return;
  m_transparent = transparent;
  Changed(this);
}

void TGraphic::SetModified(bool modified) {
  if (modified) {
    // Setting the flag fires OnChange through Changed; clearing it is silent.
    Changed(this);
  } else {
    m_modified = false;
  }
}

void TGraphic::LoadFromFile(const String& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& fileName) {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(stream);
}

void TGraphic::Changed(TObject*) {
  // Set before the event, so listeners already see the picture as modified.
  m_modified = true;
  CallEvent(OnChange, this);
}

void TGraphic::Progress(TObject* sender, TProgressStage stage, Byte percentDone, bool redrawNow, const TRect& r,
                        const String& msg) {
  CallEvent(OnProgress, sender, stage, percentDone, redrawNow, r, msg);
}

}  // namespace cl
