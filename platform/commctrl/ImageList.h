#pragma once
// The common controls take their image lists from the platform's one image list.
#include "platform/imagelist/ImageList.h"
