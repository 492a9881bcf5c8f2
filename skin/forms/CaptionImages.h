#pragma once
// Which of the skin's caption-button images a form's buttons take: the large ones on a normal frame,
// the small ones on a tool window, and the large ones whenever the skin has no small close image.
namespace skin {

struct TsLoadedSkin;

struct TCaptionImage {
  int ImageIndex = -1;
  // Large image (aligned by the skin's BIVALIGN); the small ones are always centred.
  bool HaveAlignment = false;
  bool operator==(const TCaptionImage&) const = default;
};

struct TCaptionImages {
  TCaptionImage Close, Max, Min, Help;
  // The buttons of a maximized MDI child on the parent's menu line.
  TCaptionImage MDIClose, MDIMax, MDIMin;
  int TitleButton = -1;
};

// Without a GLOBALINFO section every index stays -1.
TCaptionImages ChooseCaptionImages(const TsLoadedSkin& Skin, bool NormalFrame, bool MDIParent);

}  // namespace skin
