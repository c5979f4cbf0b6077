/*
 * Derives the away side's formation from the home side's and hands out points to characters.
 * `MirrorAll` records each image it creates in `_images`, where `ImageOf` finds it by its home
 * point. Assignments are kept separately, so forgetting them leaves the image objects in place for
 * the next kick-off.
 */
#include "match/field/spawn_points.h"

#include "characters/character_behaviour.h"

namespace quendrix::match {

using engine::Object;
using engine::Ref;

Formation SpawnPoints::Mirror(const Formation& home, const Object& centre) {
    Formation away{MirrorAll(home.forwards, "awaySpawnForward", centre),
                   MirrorAll(home.defenders, "awaySpawnDefense", centre)};
    // This must follow the two `MirrorAll` calls, which create the images looked up here. A lineup
    // place that is not among the home spawn points would come out null.
    away.lineup = {.LeftAttack = ImageOf(home.lineup.RightAttack),
                   .RightAttack = ImageOf(home.lineup.LeftAttack),
                   .LeftDefense = ImageOf(home.lineup.RightDefense),
                   .CenterDefense = ImageOf(home.lineup.CenterDefense),
                   .RightDefense = ImageOf(home.lineup.LeftDefense)};
    return away;
}

SpawnPoints::Assignment SpawnPoints::Assign(characters::CharacterBehaviour& character, const Formation& formation,
                                            int index) {
    const auto earlier =
        std::ranges::find(_assignments, Ref<characters::CharacterBehaviour>(&character), &Assignment::character);
    if (earlier != _assignments.end()) {
        return *earlier;
    }
    const int forwards = static_cast<int>(formation.forwards.size());
    const bool isForward = index < forwards;
    // With two forwards, index 1 takes the second forward point and index 3 takes
    // `defenders.at(1)`.
    _assignments.push_back(
        {&character, isForward ? formation.forwards[index] : formation.defenders.at(index - forwards), isForward});
    return _assignments.back();
}

std::vector<Ref<Object>> SpawnPoints::MirrorAll(const std::vector<Ref<Object>>& points, const std::string& name,
                                                const Object& centre) {
    std::vector<Ref<Object>> images;
    for (const Ref<Object>& point : points) {
        // Without this check, each kick-off would add another set of objects to the scene.
        if (ImageOf(point) == nullptr) {
            Object& image = Object::Create(name + std::to_string(images.size()), point->Parent());
            image.SetLocalPosition(centre.LocalPosition() - point->LocalPosition());
            _images.push_back({point, &image});
        }
        images.emplace_back(ImageOf(point));
    }
    return images;
}

Object* SpawnPoints::ImageOf(const Ref<Object>& home) const {
    const auto image = std::ranges::find(_images, home, &Image::home);
    return image != _images.end() ? image->away.Get() : nullptr;
}

} // namespace quendrix::match
