// The content catalogues, in the order they must be built: each map gets
// one flag per filter file, so the filter files are listed before the maps.
// Everything used here works before main (constant tables, function-local
// statics), whatever file it lives in.

#include "content/contentlists.h"

#include "engine/path.h"

FiltersList filterslist(convertPath(FILTERS_DIR), TEXT_FILE_SUFFIX);
MapList maplist;
SkinList skinlist;
AnnouncerList announcerlist(convertPath(ANNOUNCER_DIR), TEXT_FILE_SUFFIX);
MusicList musiclist;
GraphicsList menugraphicspacklist;
GraphicsList gamegraphicspacklist;
SoundsList soundpacklist(convertPath(SFX_PACKS_DIR));
TourList tourlist(convertPath(TOURS_DIR), TEXT_FILE_SUFFIX);

// The global catalogue counts the filter files found above.
MapList::MapList() : MapList(convertPath(MAPS_DIR), filterslist) {}
