/*
 * Floats captions, numbers, icons and the burst banner above the avatar. FindCaptions looks the
 * canvas objects up and notes where captions end their rise, so it has to run before the other
 * methods. The four captions and the banner are single objects that are shown, moved, hidden and
 * put back. Numbers and icons are throwaway copies, so several can float at once.
 */
#include "dungeon/player/PlayerMove.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Heights are in layout pixels and times in seconds.
constexpr float kCaptionTime = 1;
constexpr float kIconTime = 1;
constexpr float kNumberHeight = 50, kNumberRiseTime = 0.5f, kNumberTime = 1;
constexpr float kBannerHeight = 65, kBannerRiseTime = 0.5f, kBannerTime = 2.5f, kBannerSinkTime = 1;

void Shrink(SceneObject& caption) {
    caption.SetLocalPosition(Vec3(0));
    caption.SetLocalScale(Vec3(0));
}

SceneObject& ShowCopyOf(const SceneObject& original) {
    SceneObject& copy = Instantiate(original, original.Parent());
    copy.SetActive(true);
    return copy;
}

}  // namespace

void PlayerMove::FindCaptions() {
    SceneObject& canvas = Object().Child("主角/Canvas");
    _moveSpeedText = canvas.Child("moveSpeed");
    _miningSpeedText = canvas.Child("miningSpeed");
    _lifeValueText = canvas.Child("lifeValue");
    _pickRangeText = canvas.Child("pickRange");
    boomImage = canvas.Child("BoomImage");
    diamondUI = canvas.Child("ResGet/Diamond");
    goldUI = canvas.Child("ResGet/Gold");
    damageTextGreen = canvas.Child("DamageText/damageTextGreen");
    damageTextOrgen = canvas.Child("DamageText/damageTextOrgen");

    // Read before the loop below moves this caption to 0. The one end position serves all four
    // captions.
    _endTextPos = _moveSpeedText->LocalPosition();
    for (const auto& caption : {_moveSpeedText, _miningSpeedText, _lifeValueText, _pickRangeText}) {
        Shrink(*caption);
    }
}

void PlayerMove::ShowTextAni(int type) {
    if (type < kMoveSpeedCaption || type > kPickRangeCaption) return;
    // The order must follow the Caption enum, which starts at 1: kLifeCaption is 3, so index 2
    // gives _lifeValueText.
    const ObjectHandle captions[] = {_moveSpeedText, _miningSpeedText, _lifeValueText, _pickRangeText};
    const ObjectHandle caption = captions[type - kMoveSpeedCaption];
    caption->SetActive(true);
    Tween::LocalMove(this, *caption, _endTextPos, kCaptionTime)
        .Join(Tween::Scale(this, *caption, Vec3(1), kCaptionTime))
        .OnComplete([caption] {
            caption->SetActive(false);
            Shrink(*caption);
        });
}

void PlayerMove::ShowDmageText(int damage, DamageType type) {
    SceneObject& number = ShowCopyOf(*(type == DamageType::Damage ? damageTextOrgen : damageTextGreen));
    number.Require<Text>().text = std::to_string(damage);
    // The rise takes 0.5 s and the copy lives for 1 s, so the number rests at its height for the
    // second half.
    Tween::LocalMoveY(this, number, kNumberHeight, kNumberRiseTime);
    number.DestroyAfter(kNumberTime);
}

void PlayerMove::ShowOreGrid() {
    PopIcon(*goldUI);
}

void PlayerMove::ShowOreDiamond() {
    PopIcon(*diamondUI);
}

void PlayerMove::PopIcon(SceneObject& icon) {
    const ObjectHandle copy = ShowCopyOf(icon);
    // The callback runs after this method has returned, so it holds its own handle to the copy.
    Tween::Scale(this, *copy, Vec3(1), kIconTime).OnComplete([copy] { copy->Destroy(); });
}

void PlayerMove::ShowBurstBanner() {
    boomImage->SetActive(true);
    Tween::LocalMoveY(this, *boomImage, kBannerHeight, kBannerRiseTime);
    After(kBannerTime, [this] {
        boomImage->SetActive(false);
        // The banner is hidden by now. This only brings it back to 0, from where the next burst
        // raises it.
        Tween::LocalMoveY(this, *boomImage, 0, kBannerSinkTime);
    });
}
