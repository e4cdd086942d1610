#pragma once
#include <string>

#include "Rgb.h"

// The colours of one world. Every picture of a world is painted from its palette,
// so the scenery parts stay the same drawings across worlds.
namespace art {

struct Palette {
    int world;
    Rgb skyTop, skyMid, skyBottom;
    Rgb sun, sunGlow;
    // The direction of shading differs by world: worlds 1 and 5 get lighter towards the viewer,
    // worlds 2, 3 and 4 get darker.
    Rgb far, mid, near;    // scenery layers from the horizon forwards
    Rgb ground, groundShade;
    Rgb water, waterDeep;
    Rgb accent, accentDark;  // the penguin's scarf and the world's highlights
    Rgb ink;                 // dark outlines and title text
    Rgb tile, tileLine;
    // In each palette blockLine is darker than block and blockLight is lighter, which keeps edges
    // and highlights apart from the face.
    Rgb block, blockLine, blockLight;
    // True for world 5 alone.
    bool night;
};

inline const Palette& paletteFor(int world) {
    static const Palette palettes[5] = {
        {1,
         Rgb::hex(0x4aa8ec), Rgb::hex(0x8fd0f7), Rgb::hex(0xdaf3ff),
         Rgb::hex(0xfff6c8), Rgb::hex(0xfff1a8),
         Rgb::hex(0xc4e3f6), Rgb::hex(0xe4f4fc), Rgb::hex(0xffffff),
         Rgb::hex(0xf4fbff), Rgb::hex(0xb9dcf2),
         Rgb::hex(0x2b95d6), Rgb::hex(0x16649e),
         Rgb::hex(0xff5f57), Rgb::hex(0xc63d3a),
         Rgb::hex(0x1d3b5c),
         Rgb::hex(0xeef8fe), Rgb::hex(0xcfe8f7),
         Rgb::hex(0x9fd3f2), Rgb::hex(0x4d98c9), Rgb::hex(0xe6f6ff), false},
        {2,
         Rgb::hex(0x7cc3e6), Rgb::hex(0xb7e2ee), Rgb::hex(0xe9f7f1),
         Rgb::hex(0xfffbe0), Rgb::hex(0xfff3b8),
         Rgb::hex(0xa9d4cf), Rgb::hex(0x4f9d72), Rgb::hex(0x2c6e4e),
         Rgb::hex(0xf5fbf8), Rgb::hex(0xc6e3d8),
         Rgb::hex(0x5aa7c7), Rgb::hex(0x337c9a),
         Rgb::hex(0xffc83d), Rgb::hex(0xd99a12),
         Rgb::hex(0x1f4634),
         Rgb::hex(0xf1f9f4), Rgb::hex(0xd3eadf),
         Rgb::hex(0xa0704a), Rgb::hex(0x6b4529), Rgb::hex(0xf6fbf8), false},
        {3,
         Rgb::hex(0x4b3b8f), Rgb::hex(0xb8579a), Rgb::hex(0xffa45c),
         Rgb::hex(0xffd36e), Rgb::hex(0xff9f5a),
         Rgb::hex(0x7a4f93), Rgb::hex(0x5a3a78), Rgb::hex(0x3a2752),
         Rgb::hex(0x9a6a4f), Rgb::hex(0x6e4a3a),
         Rgb::hex(0x8a5c9e), Rgb::hex(0x3e2f6e),
         Rgb::hex(0x2ec4b6), Rgb::hex(0x1a8f85),
         Rgb::hex(0x2a1d40),
         Rgb::hex(0xfbf1f0), Rgb::hex(0xeed9dd),
         Rgb::hex(0xb7825a), Rgb::hex(0x7a5036), Rgb::hex(0xe8c19a), false},
        {4,
         Rgb::hex(0xffc96b), Rgb::hex(0xffe3a0), Rgb::hex(0xfff4d6),
         Rgb::hex(0xfffbe6), Rgb::hex(0xffd75e),
         Rgb::hex(0xf6d49a), Rgb::hex(0xeeb867), Rgb::hex(0xe39a45),
         Rgb::hex(0xf3c27a), Rgb::hex(0xd9974e),
         Rgb::hex(0x4fb3c9), Rgb::hex(0x2d8aa3),
         Rgb::hex(0x3fa7f5), Rgb::hex(0x1f78c0),
         Rgb::hex(0x6b3a1a),
         Rgb::hex(0xfff8ea), Rgb::hex(0xf5e4c4),
         Rgb::hex(0xe6b16e), Rgb::hex(0xa86b33), Rgb::hex(0xf7d9a5), false},
        {5,
         Rgb::hex(0x0b1238), Rgb::hex(0x1a2c6b), Rgb::hex(0x2f4f8f),
         Rgb::hex(0xf4f1d0), Rgb::hex(0xbfd8ff),
         Rgb::hex(0x3a5a94), Rgb::hex(0x5f7fb8), Rgb::hex(0xa9c2e8),
         Rgb::hex(0xdbe8fb), Rgb::hex(0x93acd6),
         Rgb::hex(0x23407a), Rgb::hex(0x122552),
         Rgb::hex(0xff5fa2), Rgb::hex(0xc23a7a),
         Rgb::hex(0x0d1533),
         Rgb::hex(0xe7eefb), Rgb::hex(0xc9d6ef),
         Rgb::hex(0x6e8fd0), Rgb::hex(0x2e4c8c), Rgb::hex(0xbcd2f7), true},
    };
    if (world < 1) world = 1;
    if (world > 5) world = 5;
    return palettes[world - 1];
}

// The shared colours of the penguin, the fish and the interface.
namespace colors {
// With inline, the files that include this header share one object for each colour.
inline const Rgb penguinBack = Rgb::hex(0x232a38);
inline const Rgb penguinBackLight = Rgb::hex(0x3d4a60);
inline const Rgb penguinBelly = Rgb::hex(0xfbfdff);
inline const Rgb penguinBellyShade = Rgb::hex(0xdbe6f2);
inline const Rgb beak = Rgb::hex(0xffa62b);
inline const Rgb beakDark = Rgb::hex(0xe07b12);
inline const Rgb blush = Rgb::hex(0xff9fb0);
inline const Rgb gold = Rgb::hex(0xffcf3a);
inline const Rgb goldLight = Rgb::hex(0xfff1a0);
inline const Rgb goldDark = Rgb::hex(0xe8921a);
inline const Rgb uiBlue = Rgb::hex(0x3b9cf2);
inline const Rgb uiBlueDark = Rgb::hex(0x1d6cc0);
inline const Rgb uiGreen = Rgb::hex(0x4cc764);
inline const Rgb uiGreenDark = Rgb::hex(0x2a9242);
inline const Rgb uiRed = Rgb::hex(0xf25c5c);
inline const Rgb uiRedDark = Rgb::hex(0xbf3434);
inline const Rgb uiOrange = Rgb::hex(0xffa928);
inline const Rgb uiOrangeDark = Rgb::hex(0xd9770b);
// The same value as the ink of world 1, but stored separately: changing one leaves the other as it
// was.
inline const Rgb uiInk = Rgb::hex(0x1d3b5c);
inline const Rgb white = Rgb::hex(0xffffff);
}  // namespace colors

}  // namespace art
