// The steps coins and frenzy cards share: drawing with the glitter, the
// per-frame animation and the placement away from their own kind.

#include "engine/global.h"
#include "engine/gfx_sprite.h"
#include "objects/modeobjects/collectables.h"
#include "objects/modeobjects/modeobjects_common.h"
#include "objects/modeobjects/modeplacement.h"
#include "objects/objectcontainer.h"

namespace {
constexpr float COLLECTABLE_SPACING = 150.0f;
}  // namespace

void DrawCollectable(IO_MovingObject &object, int16_t sparkleFrameX)
{
    const int16_t x = static_cast<int16_t>(object.posX - object.boxOffsetX);
    const int16_t y = static_cast<int16_t>(object.posY - object.boxOffsetY);
    if (object.sprite)
        object.sprite->draw(x, y, object.frameSourceX, object.animationOffsetY, object.frameWidth,
                            object.frameHeight);
    spr_shinesparkle.draw(x, y, sparkleFrameX, 0, SPARKLE_FRAME_SIZE, SPARKLE_FRAME_SIZE);
}

// Animation, glitter and the move after MODE_OBJECT_RELOCATE_FRAMES; true
// when the object is due to be placed again.
bool UpdateCollectable(IO_MovingObject &object, int16_t &sparkleTimer, int16_t &sparkleFrameX,
                       int16_t &relocateTimer)
{
    StepAnimation(object.animationTimer, object.animationSpeed, object.frameSourceX, object.frameWidth,
                  object.animationWidth, 0);
    StepSparkle(sparkleTimer, sparkleFrameX);
    return ++relocateTimer >= MODE_OBJECT_RELOCATE_FRAMES;
}

void PlaceCollectable(IO_MovingObject &object, int16_t &relocateTimer)
{
    relocateTimer = 0;
    PlaceAtSpawnPoint(object, SpawnSpacing{&objectsplayer, object.objectType, COLLECTABLE_SPACING, false, false});
}

