/* Preloaded into the game by scripts/bench_frames.sh: counts the frames presented and
 * writes the count to $PRESENT_COUNT_FILE every 30 presents, so a script can tell the
 * frame rate of any build without the game's help. */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static unsigned long presents;

void SDL_RenderPresent(SDL_Renderer *renderer) {
    static void (*real)(SDL_Renderer *);
    if (!real) real = (void (*)(SDL_Renderer *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (++presents % 30 != 0) return;
    const char *path = getenv("PRESENT_COUNT_FILE");
    FILE *out = path ? fopen(path, "w") : NULL;
    if (!out) return;
    fprintf(out, "%lu\n", presents);
    fclose(out);
}
