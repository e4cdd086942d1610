#pragma once
// What behaviours may ask of the running application.

namespace engine {

class Application {
public:
    static void Quit();         // ends the run after this frame; the quit notification runs
                                // (nothing in a browser build: the page stays)
    static bool isHeadless();
};

}  // namespace engine
