/*
 * Runs the game in the chosen language and takes a picture of each content type once per run.
 * Content type events put a name in `_pending`, the output phase counts its frames there, and a
 * name that lasts is drawn and moved to the shared `Drawn` set, which later stops consult.
 */
#include "tour/tour.h"

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/values/culture.h"
#include "navigation/content/content_manager_base.h"

namespace quendrix::tour {
namespace {

/// Long enough for a screen to grow in and fill its counters.
constexpr int kSettleFrames = 75;

} // namespace

TourOptions& Choices() {
    static TourOptions choices;
    return choices;
}

std::set<std::string>& Drawn() {
    static std::set<std::string> drawn;
    return drawn;
}

Tour::Tour() {
    Options().culture = engine::Culture(Choices().language);
}

void Tour::BeforeStart() {
    _pending.clear();
    navigation::ContentManagerBase::ActiveContentTypeChanged().Subscribe(
        this, [this](const std::string& contentType) { Notice(contentType); });
    // Drawing only reads the finished frame, which is what this phase is for.
    engine::Application::On(engine::Phase::Output).Subscribe(this, [this] { AfterFrame(); });
}

void Tour::Draw(const std::string& name) {
    for (const engine::Label* label : engine::Scene::FindAll<engine::Label>()) {
        const bool showsKey = !label->Term().empty() && label->Text() == label->Term();
        if (label->Overflows() || showsKey) {
            // The failure doesn't end the loop, so one pass reports every bad label and the
            // picture is still taken.
            ADD_FAILURE() << name << " in " << Choices().language << ": " << label->GetObject().Path() << " \""
                          << label->Text() << "\" " << (showsKey ? "has no text" : "does not fit");
        }
    }
    Snapshot(name);
}

void Tour::Notice(const std::string& contentType) {
    if (!contentType.empty() && !Drawn().contains(contentType)) {
        // A repeated event for a waiting type starts its count again from 0.
        _pending[contentType] = 0;
    }
}

void Tour::AfterFrame() {
    // A screen that closed early loses its count, so only an unbroken stay reaches
    // `kSettleFrames`.
    std::erase_if(_pending, [](const auto& entry) {
        return Panel() != entry.first && Popup() != entry.first && Overlay() != entry.first;
    });
    for (auto& [contentType, frames] : _pending) {
        if (++frames >= kSettleFrames) {
            Drawn().insert(contentType);
            Draw(contentType);
        }
    }
    // Erased after the loop, since erasing inside it would invalidate the iterator in use.
    std::erase_if(_pending, [](const auto& entry) { return Drawn().contains(entry.first); });
}

} // namespace quendrix::tour
