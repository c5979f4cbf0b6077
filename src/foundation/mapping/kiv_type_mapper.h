#pragma once

#include <memory>
#include <typeindex>
#include <utility>

namespace quendrix::foundation {

class ObjectMapperBase {
public:
    virtual ~ObjectMapperBase() = default;
};

/// Converts between a record of the server and a model of the game.
template <class Source, class Target>
class ObjectMapper : public ObjectMapperBase {
public:
    virtual Target Map(const Source& source) = 0;
};

/// Knows which mapper class converts which exact pair of types. The layer that owns the mappers registers them at
/// start-up.
class KivTypeMapper {
public:
    /// Throws std::invalid_argument for a pair that is registered already.
    template <class Source, class Target, class Mapper>
    static void RegisterMapper() {
        Register({typeid(Source), typeid(Target)},
                 []() -> std::shared_ptr<ObjectMapperBase> { return std::make_shared<Mapper>(); });
    }

    /// A new mapper each time. Null when the pair is unknown, or its class maps other types.
    template <class Source, class Target>
    static std::shared_ptr<ObjectMapper<Source, Target>> GetMapper() {
        return std::dynamic_pointer_cast<ObjectMapper<Source, Target>>(Create({typeid(Source), typeid(Target)}));
    }

private:
    using TypePair = std::pair<std::type_index, std::type_index>;
    using Factory = std::shared_ptr<ObjectMapperBase> (*)();
    struct Registry;

    static void Register(const TypePair& types, Factory factory);
    static std::shared_ptr<ObjectMapperBase> Create(const TypePair& types);
};

} // namespace quendrix::foundation
