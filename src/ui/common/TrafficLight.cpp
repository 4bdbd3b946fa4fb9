/*
 * Switches between children by index, touching just the old and the new one. The first use fills
 * the list if Awake has not done so.
 */
#include "ui/common/TrafficLight.h"

#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(TrafficLight);

void TrafficLight::SetCurID(int id) {
    if (childs.empty()) InitChild();
    if (id == curid || id < 0 || id >= std::ssize(childs)) return;
    // The shown child may have been destroyed since.
    if (curid < std::ssize(childs)) childs[curid]->SetActive(false);
    curid = id;
    childs[curid]->SetActive(true);
}

void TrafficLight::InitChild() {
    childs.assign(Object().Children().begin(), Object().Children().end());
    // If curid is 2 and only two children remain, none is shown until SetCurID gets 0 or 1.
    for (int i = 0; i < std::ssize(childs); ++i) childs[i]->SetActive(i == curid);
}
