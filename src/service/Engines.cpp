#include "service/Engines.h"

#include "service/ClassicEngine.h"
#include "service/ItuEngine.h"

namespace skyhop {

const Engine& classicEngine() {
    static const ClassicEngine engine;
    return engine;
}

const Engine* engineNamed(std::string_view name) {
    static const ItuEngine itu;
    if (name == classicEngine().name()) return &classicEngine();
    if (name == itu.name()) return &itu;
    return nullptr;
}

}  // namespace skyhop
