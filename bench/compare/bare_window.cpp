// The floor for start-up, memory and idle CPU: an SDL2 window with a GL 3.3 core context
// that clears and swaps at 60 frames a second, nothing else (bench/compare/run.py). The
// size is its first argument (WxH, 1280x720 when none), so that it is held to the same
// pixels as the game it is compared with.
#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdio>

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc > 1 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
        std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(1);
    for (bool quit = false; !quit;) {
        const Uint32 start = SDL_GetTicks();
        for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        // A virtual X server has no vertical blank to wait for: hold 60 Hz by hand.
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < 16) SDL_Delay(16 - spent);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
