#include "Families.h"

#include "AppIconFamily.h"
#include "BackgroundFamily.h"
#include "EffectFamily.h"
#include "FrameFamily.h"
#include "GoalFamily.h"
#include "GuideFamily.h"
#include "IconFamily.h"
#include "InterfaceFamily.h"
#include "MenuFamily.h"
#include "PlayerBlockFamily.h"
#include "StoryFamily.h"
#include "TileFamily.h"

namespace art {

void Families::writeAll(ArtBook& book) {
    StoryFamily::write(book);
    BackgroundFamily::write(book);
    MenuFamily::write(book);
    InterfaceFamily::write(book);
    FrameFamily::write(book);
    IconFamily::write(book);
    TileFamily::write(book);
    PlayerBlockFamily::write(book);
    EffectFamily::write(book);
    GuideFamily::write(book);
    GoalFamily::write(book);
    AppIconFamily::write(book);
}

}  // namespace art
