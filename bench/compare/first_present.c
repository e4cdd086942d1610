/* Preloaded into each program that bench/compare/run.py measures: writes the monotonic
   time of the first frame the program presents (a GL swap, an SDL renderer present, a
   window surface update, or their SDL 1.2 forms) to the file named by FIRST_PRESENT_FILE, then stays out of the
   way. The same clock as the runner's start time, so the two subtract. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int g_written;

static void note_present(void) {
    if (g_written) return;
    g_written = 1;
    const char* path = getenv("FIRST_PRESENT_FILE");
    if (!path) return;
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    FILE* f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
    fclose(f);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    note_present();
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    note_present();
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int r = real(window);
    note_present();
    return r;
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    static void (*real)(void*, unsigned long);
    if (!real) real = (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    note_present();
}

/* The SDL 1.2 interface (one of the peers still draws through it). */
int SDL_Flip(void* screen) {
    static int (*real)(void*);
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_Flip");
    int r = real(screen);
    note_present();
    return r;
}

void SDL_UpdateRects(void* screen, int count, void* rects) {
    static void (*real)(void*, int, void*);
    if (!real) real = (void (*)(void*, int, void*))dlsym(RTLD_NEXT, "SDL_UpdateRects");
    real(screen, count, rects);
    note_present();
}

void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    real();
    note_present();
}
