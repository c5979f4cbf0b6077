/*
 * Declares the registration call; a reference needs only the forward declaration.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddRenderTypes(ComponentTypes& types);

} // namespace quendrix::engine
