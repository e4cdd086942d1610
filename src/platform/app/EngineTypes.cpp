#include "platform/app/EngineTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/DesktopOnly.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/KeyShortcuts.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/GridLayout.h"

#include <mutex>

namespace engine {

namespace {
void registerAll() {
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<ClipPlayer>("ClipPlayer");
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<TextEntry>("TextEntry");
    TypeRegistry::Register<UiEventSystem>("UiEventSystem");
    TypeRegistry::Register<UiFocus>("UiFocus");
    TypeRegistry::Register<KeyShortcuts>("KeyShortcuts");
    TypeRegistry::Register<GridLayout>("GridLayout");
    TypeRegistry::Register<RigidBody>("RigidBody");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<SphereCollider>("SphereCollider");
    TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::Register<MeshCollider>("MeshCollider");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<MeshFilter>("MeshFilter");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<ParticleBurst>("ParticleBurst");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<DesktopOnly>("DesktopOnly");
}
}  // namespace

// Once per process, whichever thread starts an engine first: the registry is read-only after.
void RegisterEngineTypes() {
    static std::once_flag once;
    std::call_once(once, registerAll);
}

}  // namespace engine
