#include "engine/scene/Handle.h"

#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

// Empty handles hold slot 0 and generation 0, so this entry makes them read as none.
constexpr uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<uint32_t> generations{kFirstGeneration};
    std::vector<uint32_t> free;
};

// Never freed, because static objects still expire while the process ends.
Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

const uint32_t* Tracked::generations_ = &kFirstGeneration;

void Tracked::Enrol() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(kFirstGeneration);
        generations_ = slots.generations.data();
    }
    slot_ = slots.free.back();
    slots.free.pop_back();
    generation_ = slots.generations[slot_];
}

void Tracked::Expire() {
    if (slot_ == 0) return;
    ++TheSlots().generations[slot_];
    TheSlots().free.push_back(slot_);
    slot_ = generation_ = 0;
}

std::string Tracked::Where() const {
    return TypeName(typeid(*this));
}

void Tracked::ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("the " + name + " is gone or was never set");
}

}  // namespace engine
