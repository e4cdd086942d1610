/*
 * Turns a block template into a touchable icon. Init cuts the template's name at '_' and takes the
 * second piece as the name of a sprite, which it looks up among the selected world's sprites.
 * After that, Update waits for a touch that begins on the icon and calls HandOut, which
 * instantiates the template, gives the new block the icon's position and object, and deactivates
 * the icon. The hub's player-move event clears canMoveBlocks, and from then on Update ignores
 * touches.
 */
#include "level/PlayerItemImage_CS.h"
#include "core/SingletonEventSystem_SC.h"
#include "level/DataReader_SC.h"
#include "level/HandedOutBlock.h"
#include "level/TextCut.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

using namespace engine;

void PlayerItemImage_CS::Describe(Fields<PlayerItemImage_CS>& f) {
    f.field("spriteWorlds", &PlayerItemImage_CS::spriteWorlds);
}

// The newest icon goes first, so the panel lists the block list backwards.
void PlayerItemImage_CS::Awake() { transform().SetAsFirstSibling(); }

void PlayerItemImage_CS::Init(Template* passedObj) {
    if (!passedObj) {
        Log::Error("PlayerItemImage_CS: Init without a block template");
        return;
    }
    // "P_Square" is cut into {"P", "Square"}, and piece 1 is the sprite name. The template is kept
    // before the pieces are counted, so a name without '_' costs the icon its sprite but not its
    // block.
    splitString = CutText(passedObj->name(), '_');
    assignedObj = passedObj;
    if (splitString.size() < 2) {
        Log::Error("PlayerItemImage_CS: the block name \"" + passedObj->name() + "\" has no '_' before its sprite name");
        return;
    }
    if (auto* image = object().GetComponent<Image>()) image->setSprite(findRelativeSprite(splitString[1]));
    else Log::Error("PlayerItemImage_CS: " + object().path() + " has no Image");
}

// The icons wear the selected world's block look, as the blocks they hand out do; without a
// selected world (a scene opened on its own) the first world's.
Sprite* PlayerItemImage_CS::findRelativeSprite(const std::string& name) const {
    DataReader_SC* reader = DataReader_SC::Instance();
    int w = reader ? reader->getSelectedWorld() : 0;
    // Worlds count from 1 and the list from 0: world 3 reads element 2. Numbers outside 1 to 5
    // fall back to world 1, while the size check below covers a list with fewer worlds filled in.
    if (w < 1 || w > 5) w = 1;
    if (static_cast<size_t>(w) > spriteWorlds.size()) {
        Log::Error(object().path() + ": PlayerItemImage_CS.spriteWorlds has no element " + std::to_string(w - 1));
        return nullptr;
    }
    for (Sprite* s : spriteWorlds[static_cast<size_t>(w - 1)])
        if (s && s->name() == name) return s;
    return nullptr;
}

void PlayerItemImage_CS::Start() {
    imageRectTrans = object().GetComponent<RectTransform>();
    if (auto* hub = SingletonEventSystem_SC::Instance()) hub->OnPlayerMove.subscribe(this, &PlayerItemImage_CS::DisableButtons);
    else Log::Error("PlayerItemImage_CS: no event hub in the scene");
}

void PlayerItemImage_CS::Update() {
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    // Only the frame in which the first finger comes down counts, so a finger that slides onto the
    // icon later takes no block.
    if (touch.phase != TouchPhase::Began || !canMoveBlocks) return;
    Camera* camera = Camera::main();
    if (!camera || !imageRectTrans) return;
    Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    if (!imageRectTrans->HitByDepthRay({world.x, world.y})) return;
    HandOut();
}

Object* PlayerItemImage_CS::HandOut() {
    if (!assignedObj) {
        Log::Error("PlayerItemImage_CS: " + object().path() + " has no block to hand out");
        return nullptr;
    }
    Object* block = Instantiate(assignedObj);
    if (auto* handed = block ? block->GetComponent<HandedOutBlock>() : nullptr)
        handed->BlockInit(transform().position(), &object());
    else Log::Error("PlayerItemImage_CS: the block " + assignedObj->name() + " has no behaviour to hand out");
    object().SetActive(false);
    return block;
}

void PlayerItemImage_CS::DisableButtons() {
    Log::Info("working");
    canMoveBlocks = false;
}
