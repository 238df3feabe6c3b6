/* A bare SDL window of the game's size drawing one small texture at 60 frames a second,
 * for SECONDS (default 20): what Mesa's software GL holds in memory before the game adds
 * anything of its own. Used by scripts/bench_frames.sh. */
#include <SDL2/SDL.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    const int seconds = argc > 1 ? atoi(argv[1]) : 20;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window *w = SDL_CreateWindow("bare", 0, 0, 750, 1334, 0);
    SDL_Renderer *r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!r) return 1;
    Uint32 pixels[64 * 64];
    for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xFF3080C0u;
    SDL_Texture *t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(t, NULL, pixels, 64 * 4);
    const Uint32 end = SDL_GetTicks() + (Uint32)seconds * 1000u;
    for (int frame = 0; SDL_GetTicks() < end; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_RenderClear(r);
        SDL_Rect dst = {frame % 600, 300, 64, 64};
        SDL_RenderCopy(r, t, NULL, &dst);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
    return 0;
}
