#pragma once
// The global content catalogues. They scan the data folder while the
// globals are constructed, before main. Only the game itself links them:
// the engine and map code never refer to these, so the tools that link the
// game library do not scan anything.

#include "content/dirlist.h"
#include "content/maplist.h"
#include "content/musiclist.h"
#include "content/skinlist.h"

extern FiltersList filterslist;
extern MapList maplist;
extern SkinList skinlist;
extern AnnouncerList announcerlist;
extern MusicList musiclist;
extern GraphicsList menugraphicspacklist;
extern GraphicsList gamegraphicspacklist;
extern SoundsList soundpacklist;
extern TourList tourlist;
