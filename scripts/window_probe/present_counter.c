/* Preloaded into the game by scripts/bench_frames.sh: counts the frames presented, the
 * drawing calls the game makes to SDL and how often such a call draws from another texture
 * than the one before, and writes "presents calls switches" to $PRESENT_COUNT_FILE every
 * 10 presents, so a script can compare any two builds without their help. */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static unsigned long presents, calls, switches;
static SDL_Texture *last_texture;

static void drawn_from(SDL_Texture *t) {
    ++calls;
    if (t != last_texture) ++switches;
    last_texture = t;
}

/* The library's own function of the same name. */
#define REAL(fn)                         \
    static __typeof__(&fn) real;         \
    if (!real) real = (__typeof__(&fn))dlsym(RTLD_NEXT, #fn)

void SDL_RenderPresent(SDL_Renderer *renderer) {
    REAL(SDL_RenderPresent);
    real(renderer);
    if (++presents % 10 != 0) return;
    const char *path = getenv("PRESENT_COUNT_FILE");
    FILE *out = path ? fopen(path, "w") : NULL;
    if (!out) return;
    fprintf(out, "%lu %lu %lu\n", presents, calls, switches);
    fclose(out);
}

int SDL_RenderCopy(SDL_Renderer *r, SDL_Texture *t, const SDL_Rect *s, const SDL_Rect *d) {
    REAL(SDL_RenderCopy);
    drawn_from(t);
    return real(r, t, s, d);
}

int SDL_RenderCopyF(SDL_Renderer *r, SDL_Texture *t, const SDL_Rect *s, const SDL_FRect *d) {
    REAL(SDL_RenderCopyF);
    drawn_from(t);
    return real(r, t, s, d);
}

int SDL_RenderCopyExF(SDL_Renderer *r, SDL_Texture *t, const SDL_Rect *s, const SDL_FRect *d, const double a,
                      const SDL_FPoint *c, const SDL_RendererFlip f) {
    REAL(SDL_RenderCopyExF);
    drawn_from(t);
    return real(r, t, s, d, a, c, f);
}

int SDL_RenderFillRect(SDL_Renderer *r, const SDL_Rect *rect) {
    REAL(SDL_RenderFillRect);
    drawn_from(NULL);
    return real(r, rect);
}

int SDL_RenderFillRectF(SDL_Renderer *r, const SDL_FRect *rect) {
    REAL(SDL_RenderFillRectF);
    drawn_from(NULL);
    return real(r, rect);
}

int SDL_RenderGeometry(SDL_Renderer *r, SDL_Texture *t, const SDL_Vertex *v, int nv, const int *i, int ni) {
    REAL(SDL_RenderGeometry);
    drawn_from(t);
    return real(r, t, v, nv, i, ni);
}
