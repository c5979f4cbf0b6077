/*
 * Declares the registration of text component types; ComponentTypes is only forward declared.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddTextTypes(ComponentTypes& types);

} // namespace quendrix::engine
