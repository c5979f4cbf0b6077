#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"

namespace quendrix::support {

/// Collects the running application's log, and fails the test when an exception escapes from a callback.
class LogWatcher : public engine::Tracked {
public:
    /// Call once for each application.
    void Watch();

    const std::vector<std::string>& Logged(engine::LogChannel channel) { return _messages[channel]; }
    /// From now on escaped exceptions are only logged.
    void AllowCallbackFailures() { _allowFailures = true; }

private:
    std::map<engine::LogChannel, std::vector<std::string>> _messages;
    bool _allowFailures = false;
};

/// Runs an application's frames on a virtual clock.
class FrameRunner {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    virtual ~FrameRunner() = default;

    void RunFrames(int count = 1, double frameTime = kFrameTime);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; returns whether it did within the time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    virtual engine::Application& App() = 0;
    engine::VirtualClock& Clock() { return *_clock; }

protected:
    std::shared_ptr<engine::VirtualClock> _clock = std::make_shared<engine::VirtualClock>();
};

/// Runs an application with an empty scene on a virtual clock, with the real assets and the engine's components.
/// The fixture can own subscriptions: `event.Subscribe(this, [&] { ... })`.
class EngineTest : public ::testing::Test, public LogWatcher, public FrameRunner {
public:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts a fresh application; the clock runs on.
    void Restart();

    /// Makes a template of the YAML text, or an instance of one.
    engine::Template MakeTemplate(std::string yaml);
    engine::Object& Load(std::string yaml) { return MakeTemplate(std::move(yaml)).Instantiate(); }

    engine::Application& App() override { return *_application; }
    static engine::ComponentTypes& Types() { return engine::State<engine::ComponentTypes>(); }

private:
    void Start();

    std::optional<engine::Application> _application;
    int _templateCount = 0;
};

} // namespace quendrix::support
