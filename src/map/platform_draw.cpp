// Drawing the moving platforms from their pre-rendered surfaces.

#include <cstdio>

#include "engine/gfx.h"
#include "map/map.h"
#include "map/movingplatform.h"

void MovingPlatform::draw()
{
    draw(0, 0);
}

void MovingPlatform::draw(int16_t ox, int16_t oy)
{
    // A platform whose surface could not be made has nothing to show.
    if (!surface)
        return;

    dstRect.x = int16_t(x_shake + posX - halfWidth + ox);
    dstRect.y = int16_t(y_shake + posY - halfHeight + oy);
    dstRect.w = uint16_t(pixelWidth);
    dstRect.h = uint16_t(pixelHeight);
    if (SDL_BlitSurface(surface, &srcRect, blitdest, &dstRect) < 0)
        fprintf(stderr, "SDL_BlitSurface error: %s\n", SDL_GetError());
}

void CMap::drawPlatforms()
{
    for (int16_t i = 0; i < platformCount; i++)
        platforms[i]->draw();
}

void CMap::drawPlatforms(int16_t ox, int16_t oy)
{
    for (int16_t i = 0; i < platformCount; i++)
        platforms[i]->draw(ox, oy);
}
