/* Preloaded into each program that bench/compare/run.py measures: writes the monotonic
   time of the first frame the program presents (a GL swap, an SDL renderer present, a
   window surface update, or their SDL 1.2 forms) to the file named by FIRST_PRESENT_FILE,
   and the time its window was first shown to MAP_FILE. The same clock as the runner's
   start time, so the two subtract. Every present also counts in the eight bytes of the
   file PRESENT_COUNT_FILE, mapped into memory, so the runner can read the presents of a
   stretch (CPU per present) without the program writing anything. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

static void write_time(const char* variable) {
    const char* path = getenv(variable);
    if (!path) return;
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    FILE* f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
    fclose(f);
}

static volatile uint64_t* present_count(void) {
    static volatile uint64_t* count;
    static int tried;
    if (tried) return count;
    tried = 1;
    const char* path = getenv("PRESENT_COUNT_FILE");
    if (!path) return NULL;
    int fd = open(path, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return NULL;
    if (ftruncate(fd, sizeof(uint64_t)) == 0) {
        void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) count = p;
    }
    close(fd);
    return count;
}

static void note_present(void) {
    static int written;
    volatile uint64_t* count = present_count();
    if (count) ++*count;
    if (written) return;
    written = 1;
    write_time("FIRST_PRESENT_FILE");
}

static void note_map(void) {
    static int written;
    if (written) return;
    written = 1;
    write_time("MAP_FILE");
}

/* SDL 2 shows a window as it makes it unless asked for SDL_WINDOW_HIDDEN (and waits for the X
   server's map), or later by SDL_ShowWindow. */
void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, uint32_t flags) {
    static void* (*real)(const char*, int, int, int, int, uint32_t);
    if (!real) real = (void* (*)(const char*, int, int, int, int, uint32_t))dlsym(RTLD_NEXT, "SDL_CreateWindow");
    void* window = real(title, x, y, w, h, flags);
    if (window && !(flags & 0x8u)) note_map(); /* shown unless made HIDDEN */
    return window;
}

void SDL_ShowWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_ShowWindow");
    real(window);
    note_map();
}

/* SDL 1.2 makes and shows its window in one call. */
void* SDL_SetVideoMode(int w, int h, int bpp, uint32_t flags) {
    static void* (*real)(int, int, int, uint32_t);
    if (!real) real = (void* (*)(int, int, int, uint32_t))dlsym(RTLD_NEXT, "SDL_SetVideoMode");
    void* screen = real(w, h, bpp, flags);
    if (screen) note_map();
    return screen;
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
