/*
 * Dresses a body in one of its looks by tinting the skin and hair renderers and swapping the
 * hair's model.
 */
#include "characters/body/complexion.h"

#include "engine/core/state.h"
#include "engine/render/renderer.h"

namespace quendrix::characters {
namespace {

struct Rota {
    std::size_t turn = 0;
};

} // namespace

void Complexion::Look::Describe(engine::Fields& fields) {
    fields.Required("skin", skin);
    fields.Required("hair", hair);
    fields.Required("haircut", haircut);
}

void Complexion::Describe(engine::Fields& fields) {
    fields.Required("skin", _skin);
    fields.Required("hair", _hair);
    fields.Required("looks", _looks);
    if (_looks.size() < 2) {
        fields.Fail("there must be the human's look and at least one other");
    }
}

void Complexion::Vary() {
    // The turn is shared by all bodies. With three looks the index is 1 + turn % 2, so calls give
    // 1, 2, 1, 2 and never the human's 0. The modulus needs the two looks that Describe demands.
    Wear(_looks[1 + engine::State<Rota>().turn++ % (_looks.size() - 1)]);
}

void Complexion::Wear(const Look& look) {
    for (const auto& renderer : _skin) {
        renderer->SetTint(look.skin);
    }
    _hair->SetTint(look.hair);
    _hair->SetModel(look.haircut);
}

} // namespace quendrix::characters
