// The four global object containers, built empty before start-up and
// emptied by the match clean-up.

#include "objects/objectcontainer.h"

CObjectContainer objectblocks;
CObjectContainer objectcollisionitems;
CObjectContainer objectsfront;
CObjectContainer objectsplayer;
