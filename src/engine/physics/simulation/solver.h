#pragma once

#include <memory>
#include <span>

#include "engine/physics/simulation/contact.h"

namespace quendrix::engine {

/// Has Bullet find the velocities that satisfy the contacts and joints, and ease overlapping bodies apart. It keeps
/// nothing from one step to the next but its buffers.
class Solver {
public:
    Solver();
    ~Solver();

    void Solve(std::span<Contact* const> contacts, std::span<const Link* const> links, float seconds);

private:
    class Workspace;

    std::unique_ptr<Workspace> _workspace;
};

} // namespace quendrix::engine
