/*
 * Plays a short show of randomly drawn free items and records whether it ran to its end. Show
 * starts the turning rays and the Play task; Play draws the items, presents one each second and
 * finally swaps the waiting part for the collect part. Tweens and waits all run on real time, so
 * they keep step with each other whatever the game's clock does.
 */
#include "game/desktop/PromotionScreen.h"

#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Vorn {
namespace {

template <class Row>
int AnyOf(const std::vector<const Row*>& rows) {
    // An empty list gives 0, without asking for a random index among no rows.
    return rows.empty() ? 0 : rows[Random::Index(rows.size())]->Index;
}

Asset<Sprite> AnyPart(Parts slot) {
    const Gender gender = Random::Range(0, 3) == 0 ? Gender::Male : Gender::Female;
    return PartsUtility::GetPartsThumbnailImage(
        AnyOf(PartsUtility::GetPartsInfoList(gender, slot, PurchaseType::Free)));
}

Asset<Sprite> AnyDecoration(DecorationItemType type) {
    using namespace DecorationItemUtility;
    return GetDecorationItemThumbnail(AnyOf(GetDecorationItemInfoList(type, PurchaseType::Free)));
}

/// One for each second. A sticker steps in for a kind of which the catalogue has nothing.
std::vector<Asset<Sprite>> DrawItems() {
    std::vector items{AnyPart(Parts::Hair), AnyPart(Parts::Jacket), AnyDecoration(DecorationItemType::Pet),
                      AnyPart(Parts::Set), AnyDecoration(DecorationItemType::Vehicle)};
    for (Asset<Sprite>& item : items) {
        // An item that is still null after this keeps its second: PopIn hides its images and the
        // countdown goes on.
        if (!item) item = AnyDecoration(DecorationItemType::UI);
    }
    return items;
}

void PopIn(Image& image, const Asset<Sprite>& item) {
    image.SetSprite(item);
    image.Object().SetActive(item != nullptr);
    // The spotlight is used again each second and stands at full size from the last item, so it
    // has to be shrunk before it can grow.
    image.Object().SetLocalScale(Vec3(0.3F));
    Tweens::Scale(image.Object(), Vec3(1), 0.35F).SetEase(Ease::OutBack).UseRealTime();
}

}  // namespace

void PromotionScreen::Describe(Type<PromotionScreen>& type) {
    using Self = PromotionScreen;
    type.Base<SystemScreen>()
        .Field("_spotlight", &Self::_spotlight)
        .Field("_shelf", &Self::_shelf)
        .Field("_rays", &Self::_rays)
        .Field("_waiting", &Self::_waiting)
        .Field("_countdown", &Self::_countdown)
        .Field("_bar", &Self::_bar)
        .Field("_collect", &Self::_collect);
}

void PromotionScreen::Show(std::function<void(bool)> closed) {
    _closed = std::move(closed);
    Tweens::Turn(*_rays, {0, 0, 1}, -360, 24).Repeat().UseRealTime();
    StartTask(Play());
}

Task PromotionScreen::Play() {
    const std::vector<Asset<Sprite>> items = DrawItems();
    const auto fill = std::bind_front(&Image::SetFillAmount, _bar.Get());
    // The bar takes one second for each item, five for five, to fill up just as the loop below
    // ends.
    Tweens::Value(this, 0.0F, 1.0F, static_cast<float>(items.size()), fill).UseRealTime();

    for (std::size_t second = 0; second < items.size(); ++second) {
        _countdown->SetText(LanguageUtility::GetDescriptionFormat("PROMOTION_COUNTDOWN", items.size() - second));
        PopIn(*_spotlight, items[second]);
        // The template needs at least as many shelf places as there are items, or at() throws.
        PopIn(*_shelf.at(second), items[second]);
        co_await WaitRealSeconds(1);
    }
    // Set only after the last wait, so closing during the final second still answers false.
    _watched = true;
    _waiting->SetActive(false);
    _collect->SetActive(true);
}

}  // namespace Vorn
